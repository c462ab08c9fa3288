#include "library/art/Baked.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>

namespace library::art {

namespace {

using platform::display::Rect;

constexpr std::size_t BUDGET = 96u << 20;
constexpr int MAX_SIDE = 4096;

struct Cache {
    struct Entry {
        Surface image;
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

Surface paintImage(Rect box, const Painter& paint, double detail) {
    const int w = side(box.width, detail);
    const int h = side(box.height, detail);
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

}  // namespace

Surface bake(const std::string& key, Rect box, const Painter& paint, double detail) {
    Cache& c = cache();
    if (auto found = c.entries.find(key); found != c.entries.end()) {
        c.touch(found->second, key);
        return found->second.image;
    }
    Surface image = paintImage(box, paint, detail);
    const std::size_t bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(image.get())) *
                              static_cast<std::size_t>(cairo_image_surface_get_height(image.get()));
    c.ages.push_front(key);
    c.entries.emplace(key, Cache::Entry{image, bytes, c.ages.begin()});
    c.bytes += bytes;
    c.trim();
    return image;
}

void paintSurface(cairo_t* cr, const Surface& image, Rect box) {
    if (!image || box.isEmpty()) return;
    const double w = cairo_image_surface_get_width(image.get());
    const double h = cairo_image_surface_get_height(image.get());
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_clip(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, box.width / w, box.height / h);
    cairo_set_source_surface(cr, image.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
}

namespace {

// Art baked the first time it is drawn, so that frames nobody shows cost nothing.
struct LazyArt {
    std::string key;
    Rect painted;
    Painter paint;
    double detail;
    Surface image;
};

std::shared_ptr<platform::display::Shape> lazyShape(const std::string& key, Rect box, Rect painted,
                                                    const Painter& paint, double detail) {
    auto shape = std::make_shared<platform::display::Shape>();
    auto art = std::make_shared<LazyArt>(LazyArt{key, painted, paint, detail, nullptr});
    shape->graphics().drawCustom(box, [art](cairo_t* cr) {
        if (!art->image) {
            art->image = bake(art->key, art->painted, art->paint, art->detail);
            art->paint = nullptr;
        }
        paintSurface(cr, art->image, art->painted);
    });
    return shape;
}

}  // namespace

std::shared_ptr<platform::display::Shape> bakedShape(const std::string& key, Rect box, const Painter& paint,
                                                     double detail) {
    return lazyShape(key, box, box, paint, detail);
}

std::shared_ptr<platform::display::Shape> bleedingShape(const std::string& key, Rect box, double bleed,
                                                        const Painter& paint, double detail) {
    const Rect painted{box.x - bleed, box.y - bleed, box.width + 2 * bleed, box.height + 2 * bleed};
    return lazyShape(key, box, painted, paint, detail);
}

void clearBakedArt() {
    Cache& c = cache();
    c.entries.clear();
    c.ages.clear();
    c.bytes = 0;
}

std::size_t bakedBytes() { return cache().bytes; }

}  // namespace library::art
