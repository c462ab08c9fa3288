#include "library/art/Baked.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>

#include "library/art/MovingPaintings.h"

namespace library::art {

namespace {

using platform::display::Rect;

constexpr std::size_t BUDGET = 96u << 20;
constexpr int MAX_SIDE = 4096;

struct Cache {
    struct Entry {
        Painting painting;  // an image is a painting at offset 0
        std::size_t bytes;
        std::list<std::string>::iterator age;
    };
    std::map<std::string, Entry, std::less<>> entries;
    std::list<std::string> ages;  // most recent first
    std::size_t bytes = 0;

    void touch(Entry& e, const std::string& key) {
        ages.erase(e.age);
        ages.push_front(key);
        e.age = ages.begin();
    }
    void keep(const std::string& key, Painting painting) {
        if (auto found = entries.find(key); found != entries.end()) {
            bytes -= found->second.bytes;
            ages.erase(found->second.age);
            entries.erase(found);
        }
        cairo_surface_t* raw = painting.picture.get();
        const std::size_t size = static_cast<std::size_t>(cairo_image_surface_get_stride(raw)) *
                                 static_cast<std::size_t>(cairo_image_surface_get_height(raw));
        ages.push_front(key);
        entries.emplace(key, Entry{std::move(painting), size, ages.begin()});
        bytes += size;
        trim();
    }
    void trim() {
        while (bytes > BUDGET && ages.size() > 1) {
            auto found = entries.find(ages.back());
            bytes -= found->second.bytes;
            entries.erase(found);
            ages.pop_back();
        }
    }
};

Cache& cache() {
    static Cache instance;
    return instance;
}

int side(double units, double detail) {
    const double px = std::ceil(units * detail);
    if (!(px >= 1)) return 1;
    return static_cast<int>(std::min<double>(px, MAX_SIDE));
}

}  // namespace

Surface paintImage(Rect box, const Painter& paint, double detailX, double detailY) {
    const int w = side(box.width, detailX);
    const int h = side(box.height, detailY);
    cairo_surface_t* raw = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(raw);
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
    Cache& c = cache();
    if (auto found = c.entries.find(key); found != c.entries.end()) {
        c.touch(found->second, key);
        return found->second.painting.picture;
    }
    Surface image = paintImage(box, paint, detailX, detailY);
    c.keep(key, Painting{image, 0, 0});
    return image;
}

bool hasImage(const std::string& key) { return cache().entries.count(key) != 0; }

void keepImage(const std::string& key, Surface image) {
    if (image) cache().keep(key, Painting{std::move(image), 0, 0});
}

// Paintings are named apart from images.
std::optional<Painting> findPainting(const std::string& key) {
    Cache& c = cache();
    const std::string name = "painting:" + key;
    auto found = c.entries.find(name);
    if (found == c.entries.end()) return std::nullopt;
    c.touch(found->second, name);
    return found->second.painting;
}

void keepPainting(const std::string& key, Painting painting) { cache().keep("painting:" + key, std::move(painting)); }

namespace {
std::uint64_t generation = 0;
}  // namespace

std::uint64_t bakedArtGeneration() { return generation; }

void clearBakedArt() {
    ++generation;
    clearMovingPaintings();
    Cache& c = cache();
    c.entries.clear();
    c.ages.clear();
    c.bytes = 0;
}

std::size_t bakedBytes() { return cache().bytes; }

std::size_t bakedBudget() { return BUDGET; }

}  // namespace library::art
