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
    const auto keepAlive = weak_from_this().lock();  // the parent may hold the last reference
    auto sourceParent = sourceParent_.lock();
    if (sourceParent && sourceSprite_) {
        if (parent() == sourceParent.get()) sourceParent->removeChild(this);
        // A layer that was left shown moves within its parent, where the last index is one less.
        const bool shown = sourceSprite_->parent() == sourceParent.get();
        const int place = std::clamp(index_, 0, sourceParent->numChildren() - (shown ? 1 : 0));
        sourceParent->addChildAt(sourceSprite_, place);
    }
    destroy();
}

}  // namespace script::render
