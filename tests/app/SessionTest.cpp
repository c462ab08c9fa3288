// One run of the program, in this process: what a frame does besides the game's own work.
#include "app/Session.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/Trace.h"
#include "platform/audio/RecordingMixer.h"
#include "platform/audio/Sound.h"
#include "platform/tween/Engine.h"

namespace app {
namespace {

using platform::audio::RecordingMixer;

TEST(SessionTest, FramesPassPlaybackOnTheRecorderAlsoInAWindowedRun) {
    {
        Session session(Options{});  // no --headless: the recorder serves a machine without sound
        auto* recorder = dynamic_cast<RecordingMixer*>(&platform::audio::mixer());
        ASSERT_NE(recorder, nullptr) << "the session's own mixer, until one is installed";
        auto tenthOfASecond = std::make_shared<platform::audio::SoundData>();
        tenthOfASecond->samples.assign(platform::audio::kSampleRate / 10 * platform::audio::kChannels, 0);
        const auto channel = platform::audio::Sound("beep", tenthOfASecond).play();

        for (int frame = 1; frame <= 3; ++frame) session.runFrame(frame);
        EXPECT_TRUE(channel.playing()) << "three frames are 0.075 s";
        EXPECT_TRUE(recorder->takeStarted().empty()) << "each frame drops the names it started";

        for (int frame = 4; frame <= 5; ++frame) session.runFrame(frame);
        EXPECT_FALSE(channel.playing());
        EXPECT_EQ(recorder->voice(channel.voice()), nullptr) << "a finished playback is forgotten";
    }
}

// Two runs one after the other in this process, as the tools make them: nothing the first
// left running reaches the second, and the state from before the runs is back after them.
TEST(SessionTest, WhatARunLeavesRunningGoesWithItsSession) {
    bool outsideCallRan = false;
    platform::tween::Engine::main().addTimeout(0, [&] { outsideCallRan = true; });
    Options options;
    options.headless = true;
    bool firstCallRan = false;
    {
        Session first(options);
        platform::tween::Engine::main().addTimeout(1, [&] { firstCallRan = true; });
        trace::setContributor("extra", [] { return nlohmann::json(true); });
        first.runFrame(1);
    }
    {
        Session second(options);
        for (int frame = 1; frame <= 3; ++frame) second.runFrame(frame);
        EXPECT_FALSE(firstCallRan);
        EXPECT_FALSE(outsideCallRan);
        EXPECT_FALSE(trace::record(3).contains("extra"));
    }
    platform::tween::Engine::main().step();
    EXPECT_TRUE(outsideCallRan);
}

}  // namespace
}  // namespace app
