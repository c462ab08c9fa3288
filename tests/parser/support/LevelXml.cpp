/*
 * Builds level documents and catalogues by joining strings from the inside out: the str methods
 * and placement give single elements, layer or templateXml wraps those, and world or catalogue
 * makes the whole document. Names, attribute lists and child elements go in exactly as given,
 * without XML escaping, so a caller can write odd values but must supply well-formed text.
 */
#include "parser/support/LevelXml.h"

#include <sstream>

namespace parser::testing {

namespace {

// The stream's default format keeps six significant digits and drops trailing zeros: 100.0 becomes
// "100" and -307.2 stays "-307.2". A coordinate that needs more digits is rounded here, before the
// importer reads it.
std::string num(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

std::string BodyXml::str() const {
    std::ostringstream out;
    out << "<" << element << ">"
        << R"(<basic type=")" << type << R"(" name=")" << name << R"(" id=")" << id << R"(" color="7fe57f" alias=")"
        << alias << R"("/>)"
        << R"(<position x=")" << num(x) << R"(" y=")" << num(y) << R"(" angle=")" << num(angle) << R"(" centerX=")"
        << centerX << R"(" centerY=")" << centerY << R"(" z="1" layer="l4"/>)";
    // A circle carries its radius and no points, whatever the points field holds. Outside circles,
    // points are written only for a "body" element, so a "bodyGroup" gets neither and brings its
    // geometry in children.
    if (type == "Circle") {
        out << R"(<special radius=")" << radius << R"("/>)";
    } else if (element == "body") {
        out << "<points>";
        for (const auto& [px, py] : points) out << R"(<point x=")" << num(px) << R"(" y=")" << num(py) << R"("/>)";
        out << "</points>";
    }
    // The static attribute is always written as "true" or "false"; a test that wants another
    // spelling replaces it in the finished text. The flags follow it inside the same element, so
    // they must be complete attributes such as sensor="true".
    out << R"(<physic density=")" << density << R"(" friction=")" << friction << R"(" restitution=")" << restitution
        << R"(" linearDamping="0.01" angularDamping="0.01"/>)"
        << "<mask " << mask << "/>"
        << R"(<boolean static=")" << (isStatic ? "true" : "false") << R"(" )" << flags
        << "/>" << children << "</" << element << ">";
    return out.str();
}

std::string SpriteXml::str() const {
    std::ostringstream out;
    out << R"(<sprite><basic type="sprite" name=")" << name << R"(" alias="s1"/>)"
        << R"(<location image=")" << image << R"(" file="Levels.json"/>)"
        << R"(<dimension width=")" << width << R"(" height=")" << height << R"("/>)"
        << R"(<position x=")" << num(x) << R"(" y=")" << num(y) << R"(" angle=")" << num(angle) << R"(" centerX=")"
        << centerX << R"(" centerY=")" << centerY << R"("/>)"
        << "<boolean " << flags << "/>" << children << "</sprite>";
    return out.str();
}

std::string JointXml::str() const {
    std::ostringstream out;
    out << R"(<joint><basic type=")" << type << R"(" name="joint" alias="j1"/><position layer="l5"/>)"
        << R"(<bodies body1=")" << body1 << R"(" body2=")" << body2 << R"("/>)"
        << R"(<anchors body1_x=")" << num(x) << R"(" body1_y=")" << num(y) << R"(" )" << anchor2 << "/>"
        << "<limits " << limits << "/>";
    // Unlike limits and boolean, which are written even when their text is empty, this element is
    // left out when there are no attributes for it.
    if (!special.empty()) out << "<special " << special << "/>";
    out << "<boolean " << flags << "/>" << children << "</joint>";
    return out.str();
}

std::string placement(const std::string& templateName, const std::string& name, const std::string& alias, double x,
                      double y, double angle, const std::string& children) {
    return R"(<instance name=")" + templateName + R"("><basic type="instance" name=")" + name + R"(" alias=")" +
           alias + R"("/><position x=")" + num(x) + R"(" y=")" + num(y) + R"(" angle=")" + num(angle) +
           R"(" z="3" layer="l5"/>)" + children + "</instance>";
}

std::string extensions(const std::vector<std::pair<std::string, std::string>>& vars) {
    std::string out = "<extensions>";
    // Pairs keep their order and repeated names are all written, which lets a test check which of
    // two equal names wins.
    for (const auto& [name, value] : vars) out += R"(<var name=")" + name + R"(" value=")" + value + R"("/>)";
    return out + "</extensions>";
}

std::string layer(const std::string& name, const std::string& bodies, const std::string& joints) {
    return R"(<layer><basic name=")" + name + R"(" alias="l1" hidden="false" locked="false" index="0"/><bodies>)" +
           bodies + "</bodies><joints>" + joints + "</joints></layer>";
}

std::string world(const std::string& layers) {
    return R"(<world><options gravity="9.8" iterations="10" timestep="30"/>)"
           R"(<bounds worldWh="1400" worldHt="1024" cameraWh="640" cameraHt="480"/>)"
           R"(<project mode="Zarvek" path="library"/><library><file name="Levels.json"/></library><layers>)" +
           layers + "</layers></world>";
}

std::string catalogue(const std::string& templates) {
    return "<settings><idSettings/><presets><bodyPresets/><spritePresets/><jointPresets/></presets><instances>" +
           templates + "</instances></settings>";
}

std::string templateXml(const std::string& name, const std::string& objects, const std::string& joints,
                        const std::string& extensionsXml) {
    return R"(<instance name=")" + name + R"(" layer="l5"><objects>)" + objects + "</objects><joints>" + joints +
           "</joints>" + extensionsXml + "</instance>";
}

}  // namespace parser::testing
