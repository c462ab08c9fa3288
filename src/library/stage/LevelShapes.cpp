/*
 * Turns a level's XML tree into plain geometry for the painters. One path finds the sprite that
 * shows a given image and copies its placement, from which a matrix into the picture's coordinates
 * can be made. The other walks the bodies of each layer, filters them, builds outlines in the
 * body's frame and carries the points into document coordinates. Missing nodes need no checks on
 * the way, because pugixml answers with empty ones and the readers fall back to defaults.
 */
#include "library/stage/LevelShapes.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

namespace library::stage {

namespace {

using platform::display::Matrix;
using platform::display::Point;

constexpr double DEG = std::numbers::pi / 180;

// Leading digits are enough, so "12px" reads as 12. A missing attribute, text without a number,
// infinity and NaN all give the fallback.
double number(pugi::xml_node node, const char* name, double otherwise = 0) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) return otherwise;
    char* end = nullptr;
    const double v = std::strtod(a.value(), &end);
    return (end != a.value() && std::isfinite(v)) ? v : otherwise;
}

bool flag(pugi::xml_node node, const char* name) { return std::string_view(node.attribute(name).value()) == "true"; }

// The id is read as hexadecimal, so "10" means 16; a missing or unreadable one becomes 0.
unsigned material(pugi::xml_node basic) {
    return static_cast<unsigned>(std::strtoul(basic.attribute("id").value(), nullptr, 16));
}

// The outline of one shape element, in the frame of its body.
std::vector<Point> shapeOutline(pugi::xml_node shape, bool inGroup) {
    const pugi::xml_node position = shape.child("position");
    const std::string_view type = shape.child("basic").attribute("type").value();
    // Shapes of a group sit at the whole-pixel parts of their offset.
    const double ox = inGroup ? std::trunc(number(position, "x")) : 0;
    const double oy = inGroup ? std::trunc(number(position, "y")) : 0;
    std::vector<Point> out;
    if (type == "Circle") {
        const double r = number(shape.child("special"), "radius");
        // A missing radius reads as 0 and ends here; the empty outline is then dropped by addBody.
        if (!(r > 0)) return out;
        // The default centre of 0.5 adds no offset. With radius 20 and centerX 0.25 the circle
        // moves by 20 - 10 = 10.
        const double cx = ox + std::trunc(r - 2 * r * number(position, "centerX", 0.5));
        const double cy = oy + std::trunc(r - 2 * r * number(position, "centerY", 0.5));
        // With 48 corners the sides stray from the true circle by about 0.2 percent of the radius.
        for (int i = 0; i < 48; ++i) {
            const double a = i * 2 * std::numbers::pi / 48;
            out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        return out;
    }
    if (type != "Rectangle" && type != "Polygon") return out;
    // A lone body's angle and offset are left out here, because addBody's matrix already applies
    // them; using them twice would misplace the shape.
    const double a = inGroup ? number(position, "angle") * DEG : 0;
    for (pugi::xml_node p : shape.child("points").children()) {
        const double x = number(p, "x"), y = number(p, "y");
        out.push_back({ox + x * std::cos(a) - y * std::sin(a), oy + x * std::sin(a) + y * std::cos(a)});
    }
    return out;
}

void addBody(pugi::xml_node element, std::vector<WallShape>& out) {
    const pugi::xml_node flags = element.child("boolean");
    if (!flag(flags, "static") || element.child("sprite")) return;
    const pugi::xml_node position = element.child("position");
    // The turn comes before the move, so the body rotates about its own origin and not the
    // document's.
    const Matrix toDocument = Matrix::identity()
                                  .rotate(number(position, "angle") * DEG)
                                  .translate(number(position, "x"), number(position, "y"));
    const bool group = std::string_view(element.name()) == "bodyGroup";
    const unsigned groupId = material(element.child("basic"));
    auto add = [&](pugi::xml_node shape, bool inGroup) {
        // Members of a group take the group's material; their own ids are not read.
        const unsigned id = inGroup ? groupId : material(shape.child("basic"));
        // Steel is the default for any id not named below, 0 included.
        WallMaterial kind = WallMaterial::STEEL;
        if (id == 2 || id == 9) kind = WallMaterial::STONE;
        if (id == 6) kind = WallMaterial::LAVA;
        // The material must be settled before this test, since lava is kept even when it is a
        // sensor.
        if (kind != WallMaterial::LAVA && flag(shape.child("boolean"), "sensor")) return;
        WallShape wall{kind, {}};
        for (Point p : shapeOutline(shape, inGroup)) wall.outline.push_back(toDocument.transformPoint(p));
        // Fewer than three points enclose no area, and the painters read the first point without
        // checking.
        if (wall.outline.size() >= 3) out.push_back(std::move(wall));
    };
    if (group) {
        for (pugi::xml_node shape : element.child("shapes").children()) add(shape, true);
    } else {
        add(element, false);
    }
}

}  // namespace

Matrix Placement::documentToPicture() const {
    // The import: scale (flips included), turn, then move so that the pivot lands on (x, y).
    const Point pivot{centerX * width, centerY * height};
    // vFlip negates x and hFlip negates y.
    const double sx = vFlip ? -1 : 1, sy = hFlip ? -1 : 1;
    Matrix pictureToDocument = Matrix::identity().scale(sx, sy).rotate(angle * DEG);
    // Only scale and turn act on the pivot here. Taking the result off the target makes the pivot
    // land exactly: an unturned pivot of (50, 20) bound for (300, 200) needs a move of (250, 180).
    const Point carried = pictureToDocument.deltaTransformPoint(pivot);
    pictureToDocument.translate(x - carried.x, y - carried.y);
    return pictureToDocument.inverted();
}

std::optional<Placement> findPicture(pugi::xml_node world, std::string_view image) {
    for (pugi::xml_node layer : world.child("layers").children()) {
        // Only sprites directly under the bodies node count, not those nested in a body.
        for (pugi::xml_node element : layer.child("bodies").children("sprite")) {
            if (std::string_view(element.child("location").attribute("image").value()) != image) continue;
            const pugi::xml_node position = element.child("position");
            const pugi::xml_node dimension = element.child("dimension");
            const pugi::xml_node flags = element.child("boolean");
            Placement p;
            p.x = number(position, "x");
            p.y = number(position, "y");
            p.width = std::max(0.0, number(dimension, "width"));
            p.height = std::max(0.0, number(dimension, "height"));
            p.centerX = number(position, "centerX");
            p.centerY = number(position, "centerY");
            p.angle = number(position, "angle");
            p.hFlip = flag(flags, "hFlip");
            p.vFlip = flag(flags, "vFlip");
            return p;
        }
    }
    return std::nullopt;
}

std::vector<WallShape> wallShapes(pugi::xml_node world) {
    std::vector<WallShape> out;
    for (pugi::xml_node layer : world.child("layers").children()) {
        for (pugi::xml_node element : layer.child("bodies").children()) {
            const std::string_view name = element.name();
            // Document order is kept, and the steel walls are later painted in that order.
            if (name == "body" || name == "bodyGroup") addBody(element, out);
        }
    }
    return out;
}

}  // namespace library::stage
