/*
 * Reduces a solution script to its bare event lines and reads the frame numbers off them, so that
 * a test can tell how long its run must be.
 */
#include "app/Solutions.h"

#include <algorithm>
#include <fstream>

namespace app::testing {

const std::vector<Solved>& solvedLevels() {
    static const std::vector<Solved> table = {
        {1, 1, 3}, {2, 2, 3}, {3, 3, 2}, {4, 3, 3}, {5, 3, 3},
        {6, 3, 3}, {7, 3, 3}, {8, 2, 3}, {9, 1, 3}, {10, 7, 3},
        {11, 2, 3}, {12, 4, 3}, {13, 8, 3}, {14, 5, 3}, {15, 3, 3},
        {16, 6, 3}, {17, 4, 3}, {18, 2, 3}, {19, 2, 3}, {20, 4, 3}, {21, 2, 3},
        {22, 7, 3}, {23, 3, 3}, {24, 4, 3}, {25, 4, 3},
    };
    return table;
}

std::string solutionFile(const std::string& name) { return std::string(BW_SOURCE_DIR) + "/tests/solutions/" + name; }

std::vector<std::string> scriptLines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Without a '#', find gives npos and substr keeps the whole line; "30 click 300 300 #
        // fire" ends up as "30 click 300 300".
        line = line.substr(0, line.find('#'));
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// stoi throws on a line that doesn't start with a number.
int frameOf(const std::string& line) { return std::stoi(line.substr(0, line.find(' '))); }

int lastFrame(const std::vector<std::string>& lines) {
    // An empty script gives 0.
    int last = 0;
    for (const auto& line : lines) last = std::max(last, frameOf(line));
    return last;
}

}  // namespace app::testing
