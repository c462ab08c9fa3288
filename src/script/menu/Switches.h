#pragma once
// The sound and music switches that the title screen and the HUD share: one state each, shown
// as frame 1 (on) or 2 (off) of a two-frame switch.
#include "platform/display/DisplayObject.h"

namespace script::media {
class Music;
}

namespace script::menu {

// Flips the effects switch and shows the new state on `button`.
void toggleSound(platform::display::DisplayObject* button);
// Flips the music (off: it fades out; on: the chosen track from its start) and shows it.
void toggleMusic(media::Music& music, platform::display::DisplayObject* button);

}  // namespace script::menu
