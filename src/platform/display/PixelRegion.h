#pragma once
// Areas of whole device pixels: a box, and a region made of boxes (the parts of a frame that
// changed, and that are drawn again).
#include <cairo.h>

#include <vector>

#include "platform/display/Bounds.h"

namespace platform::display {

// The pixels from (left, top) up to, not including, (right, bottom).
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    int width() const { return empty() ? 0 : right - left; }
    int height() const { return empty() ? 0 : bottom - top; }
    bool operator==(const PixelBox&) const = default;
    // The smallest box holding both; an empty box adds nothing.
    PixelBox united(const PixelBox& other) const;
    PixelBox intersected(const PixelBox& other) const;
    // The pixels that a box of device coordinates touches, grown by `margin` pixels on every
    // side; empty for an empty box or one that is not a number. Coordinates far off any
    // device are held at a million pixels.
    static PixelBox around(const BoundsBuilder& box, int margin);
};

// Boxes are gathered as they come and made into boxes that do not overlap only when those are
// asked for: a redraw adds a box or two for every object that changed, and asks mostly for the
// few covering boxes.
class PixelRegion {
public:
    void add(const PixelBox& box);
    void clear();
    // Keeps only the part inside `box`.
    void intersect(const PixelBox& box);
    bool empty() const;
    // Whether any pixel of the box lies in the region.
    bool touches(const PixelBox& box) const;
    // The box around the whole region.
    PixelBox extents() const;
    // The region as boxes that do not overlap, top to bottom.
    const std::vector<PixelBox>& boxes() const;
    long area() const;
    // A few boxes, at most `most`, that do not overlap and together cover the region, each
    // taking in little more than the parts it covers: a drawing box by box under a plain box
    // clip costs far less than one under a clip of many small pieces.
    std::vector<PixelBox> coveringBoxes(std::size_t most) const;

private:
    std::vector<PixelBox> added_;
    // boxes(), made when first asked for after a change.
    mutable std::vector<PixelBox> boxes_;
    mutable bool boxesStale_ = false;
};

}  // namespace platform::display
