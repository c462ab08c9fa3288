/*
 * Builds the whole application around one test and takes it apart again. SetUp replaces
 * process-wide services and keeps the former mixer and native module, which TearDown puts back
 * once the game and the stage are gone. A test calls startUp() before it uses main or solve(), and
 * then moves time on with frames(), where each stage frame also steps the shared tween engine.
 */
#include "script/MainFixture.h"

#include <unistd.h>

#include <algorithm>

#include "bridge/MyInterface.h"
#include "bridge/NativeServices.h"
#include "clips/GameArt.h"
#include "platform/debug/DebugLine.h"
#include "platform/display/Event.h"
#include "platform/storage/Store.h"
#include "platform/tween/DisplayTween.h"
#include "script/gameplay/ScoreSystem.h"
#include "script/media/Sounds.h"

namespace script::testing {
namespace fs = std::filesystem;

void MainFixture::SetUp() {
    clips::installArt();
    platform::tween::Engine::main().clear();
    // The process id and test name keep test processes running side by side out of each other's
    // folders; anything left under the same name is removed first.
    folder = fs::temp_directory_path() / ("bw-main-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    platform::storage::setDirectory(folder);
    auto mixer = std::make_unique<platform::audio::RecordingMixer>();
    // Taken before the move: the audio layer owns the mixer from then on, and this pointer is good
    // until TearDown replaces it. The same goes for module.
    recorder = mixer.get();
    previousMixer_ = platform::audio::setMixer(std::move(mixer));
    auto recording = std::make_unique<platform::native::RecordingModule>();
    module = recording.get();
    previousModule_ = platform::native::install(std::move(recording));
    // The sink captures this, so TearDown has to take it out before the fixture dies.
    platform::debug::setSink([this](const std::string& line) { debugLines.push_back(line); });
    media::Sounds::enabled = true;
    stage = std::make_shared<platform::display::Stage>(Main::STAGE_WIDTH, Main::STAGE_HEIGHT, 40);
    frameHook_ = platform::tween::stepOnFrames(*stage);
}

void MainFixture::TearDown() {
    // Null when the test never called startUp().
    if (preloader) {
        if (Main::main) Main::main->destroyGame();
        preloader->removeFromParent();
        preloader.reset();
    }
    bridge::MyInterface::reset();
    bridge::NativeServices::reset();
    platform::tween::Engine::main().clear();
    // The hook goes while its stage still exists.
    platform::display::Stage::removeFrameHook(frameHook_);
    stage.reset();
    platform::native::install(std::move(previousModule_));
    platform::audio::setMixer(std::move(previousMixer_));
    platform::debug::setSink({});
    media::Sounds::enabled = true;
    platform::storage::setDirectory(platform::storage::defaultDirectory());
    fs::remove_all(folder);
}

void MainFixture::startUp(int firstLevel) {
    preloader = std::make_shared<Preloader>(firstLevel);
    stage->addChild(preloader);
    main = Main::main;
    ASSERT_NE(main, nullptr);
}

void MainFixture::frames(int n) {
    for (int i = 0; i < n; ++i) stage->enterFrame();
}

void MainFixture::click(double x, double y) {
    stage->pointerDown(x, y);
    stage->pointerUp(x, y);
}

void MainFixture::clickOn(platform::display::DisplayObject& target) {
    // Sent straight to the target with no hit test, so it arrives even when something covers the
    // target; click() goes through the stage instead.
    platform::display::MouseEvent e(platform::display::EventType::CLICK, 0, 0);
    target.dispatchEvent(e);
}

void MainFixture::solve(int levels, int shots) {
    for (int level = 1; level <= levels; ++level) main->score->solveLevel(level, shots);
}

bool MainFixture::wrote(const std::string& line) const {
    return std::find(debugLines.begin(), debugLines.end(), line) != debugLines.end();
}

std::vector<std::string> MainFixture::calledFunctions() {
    std::vector<std::string> names;
    // takeCalls() empties the record, so the arguments of these calls are lost to later checks.
    for (const auto& call : module->takeCalls()) names.push_back(call.function);
    return names;
}

}  // namespace script::testing
