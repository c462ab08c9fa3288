#include "library/art/BakeAhead.h"

#include "library/art/BakedPicture.h"
#include "platform/display/DisplayObjectContainer.h"

namespace library::art {

namespace {

// Calls `bake` on every baked picture in `root` and below it.
template <typename Bake>
void eachPicture(const platform::display::DisplayObject& root, const Bake& bake) {
    if (const auto* picture = dynamic_cast<const BakedPicture*>(&root)) bake(*picture);
    if (const auto* container = dynamic_cast<const platform::display::DisplayObjectContainer*>(&root)) {
        for (const auto& child : container->children()) eachPicture(*child, bake);
    }
}

}  // namespace

void bakeAhead(const platform::display::DisplayObject& root) {
    // A frame of an animation is shown from its moving image, not from its full one.
    eachPicture(root, [](const BakedPicture& picture) {
        if (picture.animated()) {
            picture.bakeMovingImage();
        } else {
            picture.bakeImage();
        }
    });
}

void bakeMovingAhead(const platform::display::DisplayObject& root) {
    eachPicture(root, [](const BakedPicture& picture) { picture.bakeMovingImage(); });
}

void bakeMovingAheadThrough(const platform::display::DisplayObject& root, const platform::display::Matrix& toDevice) {
    const platform::display::Matrix shown = root.matrix().concatenated(toDevice);
    if (const auto* picture = dynamic_cast<const BakedPicture*>(&root)) picture->bakeMovingImageFor(shown);
    if (const auto* container = dynamic_cast<const platform::display::DisplayObjectContainer*>(&root)) {
        for (const auto& child : container->children()) bakeMovingAheadThrough(*child, shown);
    }
}

}  // namespace library::art
