#pragma once
// Art is painted once into an image and shared: every picture of the same art at about the
// same size on the screen shows the one image.
#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/display/Shape.h"

namespace library::art {

using Painter = std::function<void(cairo_t*)>;
using Surface = std::shared_ptr<cairo_surface_t>;

// The most image pixels per unit of the art's box that a picture is baked at, however far it
// is scaled up on the screen.
constexpr double DETAIL = 2;

// The image of the art named `key` at `detailX` x `detailY` image pixels per unit: painted
// by `paint` in the coordinates of `box`, the first time the key and details are asked for.
// Images are kept within a memory budget, the least recently used leaving first.
Surface bake(const std::string& key, platform::display::Rect box, const Painter& paint, double detailX,
             double detailY);

// A shape that shows the baked art with `box` as its bounds. The art is baked when the shape
// is first drawn, at about the size it is shown at (at most `detail` pixels per unit), and
// again when it is shown at another size; the painter is kept for that.
std::shared_ptr<platform::display::Shape> bakedShape(const std::string& key, platform::display::Rect box,
                                                     const Painter& paint, double detail = DETAIL);

// The same for art that bleeds `bleed` units past its box on every side: the image covers the
// larger area, while the shape's bounds stay `box` (a backdrop that must fill the view even
// where its level places it a little short).
std::shared_ptr<platform::display::Shape> bleedingShape(const std::string& key, platform::display::Rect box,
                                                        double bleed, const Painter& paint, double detail = DETAIL);

// Forgets every baked image (tests of the budget and of the art itself).
void clearBakedArt();
std::size_t bakedBytes();

}  // namespace library::art
