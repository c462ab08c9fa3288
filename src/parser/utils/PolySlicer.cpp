#include "parser/utils/PolySlicer.h"

#include <cmath>
#include <optional>
#include <utility>

#include "parser/math/Geom.h"

namespace parser::utils {

using math::Geom;
using math::Vertex;

namespace {

// Indices into the polygon being split.
using Ring = std::vector<std::size_t>;

bool isFinite(const Vertex& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Strict point-in-triangle test for a triangle wound clockwise on the screen: the point
// lies inside or on its edges.
bool inTriangle(const Vertex& p, const Vertex& c, const Vertex& q, const Vertex& v) {
    return Geom::vectorMul(p, c, v) >= 0 && Geom::vectorMul(c, q, v) >= 0 && Geom::vectorMul(q, p, v) >= 0;
}

// One split of one polygon: the polygon (wound clockwise), its triangulation's diagonals
// in the vertices' flags, and the parts found so far.
class Split {
public:
    explicit Split(PolySlicer::Polygon pts) : pts_(std::move(pts)) {}

    // Ear clipping: marks the diagonals of a triangulation. False when some pass finds no
    // ear, which only a polygon that crosses itself or has no area leads to.
    bool triangulation() {
        const std::size_t n = pts_.size();
        for (Vertex& v : pts_) {
            v.resetDiagonals(static_cast<int>(n));
        }
        Ring w(n);
        for (std::size_t i = 0; i < n; ++i) {
            w[i] = i;
        }
        while (w.size() > 3) {
            std::optional<std::size_t> ear = findEar(w, false);
            if (!ear) {
                // The ear test's area tolerance can hide every ear of a polygon whose
                // corners lie close to other corners' triangles: fall back to the exact test.
                ear = findEar(w, true);
            }
            if (!ear) {
                return false;
            }
            const std::size_t m = w.size();
            const std::size_t p = w[(*ear + m - 1) % m];
            const std::size_t q = w[(*ear + 1) % m];
            pts_[p].diagonals[q] = true;
            pts_[q].diagonals[p] = true;
            w.erase(w.begin() + static_cast<std::ptrdiff_t>(*ear));
        }
        return true;
    }

    // Files poly as a part when it is convex, else cuts it at its first reflex corner that
    // has a diagonal to cut along. A reflex corner without one (only a polygon that
    // crosses itself has such) fails the split.
    void slicePolygon(const Ring& poly) {
        const std::size_t m = poly.size();
        bool convex = true;
        for (std::size_t i = 0; i < m; ++i) {
            const Vertex& p = pts_[poly[(i + m - 1) % m]];
            const Vertex& c = pts_[poly[i]];
            const Vertex& q = pts_[poly[(i + 1) % m]];
            if (Geom::vectorMul(p, c, q) >= 0) {
                continue;
            }
            convex = false;
            const std::optional<std::size_t> d = findCut(poly, i, Geom::getBisectrix(p, c, q));
            if (d) {
                pts_[poly[i]].diagonals[*d] = false;
                pts_[*d].diagonals[poly[i]] = false;
                twoPolyParts(poly, poly[i], *d);
                return;
            }
        }
        if (!convex) {
            failed_ = true;
        }
        parts_.push_back(poly);
    }

    bool failed() const { return failed_; }

    bool isConvex() const {
        const std::size_t n = pts_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (Geom::vectorMul(pts_[(i + n - 1) % n], pts_[i], pts_[(i + 1) % n]) < 0) {
                return false;
            }
        }
        return true;
    }

    std::vector<PolySlicer::Polygon> takeParts() const {
        std::vector<PolySlicer::Polygon> parts;
        parts.reserve(parts_.size());
        for (const Ring& ring : parts_) {
            PolySlicer::Polygon& part = parts.emplace_back();
            part.reserve(ring.size());
            for (const std::size_t index : ring) {
                part.push_back(pts_[index]);
            }
        }
        return parts;
    }

private:
    // The first corner of w that is convex and holds no other corner of w in its
    // triangle: by the area tolerance of ptsInTriangle, or exactly.
    std::optional<std::size_t> findEar(const Ring& w, bool exact) const {
        const std::size_t m = w.size();
        std::vector<const Vertex*> corners;
        corners.reserve(m);
        for (const std::size_t index : w) {
            corners.push_back(&pts_[index]);
        }
        for (std::size_t i = 0; i < m; ++i) {
            const std::size_t pi = w[(i + m - 1) % m];
            const std::size_t qi = w[(i + 1) % m];
            const Vertex& p = pts_[pi];
            const Vertex& c = pts_[w[i]];
            const Vertex& q = pts_[qi];
            if (!(Geom::vectorMul(p, c, q) > 0)) {
                continue;
            }
            if (exact ? !holdsCorner(w, i, pi, qi) : !Geom::ptsInTriangle(p, c, q, corners)) {
                return i;
            }
        }
        return std::nullopt;
    }

    // A corner at the very place of one of the triangle's own corners (a corner written
    // twice) does not count: it would block every ear that touches it.
    bool holdsCorner(const Ring& w, std::size_t at, std::size_t pi, std::size_t qi) const {
        const std::size_t ci = w[at];
        for (const std::size_t index : w) {
            const Vertex& v = pts_[index];
            if (samePlace(v, pts_[pi]) || samePlace(v, pts_[ci]) || samePlace(v, pts_[qi])) {
                continue;
            }
            if (inTriangle(pts_[pi], pts_[ci], pts_[qi], v)) {
                return true;
            }
        }
        return false;
    }

    static bool samePlace(const Vertex& a, const Vertex& b) { return a.x == b.x && a.y == b.y; }

    // The diagonal from the reflex corner poly[at] closest in direction to the bisector
    // point: the smallest angle below 180, the lowest index among equals, NaN skipped.
    // Only diagonals to other corners of poly that are not its neighbours qualify; for a
    // simple polygon the closest diagonal always is one.
    std::optional<std::size_t> findCut(const Ring& poly, std::size_t at, const Vertex& bisector) const {
        const std::size_t m = poly.size();
        const std::size_t c = poly[at];
        std::vector<bool> candidate(pts_.size(), false);
        for (const std::size_t index : poly) {
            candidate[index] = true;
        }
        candidate[c] = false;
        candidate[poly[(at + m - 1) % m]] = false;
        candidate[poly[(at + 1) % m]] = false;

        std::optional<std::size_t> best;
        double smallest = 180;
        for (std::size_t k = 0; k < pts_.size(); ++k) {
            if (!pts_[c].diagonals[k] || !candidate[k]) {
                continue;
            }
            const double angle = Geom::getAngle(pts_[k], pts_[c], bisector);
            if (angle < smallest) {
                smallest = angle;
                best = k;
            }
        }
        return best;
    }

    // Cuts poly between the corners first and second and goes on with both halves, the
    // half that holds poly's first corner before the other.
    void twoPolyParts(const Ring& poly, std::size_t first, std::size_t second) {
        Ring halves[2];
        int filling = 0;
        for (const std::size_t index : poly) {
            halves[filling].push_back(index);
            if (index == first || index == second) {
                filling = 1 - filling;
                halves[filling].push_back(index);
            }
        }
        slicePolygon(halves[0]);
        slicePolygon(halves[1]);
    }

    PolySlicer::Polygon pts_;
    std::vector<Ring> parts_;
    bool failed_ = false;
};

}  // namespace

std::vector<PolySlicer::Polygon> PolySlicer::getPolyParts(const Polygon& points) {
    if (points.size() < 3) {
        return {};
    }
    for (const Vertex& v : points) {
        if (!isFinite(v)) {
            return {};
        }
    }
    Split split(getOrient(points) ? points : reversePolygon(points));
    // A convex polygon needs no diagonals: it comes back whole even without them.
    if (!split.triangulation() && !split.isConvex()) {
        return {};
    }
    Ring whole(points.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        whole[i] = i;
    }
    split.slicePolygon(whole);
    if (split.failed()) {
        return {};
    }
    return split.takeParts();
}

bool PolySlicer::getOrient(const Polygon& points) {
    const std::size_t n = points.size();
    if (n < 3) {
        return false;
    }
    std::size_t lowest = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const Vertex& v = points[i];
        const Vertex& best = points[lowest];
        if (v.y > best.y || (v.y == best.y && v.x > best.x)) {
            lowest = i;
        }
    }
    return Geom::vectorMul(points[(lowest + n - 1) % n], points[lowest], points[(lowest + 1) % n]) > 0;
}

PolySlicer::Polygon PolySlicer::reversePolygon(const Polygon& points) {
    Polygon reversed(points.rbegin(), points.rend());
    for (std::size_t i = 0; i < reversed.size(); ++i) {
        reversed[i].number = static_cast<int>(i);
    }
    return reversed;
}

}  // namespace parser::utils
