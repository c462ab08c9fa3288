/*
 * Builds level documents by streaming XML text. A Piece becomes a body element, placements and
 * pins become elements of their own, and levelXml sets the joined strings into a fixed world of
 * five layers. Text is inserted as given, without escaping, so names and aliases must not hold
 * quotes, ampersands or angle brackets. Numbers use the stream's default six significant digits:
 * 1234.567 is written as 1234.57.
 */
#include "script/gameplay/support/LevelText.h"

#include <cstdio>
#include <sstream>

namespace script::gameplay::testing {

namespace {

// Pads to four lower-case hex digits, so 10 becomes "000a". The buffer has room for seven digits
// and the terminator.
std::string hex4(std::uint32_t id) {
    char text[8];
    std::snprintf(text, sizeof text, "%04x", id);
    return text;
}

// The alias runs one ahead of the index: index 3 is written with alias "l4".
std::string layerXml(const std::string& name, int index, const std::string& bodies, const std::string& joints) {
    std::ostringstream out;
    out << "<layer><basic name=\"" << name << "\" alias=\"l" << index + 1 << "\" index=\"" << index << "\"/>"
        << "<bodies>" << bodies << "</bodies><joints>" << joints << "</joints></layer>\n";
    return out.str();
}

}  // namespace

// Fields not set here keep their defaults; the radius of 0 is what makes bodyXml write a
// rectangle.
Piece block(const std::string& alias, std::uint32_t id, double x, double y, double w, double h) {
    Piece p;
    p.alias = alias;
    p.id = id;
    p.x = x;
    p.y = y;
    p.w = w;
    p.h = h;
    return p;
}

// Width and height hold the diameter, 24 x 24 for a radius of 12, though bodyXml reads only the
// radius of a circle.
Piece ball(const std::string& alias, std::uint32_t id, double x, double y, double radius) {
    Piece p = block(alias, id, x, y, 2 * radius, 2 * radius);
    p.radius = radius;
    return p;
}

std::string bodyXml(const Piece& p) {
    std::ostringstream out;
    // The radius alone decides the shape; a ball of radius 0 would come out as a rectangle of no
    // size.
    const bool circle = p.radius > 0;
    out << "<body><basic type=\"" << (circle ? "Circle" : "Rectangle") << "\" name=\"" << p.alias << "\" id=\""
        << hex4(p.id) << "\" alias=\"" << p.alias << "\"/>"
        << "<position x=\"" << p.x << "\" y=\"" << p.y << "\" angle=\"" << p.angle
        << "\" centerX=\"0.5\" centerY=\"0.5\"/>";
    if (circle) {
        out << "<special radius=\"" << p.radius << "\"/>";
    } else {
        // Corners are relative to the body's centre: 40 x 20 gives (-20,-10), (20,-10), (20,10),
        // (-20,10).
        const double hw = p.w / 2, hh = p.h / 2;
        out << "<points><point x=\"" << -hw << "\" y=\"" << -hh << "\"/><point x=\"" << hw << "\" y=\"" << -hh
            << "\"/><point x=\"" << hw << "\" y=\"" << hh << "\"/><point x=\"" << -hw << "\" y=\"" << hh
            << "\"/></points>";
    }
    // The document stores the opposite of Piece::dynamic, so a default piece is written with
    // static="true".
    out << "<physic density=\"" << p.density << "\" friction=\"0.3\" restitution=\"" << p.restitution
        << "\" linearDamping=\"0.01\" angularDamping=\"0.01\"/>"
        << "<mask categoryBits=\"0001\" maskBits=\"FFFF\" groupIndex=\"1\"/>"
        << "<boolean active=\"true\" static=\"" << (p.dynamic ? "false" : "true")
        << "\" bullet=\"false\" sleep=\"false\" fixed=\"false\" fixedSprite=\"false\" sensor=\""
        << (p.sensor ? "true" : "false") << "\"/>";
    // Without a picture the whole sprite element is left out. With one, a circle's picture spans
    // its diameter both ways.
    if (!p.picture.empty()) {
        const double w = circle ? 2 * p.radius : p.w, h = circle ? 2 * p.radius : p.h;
        out << "<sprite><basic type=\"sprite\" name=\"pic\" alias=\"\"/><location file=\"Levels.lib\" image=\""
            << p.picture << "\"/><dimension width=\"" << w << "\" height=\"" << h
            << "\"/><position x=\"0\" y=\"0\" angle=\"0\" centerX=\"0.5\" centerY=\"0.5\"/>"
            << "<boolean render=\"false\" alpha=\"false\" smoothing=\"false\" hFlip=\"false\" vFlip=\"false\"/></sprite>";
    }
    out << "</body>\n";
    return out.str();
}

// The template name goes on the instance element, while the basic element takes the given name, or
// the alias when that is empty. Variables keep the order of the vector.
std::string placementXml(const std::string& templateName, const std::string& alias, double x, double y, double angle,
                         const std::vector<std::pair<std::string, std::string>>& vars, const std::string& name) {
    std::ostringstream out;
    out << "<instance name=\"" << templateName << "\"><basic type=\"instance\" name=\""
        << (name.empty() ? alias : name) << "\" alias=\"" << alias << "\"/><position x=\"" << x << "\" y=\"" << y
        << "\" angle=\"" << angle << "\"/>";
    if (!vars.empty()) {
        out << "<extensions>";
        for (const auto& [var, value] : vars) out << "<var name=\"" << var << "\" value=\"" << value << "\"/>";
        out << "</extensions>";
    }
    out << "</instance>\n";
    return out.str();
}

// Both limits are 0 in either case; locked only switches them on, which leaves the joint no angle
// to turn through.
std::string pinXml(const std::string& body1, const std::string& body2, double x, double y, bool locked) {
    std::ostringstream out;
    out << "<joint><basic type=\"Pin\" name=\"Pin\" alias=\"\"/><bodies body1=\"" << body1 << "\" body2=\"" << body2
        << "\"/><anchors body1_x=\"" << x << "\" body1_y=\"" << y << "\"/><limits enabled=\""
        << (locked ? "true" : "false") << "\" upper=\"0\" lower=\"0\"/><boolean active=\"true\" collide=\"false\"/></joint>\n";
    return out.str();
}

// Each index matches the layer's place in the list. Several bodies go into one layer by joining
// their bodyXml strings before the call.
std::string levelXml(const std::string& walls, const std::string& items, const std::string& joints) {
    return "<world><options gravity=\"9.8\" iterations=\"10\" timestep=\"30\"/>"
           "<bounds worldWh=\"1400\" worldHt=\"1024\" cameraWh=\"640\" cameraHt=\"480\"/>"
           "<project mode=\"Zarvek\" path=\"boltworks/levels/\"/><library><file name=\"Levels.lib\"/></library><layers>\n" +
           layerXml("Static_Back", 0, "", "") + layerXml("Dynamic_Back", 1, "", "") + layerXml("Static_Walls", 2, "", "") +
           layerXml("Physic_Walls", 3, walls, "") + layerXml("Active_Items", 4, items, joints) + "</layers></world>\n";
}

}  // namespace script::gameplay::testing
