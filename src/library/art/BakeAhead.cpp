#include "library/art/BakeAhead.h"

#include "library/art/BakedPicture.h"
#include "platform/display/DisplayObjectContainer.h"

namespace library::art {

void bakeAhead(const platform::display::DisplayObject& root) {
    if (const auto* picture = dynamic_cast<const BakedPicture*>(&root)) picture->bakeImage();
    if (const auto* container = dynamic_cast<const platform::display::DisplayObjectContainer*>(&root)) {
        for (const auto& child : container->children()) bakeAhead(*child);
    }
}

}  // namespace library::art
