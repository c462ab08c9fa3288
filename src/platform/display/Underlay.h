#pragma once
// The still bottom of a stage's picture, kept flattened: the background and every object
// painted before the first place where anything changed in the last few redraws (a level's
// backdrop, its walls, the pieces at rest), painted once into a picture of the stage's size.
// A redraw of part of the stage then copies that part of the picture and paints only what lies
// above it, instead of painting every layer of the box again.
//
// The picture is filled tile by tile, the first time a redraw needs a tile, so that taking a
// new bottom costs no more than the redraws would have cost without one. A change at or before
// the place where the bottom ends drops it; a new one starts at the earliest place that changed
// in the last few redraws.
//
// The copy shows the same pixels as painting the layers again would: the bottom is painted the
// same way, under whole-pixel clips, onto an opaque background. Still art painted into it keeps
// no picture of its own on the device (ContentCache): the bottom holds those pixels, once.
// (A frozen layer of a level, a picture of the whole screen, would otherwise be kept twice.)
#include <cairo.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Geometry.h"
#include "platform/display/PaintPlace.h"
#include "platform/display/PixelRegion.h"

namespace platform::display {

class DisplayObject;
class DisplayObjectContainer;
struct DrawContext;

class Underlay {
public:
    static constexpr int TILE = 32;
    // How many redraws back the earliest change is looked for.
    static constexpr std::size_t WATCHED = 8;

    // What a stage gives for painting its bottom: its background colour and its tree.
    struct Scene {
        const DisplayObjectContainer* root = nullptr;
        int width = 0;
        int height = 0;
        std::uint32_t background = 0;
    };

    // A redraw of the whole frame: the picture and what was watched are dropped.
    void forget();
    // A redraw of changed parts found its first change at `firstChange` (none: nothing
    // changed). Drops the bottom when the change reaches into it, and starts a new one when
    // there is none.
    void noteRedraw(const Scene& scene, const std::optional<PaintPlace>& firstChange);
    // Whether a bottom is kept (the redraw's boxes then paint through paintBox).
    bool active() const { return active_; }
    // Where the kept bottom ends.
    const PaintPlace& end() const { return end_; }

    // Paints the box of the stage's frame (the context is clipped to it): copies the bottom's
    // pixels, painting its tiles first where they were not painted yet, then paints what lies
    // above it. `ctx` carries the redraw's box and serial.
    void paintBox(const Scene& scene, DrawContext& ctx, const PixelBox& box);

    // For tests: how many tiles were painted since the bottom was last dropped.
    long tilesPainted() const { return tilesPainted_; }

private:
    // Whether `place` still leads through the tree as it did, through containers that are
    // painted plainly (shown, opaque, without a colour transform), so that the bottom can be
    // painted apart from the rest.
    static bool stillLeads(const Scene& scene, const PaintPlace& place);
    // How many of the place's first steps lead through containers of the tree painted plainly
    // (the place cut back to the first that is not).
    static std::size_t plainSteps(const Scene& scene, const PaintPlace& place);
    static bool plainlyPainted(const DisplayObject& o, const Matrix& toDevice);
    void drop();
    // Paints what lies before end_ (from its step k, whose container is `o`), or after it.
    void paintBefore(const DisplayObject& o, const Matrix& parentToDevice, std::size_t k, DrawContext& ctx) const;
    void paintAfter(const Matrix& parentToDevice, std::size_t k, DrawContext& ctx) const;
    void paintTiles(const Scene& scene, const DrawContext& ctx, const PixelBox& box);

    bool active_ = false;
    PaintPlace end_;
    std::unique_ptr<BitmapData> picture_;
    std::vector<bool> tiles_;
    int columns_ = 0;
    long tilesPainted_ = 0;
    // The first changes of the last redraws, as places (none: nothing changed).
    std::array<std::optional<PaintPlace>, WATCHED> watched_{};
    std::size_t watchedNext_ = 0;
    std::size_t watchedCount_ = 0;
};

}  // namespace platform::display
