/*
 * Answers the display object's drawing, bounds, hit-test and alpha queries straight from the
 * shape's vector graphics, handing the caller's matrix and line flag on unchanged.
 */
#include "platform/display/Shape.h"

namespace platform::display {

void Shape::drawContent(const DrawContext& ctx, const Matrix& transform) const { graphics_.draw(ctx, transform); }

void Shape::addContentBounds(const Matrix& toTarget, bool withLines, BoundsBuilder& out) const {
    graphics_.addBounds(toTarget, withLines, out);
}

bool Shape::hitTestContent(Point local) const { return graphics_.hitTest(local); }

bool Shape::paintsAlphaDirectly() const { return graphics_.paintsOneLayer(); }

}  // namespace platform::display
