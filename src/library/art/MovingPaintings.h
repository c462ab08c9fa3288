#pragma once
// Paintings of moving art on the device, kept for the rasters that come back.
//
// Moving art is shown through transforms snapped to a fine grid (see BakedPicture.h), so a
// raster it takes once it takes again exactly: a walking monster shows the same few frames
// at the same eighths of a pixel over and over, a swaying chain link is painted again
// whenever something near it is, a resting link shakes between a few places. The first two
// redraws that show a raster of an image resample it in place; the third, soon after, makes
// and keeps its painting, and from then on it is copied by whole pixels. The paintings are kept within
// a budget of their own, the least recently used leaving first; a large one (a blast, a
// sliding panel) is painted in place every time.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "library/art/Baked.h"
#include "platform/display/PixelRegion.h"

namespace library::art {

// The painting kept under `name`, made by `paint` (which paints the art through the context's
// current matrix `shown`) over the device pixels `needed` when `name` was asked for in two
// earlier redraws than `redrawSerial`, lately; none before, when the caller paints the art in place
// (a raster shown for one moment only, as an effect's frame, is never kept). Outside a
// redraw (serial 0) only a kept painting is given.
std::optional<Painting> movingPainting(const std::string& name, std::uint64_t redrawSerial,
                                       const platform::display::Matrix& shown,
                                       const platform::display::PixelBox& needed, const Painter& paint);

// Whether a painting over `needed` is small enough to be kept among the others.
bool keepsMovingPainting(const platform::display::PixelBox& needed);

// Shows a painting made through a transform of the same raster as `shown`, under the
// context's clip, at `alpha`.
void showPainting(cairo_t* cr, const Painting& painting, const platform::display::Matrix& shown, double alpha);

// Forgets every kept painting and every raster seen (with the baked art).
void clearMovingPaintings();
std::size_t movingPaintingBytes();
std::size_t movingPaintingBudget();

}  // namespace library::art
