#pragma once
// The shoelace area of a polygon given by its corners in order (Vertex, b2Vec2 or anything
// with x and y), positive when it is wound clockwise on the screen.
#include <cstddef>

namespace polygon_test {

template <typename Points>
double area(const Points& points) {
    double twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& a = points[i];
        const auto& b = points[(i + 1) % points.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return twice / 2;
}

}  // namespace polygon_test
