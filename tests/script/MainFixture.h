#pragma once
// The application as the program runs it, in this process: the picture library, a stage that
// steps the tweens, the start-up clip on it, sound into a recorder, the native module
// recorded, the store in a folder of the test's own, and the debug lines caught.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/RecordingMixer.h"
#include "platform/display/Stage.h"
#include "platform/native/RecordingModule.h"
#include "script/Main.h"
#include "script/Preloader.h"
#include "script/menu/LevelsMenu.h"
#include "script/menu/MainMenu.h"

namespace script::testing {

class MainFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the start-up clip on the stage: the root starts up (with a level: that level).
    void startUp(int firstLevel = 0);
    void frames(int n);
    void click(double x, double y);
    // A click on a display object itself, wherever it is.
    static void clickOn(platform::display::DisplayObject& target);
    // The record's levels 1 to n solved in `shots` shots each.
    void solve(int levels, int shots = 1);
    // Whether the debug output has that line.
    bool wrote(const std::string& line) const;
    // The names of the module's calls since the last look.
    std::vector<std::string> calledFunctions();

    std::filesystem::path folder;
    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<Preloader> preloader;
    Main* main = nullptr;
    platform::audio::RecordingMixer* recorder = nullptr;
    platform::native::RecordingModule* module = nullptr;
    std::vector<std::string> debugLines;

private:
    std::unique_ptr<platform::audio::Mixer> previousMixer_;
    std::unique_ptr<platform::native::Module> previousModule_;
    platform::display::ListenerId frameHook_ = 0;
};

}  // namespace script::testing
