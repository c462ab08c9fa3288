/*
 * Draws a level's walls with cairo in three passes: stone, then steel, then the light of the lava
 * over both. The stones are merged into one clip and filled as a single mass, so the joints
 * between them vanish, while each steel shape becomes a plate of its own. The point and segment
 * tests serve the stone pass, telling which parts of the fill can show and which edges lie open.
 * Outlines must not be empty, as their first point is read unchecked.
 */
#include "library/stage/WallArt.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "library/art/Paint.h"
#include "library/pieces/Materials.h"

namespace library::stage {

using namespace library::art;
using platform::display::Point;
using platform::display::Rect;

namespace {

// How far the dark rim reaches outside a wall.
constexpr double RIM = 1.5;

void outlinePath(cairo_t* cr, const std::vector<Point>& outline) {
    cairo_move_to(cr, outline.front().x, outline.front().y);
    for (std::size_t i = 1; i < outline.size(); ++i) cairo_line_to(cr, outline[i].x, outline[i].y);
    cairo_close_path(cr);
}

Rect box(const std::vector<Point>& outline) {
    // The limits start inside out, so the first point sets all four.
    double l = std::numeric_limits<double>::max(), t = l, r = -l, b = -l;
    for (Point p : outline) {
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    }
    return {l, t, r - l, b - t};
}

// Counts the edges that lie to the right of the point; an odd count means inside. A level edge
// fails the first comparison, so the division never meets a zero height.
bool inside(const std::vector<Point>& poly, Point p) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x) {
            in = !in;
        }
    }
    return in;
}

// The sign tells the direction of travel: (0,0), (10,0), (10,10), (0,10), clockwise on screen,
// gives +100, and the reverse order -100.
double signedArea(const std::vector<Point>& poly) {
    double a = 0;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) a += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
    return a / 2;
}

// With a null `except`, every shape is tested.
bool insideAny(const std::vector<const WallShape*>& shapes, const WallShape* except, Point p) {
    for (const WallShape* s : shapes) {
        if (s != except && inside(s->outline, p)) return true;
    }
    return false;
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Whether the segment from a to b passes through the box (Liang and Barsky's clipping).
bool crosses(Point a, Point b, const Rect& box) {
    // t0 to t1 is the stretch of the segment not yet cut away. From (-10,5) to (10,5) against a
    // box spanning 0 to 5 across and 0 to 10 down, the left side raises t0 to 0.5 and the right
    // side lowers t1 to 0.75, so the segment crosses.
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - box.left(), box.right() - a.x, a.y - box.top(), box.bottom() - a.y};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side: it is either wholly beyond it or not limited by
        // it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    return true;
}

// Whether any part of the outline's area lies in the box.
bool reaches(const std::vector<Point>& outline, const Rect& outlineBox, const Rect& b) {
    // The cheap box test goes first. The centre test then catches a box lying wholly within the
    // outline, which no edge crosses; the edge loop catches the rest, including an outline wholly
    // within the box.
    if (!overlaps(outlineBox, b)) return false;
    if (inside(outline, {b.x + b.width / 2, b.y + b.height / 2})) return true;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        if (crosses(outline[j], outline[i], b)) return true;
    }
    return false;
}

