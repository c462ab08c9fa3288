#pragma once
// What a display object's drawing hook receives besides its transform.
#include <cairo.h>

#include <cstdint>

namespace platform::display {

struct PixelBox;

struct DrawContext {
    cairo_t* cr = nullptr;
    // The opacity the object's own content is painted with (its group's alpha when the tree
    // found that it may be applied directly, else 1).
    double alpha = 1;
    // Set when a snapshot asks for smoothed bitmaps.
    bool smoothing = false;
    // Set when the tree is drawn into a bitmap (DisplayObject::drawSnapshot) rather than
    // shown on a stage.
    bool snapshot = false;
    // Set when only these pixels are drawn again (Stage::redraw): objects that paint wholly
    // outside them are passed by.
    const PixelBox* only = nullptr;
    // The serial number of the stage's redraw this drawing is part of (0 outside one): art
    // drawn again under another box of the same redraw shows the same moment.
    std::uint64_t redrawSerial = 0;
    // Set when the stage's still bottom is painted (see Underlay.h): the bottom keeps the
    // pixels of what it holds, so still art drawn into it keeps no picture of its own.
    bool intoBottom = false;
};

}  // namespace platform::display
