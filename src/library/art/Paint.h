#pragma once
// Small drawing helpers shared by all of the game's art: colours, paths, gradients, outlines
// and a seeded random source for textures, all on a plain cairo context.
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/random/Random.h"

namespace library::art {

// A whole turn, in radians.
inline constexpr double TAU = 2 * std::numbers::pi;

// Colours are 0xRRGGBB.
void setColor(cairo_t* cr, std::uint32_t rgb, double alpha = 1);
// The colour moved toward white (amount > 0) or black (amount < 0), amount in -1..1.
std::uint32_t shade(std::uint32_t rgb, double amount);
// The colour between a (t = 0) and b (t = 1).
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t);

struct Stop {
    double offset;
    std::uint32_t rgb;
    double alpha = 1;
};
// Sets a linear or radial gradient as the source.
void linearSource(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void radialSource(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void polygonPath(cairo_t* cr, const std::vector<std::pair<double, double>>& points);
// Strokes the current path (kept) with the game's dark outline.
void outline(cairo_t* cr, double width, std::uint32_t rgb = 0x2a1d14);
// Fills the current path with the current source, outlines it, and clears the path.
void fillOutlined(cairo_t* cr, double width, std::uint32_t rgb = 0x2a1d14);

// A round rivet head with its shadow and highlight.
void rivet(cairo_t* cr, double x, double y, double r);
// A soft glow: a radial gradient of the colour fading out at radius r.
void glow(cairo_t* cr, double x, double y, double r, std::uint32_t rgb, double alpha);

// A deterministic random source for textures (the same seed, the same art), apart from the
// game's own generator so that drawing never moves the game's sequence.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : random_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    // Uniform in [0, 1).
    double next() { return random_.next(); }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    platform::random::Random random_;
};

// The outline colour of all art.
constexpr std::uint32_t INK = 0x2a1d14;

}  // namespace library::art
