#pragma once
// The straight line a·x + b·y + c = 0, with the two points it was made from.
#include <optional>

#include "parser/math/Vertex.h"

namespace parser::math {

class Line {
public:
    double a = 0;
    double b = 0;
    double c = 0;
    // The points handed to Geom::getLine; unset for a line built from its coefficients.
    std::optional<Vertex> p1;
    std::optional<Vertex> p2;

    Line() = default;
    Line(double a, double b, double c) : a(a), b(b), c(c) {}
};

}  // namespace parser::math
