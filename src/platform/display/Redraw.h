#pragma once
// Finding what a stage must draw again: the parts of its kept frame where anything changed
// since it last drew them.
//
// Every object keeps what changed since its stage last drew it (a change of its look, a move,
// a change below it) and how it was drawn then (the pixels it and its descendants painted,
// the transform its content went through). The walk goes into flagged objects only. Where an
// object's look changed, the pixels it painted before and those it paints now are changed;
// where it only moved (itself or with an ancestor), those of its own content are, unless its
// content is painted through the same transform as before (DisplayObject::showThrough: art
// that leaves out moves too small to see); a child that left its parent leaves the pixels it painted changed. Bitmap
// pixels that change are seen by every object that shows them: after any bitmap changed, the
// walk compares every object's pixelsVersion() with the one it was drawn with.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/PaintPlace.h"
#include "platform/display/PixelRegion.h"

namespace platform::display {

class Redraw {
public:
    // Pixels added around every painted box, for antialiased edges.
    static constexpr int MARGIN = 2;

    // Adds to `changed` the pixels of the kept frame `frame` that the tree under `root`
    // changed since it was last drawn on that frame, and notes the tree as drawn now.
    // With `everything`, every object is taken as changed (a frame drawn whole). With
    // `firstChange`, gives the first place in paint order where anything changed (what lies
    // before it is painted as on the last redraw), or leaves it empty when nothing did.
    static void collect(DisplayObject& root, std::uint64_t frame, bool scanPixels, bool everything,
                        PixelRegion& changed, std::optional<PaintPlace>* firstChange = nullptr);
    // A serial number for a kept frame that nothing was drawn on yet.
    static std::uint64_t newFrame();
    // Counts the stages' redraws: the first starts a new one and gives its number, the
    // second gives the number of the redraw under way (0 before the first). Art that is
    // painted otherwise while it moves fast tells one frame from the next by it.
    static std::uint64_t startRedraw();
    static std::uint64_t redrawUnderWay();

private:
    struct Pass {
        std::uint64_t frame;
        bool scanPixels;
        PixelRegion& changed;
        // The way down to the object being visited, and where the first change was met.
        std::vector<PaintPlace::Step> path;
        std::optional<PaintPlace>* first;
    };
    // Notes a change at the object being visited (or, `inside`, just before its children).
    static void noteChangeHere(Pass& pass, const DisplayObjectContainer* inside = nullptr);
    static void visit(DisplayObject& o, const Matrix& parentToDevice, std::uint8_t inherited, Pass& pass);
};

}  // namespace platform::display
