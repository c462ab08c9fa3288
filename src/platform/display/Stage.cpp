/*
 * Drives a display tree: the frame tick, pointer and key events, and drawing, either whole or into
 * a kept frame patched where it changed. Pointer calls share pointerAt(), which finds the target
 * and settles the over and out events before the caller sends its own. redraw() collects the
 * changed pixels, covers them with boxes and paints each box through the underlay when that is
 * active, else through paint(). Frame hooks live in the current runtime, not in a stage.
 */
#include "platform/display/Stage.h"

#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Redraw.h"
#include "platform/runtime/Runtime.h"

namespace platform::display {

namespace {

// Each hook has its own allocation, so the reference enterFrame() holds to a running hook stays
// valid when that hook adds another and the vector grows.
struct FrameHooks {
    struct Hook {
        ListenerId id;
        std::function<void()> fn;
        bool removed = false;
    };
    std::vector<std::unique_ptr<Hook>> hooks;
    ListenerId nextId = 1;
    int running = 0;

    // Erasing waits until no run is under way: it would shift the indices enterFrame() walks by
    // and could destroy the function being executed. The count covers a hook that calls
    // enterFrame() itself.
    void purge() {
        if (running > 0) return;
        std::erase_if(hooks, [](const auto& h) { return h->removed; });
    }
};

FrameHooks& frameHooks() { return runtime::Runtime::current().part<FrameHooks>(); }

bool environmentAsksWholeFrames() {
    const char* value = std::getenv("BW_REDRAW");
    return value && std::string_view(value) == "whole";
}

}  // namespace

Stage::Stage(int width, int height, double frameRate)
    : width_(width), height_(height), frameRate_(frameRate), redrawWhole_(environmentAsksWholeFrames()) {}

void Stage::setBackgroundColor(std::uint32_t rgb) {
    if (rgb == background_) return;
    background_ = rgb;
    invalidate();
}

Stage::~Stage() = default;

ListenerId Stage::addFrameHook(std::function<void()> hook) {
    FrameHooks& all = frameHooks();
    ListenerId id = all.nextId++;
    all.hooks.push_back(std::make_unique<FrameHooks::Hook>(FrameHooks::Hook{id, std::move(hook)}));
    return id;
}

// Gives false for an unknown id or one already removed. The mark counts at once, so a hook removed
// by an earlier one in the same tick does not run.
bool Stage::removeFrameHook(ListenerId id) {
    FrameHooks& all = frameHooks();
    for (auto& h : all.hooks) {
        if (h->id == id && !h->removed) {
            h->removed = true;
            all.purge();
            return true;
        }
    }
    return false;
}

void Stage::enterFrame() {
    MovieClip::advanceAll();

    FrameHooks& all = frameHooks();
    all.running++;
    // With 3 hooks at the start and one added by the second, the loop still ends after index 2.
    const std::size_t count = all.hooks.size();
    for (std::size_t i = 0; i < count; ++i) {
        FrameHooks::Hook& hook = *all.hooks[i];
        if (!hook.removed) hook.fn();
    }
    all.running--;
    all.purge();

    DisplayObject::dispatchEnterFrameToAll();
}

// Takes the point from stage pixels into the stage's own coordinates. Without an inverse matrix,
// or without a hit, the stage is the target, so the result is never null.
DisplayObject* Stage::targetAt(double x, double y) {
    Matrix m = matrix();
    if (!m.isInvertible()) return this;
    DisplayObject* target = findMouseTarget(m.inverted().transformPoint({x, y}));
    return target ? target : this;
}

void Stage::dispatchMouse(DisplayObject* target, const char* type, double x, double y) {
    MouseEvent e(type, x, y, true);
    Point local = target->globalToLocal({x, y});
    e.localX = local.x;
    e.localY = local.y;
    target->dispatchEvent(e);
}

// The new target is stored before either event goes out, so a listener that sends another pointer
// event is compared against it. Each object must still be on this stage when its event is due, as
// the MOUSE_OUT listeners may remove the new target. An earlier target that has died locks to null
// and gets no MOUSE_OUT.
void Stage::updateOver(DisplayObject* target, double x, double y) {
    std::shared_ptr<DisplayObject> old = overTarget_.lock();
    DisplayObject* previous = overStage_ ? this : old.get();
    if (previous == target) return;
    overStage_ = target == this;
    overTarget_ = overStage_ ? std::weak_ptr<DisplayObject>() : target->weak_from_this();
    if (previous && previous->stage() == this) dispatchMouse(previous, EventType::MOUSE_OUT, x, y);
    if (target->stage() == this) dispatchMouse(target, EventType::MOUSE_OVER, x, y);
}

DisplayObject* Stage::pointerAt(double x, double y, std::shared_ptr<const DisplayObject>& hold) {
    mouseX_ = x;
    mouseY_ = y;
    DisplayObject* target = targetAt(x, y);
    // Held before updateOver(), whose listeners may drop the last other reference to the target.
    target->keepAlive(hold);
    updateOver(target, x, y);
    return target;
}

void Stage::pointerDown(double x, double y) {
    std::shared_ptr<const DisplayObject> hold;
    DisplayObject* target = pointerAt(x, y, hold);
    downOnStage_ = target == this;
    downTarget_ = downOnStage_ ? std::weak_ptr<DisplayObject>() : target->weak_from_this();
    if (target->stage() == this) dispatchMouse(target, EventType::MOUSE_DOWN, x, y);
}

void Stage::pointerMove(double x, double y) {
    std::shared_ptr<const DisplayObject> hold;
    pointerAt(x, y, hold);
}

void Stage::pointerUp(double x, double y) {
    std::shared_ptr<const DisplayObject> hold;
    DisplayObject* target = pointerAt(x, y, hold);
    std::shared_ptr<DisplayObject> down = downTarget_.lock();
    // Decided, and the press cleared, before MOUSE_UP listeners run; a second release without a
    // press therefore gives no CLICK.
    bool sameAsDown = downOnStage_ ? target == this : (down && down.get() == target);
    downTarget_.reset();
    downOnStage_ = false;
    if (target->stage() != this) return;
    dispatchMouse(target, EventType::MOUSE_UP, x, y);
    if (sameAsDown && target->stage() == this) dispatchMouse(target, EventType::CLICK, x, y);
}

void Stage::keyDown(int keyCode) {
    KeyboardEvent e(EventType::KEY_DOWN, keyCode);
    dispatchEvent(e);
}

void Stage::activate() {
    Event e(EventType::ACTIVATE);
    dispatchEvent(e);
}

void Stage::deactivate() {
    Event e(EventType::DEACTIVATE);
    dispatchEvent(e);
}

void Stage::render(cairo_t* cr) const { paint(cr, nullptr); }

void Stage::paint(cairo_t* cr, const PixelBox* only, std::uint64_t redrawSerial) const {
    cairo_save(cr);
    cairo_matrix_t cm;
    cairo_get_matrix(cr, &cm);
    std::uint32_t c = background_;
    // Colours are 0xRRGGBB: 0xFF8000 gives 1, 128/255 and 0.
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cairo_rectangle(cr, 0, 0, width_, height_);
    cairo_fill(cr);
    DrawContext ctx;
    ctx.cr = cr;
    ctx.only = only;
    ctx.redrawSerial = redrawSerial;
    DisplayObject::render(ctx, Matrix{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0});
    cairo_restore(cr);
}

void Stage::renderTo(BitmapData& target) const {
    if (target.disposed()) return;
    cairo_t* cr = cairo_create(target.surface());
    render(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target.surface());
    target.notifyChanged();
}

const BitmapData& Stage::redraw() {
    // Drawn box by box, each under a plain box clip.
    constexpr std::size_t MOST_BOXES = 16;
    const PixelBox all{0, 0, width_, height_};
    if (!kept_) kept_ = std::make_unique<BitmapData>(width_, height_, true, 0);
    const std::uint64_t serial = Redraw::startRedraw();
    // A serial of 0 means there are no records to compare with, as on the first call or after
    // redraws with the whole-frame flag set, so the next redraw paints all and starts them anew. A
    // changed look or position of the stage itself also calls for everything.
    const bool whole = redrawWhole_ || keptSerial_ == 0 || (changes_ & (LOOK_CHANGED | MOVED));
    std::optional<PaintPlace> firstChange;
    if (redrawWhole_) {
        // Drawn as render() draws; the objects' records are not kept up.
        keptSerial_ = 0;
    } else {
        if (whole) keptSerial_ = Redraw::newFrame();
        const std::uint64_t bitmapChanges = BitmapData::changesAnywhere();
        changed_.clear();
        Redraw::collect(*this, keptSerial_, bitmapChanges != bitmapChangesSeen_, whole, changed_, &firstChange);
        bitmapChangesSeen_ = bitmapChanges;
    }
    const Underlay::Scene scene{this, width_, height_, background_};
    if (whole) {
        underlay_.forget();
        redrawnBoxes_.assign(1, all);
    } else {
        underlay_.noteRedraw(scene, firstChange);
        changed_.intersect(all);
        redrawnBoxes_ = changed_.coveringBoxes(MOST_BOXES);
    }
    // Nothing changed inside the frame, so the kept pixels still stand.
    if (redrawnBoxes_.empty()) return *kept_;
    cairo_t* cr = cairo_create(kept_->surface());
    for (const PixelBox& box : redrawnBoxes_) {
        cairo_save(cr);
        cairo_rectangle(cr, box.left, box.top, box.width(), box.height());
        cairo_clip(cr);
        if (!whole && underlay_.active()) {
            DrawContext ctx;
            ctx.cr = cr;
            ctx.only = &box;
            ctx.redrawSerial = serial;
            underlay_.paintBox(scene, ctx, box);
        } else {
            paint(cr, whole ? nullptr : &box, serial);
        }
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(kept_->surface());
    return *kept_;
}

// Boxes of 10 x 10 and 20 x 5 give 200; widening comes before the multiplication.
long Stage::redrawnPixels() const {
    long sum = 0;
    for (const PixelBox& box : redrawnBoxes_) sum += static_cast<long>(box.width()) * box.height();
    return sum;
}

}  // namespace platform::display
