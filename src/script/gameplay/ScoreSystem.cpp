/*
 * Keeps the solved flag and best shot count of each level, derives stars, opened levels and the
 * total from such counts, and stores the record. loadGame() checks stored entries one by one, so a
 * bad entry costs just itself, and saveGame() writes the record back. After a failed load
 * storeUnavailable_ blocks saving until a later load succeeds. The total is recomputed from
 * bestScore and never read from the store.
 */
#include "script/gameplay/ScoreSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/debug/Quoted.h"
#include "platform/storage/Store.h"
#include "platform/storage/StoreFile.h"

namespace script::gameplay {
namespace {

using nlohmann::json;

void report(const std::string& message) { std::fprintf(stderr, "boltworks: %s\n", message.c_str()); }

// A stored best count: a whole number from 0 to MAX_STORED_SHOTS, or none.
std::optional<int> storedShots(const json& value) {
    // Unsigned must be tested first, since the library's is_number_integer() is also true for
    // unsigned values. Read as signed, a value above the int64 range could turn negative.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(ScoreSystem::MAX_STORED_SHOTS)) return static_cast<int>(n);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= 0 && n <= ScoreSystem::MAX_STORED_SHOTS) return static_cast<int>(n);
        return std::nullopt;
    }
    if (value.is_number_float()) {
        const double n = value.get<double>();
        // 4.0 is taken as 4, while 4.5 fails the floor test. The range is checked before the cast
        // because converting a double that does not fit an int is undefined.
        if (std::isfinite(n) && n >= 0 && n <= ScoreSystem::MAX_STORED_SHOTS && std::floor(n) == n) {
            return static_cast<int>(n);
        }
    }
    return std::nullopt;
}

std::optional<bool> storedFlag(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    return std::nullopt;
}

// Takes the sound entries of a stored list of LEVELS into `into`; says what was left fresh.
template <class T, class Read>
void takeList(const platform::storage::Store& store, const char* key, std::vector<T>& into, Read read) {
    // A key that is absent is no error: the list keeps its values and nothing is reported.
    if (!store.has(key)) return;
    const json list = store.get(key);
    if (!list.is_array()) {
        report(std::string(ScoreSystem::STORE) + ": " + key + " is not a list; left fresh");
        return;
    }
    // A list of another length is refused whole, which also keeps the index below within `into`,
    // expected to hold LEVELS entries.
    if (list.size() != static_cast<std::size_t>(ScoreSystem::LEVELS)) {
        report(std::string(ScoreSystem::STORE) + ": " + key + " has " + std::to_string(list.size()) +
               " entries, not 25; left fresh");
        return;
    }
    std::vector<std::string> fresh;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // This tests whether a value was read, not the value itself, so a stored false or 0 is
        // taken. An unsound entry leaves into[i] as it was.
        if (auto value = read(list[i])) {
            into[i] = *value;
        } else {
            fresh.push_back(std::to_string(i + 1));
        }
    }
    if (!fresh.empty()) {
        std::string levels;
        for (const auto& n : fresh) levels += (levels.empty() ? "" : ", ") + n;
        report(std::string(ScoreSystem::STORE) + ": " + key + " of level " + levels + " is unsound; left fresh");
    }
}

}  // namespace

// One number per level. Leaving one out would still compile and put a 0 at the end, so keep the
// rows complete.
const std::array<int, ScoreSystem::LEVELS> ScoreSystem::bestResults = {
    1, 2, 2, 4, 3,   //
    4, 3, 2, 1, 10,  //
    2, 4, 8, 8, 3,   //
    9, 7, 2, 3, 6,   //
    6, 9, 5, 6, 4,
};

// With par 4, up to 4 shots give three stars, 5 to 7 two, 8 to 10 one, and 11 or more none.
int ScoreSystem::stars(int shots, int par) {
    if (shots <= par) return 3;
    if (shots <= par + 3) return 2;
    if (shots <= par + 6) return 1;
    return 0;
}

// A best score of 0 means that no result is recorded yet.
ScoreSystem::ScoreSystem() : solved(LEVELS, false), bestScore(LEVELS, 0) {}

ScoreSystem::~ScoreSystem() = default;

