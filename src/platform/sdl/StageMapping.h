#pragma once
// The stage is stretched over the whole window in both directions; this maps between the two.
#include "platform/display/Geometry.h"

namespace platform::sdl {

struct StageMapping {
    int windowWidth = 640;
    int windowHeight = 480;
    int stageWidth = 640;
    int stageHeight = 480;

    // A point in window pixels as a point in stage pixels.
    display::Point toStage(double windowX, double windowY) const;
    // A point given as parts of the window (touch: 0 to 1 each way) in stage pixels.
    display::Point partsToStage(double partX, double partY) const;
};

}  // namespace platform::sdl
