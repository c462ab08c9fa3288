// The level-editor host's start: library loading, ready lookups, and placing in the host.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "parser/Simulator.h"
#include "parser/display/LayerManager.h"
#include "parser/loaders/JsonSymbolFile.h"
#include "parser/objects/InstanceObject.h"
#include "parser/objects/SpriteObject.h"
#include "parser/support/ImportFixture.h"
#include "platform/display/Stage.h"

namespace parser {
namespace {

namespace fs = std::filesystem;
using testing::SpriteXml;
using testing::layer;
using testing::world;

// The host: a container holding a "scrollPanel" and the simulator.
class SimulatorEditorTest : public testing::ImportFixture {
protected:
    // Sets up the host for a test: a library folder holding one file, the panel, and the simulator
    // as its sibling. The process id in the folder name keeps test processes running at the same
    // time out of each other's files.
    SimulatorEditorTest() {
        folder = fs::temp_directory_path() / ("boltworks-editor-" + std::to_string(::getpid()));
        fs::create_directories(folder / "library");
        std::ofstream(folder / "library" / "Levels.json")
            << R"({"symbols": {"Crate": {"width": 30, "height": 30, "color": "aa7744"}}})";
        panel->setName("scrollPanel");
        panel->graphics().beginFill(0x202020);
        // The fractional width lets the panel test tell a cut to 801 from a rounding to 802.
        panel->graphics().drawRect(0, 0, 801.7, 600);
        panel->setX(10);
        panel->setY(20);
        host->addChild(panel);
        simulator = std::make_shared<Simulator>();
        simulator->libraryLoader->setSource(std::make_shared<loaders::FolderLibrarySource>(folder));
        host->addChild(simulator);
    }
    ~SimulatorEditorTest() override { fs::remove_all(folder); }

    // Builds a level with one 30 x 30 sprite of the symbol "Crate". The text also lists
    // Levels.json as a library file, and tests below edit that entry by searching for it.
    std::string crateLevel() const {
        SpriteXml crate;
        crate.image = "Crate";
        crate.width = "30";
        crate.height = "30";
        return world(layer("Back", crate.str()));
    }

