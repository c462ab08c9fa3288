#pragma once
// A polygon corner: its position, its index in its polygon and the bookkeeping of the
// convex split and the wood cutter.
#include <vector>

namespace parser::math {

class Vertex {
public:
    // Set by the wood cutter on the crossing points it inserts into an outline.
    bool added = false;
    // The vertex's index in its polygon; the convex split keeps its diagonals by it.
    int number = 0;
    double x = 0;
    double y = 0;
    // One flag per vertex of the polygon being split: true where a diagonal to the vertex
    // of that index has been found. Empty until resetDiagonals.
    std::vector<bool> diagonals;

    Vertex() = default;
    Vertex(double x, double y, int number = 0) : number(number), x(x), y(y) {}

    // diagonals becomes n flags, all false (none for a negative n).
    void resetDiagonals(int n) { diagonals.assign(n > 0 ? static_cast<std::size_t>(n) : 0U, false); }
};

}  // namespace parser::math