// Levels count from 1; a number out of range changes nothing. Returns true for a first or better
// result: with a best of 5, 4 shots return true, and 4 again false. Nothing is saved here.
bool ScoreSystem::solveLevel(int level, int shots) {
    if (level < 1 || level > LEVELS) return false;
    const auto i = static_cast<std::size_t>(level - 1);
    solved[i] = true;
    const bool better = bestScore[i] == 0 || shots < bestScore[i];
    if (better) bestScore[i] = shots;
    recomputeTotal();
    return better;
}

int ScoreSystem::getSolved() const {
    return static_cast<int>(std::count(solved.begin(), solved.begin() + std::min<std::size_t>(solved.size(), LEVELS), true));
}

// Three levels are open at the start, and each solved one opens another: 10 solved open 13, and
// from 22 on all 25 are open.
int ScoreSystem::getOpened() const { return std::min(getSolved() + 3, LEVELS); }

void ScoreSystem::loadGame() {
    try {
        data = platform::storage::open(STORE);
        storeUnavailable_ = false;
        takeStored();
    } catch (const std::exception& error) {
        // The record keeps what it had, and nothing is ever written over the stored one.
        data.reset();
        storeUnavailable_ = true;
        report(std::string("progress could not be loaded and will not be saved: ") + error.what());
    }
    // Needed after a failure too, since some entries may have been taken before the error.
    recomputeTotal();
}

void ScoreSystem::takeStored() {
    takeList(*data, "bestScore", bestScore, storedShots);
    takeList(*data, "solved", solved, storedFlag);
    dropLargeUnusedKeys();
}

void ScoreSystem::dropLargeUnusedKeys() {
    // What the compact file spends on a kept key: its value, its name, quotes, colon, comma.
    const std::size_t budget = std::min(MAX_KEPT_BYTES, data->bytesRead());
    std::size_t kept = 0;
    std::vector<std::string> dropped;
    for (const std::string& key : data->keys()) {
        if (key == "bestScore" || key == "solved" || key == "total") continue;
        // Invalid UTF-8 is replaced because dump() would otherwise throw, which would fail the
        // whole load and block saving.
        const std::string text = data->get(key).dump(-1, ' ', false, json::error_handler_t::replace);
        // For key foo with value 12 the cost is 5 for the quoted name, 2 for colon and comma, and
        // 2 for the value, 9 in all.
        const std::size_t cost = json(key).dump(-1, ' ', false, json::error_handler_t::replace).size() + 2 + text.size();
        // A refused key uses no budget, so a later, smaller one may still fit: with 100 bytes and
        // costs of 60, 50 and 30, the first and third stay.
        if (platform::storage::nestingDepth(text) <= MAX_KEPT_DEPTH && kept + cost <= budget) {
            kept += cost;
        } else {
            dropped.push_back(key);
            data->erase(key);
        }
    }
    if (dropped.empty()) return;
    std::string names;
    for (std::size_t i = 0; i < dropped.size() && i < 3; ++i) names += (i ? ", " : "") + platform::debug::quoted(dropped[i]);
    if (dropped.size() > 3) names += " and " + std::to_string(dropped.size() - 3) + " more";
    report(std::string(STORE) + ": dropped " + std::to_string(dropped.size()) + " key(s) the game does not use (deeper than " +
           std::to_string(MAX_KEPT_DEPTH) + " or beyond " + std::to_string(MAX_KEPT_BYTES) + " bytes in all): " + names);
}

void ScoreSystem::saveGame() {
    if (storeUnavailable_) return;
    try {
        // Opens the store for a save that no load came before.
        if (!data) data = platform::storage::open(STORE);
        data->set("bestScore", bestScore);
        data->set("solved", solved);
        data->set("total", total);
        data->flush();
    } catch (const std::exception& error) {
        report(std::string("progress not saved: ") + error.what());
    }
}

void ScoreSystem::clear() {
    solved.assign(LEVELS, false);
    bestScore.assign(LEVELS, 0);
    // The total must be renewed before saveGame(), which writes it along with the lists.
    recomputeTotal();
    saveGame();
}

void ScoreSystem::recomputeTotal() {
    long long sum = 0;
    for (int best : bestScore) sum += best;
    // Summed in long long and then clamped, because solveLevel() sets no upper limit on shots: two
    // bests of 2,000,000,000 give 2,147,483,647 instead of overflowing.
    total = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace script::gameplay
