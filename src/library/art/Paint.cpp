/*
 * Converts packed colours to cairo's 0..1 channels and back, and builds gradients, paths and small
 * finished shapes on them. Colour arithmetic unpacks each channel, works in doubles and rounds
 * once, in pack. roundedRect and polygonPath add to the current path, while rivet and glow drop it
 * first and leave it empty. Sources and line settings are changed without being saved, so a caller
 * that needs its own back must save the context.
 */
#include "library/art/Paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace library::art {

namespace {

double channel(std::uint32_t rgb, int shift) { return ((rgb >> shift) & 0xFF) / 255.0; }

// Clamping before rounding keeps a channel from spilling into its neighbour's bits: 1.2 packs as
// 255, not 306.
std::uint32_t pack(double r, double g, double b) {
    auto c = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

void addStops(cairo_pattern_t* pattern, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, s.offset, channel(s.rgb, 16), channel(s.rgb, 8),
                                          channel(s.rgb, 0), s.alpha);
    }
}

}  // namespace

void setColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), alpha);
}

// Each channel goes the share |amount| of its way to 1 or 0: 100 becomes 131 at 0.2 (100 + 155 *
// 0.2) and 80 at -0.2.
std::uint32_t shade(std::uint32_t rgb, double amount) {
    const double target = amount >= 0 ? 1.0 : 0.0;
    const double t = std::min(1.0, std::abs(amount));
    auto move = [&](double v) { return v + (target - v) * t; };
    return pack(move(channel(rgb, 16)), move(channel(rgb, 8)), move(channel(rgb, 0)));
}

std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
    auto at = [&](int shift) { return channel(a, shift) + (channel(b, shift) - channel(a, shift)) * t; };
    return pack(at(16), at(8), at(0));
}

void linearSource(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(pattern, stops);
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern, so this one is dropped.
    cairo_pattern_destroy(pattern);
}

void radialSource(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    addStops(pattern, stops);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Opposite corners may not overlap: a 20 x 10 box asked for radius 8 gets 5.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    constexpr double q = std::numbers::pi / 2;
    // Without a new sub-path the first arc would be joined by a line to the current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -q, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, q);
    cairo_arc(cr, x + r, y + h - r, r, q, 2 * q);
    cairo_arc(cr, x + r, y + r, r, 2 * q, 3 * q);
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, const std::vector<std::pair<double, double>>& points) {
    if (points.empty()) return;
    cairo_move_to(cr, points.front().first, points.front().second);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].first, points[i].second);
    cairo_close_path(cr);
}

void outline(cairo_t* cr, double width, std::uint32_t rgb) {
    setColor(cr, rgb);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
}

void fillOutlined(cairo_t* cr, double width, std::uint32_t rgb) {
    // The fill comes first because outline replaces the source; it keeps the path for the stroke.
    cairo_fill_preserve(cr);
    outline(cr, width, rgb);
    cairo_new_path(cr);
}

void rivet(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x + r * 0.25, y + r * 0.3, r, 0, TAU);
    setColor(cr, 0x000000, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r, 0, TAU);
    radialSource(cr, x - r * 0.35, y - r * 0.35, 0, r * 1.3, {{0, 0xf4f7fa}, {0.5, 0x9aa5b1}, {1, 0x4a535e}});
    cairo_fill_preserve(cr);
    setColor(cr, INK, 0.8);
    cairo_set_line_width(cr, std::max(0.5, r * 0.3));
    cairo_stroke(cr);
}

void glow(cairo_t* cr, double x, double y, double r, std::uint32_t rgb, double alpha) {
    cairo_new_path(cr);
    // Both stops share one colour, so only the alpha falls toward the rim.
    radialSource(cr, x, y, 0, r, {{0, rgb, alpha}, {1, rgb, 0}});
    cairo_arc(cr, x, y, r, 0, TAU);
    cairo_fill(cr);
}

}  // namespace library::art
