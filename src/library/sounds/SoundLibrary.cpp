#include "library/sounds/SoundLibrary.h"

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
}  // namespace

std::optional<platform::audio::Sound> createSound(std::string_view name) {
    static std::map<std::string, sounds::Pcm, std::less<>> made;
    auto maker = makers().find(name);
    if (maker == makers().end()) return std::nullopt;
    auto it = made.find(name);
    if (it == made.end()) it = made.emplace(maker->first, maker->second()).first;
    return platform::audio::Sound(maker->first, it->second);
}

std::vector<std::string> soundNames() {
    std::vector<std::string> names;
    for (const auto& [name, maker] : makers()) names.push_back(name);
    return names;
}

}  // namespace library
