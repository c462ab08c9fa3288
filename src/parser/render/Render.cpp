/*
 * Draws a picture into a new bitmap and returns a sprite whose rectangle is filled with that
 * bitmap. The size is checked first, then the pixel budget, and a refusal at either step is traced
 * and returns the still empty sprite, never null. Accepted bitmaps are noted in a list held by the
 * current runtime, which later calls count against the budget.
 */
#include "parser/render/Render.h"

#include <vector>

#include "parser/utils/ImporterTrace.h"
#include "parser/utils/ImporterValues.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Runtime.h"

namespace parser::render {

using platform::display::BitmapData;
using platform::display::Matrix;

namespace {

// The bitmaps of every copy still shown in the runtime, which together stay within
// COPY_PIXEL_BUDGET.
struct LiveCopies {
    // Weak, so the list keeps no bitmap alive: a freed one gives its pixels back at the next
    // count.
    std::vector<std::weak_ptr<BitmapData>> bitmaps;
};

std::vector<std::weak_ptr<BitmapData>>& liveCopies() {
    return platform::runtime::Runtime::current().part<LiveCopies>().bitmaps;
}

double pixelsInUse() {
    auto& copies = liveCopies();
    std::erase_if(copies, [](const std::weak_ptr<BitmapData>& copy) { return copy.expired(); });
    double pixels = 0;
    for (const auto& copy : copies)
        if (const auto bitmap = copy.lock()) pixels += double(bitmap->width()) * bitmap->height();
    return pixels;
}

}  // namespace

std::shared_ptr<platform::display::Sprite> Render::spriteRender(
    const std::shared_ptr<platform::display::DisplayObject>& picture, bool smoothing, bool transparent) {
    auto copy = std::make_shared<platform::display::Sprite>();
    // The picture's bounds in the frame of a parent: with its scale and flips.
    const Matrix own = picture->matrix();
    const platform::display::Rect bounds = own.transformRect(picture->getBounds(picture.get()));
    const int width = utils::wholePart(bounds.width);
    const int height = utils::wholePart(bounds.height);
    if (!BitmapData::isValidSize(width, height)) {
        utils::importTrace("a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                           " pixels has no bitmap copy; an empty picture stands in");
        return copy;
    }
    // A sum that lands exactly on the budget passes: with nothing in use, 4096 x 4096 = 16777216
    // pixels still fits.
    if (pixelsInUse() + double(width) * height > COPY_PIXEL_BUDGET) {
        utils::importTrace("a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                           " pixels would pass the budget of bitmap copies; an empty picture stands in");
        return copy;
    }
    auto bitmap = std::make_shared<BitmapData>(width, height, transparent, 0x00000000);
    liveCopies().push_back(bitmap);
    Matrix toBitmap = own;
    // Shifts the picture so that its bounds start at the bitmap's origin: with own.tx 100 and
    // bounds.x 90, tx is 10 and the left edge falls on 0. The fill's translation by bounds.x puts
    // it back at 90.
    toBitmap.tx = own.tx - bounds.x;
    toBitmap.ty = own.ty - bounds.y;
    bitmap->draw(*picture, &toBitmap, nullptr, nullptr, true);

    auto& graphics = copy->graphics();
    graphics.beginBitmapFill(bitmap, Matrix::identity().translate(bounds.x, bounds.y), false, smoothing);
    graphics.drawRect(bounds.x, bounds.y, bounds.width, bounds.height);
    graphics.endFill();
    return copy;
}

}  // namespace parser::render
