#pragma once
// Art is painted once into an image and shared: every picture of the same art shows the one
// image (and, while it moves, the one image baked for its size on the screen).
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/display/Shape.h"

namespace library::art {

using Painter = std::function<void(cairo_t*)>;
using Surface = std::shared_ptr<cairo_surface_t>;

// Pixels of the baked image per unit of the art's box.
constexpr double DETAIL = 2;

// The image of the art named `key` at `detailX` x `detailY` image pixels per unit, painted
// by `paint` in the coordinates of `box` the first time the key is asked for (a key names one
// art at one detail). Images are kept within a memory budget, the least recently used
// leaving first.
Surface bake(const std::string& key, platform::display::Rect box, const Painter& paint, double detailX,
             double detailY);

// A shape that shows the baked art with `box` as its bounds (see BakedPicture). Its image,
// `detail` pixels per unit, is baked when the shape is first drawn; while the shape moves it
// is shown from an image baked for its size on the screen. The painter is kept for that.
std::shared_ptr<platform::display::Shape> bakedShape(const std::string& key, platform::display::Rect box,
                                                     const Painter& paint, double detail = DETAIL);

// A shape for a frame of an animation (a clip's frame: a spark, a blast, a walking monster):
// each frame is shown for a moment, mostly once where it is, so it is painted as moving art
// from the first (bilinearly, from an image baked at about its size on the screen) and never
// as still art on the screen. A snapshot of it before it was ever shown paints it still.
std::shared_ptr<platform::display::Shape> animatedShape(const std::string& key, platform::display::Rect box,
                                                        const Painter& paint, double detail = DETAIL);

// The same for art that bleeds `bleed` units past its box on every side: the image covers the
// larger area, while the shape's bounds stay `box` (a backdrop that must fill the view even
// where its level places it a little short).
std::shared_ptr<platform::display::Shape> bleedingShape(const std::string& key, platform::display::Rect box,
                                                        double bleed, const Painter& paint, double detail = DETAIL);

// A painting of art on the device (see SharedPainting.h): its picture, and where its top-left
// pixel lies against the whole pixels of the transform it was painted through.
struct Painting {
    Surface picture;
    int offsetX = 0;
    int offsetY = 0;
};
// The painting kept under `key`, if any; kept with the images, within their budget.
std::optional<Painting> findPainting(const std::string& key);
void keepPainting(const std::string& key, Painting painting);

// Paints the art into a new image, as bake does the first time its key is asked for. It
// touches nothing but the new image and what `paint` touches: another thread may run it for a
// painter that shares nothing (see keepImage).
Surface paintImage(platform::display::Rect box, const Painter& paint, double detailX, double detailY);
// Whether an image is kept under `key`.
bool hasImage(const std::string& key);
// Keeps `image` under `key` as bake would keep it: an image painted ahead by paintImage with
// the box, painter and detail that bake is given for that key.
void keepImage(const std::string& key, Surface image);

// Forgets every baked image and painting (tests of the budget and of the art itself).
void clearBakedArt();
std::size_t bakedBytes();
// The bytes that the images and paintings kept may take in all.
std::size_t bakedBudget();
// Counts the times the baked art was forgotten.
std::uint64_t bakedArtGeneration();

}  // namespace library::art
