#pragma once
// Recorded vector paths and their geometry: bounds through a transform, flattening, the
// even-odd point test and the distance of a point to a path's lines.
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/display/Bounds.h"
#include "platform/display/Geometry.h"

namespace platform::display {

struct Path {
    enum class Op : std::uint8_t { Move, Line, Cubic, Close };
    std::vector<Op> ops;
    // Move and Line use one point, Cubic three (two controls, anchor); Close none.
    std::vector<Point> points;
    // Whether the last subpath is open to further segments.
    bool open = false;

    bool empty() const { return ops.empty(); }
    void clear() {
        ops.clear();
        points.clear();
        open = false;
    }
    void moveTo(Point p) {
        ops.push_back(Op::Move);
        points.push_back(p);
        open = true;
    }
    void lineTo(Point p) {
        ops.push_back(Op::Line);
        points.push_back(p);
    }
    void cubicTo(Point c1, Point c2, Point a) {
        ops.push_back(Op::Cubic);
        points.push_back(c1);
        points.push_back(c2);
        points.push_back(a);
    }
    void close() {
        ops.push_back(Op::Close);
        open = false;
    }
};

// Appends the path to cairo's current path (in cairo's user space).
void appendToCairo(cairo_t* cr, const Path& path);
// Adds the exact box of the path's curves and lines, carried through `m`.
void addPathBounds(const Path& path, const Matrix& m, BoundsBuilder& out);
// Whether p lies inside the path's subpaths (each closed) by the even-odd rule.
bool insideEvenOdd(const Path& path, Point p);
// Whether the path, with every subpath closed as a fill closes it, is made of horizontal and
// vertical lines only.
bool axisAligned(const Path& path);
// Whether p lies within `radius` of the path's segments (as drawn, subpaths not closed
// unless they end with a Close).
bool nearSegments(const Path& path, Point p, double radius);

}  // namespace platform::display
