#pragma once
// The shapes of one shape element: their physics definitions (a circle, or the convex parts
// of an outline) and, in the "Standard" render mode, their drawing: a translucent outline
// with a centre cross.
#include <memory>
#include <variant>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <pugixml.hpp>

#include "platform/display/Sprite.h"

namespace parser::utils {

// One physics shape to be made on a body, with the display that goes with it.
struct ShapeDefinition {
    std::variant<b2CircleShape, b2PolygonShape> shape;
    // Density, friction, restitution, filter and sensor; its shape pointer is set when made.
    b2FixtureDef fixture;
    // The display of the shape element: given to its first definition only.
    std::shared_ptr<platform::display::Sprite> sprite;

    const b2Shape* shapePointer() const;
};

class ShapeDrawing {
public:
    static constexpr int physScale = 30;

    // A "Circle" element: one definition, or none for a radius that is not positive.
    static std::vector<ShapeDefinition> circleBody(pugi::xml_node element, bool inGroup);
    // A "Rectangle" or "Polygon" element: one definition per convex part of its outline,
    // none (with a trace line) for an outline that has no usable part.
    static std::vector<ShapeDefinition> polygonBody(pugi::xml_node element, bool inGroup);

    // Draw the element into the definition's sprite ("Standard" mode).
    static void circleSprite(pugi::xml_node element, ShapeDefinition& definition, bool inGroup);
    static void polygonSprite(pugi::xml_node element, ShapeDefinition& definition, bool inGroup);

private:
    static void drawCenter(platform::display::Graphics& graphics, std::uint32_t color);
    static void beginShape(platform::display::Graphics& graphics, std::uint32_t color);
    static void placeGroupShape(pugi::xml_node element, platform::display::Sprite& sprite);
};

}  // namespace parser::utils
