#include "parser/math/Geom.h"

#include <cstdint>

namespace parser::math {

namespace {

// The stand-in source of Geom::random until the game installs its own: a fixed-seed
// xorshift, so that runs without the game are repeatable too.
double fallbackUnit() {
    static std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<double>(state >> 11) * 0x1.0p-53;
}

std::function<double()>& randomSource() {
    static std::function<double()> source = fallbackUnit;
    return source;
}

}  // namespace

std::optional<Vertex> Geom::crossLines(const Line& l, const Line& m) {
    if (isParallelLines(l, m)) {
        return std::nullopt;
    }
    const double cx = (m.b * l.c - l.b * m.c) / (m.a * l.b - l.a * m.b);
    const double cy = l.b != 0 ? (-l.c - l.a * cx) / l.b : (-m.c - m.a * cx) / m.b;
    return Vertex(cx, cy);
}

double Geom::twoPointsAngle(double dx, double dy) {
    if (dx == 0) {
        if (dy == 0) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return dy > 0 ? 90 : -90;
    }
    double angle = std::atan(dy / dx) * 180 / PI_;
    if (dx < 0) {
        angle += dy > 0 ? 180 : -180;
    }
    return angle;
}

double Geom::random(double min, double max) {
    double r = randomSource()();
    if (!(r >= 0 && r < 1)) {
        r = 0;
    }
    return min + r * (max - min);
}

void Geom::setRandomSource(std::function<double()> source) {
    randomSource() = source ? std::move(source) : std::function<double()>(fallbackUnit);
}

}  // namespace parser::math
