#pragma once
// Gathers points into the axis-aligned box around them.
#include <algorithm>
#include <limits>

#include "platform/display/Geometry.h"

namespace platform::display {

class BoundsBuilder {
public:
    void add(Point p) {
        left_ = std::min(left_, p.x);
        top_ = std::min(top_, p.y);
        right_ = std::max(right_, p.x);
        bottom_ = std::max(bottom_, p.y);
    }
    // Adds the transformed corners of `r`, a box in the space that `m` maps from.
    void add(const Rect& r, const Matrix& m) {
        if (r.width < 0 || r.height < 0) return;
        add(m.transformPoint({r.left(), r.top()}));
        add(m.transformPoint({r.right(), r.top()}));
        add(m.transformPoint({r.left(), r.bottom()}));
        add(m.transformPoint({r.right(), r.bottom()}));
    }
    void add(const Rect& r) {
        if (r.width < 0 || r.height < 0) return;
        add(Point{r.left(), r.top()});
        add(Point{r.right(), r.bottom()});
    }
    // Grows the box by dx on the left and right and dy on the top and bottom.
    void grow(double dx, double dy) {
        if (empty()) return;
        left_ -= dx;
        right_ += dx;
        top_ -= dy;
        bottom_ += dy;
    }
    bool empty() const { return !(left_ <= right_ && top_ <= bottom_); }
    // An empty builder gives the zero rectangle.
    Rect rect() const { return empty() ? Rect{} : Rect{left_, top_, right_ - left_, bottom_ - top_}; }

private:
    static constexpr double inf = std::numeric_limits<double>::infinity();
    double left_ = inf, top_ = inf, right_ = -inf, bottom_ = -inf;
};

}  // namespace platform::display
