#pragma once
// Where a baked image holds ink. Most art fills only part of its box (a chain link turned in
// it, a monster's outline, a spark's few strokes): painting the transparent rest through a
// filter costs as much as painting the art and changes no pixel, since a sample of nothing
// but transparent pixels is transparent and painting it over anything leaves that as it was.
// Art is therefore painted only over the device pixels near its ink.
#include <cairo.h>

#include <vector>

#include "platform/display/Geometry.h"

namespace library::art {

// A box of image pixels, [left, right) x [top, bottom).
struct InkBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct Ink {
    // Boxes that hold every pixel of the image that is not fully transparent (in tiles of a
    // few pixels); none when the image is empty.
    std::vector<InkBox> boxes;
    // Set when the boxes cover most of the image: a clip would save little there.
    bool most = false;
};

// The ink of an image surface, found once and kept with the image (a surface that is no
// ARGB image counts as inked all over).
const Ink& inkOf(cairo_surface_t* image);

// How the image is sampled: bilinearly, or through cairo's good filter, which averages over
// as many image pixels as fall in a device pixel where the image is shown smaller.
enum class Sampling { Bilinear, Good };

// Clips `cr` to the whole device pixels that painting `image` stretched over `area`, through
// the context's current matrix and sampled as told, can change. False when the image is
// empty, where nothing is to be painted. Clips nothing where a clip would save little or
// could not be set on whole pixels.
bool clipToInk(cairo_t* cr, cairo_surface_t* image, const platform::display::Rect& area, Sampling sampling);

// The part of `area` (in its own units) that painting `image` stretched over it, through
// `toTarget` and sampled as told, can change: the box of its ink widened by how far a sample
// reaches; empty for an empty image. clipToInk paints within it, give or take a pixel.
platform::display::Rect inkArea(cairo_surface_t* image, const platform::display::Rect& area,
                                const platform::display::Matrix& toTarget, Sampling sampling);

}  // namespace library::art
