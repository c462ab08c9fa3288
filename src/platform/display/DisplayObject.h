#pragma once
// The base of every object of the display tree. Always owned by std::shared_ptr: create
// display objects with std::make_shared.
//
// Transform: the object is scaled by (scaleX, scaleY) (negative mirrors), then rotated by
// `rotation` degrees (clockwise on the screen, as y points down), then moved to (x, y) in its
// parent's coordinates. `alpha` and `colorTransform` apply to the object and all its
// descendants as one picture. Invisible objects are neither drawn nor hit.
//
// Every change of what an object shows (its transform, alpha, colour transform, visibility,
// content, children) is noted for its stage, which then draws only the parts of its frame
// that changed (Stage::redraw). A subclass whose drawing changes in a way that the tree cannot
// see calls invalidate().
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Bounds.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DrawContext.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/RedrawRecord.h"
#include "platform/display/SlotList.h"

namespace platform::display {

class DisplayObjectContainer;
class Redraw;
class Stage;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override;

    double x() const { return x_; }
    void setX(double v) { setMoving(x_, v); }
    double y() const { return y_; }
    void setY(double v) { setMoving(y_, v); }
    // Degrees, kept in -180..180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double scaleX() const { return scaleX_; }
    void setScaleX(double v) { setMoving(scaleX_, v); }
    double scaleY() const { return scaleY_; }
    void setScaleY(double v) { setMoving(scaleY_, v); }
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    const std::string& name() const { return name_; }
    void setName(std::string v) { name_ = std::move(v); }
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct);
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    // Art the player watches while it moves (the gun as it is aimed): the art inside it keeps
    // its smooth look in fast motion instead of a cheaper painting.
    bool smoothInMotion() const { return smoothInMotion_; }
    void setSmoothInMotion(bool v) { smoothInMotion_ = v; }
    // Whether it or an ancestor is smooth in motion.
    bool heldSmoothInMotion() const;

    // Size of the bounds (with line widths) in the parent's coordinates.
    double width() const;
    double height() const;
    // Change scaleX / scaleY so that width() / height() become the value; nothing happens
    // while the current size is 0.
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // The local transform: own coordinates to the parent's.
    Matrix matrix() const;
    // Own coordinates to the root's (the stage's, on the stage).
    Matrix concatenatedMatrix() const;

    DisplayObjectContainer* parent() const { return parent_; }
    // The stage this object is shown on, or null.
    Stage* stage() const;
    // The topmost ancestor (the object itself without a parent).
    const DisplayObject* root() const;
    void removeFromParent();

    // Bounds of the object and its visible descendants in targetSpace's coordinates
    // (null: the object's own), with line widths (getBounds) or without (getRect).
    Rect getBounds(const DisplayObject* targetSpace) const;
    Rect getRect(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    // Whether the stage point lies on the object: on its bounds, or with shapeFlag on its
    // painted content (fills, lines, bitmaps, text boxes).
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag) const;

    // Asks the stage to draw the object's area again on its next redraw. The tree's own
    // calls do this themselves; a subclass calls it when its drawing changes otherwise.
    void invalidate();

    // Dispatches on this object; a bubbling event then goes up through the ancestors.
    void dispatchEvent(Event& e) override;

    // Draws the object with its descendants, with `transform` as its own-to-device transform,
    // ignoring its own visibility, alpha and colour transform (a snapshot of the object).
    void drawSnapshot(cairo_t* cr, const Matrix& transform, const ColorTransform* ct, bool smoothing) const;

    // --- for the tree and its subclasses ---

    // Draws the object (and descendants) whose parent's transform to the device is `parentToDevice`.
    void render(DrawContext& ctx, const Matrix& parentToDevice) const;
    // Adds the object's box (and its visible descendants') through `toTarget` (own coordinates
    // to the target's).
    virtual void addBounds(const Matrix& toTarget, bool withLines, BoundsBuilder& out) const;
    // Whether a point in own coordinates hits the object or a visible descendant.
    virtual bool hitTestTree(Point local) const;
    // Containers and text fields receive pointer events; a hit on any other object counts as a
    // hit on its parent.
    virtual bool isInteractive() const { return false; }
    // Sends ENTER_FRAME to every display object that listens for it (Stage::enterFrame).
    static void dispatchEnterFrameToAll();
    // A strong reference to the object in `out`: false when every owner is gone (the object
    // is being destroyed); true with `out` null when no shared_ptr ever owned it.
    bool keepAlive(std::shared_ptr<const DisplayObject>& out) const;

protected:
    // The object's own content, drawn with ctx.cr's matrix already set to `transform`.
    virtual void drawContent(const DrawContext& ctx, const Matrix& transform) const;
    // Adds the box of the object's own content through `toTarget`.
    virtual void addContentBounds(const Matrix& toTarget, bool withLines, BoundsBuilder& out) const;
    // Whether a point in own coordinates lies on the object's own content.
    virtual bool hitTestContent(Point local) const;
    // Whether the content may be painted with a group alpha directly (one painted layer, no
    // overlaps), sparing an offscreen group.
    virtual bool paintsAlphaDirectly() const { return false; }
    // Draws what lies above the own content (a container's children).
    virtual void renderChildren(DrawContext& ctx, const Matrix& toDevice) const;
    virtual bool hasChildren() const { return false; }
    void listenersChanged(const std::string& type, bool present) override;

    // --- for the stage's redraw (which calls these while it walks the tree: they must not
    // change it) ---

    // Adds the box of what the own content paints through `toTarget`, which may reach past
    // its bounds (art that bleeds, smoothed bitmaps); by default its bounds with line widths.
    virtual void addInkBounds(const Matrix& toTarget, BoundsBuilder& out) const;
    // The redraw found the object placed on the device through `toDevice` (whether or not
    // the frame shows it, so that art that changes its look with its moves sees every move
    // as a whole-frame drawing would): gives the transform its own content is painted
    // through then (art that leaves out moves too small to see keeps an earlier one).
    virtual Matrix showThrough(const Matrix& toDevice) { return toDevice; }
    // Counts the changes of the bitmap pixels that the content shows, which the bitmaps
    // cannot tell the objects that show them of.
    virtual std::uint64_t pixelsVersion() const { return 0; }
    // Whether the content may show something new every time it is drawn.
    virtual bool drawsAnewEachTime() const { return false; }
    // Notes a change of the kind given for the stage (RedrawChange).
    void noteChange(RedrawChange change);

private:
    void setMoving(double& field, double v) {
        if (v == field) return;
        field = v;
        noteChange(MOVED);
    }
    // Tells the ancestors that something below them changed.
    void flagAncestors();
    void renderBody(DrawContext& ctx, const Matrix& toDevice) const;
    void renderWithEffects(DrawContext& ctx, const Matrix& toDevice, const ColorTransform& ct, double alpha) const;

    double x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1;
    double alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool smoothInMotion_ = false;
    std::string name_;
    ColorTransform colorTransform_;
    DisplayObjectContainer* parent_ = nullptr;
    // Its place in the runtime's list of ENTER_FRAME listeners.
    SlotPlace enterFrameSlot_;
    // RedrawChange flags since the stage last drew the object; a new object is a change.
    std::uint8_t changes_ = LOOK_CHANGED;
    RedrawRecord drawn_;
    // Set by containers, which the redraw walks into.
    DisplayObjectContainer* asContainer_ = nullptr;

    friend class EnterFrameRegistry;
    friend class DisplayObjectContainer;
    friend class Redraw;
    friend class Stage;
    friend class Underlay;
};

}  // namespace platform::display
