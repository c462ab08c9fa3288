/*
 * Flips the sound and music settings. Each function reads the state once and derives both the
 * picture and the new setting from it, so the two agree afterwards.
 */
#include "script/menu/Switches.h"

#include "script/media/Music.h"
#include "script/media/Sounds.h"
#include "script/menu/Layout.h"

namespace script::menu {

void toggleSound(platform::display::DisplayObject* button) {
    const bool on = media::Sounds::enabled;
    showSwitch(button, !on);
    media::Sounds::enabled = !on;
}

void toggleMusic(media::Music& music, platform::display::DisplayObject* button) {
    const bool on = music.enabled;
    showSwitch(button, !on);
    music.switchMusic(!on);
}

}  // namespace script::menu
