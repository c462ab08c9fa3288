#pragma once
// The root of a shown display tree: its size in pixels, its frame rate, pointer and key input,
// the frame tick and drawing.
//
// One frame tick, enterFrame(), runs in this order:
//   1. every live playing MovieClip advances one frame and runs the script of the frame it
//      enters (clips created during the tick first advance on the next one);
//   2. the frame hooks, in the order they were added (the tweening facility and the
//      frame-delayed calls hook in here); hooks added during the tick first run on the next;
//   3. ENTER_FRAME is dispatched to every display object that listens for it, on the stage or
//      not, in the order they first subscribed; objects that subscribe during the tick first
//      hear it on the next.
// The clips, the frame hooks and the ENTER_FRAME listeners are the current runtime's (see
// platform/runtime/Runtime.h): several stages may exist (tests, snapshots), and whichever one
// ticks drives them all.
//
// Drawing: render() and renderTo() draw the whole stage. redraw() keeps a frame of its own
// between calls and draws into it only the parts that changed since the last redraw (see
// Redraw.h); the first redraw draws the whole frame. Setting BW_REDRAW=whole in the
// environment (or setRedrawWhole) makes every redraw draw the whole frame, for comparison.
//
// Pointer input, in stage pixels, goes to the topmost visible object under the point that
// receives pointer events (see DisplayObjectContainer::findMouseTarget), or to the stage when
// there is none; mouse events bubble from the target up to the stage.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/PixelRegion.h"
#include "platform/display/Underlay.h"

namespace platform::display {

class Stage : public DisplayObjectContainer {
public:
    explicit Stage(int width = 640, int height = 480, double frameRate = 40);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    double frameRate() const { return frameRate_; }
    std::uint32_t backgroundColor() const { return background_; }
    void setBackgroundColor(std::uint32_t rgb);

    // MOUSE_DOWN on the target; MOUSE_OVER / MOUSE_OUT first when the object under the
    // pointer changed.
    void pointerDown(double x, double y);
    // MOUSE_OVER / MOUSE_OUT when the object under the pointer changed.
    void pointerMove(double x, double y);
    // MOUSE_UP on the target, then CLICK when that is the object the last down hit.
    void pointerUp(double x, double y);
    double mouseX() const { return mouseX_; }
    double mouseY() const { return mouseY_; }

    // KEY_DOWN, dispatched on the stage.
    void keyDown(int keyCode);
    // ACTIVATE / DEACTIVATE, dispatched on the stage.
    void activate();
    void deactivate();

    // One frame tick; the order is given above.
    void enterFrame();
    static ListenerId addFrameHook(std::function<void()> hook);
    static bool removeFrameHook(ListenerId id);

    // Draws the background and the tree with cr's current transform as the stage's.
    void render(cairo_t* cr) const;
    void renderTo(BitmapData& target) const;

    // Draws what changed since the last redraw into the kept frame (stageWidth x
    // stageHeight, opaque pixels on an ARGB surface) and gives it.
    const BitmapData& redraw();
    // The pixels that the last redraw drew (the whole frame, when it drew all), as boxes
    // that do not overlap.
    const std::vector<PixelBox>& redrawnBoxes() const { return redrawnBoxes_; }
    long redrawnPixels() const;
    // Whether every redraw draws the whole frame.
    bool redrawsWhole() const { return redrawWhole_; }
    // The still bottom that redraws of parts copy (for tests).
    const Underlay& underlay() const { return underlay_; }
    void setRedrawWhole(bool whole) { redrawWhole_ = whole; }

private:
    // The background and the tree, with cr's current transform as the stage's; with `only`,
    // objects that paint wholly outside it are passed by.
    void paint(cairo_t* cr, const PixelBox* only, std::uint64_t redrawSerial = 0) const;
    void updateOver(DisplayObject* target, double x, double y);
    DisplayObject* targetAt(double x, double y);
    // Every pointer event's start: notes the position, finds the target (kept alive in `hold`
    // while its events run) and sends MOUSE_OVER / MOUSE_OUT when it changed.
    DisplayObject* pointerAt(double x, double y, std::shared_ptr<const DisplayObject>& hold);
    void dispatchMouse(DisplayObject* target, const char* type, double x, double y);

    int width_;
    int height_;
    double frameRate_;
    std::uint32_t background_ = 0xFFFFFF;
    double mouseX_ = 0;
    double mouseY_ = 0;
    std::weak_ptr<DisplayObject> downTarget_;
    bool downOnStage_ = false;
    std::weak_ptr<DisplayObject> overTarget_;
    bool overStage_ = false;

    std::unique_ptr<BitmapData> kept_;
    // The kept frame's serial number for the tree's redraw records; 0 until it is drawn.
    std::uint64_t keptSerial_ = 0;
    std::uint64_t bitmapChangesSeen_ = 0;
    PixelRegion changed_;
    std::vector<PixelBox> redrawnBoxes_;
    // The still bottom of the kept frame, which redraws of parts copy instead of painting.
    Underlay underlay_;
    bool redrawWhole_;
};

}  // namespace platform::display
