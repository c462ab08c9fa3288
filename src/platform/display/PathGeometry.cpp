/*
 * Walks recorded paths to hand them to cairo, box them and answer point tests. Each walk reads the
 * ops in order and takes points by a running index: one for Move or Line, three for Cubic, none
 * for Close. Ops and points must therefore stay in step, as nothing checks the index. The point
 * and alignment tests share flatten(), which turns a path into straight segments; the bounds solve
 * for the curves' extremes instead, and cairo receives the curves whole.
 */
#include "platform/display/PathGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {

// Straight pieces per curve whatever its size, so the chords that the point tests see stray
// further from the true curve the larger it is.
constexpr int CURVE_STEPS = 16;

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Weights the four points by the Bernstein polynomials. At t = 1 the weights are 0, 0, 0 and 1, so
// the last piece of a flattened curve ends on its anchor.
Point cubicAt(Point p0, Point c1, Point c2, Point p1, double t) {
    double u = 1 - t;
    double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * c1.x + c * c2.x + d * p1.x, a * p0.y + b * c1.y + c * c2.y + d * p1.y};
}

// Roots in (0, 1) of the derivative of one coordinate of a cubic curve.
void cubicExtrema(double p0, double c1, double c2, double p1, double* roots, int& n) {
    // The derivative divided by 3, as a*t*t + b*t + c. Coordinates 0, 1, 1, 0 give a = 0, b = -2,
    // c = 1, hence the root 0.5, where the curve reaches 0.75 although its controls lie at 1.
    double a = -p0 + 3 * c1 - 3 * c2 + p1;
    double b = 2 * (p0 - 2 * c1 + c2);
    double c = c1 - p0;
    auto keep = [&](double t) {
        // The ends are left out because the caller adds them itself. n runs on from one call to
        // the next: at most two roots per coordinate fill the caller's four slots.
        if (t > 0 && t < 1) roots[n++] = t;
    };
    // Without a square term the formula below would divide by nearly zero, so the linear equation
    // is solved; a constant derivative gives no root.
    if (std::abs(a) < 1e-12) {
        if (b != 0) keep(-c / b);
        return;
    }
    double disc = b * b - 4 * a * c;
    if (disc < 0) return;
    double s = std::sqrt(disc);
    keep((-b + s) / (2 * a));
    keep((-b - s) / (2 * a));
}

// Calls segment(a, b) for each straight piece of the flattened path; closeOpen closes every
// subpath, as a fill does.
template <class Segment>
void flatten(const Path& path, bool closeOpen, Segment segment) {
    Point start{}, pen{};
    bool inSubpath = false;
    std::size_t k = 0;
    auto finish = [&]() {
        if (inSubpath && closeOpen && (pen.x != start.x || pen.y != start.y)) segment(pen, start);
    };
    for (Path::Op op : path.ops) {
        switch (op) {
            case Path::Op::Move:
                finish();
                start = pen = path.points[k++];
                inSubpath = true;
                break;
            case Path::Op::Line: {
                Point p = path.points[k++];
                segment(pen, p);
                pen = p;
                break;
            }
            case Path::Op::Cubic: {
                Point c1 = path.points[k], c2 = path.points[k + 1], a = path.points[k + 2];
                k += 3;
                Point prev = pen;
                for (int i = 1; i <= CURVE_STEPS; ++i) {
                    Point q = cubicAt(pen, c1, c2, a, static_cast<double>(i) / CURVE_STEPS);
                    segment(prev, q);
                    prev = q;
                }
                pen = a;
                break;
            }
            case Path::Op::Close:
                if (inSubpath && (pen.x != start.x || pen.y != start.y)) segment(pen, start);
                pen = start;
                inSubpath = false;
                break;
        }
    }
    finish();
}

double distanceToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // A segment of no length counts as the point a. Clamping keeps the nearest point on the
    // segment: from (0, 0) to (10, 0), the point (13, 4) gives t = 1.3, held at 1, and so the
    // distance 5.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    Point q = lerp(a, b, t);
    return std::hypot(p.x - q.x, p.y - q.y);
}

}  // namespace

void appendToCairo(cairo_t* cr, const Path& path) {
    std::size_t k = 0;
    Point pen{}, start{};
    for (Path::Op op : path.ops) {
        switch (op) {
            case Path::Op::Move:
                pen = start = path.points[k++];
                cairo_move_to(cr, pen.x, pen.y);
                break;
            case Path::Op::Line:
                pen = path.points[k++];
                cairo_line_to(cr, pen.x, pen.y);
                break;
            case Path::Op::Cubic: {
                Point c1 = path.points[k], c2 = path.points[k + 1], a = path.points[k + 2];
                k += 3;
                cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, a.x, a.y);
                pen = a;
                break;
            }
            case Path::Op::Close:
                cairo_close_path(cr);
                pen = start;
                break;
        }
    }
}

void addPathBounds(const Path& path, const Matrix& m, BoundsBuilder& out) {
    std::size_t k = 0;
    Point pen{}, start{};
    double roots[4];
    for (Path::Op op : path.ops) {
        switch (op) {
            case Path::Op::Move:
            case Path::Op::Line:
                pen = m.transformPoint(path.points[k++]);
                if (op == Path::Op::Move) start = pen;
                out.add(pen);
                break;
            case Path::Op::Cubic: {
                // Transformed before the extremes are sought, since a turn changes where the curve
                // lies furthest along each axis. An affine map of the four points gives the mapped
                // curve.
                Point c1 = m.transformPoint(path.points[k]), c2 = m.transformPoint(path.points[k + 1]);
                Point a = m.transformPoint(path.points[k + 2]);
                k += 3;
                int n = 0;
                cubicExtrema(pen.x, c1.x, c2.x, a.x, roots, n);
                cubicExtrema(pen.y, c1.y, c2.y, a.y, roots, n);
                for (int i = 0; i < n; ++i) out.add(cubicAt(pen, c1, c2, a, roots[i]));
                out.add(a);
                pen = a;
                break;
            }
            case Path::Op::Close:
                // Adds nothing to the box: the closing line joins two points already in it.
                pen = start;
                break;
        }
    }
}

bool insideEvenOdd(const Path& path, Point p) {
    bool inside = false;
    flatten(path, true, [&](Point a, Point b) {
        // An end exactly at p.y counts as not above, so a corner shared by two rising edges is
        // crossed once, not twice. Horizontal edges fail the test, which also keeps the division
        // below from meeting zero.
        if ((a.y > p.y) != (b.y > p.y)) {
            double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    });
    return inside;
}

bool axisAligned(const Path& path) {
    bool aligned = true;
    for (Path::Op op : path.ops) {
        if (op == Path::Op::Cubic) return false;
    }
    flatten(path, true, [&](Point a, Point b) {
        if (a.x != b.x && a.y != b.y) aligned = false;
    });
    return aligned;
}

bool nearSegments(const Path& path, Point p, double radius) {
    bool near = false;
    flatten(path, false, [&](Point a, Point b) {
        if (!near && distanceToSegment(p, a, b) <= radius) near = true;
    });
    return near;
}

}  // namespace platform::display
