#pragma once
// Flat bitmap copies of pictures, for picture elements that ask to be rendered.
#include <memory>

namespace platform::display {
class DisplayObject;
class Sprite;
}  // namespace platform::display

namespace parser::render {

class Render {
public:
    // The bitmaps of the copies that are still shown take at most this many pixels together
    // (64 MB): a document cannot make its import allocate gigabytes. The game's own copies
    // take a few ten thousand.
    static constexpr double COPY_PIXEL_BUDGET = 16.0 * 1024 * 1024;

    // A new sprite showing a bitmap of the picture as it stands (its scale and flips; it is
    // neither moved nor turned yet), covering the same area with scale 1. The bitmap is the
    // picture's displayed size cut to whole pixels, transparent with `transparent` and
    // opaque black behind the picture without. A picture too small or too large for a
    // bitmap, or one whose bitmap would pass the budget, gives an empty sprite.
    static std::shared_ptr<platform::display::Sprite> spriteRender(
        const std::shared_ptr<platform::display::DisplayObject>& picture, bool smoothing = false,
        bool transparent = false);
};

}  // namespace parser::render
