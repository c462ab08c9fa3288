// The progress record: its rules in memory, and the store "saveGame" as it is read and written.
#include "script/gameplay/ScoreSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/Store.h"
#include "platform/support/FullDisk.h"

namespace script::gameplay {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

TEST(ScoreSystemRules, OpenLevelsAreTheSolvedPlusThreeAtMostTwentyFive) {
    ScoreSystem record;
    EXPECT_EQ(record.getOpened(), 3);
    // With 22 levels solved, 22 + 3 is exactly 25. The limit first matters from the 23rd on, where
    // the sum would be 26 to 28.
    for (int level = 1; level <= 22; ++level) record.solveLevel(level, 5);
    EXPECT_EQ(record.getSolved(), 22);
    EXPECT_EQ(record.getOpened(), 25);
    for (int level = 23; level <= 25; ++level) record.solveLevel(level, 5);
    EXPECT_EQ(record.getOpened(), 25);
}

// The return value tells whether the count became the new best. Level n is kept at index n - 1, so
// level 4 is entry 3.
TEST(ScoreSystemRules, TheBestCountIsTheLowestAndZeroMeansNoBestYet) {
    ScoreSystem record;
    EXPECT_TRUE(record.solveLevel(4, 6));
    EXPECT_FALSE(record.solveLevel(4, 9)) << "more shots keep the best";
    EXPECT_TRUE(record.solved[3]);
    EXPECT_EQ(record.bestScore[3], 6);
    EXPECT_TRUE(record.solveLevel(4, 2));
    // The total follows the improvement from 6 to 2 by replacing the old best, not by adding to
    // it.
    EXPECT_EQ(record.total, 2);

    // A win with 0 shots marks the level solved but leaves its best at 0, the same value as an
    // unplayed level. The solved flag is what tells the two apart.
    EXPECT_TRUE(record.solveLevel(9, 0)) << "monsters dead without a shot";
    EXPECT_TRUE(record.solved[8]);
    EXPECT_TRUE(record.solveLevel(9, 12)) << "0 is no best yet: the next win replaces it";
    EXPECT_EQ(record.bestScore[8], 12);
    // Level 4 gives 2 and level 9 gives 12.
    EXPECT_EQ(record.total, 14) << "unsolved levels add 0";
}

TEST(ScoreSystemRules, StarsAgainstThePar) {
    EXPECT_EQ(ScoreSystem::stars(1, 1), 3);
    EXPECT_EQ(ScoreSystem::stars(4, 1), 2);
    // Seven shots still earn a star and eight earn none, so this pair pins the lower edge.
    EXPECT_EQ(ScoreSystem::stars(7, 1), 1);
    EXPECT_EQ(ScoreSystem::stars(8, 1), 0);
    EXPECT_EQ(ScoreSystem::bestResults[9], 10) << "level 10's par";
    EXPECT_EQ(ScoreSystem::bestResults[24], 4) << "level 25's par";
}

// Each test works in a folder of its own, named by process and test, so tests running side by side
// do not share a store.
class ScoreStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("bw-score-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        // The name of a parameterised test contains a slash, which makes the folder a nested one.
        // Its parents have to be created too.
        fs::create_directories(folder);
        platform::storage::setDirectory(folder);
    }
    void TearDown() override {
        // The store is pointed away from the folder before the folder is deleted.
        platform::storage::setDirectory(platform::storage::defaultDirectory());
        fs::remove_all(folder);
    }

