#include "clips/EffectScripts.h"

#include "platform/display/DisplayObjectContainer.h"

namespace clips {

void removeFromParent(platform::display::MovieClip& clip) {
    if (auto* parent = clip.parent()) parent->removeChild(&clip);
}

void attachEffectScript(platform::display::MovieClip& clip) {
    // The clip owns its scripts, so the pointer lives as long as the script can run.
    platform::display::MovieClip* self = &clip;
    clip.addFrameScript(EFFECT_END_FRAME, [self] { removeFromParent(*self); });
}

}  // namespace clips
