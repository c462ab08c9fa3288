#pragma once
// The scripts of the barrel clips "BarrelSprite" and "BarrelSprite_2": frame 1 stops (the
// intact barrel rests there), frames 2 to 17 are the explosion that a blast plays, and
// frame 18 stops and takes the clip off its parent, if it has one.
#include "platform/display/MovieClip.h"

namespace clips {

inline constexpr int BARREL_REST_FRAME = 1;
inline constexpr int BARREL_END_FRAME = 18;

void attachBarrelScripts(platform::display::MovieClip& clip);

}  // namespace clips
