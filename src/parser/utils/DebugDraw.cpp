/*
 * Draws the physics world's shapes and joints into the target sprite's graphics. redraw clears the
 * target and starts the engine's drawing, which calls back into the Draw methods. These turn
 * physics units into pixels with scale_, and set their own line style, so no call relies on the
 * style left by the one before. The target is used unchecked and must not be null.
 */
#include "parser/utils/DebugDraw.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Sprite.h"

namespace parser::utils {

namespace {

// Packs a colour as 0xRRGGBB and leaves its alpha to the caller. Channels are held to 0..1 and
// rounded, so (1, 0.5, 0) gives 0xFF8000; NaN and infinities count as 0.
std::uint32_t rgbOf(const b2Color& c) {
    auto channel = [](float v) {
        float clamped = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
        return static_cast<std::uint32_t>(std::lround(clamped * 255));
    };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

}  // namespace

DebugDraw::DebugDraw(std::shared_ptr<platform::display::Sprite> target, double scale, double fillAlpha,
                     double lineThickness)
    : target_(std::move(target)), scale_(scale), fillAlpha_(fillAlpha), lineThickness_(lineThickness) {
    // With just these flags the engine leaves out bounding boxes, contact pairs and centres of
    // mass.
    SetFlags(e_shapeBit | e_jointBit);
}

void DebugDraw::redraw(b2World& world) {
    target_->graphics().clear();
    // The world draws through the registered pointer and keeps it without owning it, so this
    // object must outlive any later DebugDraw call on that world.
    world.SetDebugDraw(this);
    world.DebugDraw();
}

void DebugDraw::outline(const b2Vec2* vertices, int32 count) {
    auto& g = target_->graphics();
    if (count <= 0) return;
    g.moveTo(vertices[0].x * scale_, vertices[0].y * scale_);
    for (int32 i = 1; i < count; ++i) g.lineTo(vertices[i].x * scale_, vertices[i].y * scale_);
    // Back to the first vertex, as the vertices do not repeat it at the end.
    g.lineTo(vertices[0].x * scale_, vertices[0].y * scale_);
}

void DebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    target_->graphics().lineStyle(lineThickness_, rgbOf(color), color.a);
    outline(vertices, count);
}

void DebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    auto& g = target_->graphics();
    g.lineStyle(lineThickness_, rgbOf(color), color.a);
    g.beginFill(rgbOf(color), fillAlpha_);
    outline(vertices, count);
    g.endFill();
}

void DebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    auto& g = target_->graphics();
    g.lineStyle(lineThickness_, rgbOf(color), color.a);
    g.drawCircle(center.x * scale_, center.y * scale_, radius * scale_);
}

void DebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
    auto& g = target_->graphics();
    g.lineStyle(lineThickness_, rgbOf(color), color.a);
    g.beginFill(rgbOf(color), fillAlpha_);
    g.drawCircle(center.x * scale_, center.y * scale_, radius * scale_);
    g.endFill();
    // The spoke from centre to rim makes the body's rotation visible; it comes after endFill, so
    // it is no part of the filled path.
    b2Vec2 rim = center + radius * axis;
    g.moveTo(center.x * scale_, center.y * scale_);
    g.lineTo(rim.x * scale_, rim.y * scale_);
}

void DebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    auto& g = target_->graphics();
    g.lineStyle(lineThickness_, rgbOf(color), color.a);
    g.moveTo(p1.x * scale_, p1.y * scale_);
    g.lineTo(p2.x * scale_, p2.y * scale_);
}

void DebugDraw::DrawTransform(const b2Transform& xf) {
    // In physics units: at a scale of 30 each axis is 12 pixels long.
    const float axis = 0.4f;
    DrawSegment(xf.p, xf.p + axis * xf.q.GetXAxis(), b2Color(1, 0, 0));
    DrawSegment(xf.p, xf.p + axis * xf.q.GetYAxis(), b2Color(0, 1, 0));
}

void DebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
    auto& g = target_->graphics();
    g.lineStyle();
    g.beginFill(rgbOf(color), color.a);
    // size is a diameter in pixels, so scale_ is not applied: 5 gives radius 2.5, and tiny points
    // keep radius 0.5.
    g.drawCircle(p.x * scale_, p.y * scale_, std::max(0.5f, size / 2));
    g.endFill();
}

}  // namespace parser::utils
