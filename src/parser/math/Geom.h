#pragma once
// Plane geometry for the level runtime, the gun, the bolt and the wood cutter.
//
// Coordinates are plain numbers in the caller's unit (the import works in pixels, the
// cutter in physics units). y points down, as on the screen; angles are in degrees;
// clockwise means clockwise as seen on the screen. A point is any value with number
// fields x and y (a Vertex, a b2Vec2, a display point). Nothing here changes its
// arguments; a point that comes back is a new Vertex.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>
#include <optional>
#include <type_traits>

#include "parser/math/Line.h"
#include "parser/math/Rect.h"
#include "parser/math/Vertex.h"

namespace parser::math {

template <typename P>
concept PointLike = requires(const P& p) {
    { p.x } -> std::convertible_to<double>;
    { p.y } -> std::convertible_to<double>;
};

class Geom {
public:
    // Absolute tolerance of the point-on-line, point-in-box and parallel tests.
    static constexpr double EPS = 1e-10;

    // ---- lines and crossings

    // The line through p1 and p2, which it keeps.
    template <PointLike P1, PointLike P2>
    static Line getLine(const P1& p1, const P2& p2) {
        const double a = y(p2) - y(p1);
        const double b = x(p1) - x(p2);
        Line line(a, b, -a * x(p1) - b * y(p1));
        line.p1 = toVertex(p1);
        line.p2 = toVertex(p2);
        return line;
    }

    static bool isParallelLines(const Line& l, const Line& m) { return std::abs(l.a * m.b - m.a * l.b) <= EPS; }

    static bool isEqualLines(const Line& l, const Line& m) {
        return std::abs(l.a * m.b - m.a * l.b) <= EPS && std::abs(l.a * m.c - m.a * l.c) <= EPS &&
               std::abs(l.b * m.c - m.b * l.c) <= EPS;
    }

    // The crossing of two lines; none when they are parallel (equal lines included).
    static std::optional<Vertex> crossLines(const Line& l, const Line& m);

    // ---- tests

    // p lies in the box spanned by the corners a and b, edges included, with EPS slack.
    template <PointLike P, PointLike A, PointLike B>
    static bool pointInRect(const P& p, const A& a, const B& b) {
        return within(x(p), std::min(x(a), x(b)), std::max(x(a), x(b))) &&
               within(y(p), std::min(y(a), y(b)), std::max(y(a), y(b)));
    }

    // p lies on the segment from a to b. The line test is not normalised, so its
    // tolerance shrinks with the segment's length.
    template <PointLike A, PointLike B, PointLike P>
    static bool pointInSegment(const A& a, const B& b, const P& p) {
        const double u = y(b) - y(a);
        const double v = x(a) - x(b);
        const double w = -u * x(a) - v * y(a);
        return pointInRect(p, a, b) && std::abs(u * x(p) + v * y(p) + w) <= EPS;
    }

    // True only when exactly one edge of poly crosses the vertical line through p
    // strictly above p: inside for a convex polygon (its boundary may fall either way).
    template <PointLike P, typename Poly>
    static bool pointInPoly(const P& p, const Poly& poly) {
        const Line vertical = getLine(p, Vertex(x(p), y(p) - 1));
        const std::size_t n = std::size(poly);
        int crossings = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const auto& from = deref(poly[i]);
            const auto& to = deref(poly[(i + 1) % n]);
            const std::optional<Vertex> cross = crossLines(getLine(from, to), vertical);
            if (cross && pointInSegment(from, to, *cross) && cross->y < y(p)) {
                ++crossings;
            }
        }
        return crossings == 1;
    }

