#pragma once
// The game's sounds by library name: "SndLaser", "SndBarrel", "SndLaserDead", "SndLava",
// "SndPress", "SndMetalRicochet", "SndGroundRicochet", "Track_1", "Track_2".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Sound.h"

namespace library {

// A new instance of the named sound, or nothing for an unknown name. Each sound is
// synthesized once, the first time it is asked for, and shared by all its instances.
std::optional<platform::audio::Sound> createSound(std::string_view name);
// Whether the named sound is synthesized already; synthesizes it now if it is not (an effect
// takes a few milliseconds at most), as asking for it first would: the menus do so ahead of
// play (library/CastArt.h), so that no frame of play synthesizes one.
bool synthesized(std::string_view name);
void synthesize(std::string_view name);
// The named sound's samples, synthesized apart: this keeps nothing and touches nothing
// shared, so another thread may run it (a music track takes tens of milliseconds); null for an
// unknown name. keepSound keeps such samples as the sound's, unless it was synthesized since.
std::shared_ptr<const platform::audio::SoundData> synthesizeApart(std::string_view name);
void keepSound(std::string_view name, std::shared_ptr<const platform::audio::SoundData> samples);
// The sounds synthesized so far in this run.
std::uint64_t soundsSynthesized();
std::vector<std::string> soundNames();

}  // namespace library
