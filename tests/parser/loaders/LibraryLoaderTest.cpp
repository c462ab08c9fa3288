/*
 * Checks LibraryLoader against a source that answers only when told to, then FolderLibrarySource
 * on a real folder and JsonSymbolFile on plain texts. A request goes from loadFromURL to the
 * source's read, which takes an address and a callback. The test calls that callback with a symbol
 * lookup, or with null for a failure. The outcome appears as events only after stage.enterFrame(),
 * so each loader test answers first and then runs a frame. Trace lines go to one sink shared by
 * the process, which the tests set and must clear again.
 */
#include "parser/loaders/LibraryLoader.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "parser/loaders/JsonSymbolFile.h"
#include "parser/loaders/LibraryEvent.h"
#include "parser/utils/ImporterTrace.h"
#include "platform/display/Stage.h"

namespace parser::loaders {
namespace {

namespace fs = std::filesystem;

// Holds every request until the test answers it.
struct HeldSource : LibraryFileSource {
    // Keeping the callback beside its address lets a test answer in an order other than the one
    // asked in.
    struct Request {
        std::string address;
        Done done;
    };
    std::vector<Request> requests;
    void read(const std::string& address, Done done) override { requests.push_back({address, std::move(done)}); }
};

// The library holds one symbol called name, so a test can tell which answer landed under which
// file. The name is pasted into the JSON unescaped and must hold no quote or backslash.
std::shared_ptr<const JsonSymbolFile> symbols(const std::string& name) {
    return JsonSymbolFile::parse(R"({"symbols": {")" + name + R"(": {"width": 4, "height": 2}}})");
}

// Both listeners write into one list, so a test checks the order of file and library events
// against each other as well as their number.
class LibraryLoaderTest : public ::testing::Test {
protected:
    LibraryLoaderTest() {
        utils::setImportTraceSink([this](std::string_view line) { traces.emplace_back(line); });
        loader.addEventListener(LibraryEvent::FILE_IS_LOADED, [this](platform::display::Event& e) {
            events.push_back("file " + static_cast<LibraryEvent&>(e).fileName);
        });
        loader.addEventListener(LibraryEvent::LIBRARY_IS_LOADED,
                                [this](platform::display::Event&) { events.push_back("library"); });
    }
    // The sink captured this, so it has to go before the fixture does, or a later trace would
    // write into a destroyed vector.
    ~LibraryLoaderTest() override { utils::setImportTraceSink(nullptr); }

    // Declared before loader because members are initialised in declaration order and loader is
    // built from it.
    std::shared_ptr<HeldSource> source = std::make_shared<HeldSource>();
    LibraryLoader loader{source};
    platform::display::Stage stage;
    std::vector<std::string> events;
    std::vector<std::string> traces;
};

// Two.json is answered first. The first frame reports that file alone, since One.json is still
// open, and "library" comes once both are in. The domains show that each answer stays with the
// name of its own request.
TEST_F(LibraryLoaderTest, FilesFinishingInReverseOrderKeepTheirOwnNames) {
    loader.loadFromURL("project\\One.json", "One.json");
    loader.loadFromURL("project\\Two.json", "Two.json");
    ASSERT_EQ(source->requests.size(), 2u);
    EXPECT_EQ(source->requests[0].address, "project\\One.json");
    EXPECT_EQ(loader.fileCounter, 2);
    source->requests[1].done(symbols("Second"));
    stage.enterFrame();
    EXPECT_EQ(events, std::vector<std::string>{"file Two.json"});
    source->requests[0].done(symbols("First"));
    stage.enterFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"file Two.json", "file One.json", "library"}));
    EXPECT_TRUE(loader.domains.at("One.json")->has("First"));
    EXPECT_TRUE(loader.domains.at("Two.json")->has("Second"));
    EXPECT_EQ(loader.filesLoaded, 2);
}

// When One.json is answered, it is the only file asked for. Announcing at that moment would report
// a finished library before Two.json is requested, so both files and the single "library" wait for
// the frame.
TEST_F(LibraryLoaderTest, NothingFinishesInsideTheRequest) {
    loader.loadFromURL("One.json", "One.json");
    source->requests[0].done(symbols("First"));
    EXPECT_TRUE(events.empty());  // the requester may still ask for more files
    loader.loadFromURL("Two.json", "Two.json");
    source->requests[1].done(symbols("Second"));
    stage.enterFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"file One.json", "file Two.json", "library"}));
}

// A null answer gives no file event and no domain, but it still counts in filesLoaded. Without
// that the count would stay at 1 of 2 and "library" would never come.
TEST_F(LibraryLoaderTest, FailedFileStillFinishesTheLoad) {
    loader.loadFromURL("Broken.json", "Broken.json");
    loader.loadFromURL("Good.json", "Good.json");
    source->requests[0].done(nullptr);
    source->requests[1].done(symbols("Crate"));
    stage.enterFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"file Good.json", "library"}));
    EXPECT_EQ(loader.domains.count("Broken.json"), 0u);
    EXPECT_EQ(loader.filesLoaded, 2);
    EXPECT_FALSE(traces.empty());
}

