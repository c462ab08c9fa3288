// Moving a convex outline in along its edge normals. Every edge's line moves inward by the
// depth and each corner goes to where the moved lines of its two edges meet, so corner k of
// the result belongs to corner k of the outline. An edge that the move shrinks to nothing
// drops out and its neighbours meet directly; once the remaining lines no longer enclose
// anything, the outline has vanished.
#include <cmath>
#include <cstddef>
#include <vector>

#include "parser/utils/PolySlicer.h"

namespace parser::utils {

namespace {

// Below this, the sine of the turn between two edges counts as no turn at all.
constexpr double STRAIGHT = 1e-9;

// The line of one edge: its start corner and its unit direction. Inside lies to the left
// of the direction in Box2D's frame, which is to the right on the screen (y down).
struct EdgeLine {
    double x, y;
    double dx, dy;
};

double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Sine of the turn from edge a to edge b: positive where an outline wound clockwise on the
// screen turns the right way.
double turn(const EdgeLine& a, const EdgeLine& b) { return cross(a.dx, a.dy, b.dx, b.dy); }

struct Corner {
    double x, y;
};

// Where the lines of edges a and b meet once both have moved inward by depth; the two
// edges turn by more than STRAIGHT.
Corner meet(const EdgeLine& a, const EdgeLine& b, double depth) {
    const double ax = a.x - depth * a.dy, ay = a.y + depth * a.dx;
    const double bx = b.x - depth * b.dy, by = b.y + depth * b.dx;
    const double s = cross(bx - ax, by - ay, b.dx, b.dy) / turn(a, b);
    return {ax + s * a.dx, ay + s * a.dy};
}

// The edges of the outline in order; false for a point that is not finite.
bool edgeLines(const PolySlicer::Outline& outline, std::vector<EdgeLine>& lines) {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double x = outline[i].x, y = outline[i].y;
        const double ex = static_cast<double>(outline[(i + 1) % n].x) - x;
        const double ey = static_cast<double>(outline[(i + 1) % n].y) - y;
        const double length = std::hypot(ex, ey);
        if (!std::isfinite(length)) return false;
        if (length > 0) lines.push_back({x, y, ex / length, ey / length});
    }
    return true;
}

// Merges the edges that go straight on from the one before; false when some corner turns
// back on itself or the wrong way, which no convex outline wound clockwise on the screen has.
bool straighten(std::vector<EdgeLine>& lines) {
    for (std::size_t k = 0; lines.size() >= 3 && k < lines.size();) {
        const EdgeLine& before = lines[(k + lines.size() - 1) % lines.size()];
        const double sine = turn(before, lines[k]);
        if (std::abs(sine) <= STRAIGHT) {
            const bool onwards = before.dx * lines[k].dx + before.dy * lines[k].dy > 0;
            if (!onwards) return false;
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        if (sine < 0) return false;
        ++k;
    }
    return true;
}

// The corners of the lines moved by depth, corner k starting edge k. False when two
// neighbouring lines turn half a circle or more: nothing lies inside them any more.
bool corners(const std::vector<EdgeLine>& lines, double depth, std::vector<Corner>& out) {
    out.clear();
    const std::size_t n = lines.size();
    for (std::size_t k = 0; k < n; ++k) {
        const EdgeLine& before = lines[(k + n - 1) % n];
        if (!(turn(before, lines[k]) > STRAIGHT)) return false;
        out.push_back(meet(before, lines[k], depth));
    }
    return true;
}

// Length of edge k between its corners, negative when the move has turned it around.
double along(const std::vector<EdgeLine>& lines, const std::vector<Corner>& at, std::size_t k) {
    const Corner& from = at[k];
    const Corner& to = at[(k + 1) % at.size()];
    return (to.x - from.x) * lines[k].dx + (to.y - from.y) * lines[k].dy;
}

}  // namespace

PolySlicer::Outline PolySlicer::insetOutline(const Outline& outline, double depth) {
    std::vector<EdgeLine> lines;
    if (!std::isfinite(depth) || depth < 0 || !edgeLines(outline, lines) || !straighten(lines)) return {};
    std::vector<Corner> start, moved;
    while (lines.size() >= 3) {
        if (!corners(lines, 0, start) || !corners(lines, depth, moved)) return {};
        // Of the edges the move turns around, the one that shrinks to nothing first goes.
        std::size_t first = lines.size();
        double firstDepth = 0;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const double after = along(lines, moved, k);
            if (after > 0) continue;
            const double before = along(lines, start, k);
            const double gone = before > 0 ? depth * before / (before - after) : 0;
            if (first == lines.size() || gone < firstDepth) {
                first = k;
                firstDepth = gone;
            }
        }
        if (first == lines.size()) {
            Outline inset;
            for (const Corner& c : moved) inset.emplace_back(static_cast<float>(c.x), static_cast<float>(c.y));
            return inset;
        }
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(first));
    }
    return {};
}

}  // namespace parser::utils
