#pragma once
// The levels' solutions in tests/solutions (tools/solve finds them): one runner script a level,
// counted from the start of a --level run with an empty progress record, and the whole game in
// one script from the main menu.
#include <string>
#include <vector>

namespace app::testing {

// The event lines of a script file, its comments and blank lines left out.
std::vector<std::string> scriptLines(const std::string& file);
std::string solutionFile(const std::string& name);
// The frame of a script line.
int frameOf(const std::string& line);
// The last frame a script has an event in.
int lastFrame(const std::vector<std::string>& lines);

// A level, the shots its solution wins with, and the win panel's stars for them.
struct Solved {
    int level;
    int shots;
    int stars;
};
// The levels that have a solution, in order.
const std::vector<Solved>& solvedLevels();

// The win panel's next-level button once the panel has slid in.
inline constexpr const char* NEXT_LEVEL = "400 308";

}  // namespace app::testing
