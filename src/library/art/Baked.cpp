/*
 * Paints vector art into cairo images and shares them through one cache, created on first use.
 * bake looks a key up, paints on a miss and stores the result; paintImage and keepImage are those
 * two halves for callers that paint ahead. Paintings of art on the device go into the same cache
 * and count against the same budget.
 */
#include "library/art/Baked.h"

#include <algorithm>
#include <cmath>

#include "library/art/MovingPaintings.h"
#include "library/art/PaintingCache.h"

namespace library::art {

namespace {

using platform::display::Rect;

constexpr std::size_t BUDGET = 96u << 20;
constexpr int MAX_SIDE = 4096;

PaintingCache& cache() {
    static PaintingCache instance(BUDGET);
    return instance;
}

int side(double units, double detail) {
    const double px = std::ceil(units * detail);
    // Written as a negation so that NaN also gives 1 here instead of reaching the cast to int.
    if (!(px >= 1)) return 1;
    return static_cast<int>(std::min<double>(px, MAX_SIDE));
}

}  // namespace

Surface paintImage(Rect box, const Painter& paint, double detailX, double detailY) {
    const int w = side(box.width, detailX);
    const int h = side(box.height, detailY);
    cairo_surface_t* raw = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(raw);
    // Scales by the real pixel count, not the detail, so the box fills the image exactly: 3000
    // units at detail 2 are capped from 6000 to 4096 pixels, a scale of about 1.365.
    cairo_scale(cr, w / std::max(box.width, 1e-6), h / std::max(box.height, 1e-6));
    cairo_translate(cr, -box.x, -box.y);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_clip(cr);
    if (paint) paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(raw);
    return Surface(raw, cairo_surface_destroy);
}

Surface bake(const std::string& key, Rect box, const Painter& paint, double detailX, double detailY) {
    // A hit ignores box, painter and detail.
    if (const Painting* found = cache().find(key)) return found->picture;
    Surface image = paintImage(box, paint, detailX, detailY);
    cache().keep(key, Painting{image, 0, 0});
    return image;
}

bool hasImage(const std::string& key) { return cache().holds(key); }

void keepImage(const std::string& key, Surface image) {
    if (image) cache().keep(key, Painting{std::move(image), 0, 0});
}

// Paintings are named apart from images.
std::optional<Painting> findPainting(const std::string& key) {
    if (const Painting* found = cache().find("painting:" + key)) return *found;
    return std::nullopt;
}

void keepPainting(const std::string& key, Painting painting) { cache().keep("painting:" + key, std::move(painting)); }

namespace {
std::uint64_t generation = 0;
}  // namespace

std::uint64_t bakedArtGeneration() { return generation; }

// Surfaces are shared pointers, so a picture already holding one goes on showing it.
void clearBakedArt() {
    ++generation;
    clearMovingPaintings();
    cache().clear();
}

std::size_t bakedBytes() { return cache().bytes(); }

std::size_t bakedBudget() { return BUDGET; }

}  // namespace library::art
