#pragma once
// The game's sounds by library name: "SndLaser", "SndBarrel", "SndLaserDead", "SndLava",
// "SndPress", "SndMetalRicochet", "SndGroundRicochet", "Track_1", "Track_2".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Sound.h"

namespace library {

// A new instance of the named sound, or nothing for an unknown name. Each sound is
// synthesized once, the first time it is asked for, and shared by all its instances.
std::optional<platform::audio::Sound> createSound(std::string_view name);
std::vector<std::string> soundNames();

}  // namespace library
