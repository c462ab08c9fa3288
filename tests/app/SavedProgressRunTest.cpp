// Saved progress through the real executable: the level grid of a stored record, and stored
// records that are bad input.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameRun.h"

namespace app::testing {
namespace {
namespace fs = std::filesystem;

// A JSON list of n entries: `first`, then `rest`.
std::string list(int n, const std::string& first, const std::string& rest) {
    // list(3, "3", "0") gives [3,0,0]. The first entry is written whatever n is.
    std::string text = "[" + first;
    for (int i = 1; i < n; ++i) text += "," + rest;
    return text + "]";
}

// nested(3) gives [[[]]]. The brackets balance, so a file holding this is valid JSON and can be
// refused only for its depth.
std::string nested(std::size_t n) { return std::string(n, '[') + std::string(n, ']'); }

// The list has 25 entries whatever n is: solvedFirst(2) is two true, then 23 false.
std::string solvedFirst(int n) {
    std::string text = "[";
    for (int i = 0; i < 25; ++i) text += std::string(i ? "," : "") + (i < n ? "true" : "false");
    return text + "]";
}

// In the table `open` is 3 plus the number of solved levels the record takes over: 3 for a file
// that is missing or moved aside, 4 after one solved level, 5 after two.
struct StoredFile {
    const char* name;
    std::string text;  // written as saveGame.json, unless the case is "missing"
    int open;          // the last open tile: it starts its level
    bool movedAside;
};

// Prints the name alone, as the text of a row can be over a megabyte long.
void PrintTo(const StoredFile& c, std::ostream* out) { *out << c.name; }

class StoredFileRun : public ::testing::TestWithParam<StoredFile> {};

// The grid shows what the record took of the file: the tile after the last open one takes no
// click, the last open one starts its level.
TEST_P(StoredFileRun, NeverCrashesAndKeepsWhatIsSound) {
    // The saves folder is made for each row, so in "missing" only the file is absent.
    const StoredFile& c = GetParam();
    ScratchFolder folder;
    const fs::path saves = folder / "saves";
    fs::create_directories(saves);
    const fs::path file = saves / "saveGame.json";
    if (std::string(c.name) != "missing") folder.write("saves/saveGame.json", c.text);
    // The locked tile has to be clicked first, while the grid is still up; after the open tile's
    // click the grid gives way to the level. Had the locked tile taken its click at 35, the screen
    // would have changed well before 59, as the click at 50 needs only ten frames to show its
    // level.
    const GameRun run = runGame(folder, 62,
                                {"12 click " + std::string(at::PLAY), "35 click " + at::tile(c.open + 1),
                                 "50 click " + at::tile(c.open)});
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    EXPECT_EQ(run[59]["screen"], "levels") << "a locked tile took a click";
    EXPECT_EQ(run[60]["screen"], "level");
    EXPECT_EQ(run[60]["level"], c.open);
    EXPECT_EQ(fs::exists(saves / "saveGame.json.corrupt-1"), c.movedAside);
    if (c.movedAside) {
        // Compares the whole text, so a copy that was cut short or written out anew fails.
        EXPECT_EQ(readFile(saves / "saveGame.json.corrupt-1"), c.text) << "kept as it was";
        EXPECT_NE(run.outcome.errors.find("could not be read"), std::string::npos) << run.outcome.errors;
    } else if (std::string(c.name) != "missing") {
        // Values that the game corrects while loading must not reach the disk either: in
        // "totalDisagrees" the stored total of -40 has to be there still.
        EXPECT_EQ(readFile(file), c.text) << "nothing is written before a win";
    }
}

// The rows with 24 or 26 scores miss the right length by one, yet their solved list still counts.
// Odd scores, such as strings, negatives or fractions, do not close tiles either. In the last two
// rows the solved list alone would open tile 4; the expected 3 shows that the file is dropped as a
// whole. "tooLarge" is flat, with 600,000 entries of two characters each, about 1.2 MB, so its
// size is what counts and not its depth.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredFileRun,
    ::testing::Values(
        StoredFile{"missing", "", 3, false},
        StoredFile{"empty", "", 3, true},
        StoredFile{"notJson", "{\"bestScore\": [1, 2", 3, true},
        StoredFile{"sound", "{\"bestScore\": " + list(25, "3", "0") + ", \"solved\": " + solvedFirst(1) + "}", 4, false},
        StoredFile{"bestScore24", "{\"bestScore\": " + list(24, "3", "2") + ", \"solved\": " + solvedFirst(2) + "}", 5,
                   false},
        StoredFile{"bestScore26", "{\"bestScore\": " + list(26, "3", "2") + ", \"solved\": " + solvedFirst(2) + "}", 5,
                   false},
        StoredFile{"strings", "{\"bestScore\": " + list(25, "\"3\"", "\"x\"") + ", \"solved\": " + solvedFirst(1) + "}",
                   4, false},
        StoredFile{"negative", "{\"bestScore\": " + list(25, "-3", "0") + ", \"solved\": " + solvedFirst(1) + "}", 4,
                   false},
        StoredFile{"fractional", "{\"bestScore\": " + list(25, "2.5", "0") + ", \"solved\": " + solvedFirst(1) + "}", 4,
                   false},
        StoredFile{"solvedOfAnotherKind", "{\"bestScore\": " + list(25, "3", "0") + ", \"solved\": {\"1\": true}}", 3,
                   false},
        StoredFile{"totalDisagrees", "{\"bestScore\": " + list(25, "3", "0") + ", \"solved\": " + solvedFirst(2) +
                   ", \"total\": -40}", 5, false},
        // Past what a sound record can be: moved aside like an unreadable one.
        StoredFile{"nestedDeepUnderBestScore", "{\"bestScore\": " + nested(130'000) + "}", 3, true},
        StoredFile{"nestedDeepUnderAnUnusedKey", "{\"bestScore\": " + list(25, "3", "0") + ", \"solved\": " + solvedFirst(1) +
                   ", \"extra\": " + nested(60'000) + "}", 3, true},
        StoredFile{"tooLarge", "{\"bestScore\": " + list(25, "3", "0") + ", \"solved\": " + solvedFirst(1) +
                   ", \"extra\": " + list(600'000, "0", "0") + "}", 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

// One solved level out of 25 is enough to keep the pop-up away, even over level 1, where the run
// starts directly.
TEST(SavedProgressRunTest, AfterAStoredWinNoHelpPopUpOpens) {
    ScratchFolder folder;
    fs::create_directories(folder / "saves");
    folder.write("saves/saveGame.json",
                 "{\"bestScore\": " + list(25, "3", "0") + ", \"solved\": " + solvedFirst(1) + ", \"total\": 3}");
    const GameRun run = runGame(folder, 62, {}, {"--level", "1"});
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    // nullptr compares equal to a JSON null, which stands for no open panel.
    EXPECT_EQ(run[1]["panel"], nullptr) << "once a level is solved no help pop-up opens";
}

}  // namespace
}  // namespace app::testing
