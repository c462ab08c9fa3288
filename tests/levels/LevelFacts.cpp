/*
 * Merges the rows of the five row files into one list ordered by level, whichever file holds them,
 * and supplies the helpers that rows and test output use.
 */
#include "levels/LevelFacts.h"

#include <algorithm>

void PrintTo(const LevelFacts& facts, std::ostream* out) { *out << "level " << facts.level; }

std::vector<std::string> chainLinks(int first, int count) {
    std::vector<std::string> links;
    for (int k = 0; k < count; ++k) links.push_back("i" + std::to_string(first + k));
    return links;
}

std::vector<LevelFacts> allLevelFacts() {
    std::vector<LevelFacts> rows;
    for (auto* rowsOf : {levelFactsA, levelFactsB, levelFactsC, levelFactsD, levelFactsE})
        for (auto& row : rowsOf()) rows.push_back(std::move(row));
    // Tests rely on this order when they compare the rows with levels 1 to 25.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
    return rows;
}
