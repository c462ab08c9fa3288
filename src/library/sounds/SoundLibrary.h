#pragma once
// The game's sounds by library name: "SndLaser", "SndBarrel", "SndLaserDead", "SndLava",
// "SndPress", "SndMetalRicochet", "SndGroundRicochet", "Track_1", "Track_2".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Sound.h"

namespace library {

// A new instance of the named sound, or nothing for an unknown name. Each sound is
// synthesized once, the first time it is asked for, and shared by all its instances.
std::optional<platform::audio::Sound> createSound(std::string_view name);
// Synthesizes the next of the seven effects that is not synthesized yet (a few milliseconds at
// most), as playing it first would; false once all of them are. The menus take these steps,
// so that no frame of play synthesizes one.
bool synthesizeEffectStep();
// The sounds synthesized so far in this run.
std::uint64_t soundsSynthesized();
std::vector<std::string> soundNames();

}  // namespace library
