#pragma once
// A headless run of the real game with a script, its trace read back by frame.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/RunBoltworks.h"

namespace app::testing {

// Where the player clicks, in stage pixels.
namespace at {
inline constexpr const char* PLAY = "320 250";
inline constexpr const char* MAIN_MUSIC = "38 36";
inline constexpr const char* GRID_MAIN_MENU = "455 380";
inline constexpr const char* HUD_RESTART = "34 453";
inline constexpr const char* HUD_SELECT = "86 453";
inline constexpr const char* HUD_MUSIC = "554 453";
// The help pop-up's close button, once the pop-up has slid in.
inline constexpr const char* HELP_CLOSE = "514 114";
// The centre of the tile of a level in the grid.
std::string tile(int level);
}  // namespace at

struct GameRun {
    Outcome outcome;
    // The trace record of every frame, by frame number.
    std::map<int, nlohmann::json> frames;

    const nlohmann::json& operator[](int frame) const { return frames.at(frame); }
    // The first frame from `from` on whose field has that value; 0 when none has.
    int firstFrame(const std::string& field, const nlohmann::json& value, int from = 1) const;
};

// A run's trace file, its records by frame.
std::map<int, nlohmann::json> readTrace(const std::filesystem::path& file);
// Writes script lines into the folder as a runner script; returns its path.
std::filesystem::path writeScript(const ScratchFolder& folder, const std::string& name,
                                  const std::vector<std::string>& lines);

// Runs `frames` frames of the game headless, with the script's lines, its progress kept in
// folder/saves, and the extra arguments.
GameRun runGame(const ScratchFolder& folder, int frames, const std::vector<std::string>& script,
                std::vector<std::string> arguments = {});

}  // namespace app::testing
