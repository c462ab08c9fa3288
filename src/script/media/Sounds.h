#pragma once
// The seven one-shot effects of play, behind one switch.
#include "platform/audio/Sound.h"

namespace script::media {

class Sounds {
public:
    using Sound = platform::audio::Sound;

    static const Sound& sndLaser();
    static const Sound& sndBarrel();
    static const Sound& sndLaserDead();
    static const Sound& sndLava();
    static const Sound& sndPress();
    static const Sound& sndMetal();
    static const Sound& sndGround();

    // Starts a new playback of the sound from its beginning, when effects are on. Playbacks
    // overlap and none is remembered.
    static void play(const Sound& sound);

    // The effects switch; on at every launch.
    static bool enabled;
};

}  // namespace script::media
