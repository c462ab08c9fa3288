/*
 * Runs the JSON record store against real files in a temporary folder, from opening and setting
 * values to flushing them and reading the result back. Values stay in memory until flush, which
 * replaces the whole file or throws and leaves the old one. The tests cover damaged files, size
 * and nesting limits, symbolic links, permissions and several processes saving at once. The
 * storage directory and the flush observer are shared by the whole process, so each test that
 * changes them has to put them back.
 */
#include "platform/storage/Store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/storage/StoreFile.h"
#include "platform/support/EnvironmentVariable.h"
#include "platform/support/FullDisk.h"

namespace platform::storage {
namespace {
namespace fs = std::filesystem;

// Returns the bytes unchanged, whitespace included. A file that cannot be opened gives an empty
// string, not an error.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier contents. The stream closes on return, so the text is on file before a
// store opens it.
void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// Gives each test an empty folder of its own and points the storage directory at it.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test programs running side by side out of each other's
        // folders. The name of a parameterised test contains a slash, so the path can be two
        // folders deep and needs create_directories.
        folder = fs::temp_directory_path() /
                 ("bw-store-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        setDirectory(folder);
    }
    void TearDown() override {
        // The directory setting outlives the test, so it is moved off the folder before the folder
        // is deleted.
        setDirectory(defaultDirectory());
        fs::remove_all(folder);
    }

    fs::path saveFile() const { return folder / "saveGame.json"; }
    // The names in the folder: a write leaves no temporary file behind.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }

    fs::path folder;
};

TEST_F(StoreTest, ValuesSurviveAFlushAndAReopen) {
    {
        auto store = open("saveGame");
        EXPECT_FALSE(store->has("bestScore"));
        EXPECT_TRUE(store->get("bestScore").is_null());
        store->set("bestScore", {1, 0, 3});
        store->set("total", 4);
        EXPECT_FALSE(fs::exists(saveFile())) << "nothing is written before the flush";
        store->flush();
    }
    // The exact text matters here: no spaces, keys in sorted order and a newline at the end.
    EXPECT_EQ(readFile(saveFile()), "{\"bestScore\":[1,0,3],\"total\":4}\n") << "written compact";
    EXPECT_EQ(entries(), std::set<std::string>{"saveGame.json"});
    auto again = open("saveGame");
    EXPECT_EQ(again->get("bestScore"), (nlohmann::json{1, 0, 3}));
    EXPECT_EQ(again->get("total"), 4);
}

TEST_F(StoreTest, FlushCreatesTheFolderAndReplacesTheWholeFile) {
    fs::path nested = folder / "deeper" / "boltworks";
    // Neither folder of this path exists yet; the first flush has to make both, and the second has
    // to replace the file it finds.
    setDirectory(nested);
    auto store = open("saveGame");
    store->set("a", 1);
    store->flush();
    store->set("a", 2);
    store->flush();
    EXPECT_EQ(nlohmann::json::parse(readFile(nested / "saveGame.json")), (nlohmann::json{{"a", 2}}));
}

TEST_F(StoreTest, OpeningANameTwiceWhileHeldGivesTheSameStore) {
    auto first = open("saveGame");
    // This value is not flushed, so a second store read from disk would lack it, and the two could
    // overwrite each other's changes.
    first->set("solved", {true});
    auto second = open("saveGame");
    EXPECT_EQ(first, second);
    EXPECT_NE(open("other"), first);
}

// n lists, one inside the other.
std::string nested(std::size_t n) { return std::string(n, '[') + std::string(n, ']'); }

// One damaged file: the label names the test, and the contents are written as the record before it
// is opened.
struct CorruptCase {
    const char* label;
    std::string contents;
};

// GoogleTest calls this to print a parameter. It shows the label because the contents can be as
// long as the largest allowed file.
void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.label; }

class CorruptStoreTest : public StoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    writeFile(saveFile(), GetParam().contents);
    // With the first number taken, the damaged file has to move to corrupt-2.
    writeFile(folder / "saveGame.json.corrupt-1", "an older bad file");
    ::testing::internal::CaptureStderr();
    auto store = open("saveGame");
    const std::string message = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(store->has("bestScore"));
    EXPECT_EQ(readFile(folder / "saveGame.json.corrupt-2"), GetParam().contents) << "the bad file is kept whole";
    EXPECT_EQ(readFile(folder / "saveGame.json.corrupt-1"), "an older bad file") << "an earlier one is not overwritten";
    EXPECT_FALSE(fs::exists(saveFile()));
    EXPECT_NE(message.find("saveGame.json.corrupt-2"), std::string::npos) << message;
    // The limit also holds for the largest cases, so the message cannot quote the file's contents.
    EXPECT_LT(message.size(), 300u) << "one short line";

    // Saving after the move must create a fresh record and leave the file set aside as it was.
    store->set("total", 0);
    store->flush();
    EXPECT_EQ(readFile(folder / "saveGame.json.corrupt-2"), GetParam().contents);
}

