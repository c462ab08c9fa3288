/*
 * Carries the behaviour shared by everything on the display tree: placement, bounds, hit testing,
 * event dispatch and drawing. Positions come from matrix(), chained through parent_ for stage
 * coordinates and passed downwards while rendering. Setters record a change on the object and flag
 * its ancestors, so a redraw can find it from the top. Rendering goes from render either straight
 * to renderBody or through renderWithEffects, and both end in the virtual drawContent and
 * renderChildren, which subclasses fill in.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GroupEffects.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

namespace platform::display {

// The runtime's ENTER_FRAME listeners, in the order they first subscribed.
class EnterFrameRegistry {
public:
    using List = SlotList<DisplayObject, &DisplayObject::enterFrameSlot_>;
    // The list belongs to the current runtime, so each runtime has its own listeners.
    static List& list() { return runtime::Runtime::current().part<List>(); }
};

namespace {

bool invertible(const Matrix& m) { return m.isInvertible(); }

void setCairoMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

// cos and sin of an angle in degrees, exact at multiples of 90.
void cosSin(double degrees, double& cs, double& sn) {
    // Math on radians would leave tiny residues at right angles and tilt edges that should be
    // straight. For -90, quarter is -1, q becomes 3, and the result is cosine 0 and sine -1. The
    // fmod comes before the cast so that huge angles still fit a long.
    double quarter = degrees / 90;
    if (quarter == std::floor(quarter)) {
        static constexpr double c4[4] = {1, 0, -1, 0};
        static constexpr double s4[4] = {0, 1, 0, -1};
        long q = static_cast<long>(std::fmod(quarter, 4.0));
        if (q < 0) q += 4;
        cs = c4[q];
        sn = s4[q];
        return;
    }
    double r = degrees * M_PI / 180;
    cs = std::cos(r);
    sn = std::sin(r);
}

}  // namespace

DisplayObject::~DisplayObject() { EnterFrameRegistry::List::remove(this); }

// Finite angles are brought into the range above -180 up to and including 180: 270 becomes -90,
// and -180 becomes 180. Infinite and NaN angles are stored as they are, and matrix() handles them.
void DisplayObject::setRotation(double degrees) {
    if (std::isfinite(degrees)) {
        degrees = std::fmod(degrees, 360.0);
        if (degrees > 180) degrees -= 360;
        if (degrees <= -180) degrees += 360;
    }
    setMoving(rotation_, degrees);
}

// The value is stored unclamped, so it reads back as set; render applies the upper limit of 1 and
// skips anything not above 0, NaN included.
void DisplayObject::setAlpha(double v) {
    if (v == alpha_) return;
    alpha_ = v;
    noteChange(LOOK_CHANGED);
}

void DisplayObject::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    noteChange(LOOK_CHANGED);
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    if (ct == colorTransform_) return;
    colorTransform_ = ct;
    noteChange(LOOK_CHANGED);
}

void DisplayObject::invalidate() { noteChange(LOOK_CHANGED); }

void DisplayObject::noteChange(RedrawChange change) {
    changes_ |= change;
    flagAncestors();
}

// Stopping early keeps repeated changes cheap, but relies on one invariant: a flagged object has
// all its ancestors flagged. Clearing the flag on an ancestor while one below keeps it would stop
// later changes from reaching the top.
void DisplayObject::flagAncestors() {
    // An ancestor that is flagged already has its own ancestors flagged.
    for (DisplayObject* p = parent_; p && !(p->changes_ & INSIDE_CHANGED); p = p->parent_) {
        p->changes_ |= INSIDE_CHANGED;
    }
}

void DisplayObject::addInkBounds(const Matrix& toTarget, BoundsBuilder& out) const {
    addContentBounds(toTarget, true, out);
}

Matrix DisplayObject::matrix() const {
    double cs, sn;
    if (rotation_ == 0) {
        cs = 1;
        sn = 0;
    } else if (std::isfinite(rotation_)) {
        cosSin(rotation_, cs, sn);
    } else {
        // A non-finite rotation is carried into the linear terms instead of being passed to the
        // trigonometry.
        cs = sn = rotation_;
    }
    return {cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, x_, y_};
}

// Each step appends the parent's matrix after what is gathered so far, so a point goes through the
// object's own transform first and the root's last.
Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m.concat(p->matrix());
    return m;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* r = this;
    while (r->parent_) r = r->parent_;
    return r;
}

Stage* DisplayObject::stage() const {
    // Null when the topmost ancestor is not a Stage, as for an object in a detached tree.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root()));
}

bool DisplayObject::heldSmoothInMotion() const {
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (o->smoothInMotion_) return true;
    }
    return false;
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

double DisplayObject::width() const {
    BoundsBuilder b;
    addBounds(matrix(), true, b);
    return b.rect().width;
}

double DisplayObject::height() const {
    BoundsBuilder b;
    addBounds(matrix(), true, b);
    return b.rect().height;
}

// Unrotated, the scale is worked out from the untransformed width, so even a scale of 0 can be
// brought back, and a mirrored object stays mirrored: own width 50, scaleX -1 and w 100 give -2.
// Rotated, scaleX is multiplied by the ratio of wanted to current width. Content without width
// leaves the scale alone.
void DisplayObject::setWidth(double w) {
    if (!std::isfinite(w)) return;
    if (rotation_ == 0) {
        double own = getBounds(this).width;
        if (own > 0) setScaleX((std::signbit(scaleX_) ? -w : w) / own);
        return;
    }
    double current = width();
    if (current > 0) setScaleX(scaleX_ * (w / current));
}

void DisplayObject::setHeight(double h) {
    if (!std::isfinite(h)) return;
    if (rotation_ == 0) {
        double own = getBounds(this).height;
        if (own > 0) setScaleY((std::signbit(scaleY_) ? -h : h) / own);
        return;
    }
    double current = height();
    if (current > 0) setScaleY(scaleY_ * (h / current));
}

// Goes up to the root and back down into targetSpace, so both need a common root for a meaningful
// answer. A null target or the object itself leaves the identity, giving bounds in its own
// coordinates.
Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix toTarget;
    if (targetSpace && targetSpace != this) {
        toTarget = concatenatedMatrix().concat(targetSpace->concatenatedMatrix().inverted());
    }
    BoundsBuilder b;
    addBounds(toTarget, true, b);
    return b.rect();
}

Rect DisplayObject::getRect(const DisplayObject* targetSpace) const {
    Matrix toTarget;
    if (targetSpace && targetSpace != this) {
        toTarget = concatenatedMatrix().concat(targetSpace->concatenatedMatrix().inverted());
    }
    BoundsBuilder b;
    addBounds(toTarget, false, b);
    return b.rect();
}

Point DisplayObject::localToGlobal(Point local) const { return concatenatedMatrix().transformPoint(local); }

Point DisplayObject::globalToLocal(Point global) const {
    return concatenatedMatrix().inverted().transformPoint(global);
}

// Without shapeFlag the test is against the stage-aligned box, edges included. With it, the point
// is taken back into local coordinates, which a matrix without an inverse cannot do, so such an
// object is never hit.
bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!visible_) return false;
    if (!shapeFlag) {
        BoundsBuilder b;
        addBounds(concatenatedMatrix(), true, b);
        Rect r = b.rect();
        return stageX >= r.left() && stageX <= r.right() && stageY >= r.top() && stageY <= r.bottom() && !b.empty();
    }
    Matrix m = concatenatedMatrix();
    if (!invertible(m)) return false;
    return hitTestTree(m.inverted().transformPoint({stageX, stageY}));
}

void DisplayObject::addBounds(const Matrix& toTarget, bool withLines, BoundsBuilder& out) const {
    addContentBounds(toTarget, withLines, out);
}

bool DisplayObject::hitTestTree(Point local) const { return visible_ && hitTestContent(local); }

// Defaults for an object with nothing of its own: it paints nothing, adds nothing to the bounds
// and is not hit.
void DisplayObject::drawContent(const DrawContext&, const Matrix&) const {}
void DisplayObject::addContentBounds(const Matrix&, bool, BoundsBuilder&) const {}
bool DisplayObject::hitTestContent(Point) const { return false; }
void DisplayObject::renderChildren(DrawContext&, const Matrix&) const {}

// Tells apart three states. An object owned by a shared_ptr is locked into `out`; one never owned
// that way returns true with `out` empty; one whose last owner is gone, and so is being destroyed,
// returns false and must not be given events.
bool DisplayObject::keepAlive(std::shared_ptr<const DisplayObject>& out) const {
    std::weak_ptr<const DisplayObject> w = weak_from_this();
    out = w.lock();
    if (out) return true;
    // An empty weak pointer (never owned) is equivalent to a default one in owner order.
    std::weak_ptr<const DisplayObject> none;
    return !w.owner_before(none) && !none.owner_before(w);
}

// The target is set only when empty, so an event passed on keeps its first one. Listeners may
// remove or release objects, hence the holds taken beforehand. An ancestor already being destroyed
// ends the path there.
void DisplayObject::dispatchEvent(Event& e) {
    if (!e.target) e.target = this;
    if (!e.bubbles || !parent_) {
        std::shared_ptr<const DisplayObject> hold;
        if (!keepAlive(hold)) return;
        notifyListeners(e);
        return;
    }
    // The path is fixed before any listener runs, and every object on it is kept alive.
    std::vector<DisplayObject*> path;
    std::vector<std::shared_ptr<const DisplayObject>> held;
    for (DisplayObject* p = this; p; p = p->parent_) {
        std::shared_ptr<const DisplayObject> hold;
        if (!p->keepAlive(hold)) break;
        path.push_back(p);
        held.push_back(std::move(hold));
    }
    for (DisplayObject* p : path) p->notifyListeners(e);
}

void DisplayObject::listenersChanged(const std::string& type, bool present) {
    if (type != EventType::ENTER_FRAME) return;
    if (present) {
        EnterFrameRegistry::list().add(this);
    } else {
        EnterFrameRegistry::List::remove(this);
    }
}

void DisplayObject::dispatchEnterFrameToAll() {
    EnterFrameRegistry::list().forEach([](DisplayObject* object) {
        std::shared_ptr<const DisplayObject> hold;
        if (!object->keepAlive(hold)) return;
        // A fresh event for each object, since dispatchEvent would keep the target of the previous
        // one.
        Event e(EventType::ENTER_FRAME);
        object->dispatchEvent(e);
    });
}

void DisplayObject::render(DrawContext& ctx, const Matrix& parentToDevice) const {
    if (!visible_ || !(alpha_ > 0)) return;
    // A redraw of part of the stage passes by what lies wholly outside that part.
    if (ctx.only && ctx.only->intersected(drawn_.box).empty()) return;
    Matrix toDevice = matrix().concat(parentToDevice);
    if (!invertible(toDevice)) return;
    double alpha = std::min(alpha_, 1.0);
    if (colorTransform_.isIdentity() && alpha >= 1) {
        renderBody(ctx, toDevice);
        return;
    }
    if (colorTransform_.isAlphaOnly()) alpha *= colorTransform_.alphaMultiplier;
    renderWithEffects(ctx, toDevice, colorTransform_, alpha);
}

// Sets the matrix outright instead of multiplying it onto the context's, so toDevice must already
// hold the whole chain and nothing depends on what a sibling left behind.
void DisplayObject::renderBody(DrawContext& ctx, const Matrix& toDevice) const {
    setCairoMatrix(ctx.cr, toDevice);
    drawContent(ctx, toDevice);
    renderChildren(ctx, toDevice);
}

void DisplayObject::renderWithEffects(DrawContext& ctx, const Matrix& toDevice, const ColorTransform& ct,
                                      double alpha) const {
    if (!(alpha > 0)) return;
    if (ct.isAlphaOnly() && !hasChildren() && paintsAlphaDirectly()) {
        DrawContext direct = ctx;
        direct.alpha = ctx.alpha * alpha;
        renderBody(direct, toDevice);
        return;
    }
    BoundsBuilder box;
    addBounds(toDevice, true, box);
    if (box.empty()) return;
    cairo_t* cr = ctx.cr;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    Rect r = box.rect();
    double l = std::floor(r.left()) - 1, t = std::floor(r.top()) - 1;
    // The clip limits the size of the group pushed below. The box is in device pixels, hence the
    // identity matrix, and gets a spare pixel on each side: 10.4 to 20.2 becomes 9 to 22.
    cairo_rectangle(cr, l, t, std::ceil(r.right()) + 1 - l, std::ceil(r.bottom()) + 1 - t);
    cairo_clip(cr);
    double cx1, cy1, cx2, cy2;
    cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
    if (cx2 > cx1 && cy2 > cy1) {
        cairo_push_group(cr);
        DrawContext inner = ctx;
        // The outer alpha is applied once, when the finished group is painted; leaving it here
        // would fade the content twice.
        inner.alpha = 1;
        renderBody(inner, toDevice);
        cairo_pattern_t* group = cairo_pop_group(cr);
        cairo_identity_matrix(cr);
        if (!ct.isAlphaOnly()) applyColorTransform(group, ct);
        cairo_set_source(cr, group);
        cairo_paint_with_alpha(cr, alpha * ctx.alpha);
        cairo_pattern_destroy(group);
    }
    cairo_restore(cr);
}

// Draws through the caller's transform alone: the object's own matrix, alpha, visibility and
// colour transform are not consulted, though its children are rendered as usual. An alpha-only
// `ct` is passed on as plain alpha, which can spare the group.
void DisplayObject::drawSnapshot(cairo_t* cr, const Matrix& transform, const ColorTransform* ct,
                                 bool smoothing) const {
    if (!invertible(transform)) return;
    DrawContext ctx;
    ctx.cr = cr;
    ctx.smoothing = smoothing;
    ctx.snapshot = true;
    cairo_save(cr);
    if (ct && !ct->isIdentity()) {
        renderWithEffects(ctx, transform, *ct, ct->isAlphaOnly() ? ct->alphaMultiplier : 1.0);
    } else {
        renderBody(ctx, transform);
    }
    cairo_restore(cr);
}

}  // namespace platform::display
