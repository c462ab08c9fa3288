#pragma once
// The engine's debug drawing of shapes and joints, drawn with vector art into a display
// container: 30 pixels a unit, fills at half opacity, hairlines.
#include <box2d/box2d.h>

#include <memory>

namespace platform::display {
class Sprite;
}

namespace parser::utils {

class DebugDraw : public b2Draw {
public:
    DebugDraw(std::shared_ptr<platform::display::Sprite> target, double scale, double fillAlpha, double lineThickness);

    // Clears the target and draws the world anew.
    void redraw(b2World& world);

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

private:
    void outline(const b2Vec2* vertices, int32 count);

    std::shared_ptr<platform::display::Sprite> target_;
    double scale_;
    double fillAlpha_;
    double lineThickness_;
};

}  // namespace parser::utils
