/*
 * Maps sound names to the functions that synthesize them and keeps each result for later requests.
 * createSound and synthesize go through the store and fill it on a miss. synthesizeApart bypasses
 * it, and its samples enter through keepSound. The store and the count have no lock, so all calls
 * that touch them belong on one thread.
 */
#include "library/sounds/SoundLibrary.h"

#include <map>

#include "library/sounds/Effects.h"
#include "library/sounds/Tracks.h"

namespace library {

namespace {
using Maker = sounds::Pcm (*)();

// Built on the first call, once even if threads race for it. std::less<> allows lookup by
// string_view without making a string.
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

// Map nodes stay in place as others are added, so references into the store remain valid.
std::map<std::string, sounds::Pcm, std::less<>>& made() {
    static std::map<std::string, sounds::Pcm, std::less<>> sounds;
    return sounds;
}

// Counts what the store synthesized itself; samples brought in by keepSound are not included.
std::uint64_t synthesisCount = 0;

// The sound made by `maker`, synthesized now if it was not yet.
const sounds::Pcm& made(const std::pair<const std::string, Maker>& maker) {
    auto it = made().find(maker.first);
    if (it == made().end()) {
        it = made().emplace(maker.first, maker.second()).first;
        ++synthesisCount;
    }
    return it->second;
}

}  // namespace

std::optional<platform::audio::Sound> createSound(std::string_view name) {
    auto maker = makers().find(name);
    if (maker == makers().end()) return std::nullopt;
    return platform::audio::Sound(maker->first, made(*maker));
}

bool synthesized(std::string_view name) { return made().count(name) != 0; }

void synthesize(std::string_view name) {
    if (auto maker = makers().find(name); maker != makers().end()) made(*maker);
}

std::shared_ptr<const platform::audio::SoundData> synthesizeApart(std::string_view name) {
    // The makers build their samples from their own state alone.
    const auto maker = makers().find(name);
    return maker != makers().end() ? maker->second() : nullptr;
}

void keepSound(std::string_view name, std::shared_ptr<const platform::audio::SoundData> samples) {
    const auto maker = makers().find(name);
    // Samples already in the store win, so later instances go on sharing them with earlier ones.
    // Null samples and unknown names are dropped.
    if (maker != makers().end() && samples && !synthesized(name)) made().emplace(maker->first, std::move(samples));
}

std::uint64_t soundsSynthesized() { return synthesisCount; }

std::vector<std::string> soundNames() {
    std::vector<std::string> names;
    // The names come in the map's sorted order, from SndBarrel to Track_2, not in the order of the
    // table.
    for (const auto& [name, maker] : makers()) names.push_back(name);
    return names;
}

}  // namespace library
