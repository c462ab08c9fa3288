/*
 * Flattens display content into bitmaps by drawing it once through BitmapData. One path paints a
 * container at a fixed size and can swap the picture into the display list in its place; the other
 * sizes an opaque bitmap to a sprite's own bounds. Neither changes what the drawn object holds.
 */
#include "script/render/Render.h"

#include <algorithm>
#include <cmath>

namespace script::render {

using platform::display::BitmapData;
using platform::display::DisplayObjectContainer;
using platform::display::Matrix;
using platform::display::Sprite;

std::shared_ptr<CachedBitmap> Render::renderDisplay(const std::shared_ptr<Sprite>& container, bool smoothing,
                                                    bool transparent, bool replace) {
    std::shared_ptr<DisplayObjectContainer> parent;
    if (DisplayObjectContainer* raw = container->parent()) {
        parent = std::static_pointer_cast<DisplayObjectContainer>(raw->shared_from_this());
    }
    // Read before the swap, since a removed container has no index; putting the picture back at
    // the same index keeps the drawing order among its siblings. Without a parent it is -1 and the
    // swap is skipped.
    const int index = parent ? parent->getChildIndex(container) : -1;

    auto bitmap = std::make_shared<BitmapData>(WIDTH, HEIGHT, transparent, 0x00000000);
    bitmap->draw(*container, nullptr, nullptr, nullptr, /*smoothing=*/true);

    auto cached = std::make_shared<CachedBitmap>(container, parent, index, bitmap);
    cached->graphics().beginBitmapFill(bitmap, Matrix::identity(), /*repeat=*/false, smoothing);
    cached->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    cached->graphics().endFill();

    if (replace && parent) {
        parent->removeChild(container);
        parent->addChildAt(cached, index);
    }
    return cached;
}

std::shared_ptr<BitmapData> Render::renderBody(const Sprite& sprite) {
    const auto bounds = sprite.getBounds(&sprite);
    const double width = std::floor(bounds.width);
    const double height = std::floor(bounds.height);
    // Written as a negation so that NaN sizes end here too; a width of 0.6 floors to 0 and does as
    // well.
    if (!(width >= 1 && height >= 1)) return std::make_shared<BitmapData>(1, 1, false);  // white
    // Limited before the cast; content past MAX_SIZE is cut off, not scaled down.
    const int w = static_cast<int>(std::min<double>(width, BitmapData::MAX_SIZE));
    const int h = static_cast<int>(std::min<double>(height, BitmapData::MAX_SIZE));
    auto bitmap = std::make_shared<BitmapData>(w, h, false, 0xFF000000);
    // Bounds of 40.7 x 30 at (-20, -15) are shifted by (20, 15) into a 40 x 30 bitmap.
    Matrix shift = Matrix::identity().translate(-bounds.x, -bounds.y);
    bitmap->draw(sprite, &shift, nullptr, nullptr, /*smoothing=*/true);
    return bitmap;
}

}  // namespace script::render
