#pragma once
// The scripts of the hit effects. "Sparks", "Woods" and the stone chips "Stones_3" inside
// "Stones" each take themselves off their parent, if they have one, on entering frame 11:
// an effect is seen for ten frames and stops nowhere.
#include "library/effects/EffectFrames.h"
#include "platform/display/MovieClip.h"

namespace clips {

inline constexpr int EFFECT_END_FRAME = library::effects::EFFECT_FRAMES;

// Sets the frame-11 script of Sparks, Woods or Stones_3.
void attachEffectScript(platform::display::MovieClip& clip);

}  // namespace clips