    fs::path folder;
    std::shared_ptr<platform::display::Sprite> host = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<platform::display::Sprite> panel = std::make_shared<platform::display::Sprite>();
    platform::display::Stage stage;
};

TEST_F(SimulatorEditorTest, LoadsTheListedLibraryBeforeBuilding) {
    ASSERT_TRUE(document.load_string(crateLevel().c_str()));
    simulator->startFromEditor(document);
    EXPECT_EQ(simulator->world, nullptr);  // waits for its library
    EXPECT_EQ(simulator->libraryLoader->fileCounter, 1);
    // The host is never added to this stage, yet the stage's frame is what completes the pending
    // load and lets the build run.
    stage.enterFrame();
    ASSERT_TRUE(simulator->world);
    const auto sprites = simulator->layers->getAllSprites();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->sprite->width(), 30);  // the crate of the loaded file (a missing one is empty)
}

TEST_F(SimulatorEditorTest, SimulatorGoneWhileItsLibraryLoadsIsNotBuiltLater) {
    ASSERT_TRUE(document.load_string(crateLevel().c_str()));
    simulator->startFromEditor(document);
    // Destroyed between the start and the frame that completes the load: the late completion must
    // neither create a world nor add layers.
    simulator->destroy();
    stage.enterFrame();
    EXPECT_EQ(simulator->world, nullptr);
    EXPECT_TRUE(simulator->layers->layersArray.empty());

    // A loader the host still holds outlives the simulator that waited on it.
    simulator = std::make_shared<Simulator>();
    simulator->libraryLoader->setSource(std::make_shared<loaders::FolderLibrarySource>(folder));
    simulator->startFromEditor(document);
    // This simulator was never added to the host, so the reset below drops the test's only
    // reference to it, while this copy keeps the loader alive.
    const auto loader = simulator->libraryLoader;
    simulator.reset();
    stage.enterFrame();
    EXPECT_EQ(loader->filesLoaded, 1);
}

TEST_F(SimulatorEditorTest, LibraryThatFailsToLoadStillLetsTheLevelBuild) {
    std::string doc = crateLevel();
    // The 11 characters of Levels.json give way to a name that is not in the folder. If the text
    // were absent, find would return npos and replace would throw, so a changed fixture would show
    // up here.
    doc.replace(doc.find("Levels.json"), 11, "Gone.json");
    ASSERT_TRUE(document.load_string(doc.c_str()));
    simulator->startFromEditor(document);
    stage.enterFrame();
    ASSERT_TRUE(simulator->world);
    EXPECT_EQ(simulator->layers->getAllSprites().size(), 1u);
    EXPECT_TRUE(traced("Crate"));  // its picture is missing, and says so
}

TEST_F(SimulatorEditorTest, DocumentWithoutLibraryFilesBuildsAtOnce) {
    std::string doc = crateLevel();
    doc.replace(doc.find(R"(<file name="Levels.json"/>)"), 26, "");
    ASSERT_TRUE(document.load_string(doc.c_str()));
    simulator->startFromEditor(document);
    EXPECT_TRUE(simulator->world);
    EXPECT_EQ(simulator->libraryLoader->fileCounter, 0);
}

TEST_F(SimulatorEditorTest, ReadyLookupsAndTheInstancesElementBuildAtOnce) {
    loaders::LibraryLoader::Domains domains;
    domains["Levels.json"] = loaders::JsonSymbolFile::parse(R"({"symbols": {"Crate": {"radius": 4}}})");
    std::string doc = crateLevel();
    doc.replace(doc.find("</bodies>"), 9, testing::placement("Box", "box", "i1", 10, 10, 0) + "</bodies>");
    ASSERT_TRUE(document.load_string(doc.c_str()));
    ASSERT_TRUE(catalogueDocument.load_string(
        testing::catalogue(testing::templateXml("Box", testing::BodyXml().str())).c_str()));
    // The document still lists Levels.json, but passing lookups keeps the loader's counter at 0
    // and the world is there without a frame. The templates come from the instances element
    // itself, not from a whole catalogue document.
    simulator->startFromEditor(document, catalogueDocument.document_element().child("instances"), &domains);
    ASSERT_TRUE(simulator->world);
    EXPECT_EQ(simulator->libraryLoader->fileCounter, 0);
    EXPECT_EQ(simulator->layers->getAllSprites().front()->sprite->width(), 30);  // found, and scaled
    EXPECT_EQ(simulator->layers->getInstancesByType("Box").size(), 1u);
}

TEST_F(SimulatorEditorTest, RefreshSizeCentresTheCameraInTheHostsPanel) {
    simulator->showBorder = true;
    ASSERT_TRUE(document.load_string(world(layer("Back", "")).c_str()));
    loaders::LibraryLoader::Domains none;
    // An empty table still counts as ready lookups, so the build is done when this call returns.
    // Across, 801 - 640 leaves 161, half of which is cut to 80; down, 600 - 480 leaves 120, half
    // of it 60.
    simulator->startFromEditor(document, {}, &none);
    // Panel 801 x 600 (cut to whole pixels): margins 80 and 60 around the 640 x 480 camera.
    EXPECT_EQ(simulator->x(), 10 + 80);
    EXPECT_EQ(simulator->y(), 20 + 60);
    // Measured in the simulator's own coordinates, the frame starts at minus the margins, which
    // puts its left edge at 90 - 80 = 10 in the host, the panel's own x.
    const platform::display::Rect frame = simulator->getBorder()->getBounds(simulator.get());
    EXPECT_EQ(frame.x, -80);
    EXPECT_EQ(frame.y, -60);
    EXPECT_EQ(frame.width, 801);
    EXPECT_EQ(frame.height, 600);
}

}  // namespace
}  // namespace parser
