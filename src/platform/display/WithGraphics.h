#pragma once
// A display object with vector art of its own (Shape, Sprite): its Graphics is drawn, measured
// and hit-tested as the object's own content, below any children it has.
#include <cstdint>

#include "platform/display/Graphics.h"

namespace platform::display {

template <class Base>
class WithGraphics : public Base {
public:
    WithGraphics() { graphics_.setOwner(this); }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

protected:
    void drawContent(const DrawContext& ctx, const Matrix& transform) const override {
        if (!graphics_.empty()) graphics_.draw(ctx, transform);
    }
    void addContentBounds(const Matrix& toTarget, bool withLines, BoundsBuilder& out) const override {
        graphics_.addBounds(toTarget, withLines, out);
    }
    bool hitTestContent(Point local) const override { return graphics_.hitTest(local); }
    bool paintsAlphaDirectly() const override { return graphics_.paintsOneLayer(); }
    std::uint64_t pixelsVersion() const override { return graphics_.bitmapsVersion(); }
    bool drawsAnewEachTime() const override { return graphics_.drawsAnewEachTime(); }

private:
    Graphics graphics_;
};

}  // namespace platform::display
