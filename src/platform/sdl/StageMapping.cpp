/*
 * Scales each axis separately: x 320 in a window 1280 wide becomes 160 on a stage 640 wide.
 */
#include "platform/sdl/StageMapping.h"

namespace platform::sdl {

display::Point StageMapping::toStage(double windowX, double windowY) const {
    // Avoids dividing by zero.
    if (windowWidth < 1 || windowHeight < 1) return {};
    return {windowX * stageWidth / windowWidth, windowY * stageHeight / windowHeight};
}

display::Point StageMapping::partsToStage(double partX, double partY) const {
    return {partX * stageWidth, partY * stageHeight};
}

}  // namespace platform::sdl
