#pragma once
// A container with its own vector art, drawn below its children.
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform::display {

class Sprite : public DisplayObjectContainer {
public:
    Sprite() { graphics_.setOwner(this); }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

protected:
    void drawContent(const DrawContext& ctx, const Matrix& transform) const override;
    void addContentBounds(const Matrix& toTarget, bool withLines, BoundsBuilder& out) const override;
    bool hitTestContent(Point local) const override;
    bool paintsAlphaDirectly() const override;
    std::uint64_t pixelsVersion() const override { return graphics_.bitmapsVersion(); }
    bool drawsAnewEachTime() const override { return graphics_.drawsAnewEachTime(); }

private:
    Graphics graphics_;
};

}  // namespace platform::display
