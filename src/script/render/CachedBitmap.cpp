#include "script/render/CachedBitmap.h"

#include <algorithm>

namespace script::render {

CachedBitmap::CachedBitmap(std::shared_ptr<platform::display::Sprite> sourceSprite,
                           std::shared_ptr<platform::display::DisplayObjectContainer> sourceParent, int index,
                           std::shared_ptr<platform::display::BitmapData> bitmap)
    : sourceSprite_(std::move(sourceSprite)),
      sourceParent_(std::move(sourceParent)),
      index_(index),
      bitmap_(std::move(bitmap)) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

void CachedBitmap::destroy() {
    graphics().clear();
    if (bitmap_) bitmap_->dispose();
    bitmap_.reset();
    sourceSprite_.reset();
    sourceParent_.reset();
}

void CachedBitmap::returnSource() {
    if (sourceParent_ && sourceSprite_) {
        if (parent() == sourceParent_.get()) sourceParent_->removeChild(this);
        const int place = std::clamp(index_, 0, sourceParent_->numChildren());
        sourceParent_->addChildAt(sourceSprite_, place);
    }
    destroy();
}

}  // namespace script::render
