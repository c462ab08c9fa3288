#include "clips/EffectScripts.h"

namespace clips {

void attachEffectScript(platform::display::MovieClip& clip) {
    // The clip owns its scripts, so the pointer lives as long as the script can run.
    platform::display::MovieClip* self = &clip;
    clip.addFrameScript(EFFECT_END_FRAME, [self] { self->removeFromParent(); });
}

}  // namespace clips
