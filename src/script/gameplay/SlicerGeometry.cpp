#include "script/gameplay/SlicerGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "parser/math/Geom.h"
#include "script/gameplay/Slicer.h"

namespace script::gameplay {

namespace {

using parser::math::Geom;
using parser::math::Line;
using parser::math::Rect;
using parser::math::Vertex;
using parser::utils::PolySlicer;
using Ring = SlicerGeometry::Ring;

// How far the area of a wedge as fitted for the engine may stray from the wedge as cut, in
// square physics units (about a square pixel), plus a share of the wedge's own area. Dropping
// welded points and straight corners stays far inside it; a wedge that is not convex (its
// reflex corner dropped) or is wound the wrong way does not.
constexpr double AREA_SLACK = 1e-3;
constexpr double AREA_SHARE = 0.01;

// A crossing this near an end of its edge is taken to be that end. The engine would weld the
// two points and drop the sliver of wood between them; moved onto the end, the crossing
// leaves both wedges that meet there the same corner, and no wood is lost.
constexpr double SNAP = b2_linearSlop;

double slack(double area) { return AREA_SLACK + AREA_SHARE * std::abs(area); }

bool finite(const Line& line) { return std::isfinite(line.a) && std::isfinite(line.b) && std::isfinite(line.c); }

bool finite(const Vertex& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// One pass of `line` over the ring from its first vertex: every crossing that lies on an edge
// is inserted right after the edge's start and marked added, and the pass goes on with the
// edge that starts at that edge's end. A line through a vertex is found on both of its edges.
// Returns the points inserted, in ring order.
std::vector<Vertex> crossRing(Ring& ring, const Line& line) {
    std::vector<Vertex> found;
    if (!finite(line)) return found;
    for (std::size_t i = 0; i < ring.size();) {
        const Vertex& from = ring[i];
        const Vertex& to = ring[(i + 1) % ring.size()];
        std::optional<Vertex> cross = Geom::crossLines(line, Geom::getLine(from, to));
        if (!cross || !finite(*cross) || !Geom::pointInSegment(from, to, *cross)) {
            ++i;
            continue;
        }
        for (const Vertex* end : {&from, &to}) {
            if (Geom::sideLength(*cross, *end) < SNAP) {
                cross->x = end->x;
                cross->y = end->y;
                break;
            }
        }
        cross->added = true;
        found.push_back(*cross);
        ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(i) + 1, *cross);
        i += 2;
    }
    return found;
}

// A centre closer to the outline than SNAP is moved onto it: the wedges on either side of it
// would otherwise be slivers that the engine welds away.
Vertex onRingIfNear(const Ring& ring, const Vertex& centre) {
    Vertex nearest = centre;
    double best = SNAP;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vertex& a = ring[i];
        const Vertex& b = ring[(i + 1) % ring.size()];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length = dx * dx + dy * dy;
        const double t = length > 0 ? std::clamp(((centre.x - a.x) * dx + (centre.y - a.y) * dy) / length, 0.0, 1.0) : 0;
        const Vertex on(a.x + t * dx, a.y + t * dy);
        if (const double d = Geom::sideLength(on, centre); d < best) {
            best = d;
            nearest = on;
        }
    }
    return nearest;
}

// The random lines of a box at least as wide as it is tall: through the centre and a point of
// the box's top edge, one between 12 % and 37 % of the width from its left end, one between
// 62 % and 87 %.
std::array<Line, 2> getSlicesW(const Rect& box, const Vertex& centre) {
    const double first = Geom::random(box.x + 0.12 * box.width, box.x + 0.37 * box.width);
    const double second = Geom::random(box.x + 0.62 * box.width, box.x + 0.87 * box.width);
    return {Geom::getLine(centre, Vertex(first, box.y)), Geom::getLine(centre, Vertex(second, box.y))};
}

// The same for a box taller than wide, from points of its left edge, measured from its top.
std::array<Line, 2> getSlicesH(const Rect& box, const Vertex& centre) {
    const double first = Geom::random(box.y + 0.12 * box.height, box.y + 0.37 * box.height);
    const double second = Geom::random(box.y + 0.62 * box.height, box.y + 0.87 * box.height);
    return {Geom::getLine(centre, Vertex(box.x, first)), Geom::getLine(centre, Vertex(box.x, second))};
}

// The wedges: from each added vertex along the ring up to and including the next added one
// (wrapping past the end), closed by the centre. As many as there are added vertices.
std::vector<Ring> createPolyParts(const Ring& ring, const Vertex& centre) {
    std::vector<std::size_t> added;
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (ring[i].added) added.push_back(i);
    std::vector<Ring> wedges;
    for (std::size_t j = 0; j < added.size(); ++j) {
        const std::size_t end = added[(j + 1) % added.size()];
        std::size_t k = added[j];
        Ring wedge{ring[k]};
        do {
            k = (k + 1) % ring.size();
            wedge.push_back(ring[k]);
        } while (k != end);
        wedge.push_back(centre);
        wedges.push_back(std::move(wedge));
    }
    return wedges;
}

bool isSmall(const PolySlicer::Outline& outline) {
    const Rect box = Geom::getPolyRect(outline);
    return box.width + box.height < Slicer::MIN_SIZE;
}

// The wedges as the engine will hold them. Nothing when the wedges do not add up to the ring,
// one of them cannot be fitted without changing what it covers, or fewer than two are left.
std::vector<WoodPiece> fitWedges(const std::vector<Ring>& wedges, double ringArea) {
    double total = 0;
    for (const Ring& wedge : wedges) total += SlicerGeometry::area(wedge);
    if (!(std::abs(total - ringArea) <= slack(ringArea))) return {};

    std::vector<WoodPiece> pieces;
    for (const Ring& wedge : wedges) {
        PolySlicer::Outline outline;
        for (const Vertex& v : wedge) outline.emplace_back(static_cast<float>(v.x), static_cast<float>(v.y));
        const double cut = SlicerGeometry::area(wedge);
        double fitted = 0;
        std::vector<PolySlicer::Outline> parts = PolySlicer::fitEngine(outline);
        for (const PolySlicer::Outline& part : parts) fitted += SlicerGeometry::area(part);
        if (!(std::abs(fitted - cut) <= slack(cut))) return {};
        for (PolySlicer::Outline& part : parts) {
            const bool small = isSmall(part);
            pieces.push_back({std::move(part), small});
        }
    }
    // One piece is the whole outline again (a line along an edge, a piece too small to keep two
    // wedges apart): nothing is cut.
    if (pieces.size() < 2) return {};
    return pieces;
}

}  // namespace

SlicerGeometry::Ring SlicerGeometry::getVertices(const b2PolygonShape& shape) {
    Ring ring;
    for (int i = 0; i < shape.m_count; ++i) ring.emplace_back(shape.m_vertices[i].x, shape.m_vertices[i].y, i);
    return ring;
}

std::vector<WoodPiece> SlicerGeometry::cut(Ring ring, const Line& line) {
    if (ring.size() < 3) return {};
    for (Vertex& v : ring) {
        if (!finite(v)) return {};
        v.added = false;
    }
    const double ringArea = area(ring);
    if (!(ringArea > 0)) return {};

    const std::vector<Vertex> bolt = crossRing(ring, line);
    const Rect box = Geom::getPolyRect(ring);
    const Vertex centre = onRingIfNear(ring, bolt.size() == 2 ? Geom::centerOfSegment(bolt[0], bolt[1])
                                                              : Vertex(box.x + box.width / 2, box.y + box.height / 2));
    const std::array<Line, 2> slices = box.width < box.height ? getSlicesH(box, centre) : getSlicesW(box, centre);
    for (const Line& slice : slices) crossRing(ring, slice);

    return fitWedges(createPolyParts(ring, centre), ringArea);
}

}  // namespace script::gameplay
