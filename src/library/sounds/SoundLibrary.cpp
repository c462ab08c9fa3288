#include "library/sounds/SoundLibrary.h"

#include <array>
#include <cstddef>
#include <map>

#include "library/sounds/Effects.h"
#include "library/sounds/Tracks.h"

namespace library {

namespace {
using Maker = sounds::Pcm (*)();

const std::map<std::string, Maker, std::less<>>& makers() {
    static const std::map<std::string, Maker, std::less<>> table{
        {"SndLaser", sounds::laserShot},
        {"SndBarrel", sounds::barrelBlast},
        {"SndLaserDead", sounds::monsterZapped},
        {"SndLava", sounds::lavaSizzle},
        {"SndPress", sounds::monsterCrushed},
        {"SndMetalRicochet", sounds::metalRicochet},
        {"SndGroundRicochet", sounds::groundHit},
        {"Track_1", sounds::trackOne},
        {"Track_2", sounds::trackTwo},
    };
    return table;
}

std::map<std::string, sounds::Pcm, std::less<>>& made() {
    static std::map<std::string, sounds::Pcm, std::less<>> sounds;
    return sounds;
}

std::uint64_t synthesized = 0;

// The sound made by `maker`, synthesized now if it was not yet.
const sounds::Pcm& made(const std::pair<const std::string, Maker>& maker) {
    auto it = made().find(maker.first);
    if (it == made().end()) {
        it = made().emplace(maker.first, maker.second()).first;
        ++synthesized;
    }
    return it->second;
}

// The effects of play, in the order they are synthesized ahead: those of a level's first
// shots first.
constexpr std::array<std::string_view, 7> EFFECTS{"SndLaser",     "SndMetalRicochet", "SndGroundRicochet",
                                                  "SndLaserDead", "SndPress",         "SndBarrel",
                                                  "SndLava"};
}  // namespace

std::optional<platform::audio::Sound> createSound(std::string_view name) {
    auto maker = makers().find(name);
    if (maker == makers().end()) return std::nullopt;
    return platform::audio::Sound(maker->first, made(*maker));
}

bool synthesizeEffectStep() {
    for (std::string_view name : EFFECTS) {
        if (made().count(name)) continue;
        if (auto maker = makers().find(name); maker != makers().end()) made(*maker);
        break;
    }
    for (std::string_view name : EFFECTS) {
        if (!made().count(name)) return true;
    }
    return false;
}

std::uint64_t soundsSynthesized() { return synthesized; }

std::vector<std::string> soundNames() {
    std::vector<std::string> names;
    for (const auto& [name, maker] : makers()) names.push_back(name);
    return names;
}

}  // namespace library
