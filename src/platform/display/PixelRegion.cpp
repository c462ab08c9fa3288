#include "platform/display/PixelRegion.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {

constexpr double FAR = 1e6;

int floorHeld(double v) { return static_cast<int>(std::floor(std::clamp(v, -FAR, FAR))); }
int ceilHeld(double v) { return static_cast<int>(std::ceil(std::clamp(v, -FAR, FAR))); }

cairo_rectangle_int_t toCairo(const PixelBox& b) { return {b.left, b.top, b.width(), b.height()}; }

}  // namespace

PixelBox PixelBox::united(const PixelBox& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelBox PixelBox::intersected(const PixelBox& other) const {
    PixelBox r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
               std::min(bottom, other.bottom)};
    return r.empty() ? PixelBox{} : r;
}

PixelBox PixelBox::around(const BoundsBuilder& box, int margin) {
    if (box.empty()) return {};
    const Rect r = box.rect();
    const double l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    if (!(l <= rt && t <= b)) return {};  // not a number
    return {floorHeld(l) - margin, floorHeld(t) - margin, ceilHeld(rt) + margin, ceilHeld(b) + margin};
}

void PixelRegion::add(const PixelBox& box) {
    if (box.empty()) return;
    // An object that changed in place adds the same box twice (what it painted before and
    // what it paints now).
    if (!added_.empty() && added_.back() == box) return;
    added_.push_back(box);
    boxesStale_ = true;
}

void PixelRegion::clear() {
    added_.clear();
    boxes_.clear();
    boxesStale_ = false;
}

void PixelRegion::intersect(const PixelBox& box) {
    for (PixelBox& b : added_) b = b.intersected(box);
    std::erase_if(added_, [](const PixelBox& b) { return b.empty(); });
    boxesStale_ = true;
}

bool PixelRegion::empty() const { return added_.empty(); }

bool PixelRegion::touches(const PixelBox& box) const {
    if (box.empty()) return false;
    return std::any_of(added_.begin(), added_.end(), [&](const PixelBox& b) { return !b.intersected(box).empty(); });
}

PixelBox PixelRegion::extents() const {
    PixelBox all;
    for (const PixelBox& b : added_) all = all.united(b);
    return all;
}

const std::vector<PixelBox>& PixelRegion::boxes() const {
    if (boxesStale_) {
        // cairo's region of the boxes added gives them without overlaps, in bands.
        std::vector<cairo_rectangle_int_t> rects;
        rects.reserve(added_.size());
        for (const PixelBox& b : added_) rects.push_back(toCairo(b));
        cairo_region_t* r = cairo_region_create_rectangles(rects.data(), static_cast<int>(rects.size()));
        boxes_.clear();
        const int n = cairo_region_num_rectangles(r);
        boxes_.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            cairo_rectangle_int_t rect;
            cairo_region_get_rectangle(r, i, &rect);
            boxes_.push_back({rect.x, rect.y, rect.x + rect.width, rect.y + rect.height});
        }
        cairo_region_destroy(r);
        boxesStale_ = false;
    }
    return boxes_;
}

long PixelRegion::area() const {
    long sum = 0;
    for (const PixelBox& b : boxes()) sum += static_cast<long>(b.width()) * b.height();
    return sum;
}

namespace {

// Pixels that a box taking in two may add besides them, and still be one box: about what
// drawing one more box costs.
constexpr long SLACK = 512;

long areaOf(const PixelBox& b) { return static_cast<long>(b.width()) * b.height(); }

bool overlap(const PixelBox& a, const PixelBox& b) { return !a.intersected(b).empty(); }

// The pixels that the box around both adds besides them (which do not overlap).
long waste(const PixelBox& a, const PixelBox& b) { return areaOf(a.united(b)) - areaOf(a) - areaOf(b); }

// Merges boxes that overlap, or that waste little together, until none do.
void mergeNear(std::vector<PixelBox>& boxes) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size();) {
                if (overlap(boxes[i], boxes[j]) || waste(boxes[i], boxes[j]) <= SLACK) {
                    boxes[i] = boxes[i].united(boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                } else {
                    ++j;
                }
            }
        }
    }
}

// Many boxes are first gathered by the cell of a coarse grid over their extents that holds
// their centre, so that the merging below works on few.
void gatherByCells(std::vector<PixelBox>& boxes, const PixelBox& extents, int cells) {
    std::vector<PixelBox> gathered(static_cast<std::size_t>(cells) * cells);
    const long w = std::max(1, extents.width()), h = std::max(1, extents.height());
    for (const PixelBox& b : boxes) {
        const long cx = (static_cast<long>(b.left) + b.right) / 2 - extents.left;
        const long cy = (static_cast<long>(b.top) + b.bottom) / 2 - extents.top;
        const long col = std::clamp(cx * cells / w, 0L, static_cast<long>(cells) - 1);
        const long row = std::clamp(cy * cells / h, 0L, static_cast<long>(cells) - 1);
        PixelBox& cell = gathered[static_cast<std::size_t>(row * cells + col)];
        cell = cell.united(b);
    }
    std::erase_if(gathered, [](const PixelBox& b) { return b.empty(); });
    boxes = std::move(gathered);
}

}  // namespace

std::vector<PixelBox> PixelRegion::coveringBoxes(std::size_t most) const {
    // The boxes as they were added: merging those that overlap leaves none overlapping.
    std::vector<PixelBox> out = added_;
    constexpr std::size_t MANY = 64;
    if (out.size() > MANY) gatherByCells(out, extents(), 8);
    mergeNear(out);
    while (out.size() > std::max<std::size_t>(most, 1)) {
        std::size_t bestI = 0, bestJ = 1;
        long best = waste(out[0], out[1]);
        for (std::size_t i = 0; i < out.size(); ++i) {
            for (std::size_t j = i + 1; j < out.size(); ++j) {
                if (const long w = waste(out[i], out[j]); w < best) {
                    best = w;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        out[bestI] = out[bestI].united(out[bestJ]);
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(bestJ));
        mergeNear(out);
    }
    return out;
}

}  // namespace platform::display
