// Painting turned art by our own loops, as moving pieces are painted frame after frame: a chain
// link (a small ring) and a plank (long and thin), each shown at many turns and eighths of a
// pixel over a stage-sized frame under a box clip, bilinearly (slow art) and by the nearest
// pixel (fast art). The counter is the time per pixel of the art's box on the device.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/display/Compositing.h"

namespace {

using platform::display::Matrix;
using platform::display::PixelBox;
using platform::display::Rect;

struct Art {
    const char* name;
    int width, height;
};

cairo_surface_t* paintedArt(const Art& art) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art.width, art.height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 0.55, 0.5, 0.45);
    if (art.width == art.height) {
        cairo_set_line_width(cr, art.width / 5.0);
        cairo_arc(cr, art.width / 2.0, art.height / 2.0, art.width * 0.35, 0, 2 * std::numbers::pi);
        cairo_stroke(cr);
    } else {
        cairo_rectangle(cr, 0.5, 0.5, art.width - 1, art.height - 1);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return image;
}

void BM_TurnedPaint(benchmark::State& state, Art art, bool nearest) {
    cairo_surface_t* image = paintedArt(art);
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 480);
    cairo_t* cr = cairo_create(frame);
    cairo_rectangle(cr, 100, 100, 300, 200);
    cairo_clip(cr);
    const Rect area{0, 0, static_cast<double>(art.width), static_cast<double>(art.height)};
    std::vector<Matrix> places;
    for (int i = 0; i < 64; ++i) {
        const double turn = i * 0.37;
        places.push_back(Matrix{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), 200 + i * 1.125,
                                180 + (i % 7) * 0.625});
    }
    long pixels = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const Matrix& m = places[next++ % places.size()];
        const double reach = std::hypot(art.width, art.height);
        const PixelBox within{static_cast<int>(m.tx - reach), static_cast<int>(m.ty - reach),
                              static_cast<int>(m.tx + reach) + 1, static_cast<int>(m.ty + reach) + 1};
        const bool painted = nearest ? platform::display::paintImageNearest(cr, image, area, m, within, 1)
                                     : platform::display::paintImageBilinear(cr, image, area, m, within, 1);
        benchmark::DoNotOptimize(painted);
        pixels += static_cast<long>(art.width) * art.height;
    }
    state.counters["ns_per_art_px"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    cairo_destroy(cr);
    cairo_surface_destroy(frame);
    cairo_surface_destroy(image);
}

BENCHMARK_CAPTURE(BM_TurnedPaint, LinkBilinear, Art{"link", 24, 24}, false);
BENCHMARK_CAPTURE(BM_TurnedPaint, DotBilinear, Art{"dot", 2, 2}, false);
BENCHMARK_CAPTURE(BM_TurnedPaint, LinkNearest, Art{"link", 24, 24}, true);
BENCHMARK_CAPTURE(BM_TurnedPaint, PlankBilinear, Art{"plank", 120, 14}, false);
BENCHMARK_CAPTURE(BM_TurnedPaint, PlankNearest, Art{"plank", 120, 14}, true);

}  // namespace