// The limits are passed by exactly one. The outer object adds a level to nested(MAX_DEPTH), making
// MAX_DEPTH + 1. The text around the padding takes 10 bytes, so MAX_FILE_BYTES - 9 letters make a
// file of MAX_FILE_BYTES + 1.
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptStoreTest,
    ::testing::Values(CorruptCase{"truncated", "{\"bestScore\": [1, 2"}, CorruptCase{"garbage", "\x01\x02 not json"},
                      CorruptCase{"empty", ""}, CorruptCase{"array", "[1, 2, 3]"}, CorruptCase{"number", "42"},
                      // A value nested past the limit, under a key nothing reads and under one the record reads.
                      CorruptCase{"oneLevelTooDeep", "{\"extra\":" + nested(MAX_DEPTH) + "}"},
                      CorruptCase{"deepUnderAnUnusedKey", "{\"total\":0,\"extra\":" + nested(60'000) + "}"},
                      CorruptCase{"deepUnderBestScore", "{\"bestScore\":" + nested(130'000) + "}"},
                      CorruptCase{"oneByteTooLarge",
                                  "{\"pad\":\"" + std::string(MAX_FILE_BYTES - 9, 'x') + "\"}"}),
    [](const auto& info) { return std::string(info.param.label); });

// Files at the limits, and brackets inside strings, are read as they are.
TEST_F(StoreTest, FilesUpToTheLimitsAreRead) {
    // The first two files land exactly on the limits: MAX_DEPTH - 1 lists plus the object, and
    // MAX_FILE_BYTES - 10 letters plus 10 bytes around them. The third has 500 brackets in a
    // string, a key with an escaped quote, and a value ending in an escaped backslash, after which
    // the quote does close the string.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"deepest", "{\"extra\":" + nested(MAX_DEPTH - 1) + "}"},
        {"largest", "{\"pad\":\"" + std::string(MAX_FILE_BYTES - 10, 'x') + "\"}"},
        {"bracketsInStrings", "{\"a\":\"" + std::string(500, '[') + "\",\"b\\\"[\":\"\\\\\",\"c\":[[1]]}"},
    };
    for (const auto& [label, contents] : files) {
        // Set again in each pass so that the next open reads the file just written; the bytesRead
        // check below depends on that.
        setDirectory(folder);
        writeFile(saveFile(), contents);
        ASSERT_LE(contents.size(), MAX_FILE_BYTES) << label;
        auto store = open("saveGame");
        EXPECT_EQ(entries(), std::set<std::string>{"saveGame.json"}) << label << ": nothing moved aside";
        EXPECT_EQ(store->keys().size(), std::string(label) == "bracketsInStrings" ? 3u : 1u) << label;
        EXPECT_EQ(store->bytesRead(), contents.size()) << label;
        store->flush();
        EXPECT_EQ(nlohmann::json::parse(readFile(saveFile())), nlohmann::json::parse(contents)) << label;
    }
}

TEST(StoreNestingTest, CountsListsAndObjectsOutsideStrings) {
    EXPECT_EQ(nestingDepth("42"), 0);
    EXPECT_EQ(nestingDepth("[1, 2]"), 1);
    // The deepest path is object, list, object, list, which makes 4. The list under c reaches only
    // 2, and closed levels do not add up.
    EXPECT_EQ(nestingDepth("{\"a\": [1, {\"b\": []}], \"c\": [2]}"), 4);
    EXPECT_EQ(nestingDepth("{\"[[[\": \"{{{\\\"[[[\"}"), 1) << "brackets and escaped quotes inside strings";
    EXPECT_EQ(nestingDepth(nested(100'000)), 100'000);
}

TEST_F(StoreTest, PathInTheWayOfTheFileIsAnErrorAndIsLeftAlone) {
    // A folder sits where the record should be. Unlike a damaged file it is not moved aside, and
    // what it holds must remain.
    fs::create_directories(saveFile() / "inside");
    EXPECT_THROW(open("saveGame"), StorageError);
    EXPECT_TRUE(fs::exists(saveFile() / "inside"));
}

TEST_F(StoreTest, FailedFlushThrowsAndKeepsTheOldFile) {
    {
        auto store = open("saveGame");
        store->set("total", 7);
        store->flush();
    }
    const std::string old = readFile(saveFile());
    auto store = open("saveGame");
    // The long note makes the new record more than 500 characters, too much for the disk limit set
    // below.
    store->set("note", std::string(500, 'n'));
    {
        platform_test::FullDisk full(100);
        EXPECT_THROW(store->flush(), StorageError);
    }
    EXPECT_EQ(readFile(saveFile()), old);
    EXPECT_EQ(entries(), std::set<std::string>{"saveGame.json"}) << "the temporary file is gone";
    // Nothing is set again before this flush, so it also shows that the store kept its values when
    // the write failed.
    store->flush();
    EXPECT_EQ(nlohmann::json::parse(readFile(saveFile()))["note"].get<std::string>().size(), 500u) << "the next one writes";
}

TEST_F(StoreTest, FolderThatIsAFileMakesFlushFail) {
    writeFile(folder / "blocker", "x");
    // A plain file stands where a parent folder is needed. Opening still works, as there is no
    // record to read; the error comes when flush tries to make the folder.
    setDirectory(folder / "blocker" / "boltworks");
    auto store = open("saveGame");
    store->set("total", 1);
    EXPECT_THROW(store->flush(), StorageError);
}

TEST_F(StoreTest, OnlySafeNamesAreAccepted) {
    // Covers the empty name, path separators of both kinds, dots, a space and a letter outside
    // ASCII.
    for (const char* bad : {"", "..", "../saveGame", "a/b", "save.game", "save game", "caf\xc3\xa9", "a\\b"}) {
        EXPECT_FALSE(isSafeName(bad)) << bad;
        EXPECT_THROW(open(bad), StorageError) << bad;
    }
    for (const char* good : {"saveGame", "save_game-2", "X"}) EXPECT_TRUE(isSafeName(good)) << good;
    // Neither the refused names nor the checks may have created a file.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(StoreTest, FlushObserverHearsEverySuccessfulWrite) {
    std::vector<std::string> heard;
    setFlushObserver([&](const Store& store) { heard.push_back(store.name()); });
    auto store = open("saveGame");
    // No value was set, yet both flushes write and both are reported.
    store->flush();
    store->flush();
    // The observer refers to a local variable, so it must be removed before the test returns.
    setFlushObserver({});
    EXPECT_EQ(heard, (std::vector<std::string>{"saveGame", "saveGame"}));
}

// A record that is a link, to a file or to nothing, is neither read nor replaced.
class RecordLinkTest : public StoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RecordLinkTest, IsRefusedAndLeftAsItIs) {
    // With no target the link dangles. fs::exists follows links and calls that absent, so a store
    // relying on it alone would take the record for a new one.
    const bool targetExists = GetParam();
    const fs::path target = folder / "elsewhere.json";
    if (targetExists) writeFile(target, "{\"total\": 3}");
    fs::create_symlink(target, saveFile());
    // Caught by hand because the wording of the error is checked as well as its type.
    try {
        open("saveGame");
        ADD_FAILURE() << "a link was opened";
    } catch (const StorageError& error) {
        EXPECT_NE(std::string(error.what()).find("symbolic link"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(fs::is_symlink(saveFile()));
    EXPECT_EQ(fs::read_symlink(saveFile()), target);
    EXPECT_EQ(fs::exists(target), targetExists);
    if (targetExists) {
        EXPECT_EQ(readFile(target), "{\"total\": 3}");
    }
}

INSTANTIATE_TEST_SUITE_P(Links, RecordLinkTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "toAFile" : "toNothing"); });

TEST_F(StoreTest, ALinkPlantedAtTheRecordAfterLoadingIsNotReplaced) {
    writeFile(saveFile(), "{\"total\": 1}");
    auto store = open("saveGame");
    const fs::path target = folder / "elsewhere.json";
    writeFile(target, "precious");
    // The store has already loaded a plain file when the link takes its place, so flush has to
    // look at the path again and cannot rely on what open saw.
    fs::remove(saveFile());
    fs::create_symlink(target, saveFile());
    store->set("total", 2);
    EXPECT_THROW(store->flush(), StorageError);
    EXPECT_TRUE(fs::is_symlink(saveFile()));
    EXPECT_EQ(readFile(target), "precious");
    EXPECT_EQ(entries(), (std::set<std::string>{"elsewhere.json", "saveGame.json"}));
}

// Links planted beside the record, at the names a write might take, are not written through.
TEST_F(StoreTest, LinksBesideTheRecordAreNotFollowed) {
    writeFile(saveFile(), "{\"total\": 1}");
    const fs::path target = folder / "elsewhere";
    writeFile(target, "precious");
    // All four links lead to the same target, so a write through any of them would change its
    // text.
    for (const char* name : {"saveGame.json.tmp", "saveGame.json.new", "saveGame.json~", ".saveGame.json"})
        fs::create_symlink(target, folder / name);
    auto store = open("saveGame");
    store->set("total", 2);
    store->flush();
    store->flush();
    EXPECT_EQ(readFile(target), "precious");
    EXPECT_FALSE(fs::is_symlink(saveFile()));
    EXPECT_EQ(nlohmann::json::parse(readFile(saveFile()))["total"], 2);
    EXPECT_EQ(entries().size(), 6u) << "the record, the target and the four links: no temporary file left";
}

TEST_F(StoreTest, AWriteKeepsTheRecordsPermissions) {
    // 0400 makes the record read-only even for its owner. The save still succeeds because a rename
    // needs write permission on the folder, not on the file it replaces.
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0400)}) {
        writeFile(saveFile(), "{}");
        fs::permissions(saveFile(), mode);
        auto store = open("saveGame");
        store->set("total", 1);
        store->flush();
        EXPECT_EQ(static_cast<int>(fs::status(saveFile()).permissions()), static_cast<int>(mode));
        fs::remove(saveFile());
        setDirectory(folder);
    }
    // A new record takes what the process's mask allows.
    for (const mode_t mask : {mode_t(022), mode_t(077)}) {
        // The mask belongs to the whole process, so it is put back right after the flush, before
        // the checks. Mask 022 gives 0666 & ~022 = 0644, and 077 gives 0600.
        const mode_t before = ::umask(mask);
        auto store = open("saveGame");
        store->flush();
        ::umask(before);
        EXPECT_EQ(static_cast<int>(fs::status(saveFile()).permissions()), static_cast<int>(0666 & ~mask)) << mask;
        fs::remove(saveFile());
        setDirectory(folder);
    }
}

// Copies of the game saving the same record at once: every save succeeds, every read of the
// file in between finds one copy's whole record, and the last rename is what stays.
TEST_F(StoreTest, CopiesSavingAtOnceEachLeaveAWholeRecord) {
    constexpr int kCopies = 4, kSaves = 60;
    // Of different lengths, so that a longer record's tail after a shorter one would show.
    const auto record = [](int copy, int save) {
        // Padding runs from 300 letters a for copy 0 to 2400 letters d for copy 3. It depends on
        // the copy alone, so a reader can work out what it should be from the copy number.
        return nlohmann::json{{"copy", copy}, {"save", save}, {"pad", std::string(300 + 700 * copy, 'a' + copy)}};
    };
    std::vector<pid_t> children;
    for (int copy = 0; copy < kCopies; ++copy) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child does all its saves here and leaves through _exit, so it does not go on to run
        // other tests or the TearDown that would delete the folder under the other copies.
        if (child == 0) {
            int failed = 0;
            for (int save = 0; save < kSaves; ++save) {
                try {
                    setDirectory(folder);  // a store of this copy's own, read anew
                    auto store = open("saveGame");
                    const nlohmann::json values = record(copy, save);
                    for (const char* key : {"copy", "save", "pad"}) store->set(key, values[key]);
                    store->flush();
                } catch (const std::exception&) {
                    ++failed;
                }
            }
            ::_exit(failed == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    int reads = 0, torn = 0;
    for (int running = kCopies; running > 0;) {
        const std::string text = readFile(saveFile());
        // Before the first save lands there is no file and readFile gives an empty string, which
        // is not counted as a read.
        if (!text.empty()) {
            ++reads;
            const auto read = nlohmann::json::parse(text, nullptr, false);
            // Any save number will do for the comparison, since the padding is the same in all
            // saves of a copy.
            const bool whole = read.is_object() && read.contains("copy") && read.contains("pad") &&
                               read["pad"] == record(read["copy"].get<int>(), 0)["pad"];
            torn += !whole;
        }
        running = 0;
        for (pid_t child : children) running += ::waitpid(child, nullptr, WNOHANG) == 0;
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save of a copy failed";
    }
    const auto last = nlohmann::json::parse(readFile(saveFile()));
    // Which copy finishes last is open, but the last rename of all is also that copy's own last
    // one, so the save number must be 59.
    EXPECT_EQ(last, record(last["copy"].get<int>(), kSaves - 1));
    EXPECT_EQ(entries(), std::set<std::string>{"saveGame.json"});
}

using platform_test::EnvironmentVariable;

TEST(StorageDirectoryTest, FollowsTheDataHomeThenTheHomeFolder) {
    // Stays set for the whole test, while the data variable changes in inner scopes.
    EnvironmentVariable home("HOME", "/home/player");
    {
        EnvironmentVariable data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(defaultDirectory(), fs::path("/data/boltworks"));
    }
    // An empty or relative data home is passed over in favour of the home folder. The cast gives
    // all three entries one type, without which the list would not compile.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        EnvironmentVariable data("XDG_DATA_HOME", ignored);
        EXPECT_EQ(defaultDirectory(), fs::path("/home/player/.local/share/boltworks"));
    }
}

}  // namespace
}  // namespace platform::storage
