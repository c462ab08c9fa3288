#include "library/art/MovingPaintings.h"

#include <cmath>
#include <list>
#include <map>

#include "library/art/SharedPainting.h"
#include "platform/display/Compositing.h"

namespace library::art {

namespace {

using platform::display::Matrix;
using platform::display::PixelBox;

// A level's moving art at the rasters it keeps coming back to: its walking monsters' frames
// at their eighths of a pixel, its chains' links, its bolts in flight.
constexpr std::size_t BUDGET = 4u << 20;
// Rasters painted once are remembered up to this many; then they are forgotten together.
constexpr std::size_t MOST_SEEN = 4096;

struct Kept {
    struct Entry {
        Painting painting;
        std::size_t bytes;
        std::list<std::string>::iterator age;
    };
    std::map<std::string, Entry, std::less<>> entries;
    std::list<std::string> ages;  // most recent first
    // Rasters painted in place, with the redraw that first painted them.
    std::map<std::string, std::uint64_t, std::less<>> seen;
    std::size_t bytes = 0;

    void keep(const std::string& name, const Painting& painting) {
        cairo_surface_t* raw = painting.picture.get();
        const std::size_t size = static_cast<std::size_t>(cairo_image_surface_get_stride(raw)) *
                                 static_cast<std::size_t>(cairo_image_surface_get_height(raw));
        ages.push_front(name);
        entries.emplace(name, Entry{painting, size, ages.begin()});
        bytes += size;
        while (bytes > BUDGET && ages.size() > 1) {
            auto oldest = entries.find(ages.back());
            bytes -= oldest->second.bytes;
            entries.erase(oldest);
            ages.pop_back();
        }
    }
};

Kept& kept() {
    static Kept instance;
    return instance;
}

}  // namespace

std::optional<Painting> movingPainting(const std::string& name, std::uint64_t redrawSerial, const Matrix& shown,
                                       const PixelBox& needed, const Painter& paint) {
    Kept& k = kept();
    if (auto found = k.entries.find(name); found != k.entries.end()) {
        k.ages.erase(found->second.age);
        k.ages.push_front(name);
        found->second.age = k.ages.begin();
        return found->second.painting;
    }
    if (needed.empty() || redrawSerial == 0) return std::nullopt;
    auto seen = k.seen.find(name);
    if (seen == k.seen.end()) {
        if (k.seen.size() >= MOST_SEEN) k.seen.clear();
        k.seen.emplace(name, redrawSerial);
        return std::nullopt;
    }
    if (seen->second == redrawSerial) return std::nullopt;
    k.seen.erase(seen);
    std::optional<Painting> painting = makePainting(shown, needed, paint);
    if (painting) k.keep(name, *painting);
    return painting;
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
    Kept& k = kept();
    k.entries.clear();
    k.ages.clear();
    k.seen.clear();
    k.bytes = 0;
}

std::size_t movingPaintingBytes() { return kept().bytes; }

std::size_t movingPaintingBudget() { return BUDGET; }

}  // namespace library::art
