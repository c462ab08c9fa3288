#pragma once
// The seven one-shot effects of play.
#include <memory>

#include "platform/audio/SoundData.h"

namespace library::sounds {

using Pcm = std::shared_ptr<const platform::audio::SoundData>;

Pcm laserShot();        // the cannon fires: a bright falling zap
Pcm barrelBlast();      // a barrel explodes: a deep rumbling boom
Pcm monsterZapped();    // a bolt kills a monster: a zap that collapses into a squelch
Pcm lavaSizzle();       // a monster falls into lava: hiss and bubbles
Pcm monsterCrushed();   // a monster is crushed: a short heavy crunch
Pcm metalRicochet();    // a bolt glances off metal: a ringing ping
Pcm groundHit();        // a bolt strikes wood, brick or stone: a dull knock

}  // namespace library::sounds
