#pragma once
// What each display object keeps for its stage's redraw (see Redraw.h): what changed since the
// stage last drew it, and how it was drawn then.
#include <cstdint>

#include "platform/display/Geometry.h"
#include "platform/display/PixelRegion.h"

namespace platform::display {

// Changes of an object since its stage last drew it.
enum RedrawChange : std::uint8_t {
    // Its look: content, alpha, colour transform, visibility, its place among its siblings,
    // or its arrival in a parent.
    LOOK_CHANGED = 1,
    // Its position, turn or scale.
    MOVED = 2,
    // A descendant changed or lost a child.
    INSIDE_CHANGED = 4,
};

// The object as it was last drawn on a stage's kept frame.
struct RedrawRecord {
    // The kept frame's serial number; 0: never drawn on one.
    std::uint64_t frame = 0;
    // Whether it showed at all (visible, not fully transparent, not flattened to nothing).
    bool shown = false;
    // The pixels that the object and its descendants painted.
    PixelBox box;
    // The pixels that its own content painted, and the transform it was painted through.
    PixelBox content;
    Matrix transform;
    // pixelsVersion() then.
    std::uint64_t pixels = 0;
};

}  // namespace platform::display
