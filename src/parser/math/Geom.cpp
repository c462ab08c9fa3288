/*
 * Solves line crossings and direction angles, and scales random numbers to a range.
 */
#include "parser/math/Geom.h"

#include "platform/random/Random.h"

namespace parser::math {

std::optional<Vertex> Geom::crossLines(const Line& l, const Line& m) {
    if (isParallelLines(l, m)) {
        return std::nullopt;
    }
    const double cx = (m.b * l.c - l.b * m.c) / (m.a * l.b - l.a * m.b);
    // When l is vertical its b is 0, so y comes from m, whose b can't also be 0 as the lines
    // aren't parallel.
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
        // atan covers only the right half-plane: (-1, 1) gives -45, corrected to 135.
        angle += dy > 0 ? 180 : -180;
    }
    return angle;
}

double Geom::random(double min, double max) { return min + platform::random::generator().next() * (max - min); }

}  // namespace parser::math
