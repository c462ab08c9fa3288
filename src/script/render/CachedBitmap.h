#pragma once
// What stands in a frozen layer's place: one rectangle filled with the layer's snapshot.
// Neither it nor its children take pointer input.
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

namespace script::render {

class CachedBitmap : public platform::display::Sprite {
public:
    // Keeps the layer, its parent, its index there and the snapshot, which it then owns.
    CachedBitmap(std::shared_ptr<platform::display::Sprite> sourceSprite,
                 std::shared_ptr<platform::display::DisplayObjectContainer> sourceParent, int index,
                 std::shared_ptr<platform::display::BitmapData> bitmap);

    const std::shared_ptr<platform::display::Sprite>& sourceSprite() const { return sourceSprite_; }
    // Held weakly: the parent owns this picture as its child.
    std::shared_ptr<platform::display::DisplayObjectContainer> sourceParent() const { return sourceParent_.lock(); }
    // The layer's place among its parent's children when it was frozen (-1: it had no parent).
    int index() const { return index_; }
    const std::shared_ptr<platform::display::BitmapData>& bitmap() const { return bitmap_; }

    // Releases the snapshot (the picture then shows nothing) and drops the layer and parent.
    void destroy();
    // Takes this picture out of the parent, puts the layer back at its index (or last, when
    // the parent has fewer children now), then destroy().
    void returnSource();

private:
    std::shared_ptr<platform::display::Sprite> sourceSprite_;
    std::weak_ptr<platform::display::DisplayObjectContainer> sourceParent_;
    int index_;
    std::shared_ptr<platform::display::BitmapData> bitmap_;
};

}  // namespace script::render
