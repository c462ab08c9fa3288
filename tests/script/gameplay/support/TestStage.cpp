/*
 * Sets up a hand-ticked stage with a fixed random seed and a recording mixer, and on destruction
 * clears the stage, its frame hook and the tweens before restoring the previous mixer.
 */
#include "script/gameplay/support/TestStage.h"

#include "clips/GameArt.h"
#include "platform/audio/RecordingMixer.h"
#include "platform/random/Random.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Engine.h"

namespace script::gameplay::testing {

TestStage::TestStage() {
    clips::installArt();
    platform::tween::registerColorProperties();
    platform::tween::Engine::main().clear();
    platform::random::generator().seed(1);
    auto recorder = std::make_unique<platform::audio::RecordingMixer>();
    // The pointer is taken before ownership moves to setMixer; sounds() reads through it while
    // this recorder stays installed.
    recorder_ = recorder.get();
    previousMixer_ = platform::audio::setMixer(std::move(recorder));
    stage_ = std::make_shared<platform::display::Stage>(640, 480, 40);
    hook_ = platform::tween::stepOnFrames(*stage_);
}

TestStage::~TestStage() {
    stage_->removeChildren();
    platform::display::Stage::removeFrameHook(hook_);
    platform::tween::Engine::main().clear();
    platform::audio::setMixer(std::move(previousMixer_));
}

void TestStage::frames(int n) {
    for (int i = 0; i < n; ++i) stage_->enterFrame();
}

std::vector<std::string> TestStage::sounds() { return recorder_->takeStarted(); }

}  // namespace script::gameplay::testing
