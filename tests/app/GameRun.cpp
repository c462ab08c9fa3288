/*
 * Turns a test's list of script lines into a finished run of the game that can be asked about by
 * frame. runGame writes the lines to a file, runs the executable to its end and only then reads
 * the trace, one JSON record per line, into a map keyed by frame. firstFrame searches that map.
 */
#include "app/GameRun.h"

#include <sstream>

namespace app::testing {

std::string at::tile(int level) {
    // Five tiles to a row, counted from level 1: level 7 is row 1, column 1, which gives "127
    // 176".
    const int row = (level - 1) / 5, column = (level - 1) % 5;
    return std::to_string(23 + 73 * column + 31) + " " + std::to_string(79 + 68 * row + 29);
}

int GameRun::firstFrame(const std::string& field, const nlohmann::json& value, int from) const {
    for (auto it = frames.lower_bound(from); it != frames.end(); ++it) {
        // A record without the field counts as null, so a search for nullptr finds it too.
        if (it->second.value(field, nlohmann::json()) == value) return it->first;
    }
    return 0;
}

std::map<int, nlohmann::json> readTrace(const std::filesystem::path& file) {
    std::map<int, nlohmann::json> frames;
    std::istringstream in(readFile(file));
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line);
        // Take the number before the record is moved into the map.
        const int frame = record["frame"].get<int>();
        frames[frame] = std::move(record);
    }
    return frames;
}

std::filesystem::path writeScript(const ScratchFolder& folder, const std::string& name,
                                  const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return folder.write(name, text);
}

GameRun runGame(const ScratchFolder& folder, int frames, const std::vector<std::string>& script,
                std::vector<std::string> arguments) {
    const auto input = writeScript(folder, "input.txt", script);
    const auto trace = folder / "trace.jsonl";
    // The fixed arguments go in front, so the caller's extra ones come last on the command line.
    arguments.insert(arguments.begin(), {"--headless", "--frames", std::to_string(frames), "--save-dir",
                                         (folder / "saves").string(), "--script", input.string(), "--trace",
                                         trace.string()});
    GameRun run;
    run.outcome = runBoltworks(arguments);
    run.frames = readTrace(trace);
    return run;
}

}  // namespace app::testing