    // Some vertex of pts other than a, b and c themselves (the same objects) lies within
    // the triangle a, b, c: the three part areas differ from its area by less than 5,
    // an absolute area in the caller's unit squared. pts holds Vertex values or pointers.
    template <typename Pts>
    static bool ptsInTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Pts& pts) {
        const double whole = solveArea(a, b, c);
        for (const auto& item : pts) {
            const Vertex& v = deref(item);
            if (&v == &a || &v == &b || &v == &c) {
                continue;
            }
            if (std::abs(whole - (solveArea(v, b, c) + solveArea(a, v, c) + solveArea(a, b, v))) < 5) {
                return true;
            }
        }
        return false;
    }

    // ---- measures and angles

    // Positive when a → b → c turns clockwise, negative counter-clockwise, 0 when straight.
    template <PointLike A, PointLike B, PointLike C>
    static double vectorMul(const A& a, const B& b, const C& c, int k = 1) {
        return ((x(b) - x(a)) * (y(c) - y(b)) - (y(b) - y(a)) * (x(c) - x(b))) * k;
    }

    // The dot product of b→a and b→c.
    template <PointLike A, PointLike B, PointLike C>
    static double scalMul(const A& a, const B& b, const C& c) {
        return (x(a) - x(b)) * (x(c) - x(b)) + (y(a) - y(b)) * (y(c) - y(b));
    }

    template <PointLike A, PointLike B>
    static double sideLength(const A& a, const B& b) {
        return std::hypot(x(a) - x(b), y(a) - y(b));
    }

    // Heron's formula; NaN when rounding makes the product under the root negative.
    template <PointLike A, PointLike B, PointLike C>
    static double solveArea(const A& a, const B& b, const C& c) {
        const double ab = sideLength(a, b);
        const double bc = sideLength(b, c);
        const double ca = sideLength(c, a);
        const double s = (ab + bc + ca) / 2;
        return std::sqrt(s * (s - ab) * (s - bc) * (s - ca));
    }

    // The angle at b between b→a and b→c, 0 to 180; NaN when a or c is b.
    template <PointLike A, PointLike B, PointLike C>
    static double getAngle(const A& a, const B& b, const C& c) {
        const double ba = sideLength(a, b);
        const double bc = sideLength(b, c);
        if (ba == 0 || bc == 0) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return std::acos(scalMul(a, b, c) / ba / bc) * 180 / PI_;
    }

    // The direction from p1 to p2 in degrees clockwise from +x, from −180 (straight
    // left) up to but excluding 180; NaN when the points coincide.
    template <PointLike P1, PointLike P2>
    static double getTwoPointsAngle(const P1& p1, const P2& p2) {
        return twoPointsAngle(x(p2) - x(p1), y(p2) - y(p1));
    }

    // The point at distance 100 from b toward a; NaN coordinates when a is b.
    template <PointLike A, PointLike B>
    static Vertex getMinPoint(const A& a, const B& b) {
        const double length = sideLength(a, b);
        if (length == 0) {
            const double nan = std::numeric_limits<double>::quiet_NaN();
            return Vertex(nan, nan);
        }
        return Vertex(x(b) + (x(a) - x(b)) * 100 / length, y(b) + (y(a) - y(b)) * 100 / length);
    }

    // A point on the bisector of the angle a-b-c, on the side facing away from its legs.
    template <PointLike A, PointLike B, PointLike C>
    static Vertex getBisectrix(const A& a, const B& b, const C& c) {
        const Vertex m = centerOfSegment(getMinPoint(a, b), getMinPoint(c, b));
        return Vertex(m.x - (m.x - x(b)) * 2, m.y - (m.y - y(b)) * 2);
    }

    // v turned about the origin by angle degrees clockwise on the screen; number 0.
    template <PointLike P>
    static Vertex rotateVertex(const P& v, double angle) {
        const double r = -angle * PI_ / 180;
        return Vertex(x(v) * std::cos(r) + y(v) * std::sin(r), -x(v) * std::sin(r) + y(v) * std::cos(r));
    }

    // ---- polygons, segments and numbers

    template <PointLike A, PointLike B>
    static Vertex centerOfSegment(const A& a, const B& b) {
        return Vertex(x(a) - (x(a) - x(b)) / 2, y(a) - (y(a) - y(b)) / 2);
    }

    // The bounding box from running extremes that start at ±999: it serves points
    // within −999 to 999. An empty list gives x = y = 999, width = height = −1998.
    template <typename Points>
    static Rect getPolyRect(const Points& points) {
        double minX = 999;
        double minY = 999;
        double maxX = -999;
        double maxY = -999;
        for (const auto& item : points) {
            const auto& p = deref(item);
            minX = std::min(minX, x(p));
            minY = std::min(minY, y(p));
            maxX = std::max(maxX, x(p));
            maxY = std::max(maxY, y(p));
        }
        return Rect{minX, minY, maxX - minX, maxY - minY};
    }

    // min + r · (max − min), r uniform in [0, 1) from the game's one random generator.
    static double random(double min, double max);

private:
    static constexpr double PI_ = std::numbers::pi;

    template <PointLike P>
    static double x(const P& p) {
        return static_cast<double>(p.x);
    }
    template <PointLike P>
    static double y(const P& p) {
        return static_cast<double>(p.y);
    }

    template <typename T>
    static const auto& deref(const T& item) {
        if constexpr (std::is_pointer_v<T> || requires { item.get(); }) {
            return *item;
        } else {
            return item;
        }
    }

    template <PointLike P>
    static Vertex toVertex(const P& p) {
        if constexpr (std::is_same_v<P, Vertex>) {
            return p;
        } else {
            return Vertex(x(p), y(p));
        }
    }

    // value ≥ low and value ≤ high, each with EPS slack.
    static bool within(double value, double low, double high) {
        return (value >= low || std::abs(value - low) <= EPS) && (value <= high || std::abs(high - value) <= EPS);
    }

    static double twoPointsAngle(double dx, double dy);
};

}  // namespace parser::math