    fs::path file() const { return folder / "saveGame.json"; }
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // record loads it. Binary mode keeps the bytes exact, which the size checks rely on.
    void write(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    std::string read() const {
        // A file that is missing reads as an empty string.
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A fresh record loaded from the folder.
    static ScoreSystem loaded() {
        ScoreSystem record;
        record.loadGame();
        return record;
    }
    // A record's store opened anew, as the next run opens it.
    static void reopen() { platform::storage::setDirectory(platform::storage::directory()); }
    int asideFiles() const {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // The comparison adds 1 for a file name with this prefix and 0 for another.
            n += entry.path().filename().string().starts_with("saveGame.json.corrupt-");
        }
        return n;
    }

    fs::path folder;
};

TEST_F(ScoreStoreTest, ASavedRecordLoadsInTheNextRun) {
    {
        // The first record ends with this block, so what is loaded later can only come from the
        // store.
        ScoreSystem record;
        record.loadGame();
        record.solveLevel(1, 3);
        record.solveLevel(2, 4);
        record.saveGame();
    }
    const json stored = json::parse(read());
    EXPECT_EQ(stored["total"], 7);
    EXPECT_EQ(stored["bestScore"].size(), 25u);
    EXPECT_EQ(stored["solved"][1], true);
    // The directory is set to itself to have the store opened again, so the load reads the file
    // and not what the earlier save left in memory.
    reopen();
    const ScoreSystem next = loaded();
    EXPECT_EQ(next.getSolved(), 2);
    EXPECT_EQ(next.bestScore[0], 3);
    EXPECT_EQ(next.total, 7);
    // Two solved levels open 2 + 3.
    EXPECT_EQ(next.getOpened(), 5);
}

// A stored record as a file, and what of it the record takes.
struct StoredCase {
    const char* name;
    // An empty text means that no file is written, except in the case named "empty", which writes
    // a file of zero bytes.
    std::string text;
    int bestOfLevel1;  // what the record takes for level 1's best
    int bestOfLevel2;
    bool level1Solved;
    // True where the file as a whole is no JSON object. An object with unusable fields stays in
    // place and just loses those fields.
    bool movedAside;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure instead of
// its raw bytes.
void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

// A JSON list of n entries: `first`, then `rest` n - 1 times.
std::string list(int n, const std::string& first, const std::string& rest) {
    // The entries are pasted in as JSON text, so a string entry has to bring its own quotes. The
    // first one is written whatever n is, so n must be at least 1.
    std::string text = "[" + first;
    for (int i = 1; i < n; ++i) text += "," + rest;
    return text + "]";
}

std::string list25(const std::string& first, const std::string& rest) { return list(25, first, rest); }

const std::string kSolved = list25("true", "false");

class StoredRecord : public ScoreStoreTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredRecord, IsTakenOnlyAsFarAsItIsSound) {
    const StoredCase& c = GetParam();
    // The name is needed here because "missing" and "empty" have the same text.
    if (!c.text.empty() || std::string(c.name) == "empty") write(c.text);
    const ScoreSystem record = loaded();
    EXPECT_EQ(record.bestScore[0], c.bestOfLevel1);
    EXPECT_EQ(record.bestScore[1], c.bestOfLevel2);
    EXPECT_EQ(record.solved[0], c.level1Solved);
    int sum = 0;
    for (int best : record.bestScore) sum += best;
    // The sum is worked out from the entries taken, not from the stored total: in "totalDisagrees"
    // the file says 999 and the record says 3.
    EXPECT_EQ(record.total, sum) << "total is always the sum";
    EXPECT_EQ(asideFiles(), c.movedAside ? 1 : 0);
    // Both lists keep one entry per level even when the file holds 24 or 26.
    EXPECT_EQ(record.bestScore.size(), 25u);
    EXPECT_EQ(record.solved.size(), 25u);
}

// A fault costs only the part it is in. A bestScore list of the wrong length is dropped whole
// while solved is still taken; one bad entry in a list of 25 becomes 0 and its neighbours stay.
// 4.0 counts as the whole number 4, while 2.5 and 1e300 do not count. In "sound" the total is 3 +
// 24 * 2 = 51.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredRecord,
    ::testing::Values(
        StoredCase{"missing", "", 0, 0, false, false},
        StoredCase{"empty", "", 0, 0, false, true},
        StoredCase{"notJson", "{\"bestScore\": [1, 2,", 0, 0, false, true},
        StoredCase{"notAnObject", "[1, 2, 3]", 0, 0, false, true},
        StoredCase{"sound", "{\"bestScore\": " + list25("3", "2") + ", \"solved\": " + kSolved + ", \"total\": 51}", 3,
                   2, true, false},
        StoredCase{"totalDisagrees", "{\"bestScore\": " + list25("3", "0") + ", \"solved\": " + kSolved +
                   ", \"total\": 999}", 3, 0, true, false},
        StoredCase{"bestScore24", "{\"bestScore\": " + list(24, "3", "2") + ", \"solved\": " + kSolved + "}", 0, 0,
                   true, false},
        StoredCase{"bestScore26", "{\"bestScore\": " + list(26, "3", "2") + ", \"solved\": " + kSolved + "}", 0, 0,
                   true, false},
        StoredCase{"stringEntry", "{\"bestScore\": " + list25("\"3\"", "2") + ", \"solved\": " + kSolved + "}", 0, 2,
                   true, false},
        StoredCase{"negativeEntry", "{\"bestScore\": " + list25("-3", "2") + ", \"solved\": " + kSolved + "}", 0, 2,
                   true, false},
        StoredCase{"fractionalEntry", "{\"bestScore\": " + list25("2.5", "2") + ", \"solved\": " + kSolved + "}", 0, 2,
                   true, false},
        StoredCase{"wholeAsFloat", "{\"bestScore\": " + list25("4.0", "2") + ", \"solved\": " + kSolved + "}", 4, 2,
                   true, false},
        StoredCase{"hugeEntry", "{\"bestScore\": " + list25("1e300", "2") + ", \"solved\": " + kSolved + "}", 0, 2,
                   true, false},
        StoredCase{"solvedAString", "{\"bestScore\": " + list25("3", "2") + ", \"solved\": \"yes\"}", 3, 2, false,
                   false},
        StoredCase{"solvedEntryANumber", "{\"bestScore\": " + list25("3", "2") + ", \"solved\": " +
                   list25("1", "false") + "}", 3, 2, false, false},
        StoredCase{"bestScoreAnObject", "{\"bestScore\": {\"1\": 3}, \"solved\": " + kSolved + "}", 0, 0, true,
                   false},
        StoredCase{"noBestScore", "{\"solved\": " + kSolved + "}", 0, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys the record does not use, and what of them a save writes back.
struct UnusedKeysCase {
    const char* name;
    // The text starts with a comma, because it is put directly behind the solved list.
    std::string keys;           // the unused keys as JSON object members, after the record's own
    std::size_t kept;           // how many of them the save writes back
};

void PrintTo(const UnusedKeysCase& c, std::ostream* out) { *out << c.name; }

std::string members(int n, const std::function<std::string(int)>& member) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "," + member(i);
    return text;
}

class UnusedKeys : public ScoreStoreTest, public ::testing::WithParamInterface<UnusedKeysCase> {};

// The record is saved once without unused keys to measure its own size, then loaded and saved with
// them. The difference shows what a save carries along.
TEST_P(UnusedKeys, AreKeptOnlyWhileSmallAndShallow) {
    const UnusedKeysCase& c = GetParam();
    // What a save of the same record writes without them.
    write("{\"bestScore\": " + list25("3", "0") + ", \"solved\": " + kSolved + "}");
    loaded().saveGame();
    const std::size_t ownFields = read().size();
    // Without reopening, the load below could be answered by the store of the first save instead
    // of the new text.
    reopen();

    const std::string text = "{\"bestScore\": " + list25("3", "0") + ", \"solved\": " + kSolved + c.keys + "}";
    write(text);
    ::testing::internal::CaptureStderr();
    // Only the load is captured, since the keys are judged and reported there and not at the save.
    ScoreSystem record = loaded();
    const std::string message = ::testing::internal::GetCapturedStderr();
    record.saveGame();
    const std::string written = read();
    const json stored = json::parse(written);

    // The three are bestScore, solved and total.
    EXPECT_EQ(stored.size(), 3 + c.kept);
    EXPECT_EQ(stored["total"], 3);
    const json original = json::parse(text);
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        // The text read has no total, and indexing a const json object with a key it lacks is
        // undefined, so the total is left out of the comparison.
        if (it.key() != "total") {
            EXPECT_EQ(*it, original[it.key()]) << it.key() << " is written back as it was read";
        }
    }
    EXPECT_LE(written.size(), text.size() + ownFields) << "never more than what was read plus the record's own";
    // Two of the original keys are the record's own. In "oneLevelTooDeep" 4 - 2 = 2 unused keys
    // face 1 kept, so a message is expected.
    const bool dropped = original.size() - 2 > c.kept;
    EXPECT_EQ(message.find("the game does not use") != std::string::npos, dropped) << message;
    // The limit also holds for "manySmall", where 196 keys are dropped, so they cannot each be
    // listed.
    EXPECT_LT(message.size(), 400u) << "one short line";
    // The only newline is the one that ends the file.
    EXPECT_EQ(written.find('\n'), written.size() - 1) << "compact";
}

// Keys are judged one by one: a list nested nine deep or a value of 5000 characters goes, while
// the note behind it stays. 204 small keys take 4080 bytes, and one more would make 4100, over
// 4096. The 300 numbers grow from about 1200 bytes to 2700, which is under 4096 but more than was
// read, so they are dropped.
INSTANTIATE_TEST_SUITE_P(
    Stores, UnusedKeys,
    ::testing::Values(
        UnusedKeysCase{"smallNote", ",\"note\":\"kept\",\"n\":{\"a\":[1,2.5,null,true]}", 2},
        UnusedKeysCase{"asDeepAsKept", ",\"deep\":" + std::string(8, '[') + std::string(8, ']'), 1},
        UnusedKeysCase{"oneLevelTooDeep", ",\"deep\":" + std::string(9, '[') + std::string(9, ']') + ",\"note\":1", 1},
        UnusedKeysCase{"tooLarge", ",\"big\":\"" + std::string(5000, 'x') + "\",\"note\":1", 1},
        // Each costs 20 bytes written: 204 of them fill the 4096.
        UnusedKeysCase{"manySmall", members(400, [](int i) {
                           // The index stays below 400, so the key is four characters and its
                           // terminator, which fits the buffer.
                           char key[8];
                           std::snprintf(key, sizeof key, "k%03d", i);
                           return "\"" + std::string(key) + "\":\"0123456789\"";
                       }), 204},
        // 1e5 is written 100000.0: the list would grow past what the file held.
        UnusedKeysCase{"numbersThatGrowWhenWritten", ",\"n\":" + list(300, "1e5", "1e5"), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreStoreTest, ADroppedKeyIsNamedByAShortVisiblePrefix) {
    std::string name;
    // Each escape takes six characters in the file but is one character once parsed, so the key is
    // 5000 control characters long.
    for (int i = 0; i < 5000; ++i) name += "\\u0001";  // a control character, escaped in the file
    // Twenty nested lists are deeper than is kept, which makes the load drop the key and name it
    // in its message.
    write("{\"bestScore\": " + list25("3", "0") + ", \"" + name + "\":" + std::string(20, '[') + std::string(20, ']') + "}");
    ::testing::internal::CaptureStderr();
    loaded();
    const std::string message = ::testing::internal::GetCapturedStderr();
    // The message has to show the character as the four visible signs of its escape; the raw byte
    // must not reach the terminal.
    EXPECT_NE(message.find("\"\\x01\\x01"), std::string::npos) << message;
    EXPECT_EQ(message.find('\x01'), std::string::npos) << message;
    EXPECT_LT(message.size(), 300u) << message;
}

TEST_F(ScoreStoreTest, AFailedSaveKeepsTheRecordInMemoryAndTheOldFileWhole) {
    write("{\"bestScore\": " + list25("3", "0") + ", \"solved\": " + kSolved + ", \"total\": 3}");
    const std::string before = read();
    ScoreSystem record = loaded();
    record.solveLevel(2, 4);
    {
        // The shortage lasts only for this block. With 64 bytes the write can begin but not
        // finish, the case in which overwriting the old file directly would damage it.
        platform_test::FullDisk full(64);  // the record takes some 200 bytes
        EXPECT_NO_THROW(record.saveGame());
    }
    EXPECT_EQ(read(), before);
    // The level solved before the failed save still counts: 3 + 4 = 7.
    EXPECT_EQ(record.total, 7);
    EXPECT_TRUE(record.solved[1]);
    record.saveGame();  // the next save, once it can, writes the whole record
    EXPECT_EQ(json::parse(read())["total"], 7);
}

TEST_F(ScoreStoreTest, AStoreThatCannotBeOpenedLeavesTheRecordFreshAndIsNeverWritten) {
    fs::create_directory(file());  // the file is a folder: it cannot be read, nor moved aside
    ScoreSystem record;
    record.solveLevel(5, 2);  // what the record had before the load stays
    EXPECT_NO_THROW(record.loadGame());
    EXPECT_EQ(record.bestScore[4], 2);
    // One solved level opens 1 + 3, so the failed load took nothing away.
    EXPECT_EQ(record.getOpened(), 4);
    // After a failed load the save must leave the path alone: the folder is still there and still
    // empty.
    record.saveGame();
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_TRUE(fs::is_empty(file()));
}

TEST_F(ScoreStoreTest, ClearResetsAndSaves) {
    ScoreSystem record = loaded();
    record.solveLevel(1, 1);
    record.saveGame();
    record.clear();
    EXPECT_EQ(record.getSolved(), 0);
    EXPECT_EQ(record.total, 0);
    // No save is called after clear, so the reset value in the file shows that clear writes the
    // store itself.
    EXPECT_EQ(json::parse(read())["solved"][0], false);
}

}  // namespace
}  // namespace script::gameplay
