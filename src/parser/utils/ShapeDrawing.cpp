/*
 * Turns one shape element into physics shapes and into a drawing, as two separate passes over the
 * same XML. The body functions return definitions in physics units, with the group placement
 * worked into the coordinates. The sprite functions draw the element's own unscaled coordinates
 * and leave group placement to the sprite's position and rotation. Both sprite functions run in
 * the same order: beginShape(), the outline, endFill(), the group placement, then the centre
 * cross.
 */
#include "parser/utils/ShapeDrawing.h"

#include <string>

#include "parser/Styles.h"
#include "parser/math/Geom.h"
#include "parser/utils/ImporterTrace.h"
#include "parser/utils/ImporterValues.h"
#include "parser/utils/PolySlicer.h"

namespace parser::utils {

using platform::display::Graphics;
using platform::display::LineScaleMode;

// The pointer leads into this definition's own variant, so it holds just while the definition
// stays where it is. Take it after the vector has stopped growing, not before.
const b2Shape* ShapeDefinition::shapePointer() const {
    return std::visit([](const auto& s) -> const b2Shape* { return &s; }, shape);
}

std::vector<ShapeDefinition> ShapeDrawing::circleBody(pugi::xml_node element, bool inGroup) {
    const pugi::xml_node position = element.child("position");
    const double r = number(element.child("special"), "radius");
    // Written as a negated test so that a NaN radius is refused too.
    if (!(r > 0)) {
        importTrace("circle <" + text(element.child("basic"), "alias") + "> has no positive radius; no shape");
        return {};
    }
    // centerX and centerY are fractions of the diameter, and 0.5 puts the circle's centre on the
    // origin. Radius 20 with centerX 0.25 gives 20 - 2 * 20 * 0.25 = 10, which is 10 / 30 = 0.33
    // in physics units.
    int ox = wholePart(r - 2 * r * number(position, "centerX"));
    int oy = wholePart(r - 2 * r * number(position, "centerY"));
    if (inGroup) {
        ox += wholePart(number(position, "x"));
        oy += wholePart(number(position, "y"));
    }
    b2CircleShape circle;
    circle.m_radius = static_cast<float>(r / physScale);
    circle.m_p.Set(static_cast<float>(static_cast<double>(ox) / physScale),
                   static_cast<float>(static_cast<double>(oy) / physScale));
    std::vector<ShapeDefinition> definitions(1);
    definitions[0].shape = circle;
    return definitions;
}

std::vector<ShapeDefinition> ShapeDrawing::polygonBody(pugi::xml_node element, bool inGroup) {
    const pugi::xml_node position = element.child("position");
    const double angle = number(position, "angle");
    const int dx = inGroup ? wholePart(number(position, "x")) : 0;
    const int dy = inGroup ? wholePart(number(position, "y")) : 0;
    PolySlicer::Polygon outline;
    int index = 0;
    for (pugi::xml_node point : element.child("points").children()) {
        math::Vertex vertex(number(point, "x"), number(point, "y"), index);
        if (inGroup) {
            // The rotation comes before the shift; the other way round the group offset would be
            // rotated as well.
            vertex = math::Geom::rotateVertex(vertex, angle);
            vertex.x += dx;
            vertex.y += dy;
            // Set again so that the number is the point's place in the outline, whatever the
            // rotated vertex carries.
            vertex.number = index;
        }
        outline.push_back(vertex);
        ++index;
    }
    std::vector<ShapeDefinition> definitions;
    if (outline.size() >= 3) {
        // The scale of 1/30 takes the parts to physics units, so a side of 60 becomes 2.
        for (const PolySlicer::Outline& part : PolySlicer::getEngineParts(outline, 1.0 / physScale)) {
            b2PolygonShape polygon;
            // A refused part is skipped and the others are kept, so the body may get fewer shapes
            // than there are parts.
            if (!PolySlicer::setShape(polygon, part)) continue;
            ShapeDefinition definition;
            definition.shape = polygon;
            definitions.push_back(std::move(definition));
        }
    }
    // Reached both with fewer than three points and when no part was accepted.
    if (definitions.empty()) {
        importTrace("outline <" + text(element.child("basic"), "alias") + "> of " + std::to_string(outline.size()) +
                    " points has no part the engine takes; no shape");
    }
    return definitions;
}

// Clearing first lets an element be drawn again into the same sprite. The fill stays open, so the
// caller must end it.
void ShapeDrawing::beginShape(Graphics& graphics, std::uint32_t color) {
    graphics.clear();
    graphics.lineStyle(1, color, 1, LineScaleMode::NONE);
    graphics.beginFill(color, Styles::bodyAlpha);
}

void ShapeDrawing::placeGroupShape(pugi::xml_node element, platform::display::Sprite& sprite) {
    const pugi::xml_node position = element.child("position");
    sprite.setX(number(position, "x"));
    sprite.setY(number(position, "y"));
    sprite.setRotation(number(position, "angle"));
}

void ShapeDrawing::circleSprite(pugi::xml_node element, ShapeDefinition& definition, bool inGroup) {
    if (!definition.sprite) return;
    const pugi::xml_node position = element.child("position");
    const std::uint32_t color = hex(element.child("basic"), "color");
    const double r = number(element.child("special"), "radius");
    Graphics& graphics = definition.sprite->graphics();
    beginShape(graphics, color);
    graphics.drawCircle(r - 2 * r * number(position, "centerX"), r - 2 * r * number(position, "centerY"), r);
    graphics.endFill();
    if (inGroup) placeGroupShape(element, *definition.sprite);
    drawCenter(graphics, color);
}

// The points go in as they stand, without the rotation that polygonBody() applies; in a group the
// sprite itself is turned and moved, and doing both would place the drawing twice.
void ShapeDrawing::polygonSprite(pugi::xml_node element, ShapeDefinition& definition, bool inGroup) {
    if (!definition.sprite) return;
    const std::uint32_t color = hex(element.child("basic"), "color");
    Graphics& graphics = definition.sprite->graphics();
    beginShape(graphics, color);
    bool first = true;
    for (pugi::xml_node point : element.child("points").children()) {
        const double x = number(point, "x");
        const double y = number(point, "y");
        // The first point moves the pen there, so no stray line runs from the pen's earlier
        // position.
        if (first) graphics.moveTo(x, y);
        graphics.lineTo(x, y);
        first = false;
    }
    graphics.endFill();
    if (inGroup) placeGroupShape(element, *definition.sprite);
    drawCenter(graphics, color);
}

// Draws around the sprite's origin, not the middle of the outline. It runs after endFill(), so the
// cross is not part of the filled shape.
void ShapeDrawing::drawCenter(Graphics& graphics, std::uint32_t color) {
    const double half = Styles::centerSize / 2.0;
    graphics.lineStyle(1, color);
    graphics.moveTo(0, -half);
    graphics.lineTo(0, half);
    graphics.moveTo(-half, 0);
    graphics.lineTo(half, 0);
}

}  // namespace parser::utils
