/*
 * Keeps a picture of the background and of everything painted before one place in the tree, so
 * that a partial redraw copies that bottom and paints only what lies above it. noteRedraw() gets
 * the first changed place of each partial redraw and decides whether the bottom stays, is dropped
 * or starts afresh. paintBox() then fills the tiles it lacks, copies them and paints the rest. It
 * needs an active bottom, since the picture is created only when one starts.
 */
#include "platform/display/Underlay.h"

#include <algorithm>

#include "platform/display/Compositing.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DrawContext.h"

namespace platform::display {

namespace {

void setCairoMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

// The box is in device pixels, hence the identity matrix.
void fillBackground(cairo_t* cr, std::uint32_t c, const PixelBox& box) {
    cairo_identity_matrix(cr);
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cairo_rectangle(cr, box.left, box.top, box.width(), box.height());
    cairo_fill(cr);
}

}  // namespace

// Leaves the picture's memory and the watched places alone, so a new bottom can start from the
// same history; forget() clears that history too.
void Underlay::drop() {
    active_ = false;
    end_ = {};
    std::fill(tiles_.begin(), tiles_.end(), false);
    tilesPainted_ = 0;
}

void Underlay::forget() {
    drop();
    watchedCount_ = 0;
    watchedNext_ = 0;
}

// The two walks below draw a container's content and children directly, without applying its alpha
// or colour transform, so only containers that need neither may be split between bottom and top.
bool Underlay::plainlyPainted(const DisplayObject& o, const Matrix& toDevice) {
    return o.visible() && o.alpha() >= 1 && o.colorTransform().isIdentity() && toDevice.isInvertible();
}

// Counts the leading steps that still chain from the root through plainly painted containers. If
// the second of three containers has alpha 0.5 the result is 1, and the bottom then ends before
// that whole container.
std::size_t Underlay::plainSteps(const Scene& scene, const PaintPlace& place) {
    std::size_t count = 0;
    const DisplayObject* container = scene.root;
    Matrix toDevice = Matrix::identity();
    for (const PaintPlace::Step& step : place.steps) {
        if (!container || step.container != container || !container->asContainer_) break;
        toDevice = container->matrix().concat(toDevice);
        if (!plainlyPainted(*container, toDevice)) break;
        ++count;
        container = step.child;
    }
    return count;
}

// Checks that the place still names the same children at the same indices. An index equal to the
// child count, with a null child, stands for the end of the list and is allowed in the last step
// only, as earlier steps must lead into a child.
bool Underlay::stillLeads(const Scene& scene, const PaintPlace& place) {
    if (place.steps.empty() || plainSteps(scene, place) != place.steps.size()) return false;
    for (std::size_t k = 0; k < place.steps.size(); ++k) {
        const PaintPlace::Step& step = place.steps[k];
        const auto& children = step.container->children();
        if (step.index > children.size()) return false;
        const DisplayObject* child = step.index < children.size() ? children[step.index].get() : nullptr;
        if (child != step.child) return false;
        if (k + 1 < place.steps.size() && !child) return false;
    }
    return true;
}

// The last WATCHED places are kept in a ring, redraws without a change included. A bottom starts
// once half the ring is filled; after a drop it may start again in this same call, ending at an
// earlier place.
void Underlay::noteRedraw(const Scene& scene, const std::optional<PaintPlace>& firstChange) {
    watched_[watchedNext_] = firstChange;
    watchedNext_ = (watchedNext_ + 1) % WATCHED;
    watchedCount_ = std::min(watchedCount_ + 1, WATCHED);

    if (active_ && (firstChange && PaintPlace::reaches(*firstChange, end_))) drop();
    if (active_ && !stillLeads(scene, end_)) drop();
    if (active_ || watchedCount_ < WATCHED / 2) return;

    // The earliest place that changed lately; the bottom ends there.
    const PaintPlace* earliest = nullptr;
    for (std::size_t i = 0; i < watchedCount_; ++i) {
        const std::optional<PaintPlace>& seen = watched_[i];
        if (seen && (!earliest || PaintPlace::reaches(*seen, *earliest))) earliest = &*seen;
    }
    if (!earliest) return;
    PaintPlace end;
    // Cut to the steps that can be split; if none remain, stillLeads() refuses the empty place and
    // no bottom starts.
    end.steps.assign(earliest->steps.begin(), earliest->steps.begin() + static_cast<std::ptrdiff_t>(plainSteps(scene, *earliest)));
    if (!stillLeads(scene, end)) return;
    // Rounds up so that a partial last tile counts: a height of 2 * TILE + 1 gives 3 rows.
    const std::size_t rows = (static_cast<std::size_t>(scene.height) + TILE - 1) / TILE;
    columns_ = (scene.width + TILE - 1) / TILE;
    if (!picture_ || picture_->width() != scene.width || picture_->height() != scene.height)
        picture_ = std::make_unique<BitmapData>(scene.width, scene.height, true, 0);
    // Marks every tile unpainted, so old pixels in a reused picture are painted over before they
    // are copied.
    tiles_.assign(rows * static_cast<std::size_t>(columns_), false);
    tilesPainted_ = 0;
    end_ = std::move(end);
    active_ = true;
}

// Paints up to the end place. With steps of index 2, then 1, that is the root's content, its
// children 0 and 1, then child 2's content and its child 0. paintAfter() takes up from there.
void Underlay::paintBefore(const DisplayObject& o, const Matrix& parentToDevice, std::size_t k, DrawContext& ctx) const {
    const Matrix toDevice = o.matrix().concat(parentToDevice);
    setCairoMatrix(ctx.cr, toDevice);
    o.drawContent(ctx, toDevice);
    const PaintPlace::Step& step = end_.steps[k];
    const auto& children = step.container->children();
    for (std::size_t i = 0; i < step.index; ++i) children[i]->render(ctx, toDevice);
    if (k + 1 < end_.steps.size()) paintBefore(*children[step.index], toDevice, k + 1, ctx);
}

void Underlay::paintAfter(const Matrix& parentToDevice, std::size_t k, DrawContext& ctx) const {
    const PaintPlace::Step& step = end_.steps[k];
    const Matrix toDevice = step.container->matrix().concat(parentToDevice);
    const auto& children = step.container->children();
    std::size_t from = step.index;
    if (k + 1 < end_.steps.size()) {
        // The deeper container finishes first, because its remaining children lie below this one's
        // later children. The child just finished is then skipped.
        paintAfter(toDevice, k + 1, ctx);
        ++from;
    }
    for (std::size_t i = from; i < children.size(); ++i) children[i]->render(ctx, toDevice);
}

void Underlay::paintTiles(const Scene& scene, const DrawContext& ctx, const PixelBox& box) {
    const PixelBox frame{0, 0, scene.width, scene.height};
    const PixelBox wanted = box.intersected(frame);
    if (wanted.empty()) return;
    cairo_t* cr = nullptr;
    // Right and bottom edges are exclusive, so a box ending exactly at TILE stays in the first
    // row.
    const int top = wanted.top / TILE, bottom = (wanted.bottom - 1) / TILE;
    const int left = wanted.left / TILE, right = (wanted.right - 1) / TILE;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right;) {
            auto tile = [&](int c) { return tiles_[static_cast<std::size_t>(row) * columns_ + c]; };
            if (tile(column)) {
                ++column;
                continue;
            }
            int last = column;
            while (last + 1 <= right && !tile(last + 1)) ++last;
            // Neighbouring unpainted tiles are painted in one pass over the tree. The last row or
            // column may stick out of the frame, hence the cut.
            const PixelBox run = PixelBox{column * TILE, row * TILE, (last + 1) * TILE, (row + 1) * TILE}.intersected(frame);
            if (!cr) cr = cairo_create(picture_->surface());
            cairo_save(cr);
            cairo_rectangle(cr, run.left, run.top, run.width(), run.height());
            cairo_clip(cr);
            fillBackground(cr, scene.background, run);
            DrawContext inner;
            inner.cr = cr;
            inner.only = &run;
            inner.redrawSerial = ctx.redrawSerial;
            inner.intoBottom = true;
            paintBefore(*scene.root, Matrix::identity(), 0, inner);
            cairo_restore(cr);
            for (int c = column; c <= last; ++c) tiles_[static_cast<std::size_t>(row) * columns_ + c] = true;
            tilesPainted_ += last - column + 1;
            column = last + 1;
        }
    }
    if (cr) {
        cairo_destroy(cr);
        cairo_surface_flush(picture_->surface());
    }
}

// Tiles must be painted before the copy. The caller clips to the box, which keeps the fallback
// from painting the full picture; its SOURCE operator replaces the old pixels instead of blending
// with them.
void Underlay::paintBox(const Scene& scene, DrawContext& ctx, const PixelBox& box) {
    paintTiles(scene, ctx, box);
    if (!copyPixelsAt(ctx.cr, picture_->surface(), 0, 0)) {
        cairo_save(ctx.cr);
        cairo_identity_matrix(ctx.cr);
        cairo_set_source_surface(ctx.cr, picture_->surface(), 0, 0);
        cairo_set_operator(ctx.cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(ctx.cr);
        cairo_restore(ctx.cr);
    }
    paintAfter(Matrix::identity(), 0, ctx);
}

}  // namespace platform::display
