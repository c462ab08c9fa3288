/*
 * Hooks stopping and removal onto two frames of a barrel clip, through a raw pointer to that clip.
 */
#include "clips/BarrelScripts.h"

namespace clips {

void attachBarrelScripts(platform::display::MovieClip& clip) {
    platform::display::MovieClip* self = &clip;
    clip.addFrameScript(BARREL_REST_FRAME, [self] { self->stop(); });
    clip.addFrameScript(BARREL_END_FRAME, [self] {
        self->stop();
        self->removeFromParent();
    });
}

}  // namespace clips
