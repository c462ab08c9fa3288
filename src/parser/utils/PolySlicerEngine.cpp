// The convex parts as Box2D outlines: b2PolygonShape::Set welds points closer than half
// b2_linearSlop, re-hulls the rest (dropping points on a straight edge), starts the
// vertices at its own choice of corner and aborts on an outline without area. The
// outlines made here pass through Set unchanged but for that start, which setShape undoes.
// Box2D also gives every polygon a skin of b2_polygonRadius all round; the parts of a
// written outline are moved in by it first, so that the skin ends where the outline does.
#include <algorithm>
#include <cmath>

#include "parser/utils/PolySlicer.h"

namespace parser::utils {

namespace {

// Points closer than this are one point to us (Box2D welds at half of it).
constexpr double MIN_DISTANCE = b2_linearSlop;
// Least area of an outline, in square physics units.
constexpr double MIN_AREA = b2_linearSlop * b2_linearSlop;
// A corner closer than this to the line through its neighbours lies on a straight edge
// (a three-hundredth of a pixel). Above it, float rounding cannot make Box2D's hull
// drop the corner within MAX_COORDINATE; should it still, the outline is refused.
constexpr double MIN_HEIGHT = 1e-4;
// Outlines reach no further than this from the body's origin, in physics units
// (30 000 pixels), which keeps float rounding far below MIN_HEIGHT.
constexpr double MAX_COORDINATE = 1e3;

double cross(const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    const double ux = static_cast<double>(b.x) - a.x;
    const double uy = static_cast<double>(b.y) - a.y;
    const double vx = static_cast<double>(c.x) - b.x;
    const double vy = static_cast<double>(c.y) - b.y;
    return ux * vy - uy * vx;
}

double distance(const b2Vec2& a, const b2Vec2& b) {
    return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

bool inRange(double value) { return std::isfinite(value) && std::abs(value) <= MAX_COORDINATE; }

bool allInRange(const PolySlicer::Outline& outline) {
    return std::all_of(outline.begin(), outline.end(), [](const b2Vec2& p) { return inRange(p.x) && inRange(p.y); });
}

// Clockwise on the screen (y down) is counter-clockwise for Box2D's formulas: positive.
double area(std::span<const b2Vec2> outline) {
    double twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const b2Vec2& a = outline[i];
        const b2Vec2& b = outline[(i + 1) % outline.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return twice / 2;
}

// Corner i turns clockwise on the screen and stands clear of the line through its neighbours.
bool turnsClearly(const PolySlicer::Outline& outline, std::size_t i) {
    const std::size_t n = outline.size();
    const b2Vec2& prev = outline[(i + n - 1) % n];
    const b2Vec2& next = outline[(i + 1) % n];
    return cross(prev, outline[i], next) > MIN_HEIGHT * distance(prev, next);
}

// Drops the points that lie within MIN_DISTANCE of an earlier point and the corners that
// do not turn clearly, until none is left to drop.
void thin(PolySlicer::Outline& outline) {
    bool dropped = true;
    while (dropped && outline.size() >= 3) {
        dropped = false;
        for (std::size_t i = 1; i < outline.size() && !dropped; ++i) {
            for (std::size_t j = 0; j < i && !dropped; ++j) {
                if (distance(outline[i], outline[j]) < MIN_DISTANCE) {
                    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
                    dropped = true;
                }
            }
        }
        for (std::size_t i = 0; i < outline.size() && !dropped && outline.size() >= 3; ++i) {
            if (!turnsClearly(outline, i)) {
                outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
            }
        }
    }
}

// The conditions under which Set neither welds nor aborts.
bool settles(std::span<const b2Vec2> outline) {
    const std::size_t n = outline.size();
    if (n < 3 || n > static_cast<std::size_t>(b2_maxPolygonVertices)) {
        return false;
    }
    for (const b2Vec2& p : outline) {
        if (!inRange(p.x) || !inRange(p.y)) {
            return false;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (distance(outline[i], outline[j]) < MIN_DISTANCE) {
                return false;
            }
        }
        if (!(cross(outline[(i + n - 1) % n], outline[i], outline[(i + 1) % n]) > 0)) {
            return false;
        }
    }
    return area(outline) >= MIN_AREA;
}

// Set, then the vertices turned back to start at the outline's first point. False when
// Set's hull kept fewer points than the outline has.
bool build(std::span<const b2Vec2> outline, b2PolygonShape& shape) {
    if (!settles(outline)) {
        return false;
    }
    b2PolygonShape built;
    built.Set(outline.data(), static_cast<int32>(outline.size()));
    if (built.m_count != static_cast<int32>(outline.size())) {
        return false;
    }
    const auto count = static_cast<std::size_t>(built.m_count);
    const auto start = static_cast<std::size_t>(
        std::find_if(built.m_vertices, built.m_vertices + count,
                     [&](const b2Vec2& v) { return v.x == outline[0].x && v.y == outline[0].y; }) -
        built.m_vertices);
    if (start == count) {
        return false;
    }
    std::rotate(built.m_vertices, built.m_vertices + start, built.m_vertices + count);
    std::rotate(built.m_normals, built.m_normals + start, built.m_normals + count);
    for (std::size_t i = 0; i < count; ++i) {
        if (built.m_vertices[i].x != outline[i].x || built.m_vertices[i].y != outline[i].y) {
            return false;
        }
    }
    shape = built;
    return true;
}

}  // namespace

bool PolySlicer::fitsEngine(std::span<const b2Vec2> outline) {
    b2PolygonShape shape;
    return build(outline, shape);
}

bool PolySlicer::setShape(b2PolygonShape& shape, std::span<const b2Vec2> outline) { return build(outline, shape); }

std::vector<PolySlicer::Outline> PolySlicer::fitEngine(const Outline& outline) {
    if (!allInRange(outline)) {
        return {};
    }
    Outline thinned = outline;
    thin(thinned);
    std::vector<Outline> pieces;
    if (thinned.size() < 3) {
        return pieces;
    }
    // A fan from the first point: pieces of a strictly convex outline are strictly convex.
    const std::size_t most = static_cast<std::size_t>(b2_maxPolygonVertices);
    for (std::size_t start = 1; start + 1 < thinned.size();) {
        const std::size_t end = std::min(start + most - 2, thinned.size() - 1);
        Outline piece{thinned.front()};
        piece.insert(piece.end(), thinned.begin() + static_cast<std::ptrdiff_t>(start),
                     thinned.begin() + static_cast<std::ptrdiff_t>(end) + 1);
        if (fitsEngine(piece)) {
            pieces.push_back(std::move(piece));
        }
        start = end;
    }
    return pieces;
}

std::vector<PolySlicer::Outline> PolySlicer::engineOutlines(const Outline& written) {
    if (!allInRange(written)) {
        return {};
    }
    Outline thinned = written;
    thin(thinned);
    if (thinned.size() < 3) {
        return {};
    }
    return fitEngine(insetOutline(thinned, b2_polygonRadius));
}

std::vector<PolySlicer::Outline> PolySlicer::getEngineParts(const Polygon& points, double scale) {
    std::vector<Outline> outlines;
    if (!std::isfinite(scale) || scale <= 0) {
        return outlines;
    }
    for (const Polygon& part : getPolyParts(points)) {
        Outline outline;
        bool usable = true;
        for (const math::Vertex& v : part) {
            const double x = v.x * scale;
            const double y = v.y * scale;
            if (!inRange(x) || !inRange(y)) {
                usable = false;
                break;
            }
            outline.emplace_back(static_cast<float>(x), static_cast<float>(y));
        }
        if (!usable) {
            continue;
        }
        for (Outline& piece : engineOutlines(outline)) {
            outlines.push_back(std::move(piece));
        }
    }
    return outlines;
}

}  // namespace parser::utils
