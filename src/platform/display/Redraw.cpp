/*
 * Walks a display tree in paint order and gathers the pixel boxes that differ from the last redraw
 * on the same kept frame. Each object's flags and RedrawRecord decide what is added, and the visit
 * renews the record for the next walk. Looks and moves pass down as inherited flags, while painted
 * boxes pass up to the parents.
 */
#include "platform/display/Redraw.h"

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

std::uint64_t Redraw::newFrame() {
    static std::uint64_t last = 0;
    // Starts at 1, as 0 in a record means never drawn.
    return ++last;
}

namespace {
std::uint64_t redraws = 0;
}  // namespace

std::uint64_t Redraw::startRedraw() { return ++redraws; }

std::uint64_t Redraw::redrawUnderWay() { return redraws; }

void Redraw::collect(DisplayObject& root, std::uint64_t frame, bool scanPixels, bool everything,
                     PixelRegion& changed, std::optional<PaintPlace>* firstChange) {
    Pass pass{frame, scanPixels, changed, {}, firstChange};
    if (firstChange) firstChange->reset();
    visit(root, Matrix::identity(), everything ? LOOK_CHANGED : 0, pass);
}

void Redraw::noteChangeHere(Pass& pass, const DisplayObjectContainer* inside) {
    // The walk follows paint order, so the first place noted is the earliest and later ones are
    // ignored.
    if (!pass.first || pass.first->has_value()) return;
    PaintPlace& place = pass.first->emplace();
    place.steps = pass.path;
    if (inside) {
        const auto& children = inside->children_;
        place.steps.push_back({inside, 0, children.empty() ? nullptr : children.front().get()});
    }
}

void Redraw::visit(DisplayObject& o, const Matrix& parentToDevice, std::uint8_t inherited, Pass& pass) {
    RedrawRecord& d = o.drawn_;
    std::uint8_t own = o.changes_;
    const bool drawnBefore = d.frame == pass.frame && d.shown;
    // A new kept frame, or an object hidden until now, has no usable record and counts as changed.
    if (!drawnBefore) own |= LOOK_CHANGED;
    if (!inherited && !own && !pass.scanPixels) return;
    o.changes_ = 0;
    if (pass.scanPixels && o.pixelsVersion() != d.pixels) own |= LOOK_CHANGED;

    const Matrix toDevice = o.matrix().concat(parentToDevice);
    const bool shown = o.visible_ && o.alpha_ > 0 && toDevice.isInvertible();
    // What it painted before; an ancestor whose look changed has taken that already.
    if (drawnBefore && ((own & LOOK_CHANGED) || !shown) && !(inherited & LOOK_CHANGED)) {
        pass.changed.add(d.box);
        noteChangeHere(pass);
    }
    d.frame = pass.frame;
    DisplayObjectContainer* container = o.asContainer_;
    if (!shown) {
        d.shown = false;
        d.box = {};
        d.content = {};
        if (container) container->leftAreas_.clear();
        return;
    }
    d.shown = true;

    const std::uint8_t all = own | inherited;
    const bool look = all & LOOK_CHANGED;
    if (look || (all & MOVED)) {
        // A move adds the old and new content only if the painted transform differs. For a changed
        // look, the old pixels were taken above or by an ancestor.
        const Matrix painted = o.showThrough(toDevice);
        if (look || !(painted == d.transform)) {
            if (!look) pass.changed.add(d.content);
            BoundsBuilder ink;
            o.addInkBounds(painted, ink);
            d.content = PixelBox::around(ink, MARGIN);
            d.transform = painted;
            pass.changed.add(d.content);
            noteChangeHere(pass);
        }
    }
    if (look) d.pixels = o.pixelsVersion();

    PixelBox box = d.content;
    if (container) {
        for (const auto& left : container->leftAreas_) {
            // A box painted on another kept frame says nothing about this one.
            if (left.frame == pass.frame) {
                pass.changed.add(left.box);
                noteChangeHere(pass, container);
            }
        }
        container->leftAreas_.clear();
        // INSIDE_CHANGED alone passes nothing down, so unflagged children return early unless
        // pixels are scanned.
        const std::uint8_t down = look ? LOOK_CHANGED : (all & MOVED);
        const auto& children = container->children_;
        for (std::size_t i = 0; i < children.size(); ++i) {
            DisplayObject& child = *children[i];
            pass.path.push_back({container, i, &child});
            visit(child, toDevice, down, pass);
            pass.path.pop_back();
            // Children that returned early still hold a valid box from this frame, so the union
            // stays complete.
            if (child.drawn_.shown) box = box.united(child.drawn_.box);
        }
    }
    d.box = box;
    // Must follow the clearing of changes_ above, which would otherwise wipe what this call flags.
    if (o.drawsAnewEachTime()) o.invalidate();
}

}  // namespace platform::display
