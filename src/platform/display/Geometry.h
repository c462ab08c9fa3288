#pragma once
// Points, rectangles and 2D affine matrices of the display tree.
// A matrix maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty); y points down, so a positive
// rotation turns clockwise on the screen.
#include <algorithm>
#include <cmath>

namespace platform::display {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double right() const { return x + width; }
    double top() const { return y; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rect united(const Rect& other) const {
        if (other.isEmpty()) return *this;
        if (isEmpty()) return other;
        double l = std::min(left(), other.left());
        double t = std::min(top(), other.top());
        double r = std::max(right(), other.right());
        double b = std::max(bottom(), other.bottom());
        return {l, t, r - l, b - t};
    }
    // Left and top edges are inside, right and bottom edges are not.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
};

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix identity() { return {}; }

    // Each of these applies the operation after the current transform.
    Matrix& translate(double dx, double dy) {
        tx += dx;
        ty += dy;
        return *this;
    }
    Matrix& rotate(double radians) {
        double cs = std::cos(radians), sn = std::sin(radians);
        return concat({cs, sn, -sn, cs, 0, 0});
    }
    Matrix& scale(double sx, double sy) { return concat({sx, 0, 0, sy, 0, 0}); }
    // This transform followed by `then`.
    Matrix& concat(const Matrix& then) {
        Matrix r{a * then.a + b * then.c,   a * then.b + b * then.d,
                 c * then.a + d * then.c,   c * then.b + d * then.d,
                 tx * then.a + ty * then.c + then.tx, tx * then.b + ty * then.d + then.ty};
        *this = r;
        return *this;
    }
    // This transform followed by `then`, as a new matrix.
    Matrix concatenated(const Matrix& then) const { return Matrix(*this).concat(then); }
    // The inverse; a singular matrix inverts to one that maps everything to its translation's
    // opposite, so callers never see NaN.
    Matrix inverted() const {
        double det = a * d - b * c;
        if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, -tx, -ty};
        Matrix r{d / det, -b / det, -c / det, a / det, 0, 0};
        r.tx = -(tx * r.a + ty * r.c);
        r.ty = -(tx * r.b + ty * r.d);
        return r;
    }
    bool isInvertible() const {
        double det = a * d - b * c;
        return det != 0 && std::isfinite(det) && std::isfinite(tx) && std::isfinite(ty);
    }
    Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Transforms a vector: the translation is left out.
    Point deltaTransformPoint(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The axis-aligned box around the transformed corners of `r`.
    Rect transformRect(const Rect& r) const {
        if (r.isEmpty()) return {};
        Point p[4] = {transformPoint({r.left(), r.top()}), transformPoint({r.right(), r.top()}),
                      transformPoint({r.left(), r.bottom()}), transformPoint({r.right(), r.bottom()})};
        double l = p[0].x, rt = p[0].x, t = p[0].y, bt = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x);
            rt = std::max(rt, q.x);
            t = std::min(t, q.y);
            bt = std::max(bt, q.y);
        }
        return {l, t, rt - l, bt - t};
    }
    bool operator==(const Matrix&) const = default;
};

}  // namespace platform::display