void paintStoneMass(cairo_t* cr, const std::vector<const WallShape*>& stones, std::uint64_t seed) {
    if (stones.empty()) return;
    // The rim first; the fill then covers the rim's inner half and every seam between stones.
    for (const WallShape* s : stones) {
        outlinePath(cr, s->outline);
        setColor(cr, INK);
        // A stroke straddles its path, so twice RIM is needed for the rim to reach the full 1.5
        // outside.
        cairo_set_line_width(cr, 2 * RIM);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    Rect all = box(stones.front()->outline);
    for (const WallShape* s : stones) {
        // The outlines pile up in one path, so that a single clip covers all the stones; clipping
        // one by one would leave only their common area.
        outlinePath(cr, s->outline);
        all = all.united(box(s->outline));
    }
    // The even-odd rule would cut holes where two stones overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
    // Under the clip of the stones' outlines, much of the box around them stays hidden.
    std::vector<Rect> boxes;
    for (const WallShape* s : stones) boxes.push_back(box(s->outline));
    auto shows = [&](const Rect& b) {
        for (std::size_t i = 0; i < stones.size(); ++i) {
            if (reaches(stones[i]->outline, boxes[i], b)) return true;
        }
        return false;
    };
    pieces::paintStone(cr, all.x - 2, all.y - 2, all.width + 4, all.height + 4, seed, 0x857766, shows);
    // Light on the faces that look up, shade on those that look down, left out where another
    // piece of wall covers the edge.
    for (const WallShape* s : stones) {
        const auto& o = s->outline;
        // Outlines may run either way round; this sign makes the normals below point outward in
        // both cases.
        const double wind = signedArea(o) > 0 ? 1 : -1;
        for (std::size_t i = 0; i < o.size(); ++i) {
            const Point a = o[i], b = o[(i + 1) % o.size()];
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            // This also keeps a zero length, from a repeated point, out of the divisions below.
            if (len < 1) continue;
            // The outward normal for this winding (y points down).
            const double nx = wind * (b.y - a.y) / len, ny = -wind * (b.x - a.x) / len;
            // The probe sits 2 units outside the edge's middle and decides for the whole edge. For
            // the top edge from (0,0) to (10,0) of a clockwise square it is (5,-2).
            const Point mid{(a.x + b.x) / 2 + nx * 2, (a.y + b.y) / 2 + ny * 2};
            if (insideAny(stones, nullptr, mid)) continue;
            // ny is -1 for a face looking straight up, so -0.5 takes in slopes of up to 60
            // degrees.
            const double depth = ny < -0.5 ? 5 : 4;
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
            // The band is laid against the normal, into the stone; outside, the clip would hide
            // it.
            cairo_line_to(cr, b.x - nx * depth, b.y - ny * depth);
            cairo_line_to(cr, a.x - nx * depth, a.y - ny * depth);
            cairo_close_path(cr);
            if (ny < -0.5) {
                setColor(cr, 0xd9c8a6, 0.55);
            } else if (ny > 0.5) {
                setColor(cr, 0x1e150e, 0.35);
            } else {
                setColor(cr, 0x1e150e, 0.18);
            }
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void paintSteel(cairo_t* cr, const WallShape& steel) {
    outlinePath(cr, steel.outline);
    setColor(cr, INK);
    cairo_set_line_width(cr, 2 * RIM);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The plate fills the whole bounding box, so it is clipped to the outline; the restore frees
    // the next strokes from that clip.
    cairo_save(cr);
    outlinePath(cr, steel.outline);
    cairo_clip(cr);
    const Rect b = box(steel.outline);
    pieces::paintSteelPlate(cr, b.x, b.y, b.width, b.height, true);
    cairo_restore(cr);
    // Clipping used up the path, so it is laid again for a thin line over the plate's edge.
    outlinePath(cr, steel.outline);
    setColor(cr, INK, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The lava lights the walls beside and above it.
void paintLavaLight(cairo_t* cr, const std::vector<WallShape>& walls) {
    for (const WallShape& lava : walls) {
        if (lava.material != WallMaterial::LAVA) continue;
        const Rect b = box(lava.outline);
        cairo_save(cr);
        // The light is clipped to the stone and steel outlines, so it does not spill into the open
        // air or onto the lava.
        for (const WallShape& w : walls) {
            if (w.material != WallMaterial::LAVA) outlinePath(cr, w.outline);
        }
        cairo_clip(cr);
        const double cx = b.x + b.width / 2, cy = b.y + 6;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The unit circle becomes an ellipse: for lava 100 wide it measures 80 by 45 from the
        // centre, reaching 30 past either end and 39 above the top.
        cairo_scale(cr, b.width / 2 + 30, 45);
        radialSource(cr, 0, 0, 0.2, 1, {{0, 0xff7a1a, 0.55}, {1, 0xff4a1a, 0}});
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_restore(cr);
    }
}

}  // namespace

void paintWalls(cairo_t* cr, const std::vector<WallShape>& walls, std::uint64_t seed) {
    // These pointers refer into `walls` and hold only for this call.
    std::vector<const WallShape*> stones;
    for (const WallShape& w : walls) {
        if (w.material == WallMaterial::STONE) stones.push_back(&w);
    }
    // Stone goes first, so that its rims lie beneath any steel touching it.
    paintStoneMass(cr, stones, seed);
    for (const WallShape& w : walls) {
        if (w.material == WallMaterial::STEEL) paintSteel(cr, w);
    }
    paintLavaLight(cr, walls);
}

}  // namespace library::stage
