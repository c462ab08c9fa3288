#include "platform/storage/Store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "platform/support/EnvironmentVariable.h"

namespace platform::storage {
namespace {
namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("bw-store-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        setDirectory(folder);
    }
    void TearDown() override {
        setDirectory(defaultDirectory());
        fs::remove_all(folder);
    }

    fs::path saveFile() const { return folder / "saveGame.json"; }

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
    EXPECT_EQ(nlohmann::json::parse(readFile(saveFile())), (nlohmann::json{{"bestScore", {1, 0, 3}}, {"total", 4}}));
    EXPECT_FALSE(fs::exists(folder / "saveGame.json.tmp"));
    auto again = open("saveGame");
    EXPECT_EQ(again->get("bestScore"), (nlohmann::json{1, 0, 3}));
    EXPECT_EQ(again->get("total"), 4);
}

TEST_F(StoreTest, FlushCreatesTheFolderAndReplacesTheWholeFile) {
    fs::path nested = folder / "deeper" / "boltworks";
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
    first->set("solved", {true});
    auto second = open("saveGame");
    EXPECT_EQ(first, second);
    EXPECT_NE(open("other"), first);
}

struct CorruptCase {
    const char* label;
    const char* contents;
};

void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.label; }

class CorruptStoreTest : public StoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    writeFile(saveFile(), GetParam().contents);
    writeFile(folder / "saveGame.json.corrupt-1", "an older bad file");
    ::testing::internal::CaptureStderr();
    auto store = open("saveGame");
    const std::string message = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(store->has("bestScore"));
    EXPECT_EQ(readFile(folder / "saveGame.json.corrupt-2"), GetParam().contents) << "the bad file is kept whole";
    EXPECT_EQ(readFile(folder / "saveGame.json.corrupt-1"), "an older bad file") << "an earlier one is not overwritten";
    EXPECT_FALSE(fs::exists(saveFile()));
    EXPECT_NE(message.find("saveGame.json.corrupt-2"), std::string::npos) << message;

    store->set("total", 0);
    store->flush();
    EXPECT_EQ(readFile(folder / "saveGame.json.corrupt-2"), GetParam().contents);
}

INSTANTIATE_TEST_SUITE_P(Files, CorruptStoreTest,
                         ::testing::Values(CorruptCase{"truncated", "{\"bestScore\": [1, 2"},
                                           CorruptCase{"garbage", "\x01\x02 not json"},
                                           CorruptCase{"empty", ""},
                                           CorruptCase{"array", "[1, 2, 3]"},
                                           CorruptCase{"number", "42"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(StoreTest, PathInTheWayOfTheFileIsAnErrorAndIsLeftAlone) {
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
    auto store = open("saveGame");
    fs::create_directories(folder / "saveGame.json.tmp");  // blocks the temporary file
    store->set("total", 8);
    EXPECT_THROW(store->flush(), StorageError);
    EXPECT_EQ(nlohmann::json::parse(readFile(saveFile())), (nlohmann::json{{"total", 7}}));
}

TEST_F(StoreTest, FolderThatIsAFileMakesFlushFail) {
    writeFile(folder / "blocker", "x");
    setDirectory(folder / "blocker" / "boltworks");
    auto store = open("saveGame");
    store->set("total", 1);
    EXPECT_THROW(store->flush(), StorageError);
}

TEST_F(StoreTest, OnlySafeNamesAreAccepted) {
    for (const char* bad : {"", "..", "../saveGame", "a/b", "save.game", "save game", "caf\xc3\xa9", "a\\b"}) {
        EXPECT_FALSE(isSafeName(bad)) << bad;
        EXPECT_THROW(open(bad), StorageError) << bad;
    }
    for (const char* good : {"saveGame", "save_game-2", "X"}) EXPECT_TRUE(isSafeName(good)) << good;
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(StoreTest, FlushObserverHearsEverySuccessfulWrite) {
    std::vector<std::string> heard;
    setFlushObserver([&](const Store& store) { heard.push_back(store.name()); });
    auto store = open("saveGame");
    store->flush();
    store->flush();
    setFlushObserver({});
    EXPECT_EQ(heard, (std::vector<std::string>{"saveGame", "saveGame"}));
}

using platform_test::EnvironmentVariable;

TEST(StorageDirectoryTest, FollowsTheDataHomeThenTheHomeFolder) {
    EnvironmentVariable home("HOME", "/home/player");
    {
        EnvironmentVariable data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(defaultDirectory(), fs::path("/data/boltworks"));
    }
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        EnvironmentVariable data("XDG_DATA_HOME", ignored);
        EXPECT_EQ(defaultDirectory(), fs::path("/home/player/.local/share/boltworks"));
    }
}

}  // namespace
}  // namespace platform::storage
