/*
 * Loads each effect on its first use, keeps it for later calls, and plays it when the effects
 * switch is on.
 */
#include "script/media/Sounds.h"

#include "library/sounds/SoundLibrary.h"
#include "platform/runtime/Runtime.h"

namespace script::media {

bool Sounds::enabled = true;

namespace {
// The call is made during static initialisation; enabled is defined above and already true when it
// is handed over.
const bool keptPerRuntime = platform::runtime::keepPerRuntime(Sounds::enabled, true);
}  // namespace

namespace {
// The library always has the game's own sound names; an empty sound plays silence otherwise.
platform::audio::Sound load(const char* name) {
    auto sound = library::createSound(name);
    return sound ? *sound : platform::audio::Sound(name, nullptr);
}
}  // namespace

const Sounds::Sound& Sounds::sndLaser() { static const Sound s = load("SndLaser"); return s; }
const Sounds::Sound& Sounds::sndBarrel() { static const Sound s = load("SndBarrel"); return s; }
const Sounds::Sound& Sounds::sndLaserDead() { static const Sound s = load("SndLaserDead"); return s; }
const Sounds::Sound& Sounds::sndLava() { static const Sound s = load("SndLava"); return s; }
const Sounds::Sound& Sounds::sndPress() { static const Sound s = load("SndPress"); return s; }
const Sounds::Sound& Sounds::sndMetal() { static const Sound s = load("SndMetalRicochet"); return s; }
const Sounds::Sound& Sounds::sndGround() { static const Sound s = load("SndGroundRicochet"); return s; }

void Sounds::play(const Sound& sound) {
    // The switch is read only when a sound starts, so turning effects off does not by itself stop
    // one already playing.
    if (enabled) sound.play();
}

}  // namespace script::media
