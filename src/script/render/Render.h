#pragma once
// Drawing display content once into bitmaps: a level's static layers become one 640 x 480
// picture each, and a wood body's sprite becomes the texture its cut pieces are filled with.
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "script/render/CachedBitmap.h"

namespace script::render {

class Render {
public:
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 480;

    // Snapshots the top-left 640 x 480 of the container's own space onto transparent black
    // (transparent) or black, drawn smoothed. With replace, the picture takes the container's
    // place in its parent; the container itself stays alive but is no longer shown.
    static std::shared_ptr<CachedBitmap> renderDisplay(const std::shared_ptr<platform::display::Sprite>& container,
                                                       bool smoothing = false, bool transparent = false,
                                                       bool replace = true);

    // The sprite's own bounds drawn into a new opaque bitmap on black, the bounds' top-left at
    // pixel (0, 0), sizes cut to whole pixels. Bounds less than a pixel wide or high give a
    // 1 x 1 white bitmap. The caller owns the result.
    static std::shared_ptr<platform::display::BitmapData> renderBody(const platform::display::Sprite& sprite);
};

}  // namespace script::render
