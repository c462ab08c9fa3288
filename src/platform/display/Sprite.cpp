/*
 * Draws, measures and hit-tests the sprite's own vector art by forwarding to its graphics; none of
 * these methods visits the children. Empty graphics skip the draw call.
 */
#include "platform/display/Sprite.h"

namespace platform::display {

void Sprite::drawContent(const DrawContext& ctx, const Matrix& transform) const {
    if (!graphics_.empty()) graphics_.draw(ctx, transform);
}

void Sprite::addContentBounds(const Matrix& toTarget, bool withLines, BoundsBuilder& out) const {
    graphics_.addBounds(toTarget, withLines, out);
}

bool Sprite::hitTestContent(Point local) const { return graphics_.hitTest(local); }

bool Sprite::paintsAlphaDirectly() const { return graphics_.paintsOneLayer(); }

}  // namespace platform::display
