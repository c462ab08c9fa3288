#include "library/art/MovingPaintings.h"

#include <cmath>
#include <map>

#include "library/art/PaintingCache.h"
#include "library/art/SharedPainting.h"
#include "platform/display/Compositing.h"

namespace library::art {

namespace {

using platform::display::Matrix;
using platform::display::PixelBox;

// A level's moving art at the rasters it keeps coming back to: its walking monsters' frames
// at their eighths of a pixel, its chains' links, its bolts in flight.
constexpr std::size_t BUDGET = 2u << 20;
// A larger painting (a blast, a sliding panel) is mostly shown for a moment where it is: it
// is painted in place each time rather than pushing the many small ones out.
constexpr long MOST_PIXELS = 128 * 128;
// Rasters painted once are remembered up to this many; then they are forgotten together.
constexpr std::size_t MOST_SEEN = 4096;
// A raster counts as coming back when it comes back within this many redraws (three seconds
// of play): the art that keeps coming back does so within a swing of a chain or a step of a
// walk, while a place taken again much later (the same moment of a level played again) is
// seldom taken a third time.
constexpr std::uint64_t RECENT = 120;
// A painting is made the third time a raster is shown (each time soon after the last): a
// raster shown only twice is painted in place both times, which costs less than making and
// copying a painting of it once.
constexpr int SHOWINGS = 3;

struct Kept {
    PaintingCache paintings{BUDGET};
    // Rasters painted in place: the redraw that last painted them and how many redraws in a
    // row, each soon after the one before, did.
    struct Seen {
        std::uint64_t redraw = 0;
        int times = 0;
    };
    std::map<std::string, Seen, std::less<>> seen;
};

Kept& kept() {
    static Kept instance;
    return instance;
}

}  // namespace

std::optional<Painting> movingPainting(const std::string& name, std::uint64_t redrawSerial, const Matrix& shown,
                                       const PixelBox& needed, const Painter& paint) {
    Kept& k = kept();
    if (const Painting* found = k.paintings.find(name)) return *found;
    if (needed.empty() || redrawSerial == 0 || static_cast<long>(needed.width()) * needed.height() > MOST_PIXELS)
        return std::nullopt;
    auto seen = k.seen.find(name);
    if (seen == k.seen.end()) {
        if (k.seen.size() >= MOST_SEEN) k.seen.clear();
        k.seen.emplace(name, Kept::Seen{redrawSerial, 1});
        return std::nullopt;
    }
    Kept::Seen& before = seen->second;
    if (before.redraw == redrawSerial) return std::nullopt;
    before.times = redrawSerial - before.redraw > RECENT ? 1 : before.times + 1;
    before.redraw = redrawSerial;
    if (before.times < SHOWINGS) return std::nullopt;
    k.seen.erase(seen);
    std::optional<Painting> painting = makePainting(shown, needed, paint);
    if (painting) k.paintings.keep(name, *painting);
    return painting;
}

bool keepsMovingPainting(const PixelBox& needed) {
    return static_cast<long>(needed.width()) * needed.height() <= MOST_PIXELS;
}

void showPainting(cairo_t* cr, const Painting& painting, const Matrix& shown, double alpha) {
    const double left = std::floor(shown.tx) + painting.offsetX, top = std::floor(shown.ty) + painting.offsetY;
    if (std::abs(left) < 1e9 && std::abs(top) < 1e9 &&
        platform::display::paintPictureAt(cr, painting.picture.get(), static_cast<int>(left), static_cast<int>(top), alpha))
        return;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, painting.picture.get(), std::floor(shown.tx) + painting.offsetX,
                             std::floor(shown.ty) + painting.offsetY);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    if (alpha >= 1) {
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

void clearMovingPaintings() {
    kept().paintings.clear();
    kept().seen.clear();
}

std::size_t movingPaintingBytes() { return kept().paintings.bytes(); }

std::size_t movingPaintingBudget() { return BUDGET; }

}  // namespace library::art
