#pragma once
// Every screen change: the screen is photographed onto black, the live screen leaves the
// display, and the photograph's red, green and blue offsets are tweened between black and
// normal, through the tween colour properties (platform::tween::registerColorProperties).
//
// Timeline of a fade over n frames, counted from the frame after the call:
//   fadeIn:  at once the parent shows the snapshot, black; its offsets reach 0 on frame n;
//            on frame n + 1 the screen is back where the snapshot stands then.
//   fadeOut: at once the screen is off the display and the snapshot shows it; the offsets
//            reach black on frame n; on frame n + 1 the snapshot is gone. The screen stays off.
// The end step runs on frame n + 1 whatever the delay, which only holds back the tween.
#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"

namespace script::render {

class Fade {
public:
    static constexpr int MINIMUM = -255;        // the colour offset that makes every channel black
    static constexpr std::uint32_t BG_COLOR = 0;  // behind the snapshot: black
    static constexpr int SNAPSHOT_WIDTH = 700;
    static constexpr int SNAPSHOT_HEIGHT = 525;

    // The screen must be a child of a container; a screen without a parent is left alone and
    // the result is null.
    static std::shared_ptr<platform::display::Bitmap> fadeIn(const std::shared_ptr<platform::display::DisplayObject>& screen,
                                                             int frames, int delay = 0);
    static void fadeOut(const std::shared_ptr<platform::display::DisplayObject>& screen, int frames, int delay = 0);
};

}  // namespace script::render
