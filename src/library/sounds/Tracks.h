#pragma once
// The two music tracks. Each is an exact number of bars and its note tails wrap around to
// its start, so that it loops without a seam.
#include "library/sounds/Effects.h"

namespace library::sounds {

Pcm trackOne();  // calm: A minor, 90 beats a minute, bells over soft pads
Pcm trackTwo();  // lively: C major, 124 beats a minute, with drums

}  // namespace library::sounds