// With no source the failure still waits for the next frame, so a requester sees the same order of
// events as with a source.
TEST_F(LibraryLoaderTest, LoaderWithoutSourceFailsEveryFileLater) {
    LibraryLoader bare;
    int announced = 0;
    bare.addEventListener(LibraryEvent::LIBRARY_IS_LOADED, [&](platform::display::Event&) { ++announced; });
    bare.loadFromURL("Levels.json", "Levels.json");
    EXPECT_EQ(announced, 0);
    stage.enterFrame();
    EXPECT_EQ(announced, 1);
}

// The answer is given before the loader goes, so its completion is still waiting for a frame.
// There is nothing to expect here: the test passes if the frame runs without touching freed
// memory.
TEST_F(LibraryLoaderTest, CompletionOfADiscardedLoaderIsDropped) {
    auto held = std::make_shared<HeldSource>();
    auto shortLived = std::make_unique<LibraryLoader>(held);
    shortLived->loadFromURL("One.json", "One.json");
    held->requests[0].done(symbols("First"));
    shortLived.reset();
    stage.enterFrame();  // must not touch the discarded loader
}

class FolderLibrarySourceTest : public ::testing::Test {
protected:
    FolderLibrarySourceTest() {
        // The process id keeps test runs side by side out of each other's folders, and remove_all
        // clears what an earlier run with the same id left.
        root = fs::temp_directory_path() / ("boltworks-library-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "lib" / "sub");
        // The name lib2 starts with "lib", so comparing paths as plain text would wrongly take it
        // for part of lib.
        fs::create_directories(root / "lib2");
        write(root / "lib" / "Levels.json", R"({"symbols": {"Crate": {"width": 40, "height": 30, "color": "aa7744"}}})");
        write(root / "lib2" / "Levels.json", R"({"symbols": {"Secret": {"radius": 3}}})");
        write(root / "secret.json", R"({"symbols": {"Secret": {"radius": 3}}})");
        // The link lies inside lib but leads out of it, so a check of the address alone would let
        // it through.
        fs::create_symlink(root / "secret.json", root / "lib" / "link.json");
        utils::setImportTraceSink([](std::string_view) {});
    }
    ~FolderLibrarySourceTest() override {
        fs::remove_all(root);
        utils::setImportTraceSink(nullptr);
    }
    static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    std::shared_ptr<const platform::display::SymbolLookup> read(const std::string& address) {
        std::shared_ptr<const platform::display::SymbolLookup> got;
        bool called = false;
        // The callback writes to locals by reference, so read has to answer before it returns. The
        // called flag tells a null answer from no answer at all.
        FolderLibrarySource(root / "lib").read(address, [&](auto lookup) {
            got = std::move(lookup);
            called = true;
        });
        EXPECT_TRUE(called) << address;
        return got;
    }

    fs::path root;
};

TEST_F(FolderLibrarySourceTest, ReadsOnlyFilesInsideItsFolder) {
    // Either slash works, a leading one counts from the library folder, and dots are resolved
    // first: sub\..\Levels.json comes down to Levels.json.
    for (const char* inside : {"Levels.json", "\\Levels.json", "/Levels.json", "sub\\..\\Levels.json",
                               "./sub/../Levels.json"}) {
        const auto lookup = read(inside);
        ASSERT_TRUE(lookup) << inside;
        EXPECT_TRUE(lookup->has("Crate")) << inside;
    }
    // sub/../../secret.json steps into sub, back to lib and then above it, so it is refused. A
    // folder, an empty address and a missing file give null too.
    for (const char* outside : {"..\\secret.json", "../lib2/Levels.json", "sub/../../secret.json", "C:\\secret.json",
                                "link.json", "Missing.json", "sub", ""}) {
        EXPECT_FALSE(read(outside)) << outside;
    }
}

TEST(JsonSymbolFile, MakesItsSymbolsAndRefusesWhatIsNotOne) {
    const auto file = JsonSymbolFile::parse(
        R"({"symbols": {"Crate": {"width": 40, "height": 30, "color": "aa7744"}, "Ball": {"radius": 5},
                        "Huge": {"width": 1e9, "height": 1}, "Odd": {"width": 4, "height": 4, "color": "red"},
                        "Flat": 3}})");
    ASSERT_TRUE(file);
    // Names come sorted, not in document order. An entry that is too large, has a color that is
    // not hex or is no object is dropped by itself, and the rest of the file stays usable.
    EXPECT_EQ(file->names(), (std::vector<std::string>{"Ball", "Crate"}));
    const auto crate = file->create("Crate");
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->width(), 40);
    // A ball's height is its diameter: 2 · 5 = 10.
    EXPECT_EQ(file->create("Ball")->height(), 10);
    EXPECT_EQ(file->create("Huge"), nullptr);
    utils::setImportTraceSink([](std::string_view) {});
    // Here the whole file is refused: the root must be an object, and its "symbols" must be an
    // object too.
    for (const char* bad : {"", "not json", "[]", R"({"symbols": []})", R"({"other": {}})"}) {
        EXPECT_EQ(JsonSymbolFile::parse(bad), nullptr) << bad;
    }
    utils::setImportTraceSink(nullptr);
}

}  // namespace
}  // namespace parser::loaders
