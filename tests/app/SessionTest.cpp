// One run of the program, in this process: what a frame does besides the game's own work.
#include "app/Session.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/RecordingMixer.h"
#include "platform/audio/Sound.h"

namespace app {
namespace {

using platform::audio::RecordingMixer;

TEST(SessionTest, FramesPassPlaybackOnTheRecorderAlsoInAWindowedRun) {
    auto owned = std::make_unique<RecordingMixer>();
    RecordingMixer* recorder = owned.get();
    auto previous = platform::audio::setMixer(std::move(owned));
    {
        Session session(Options{});  // no --headless: the recorder serves a machine without sound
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
    platform::audio::setMixer(std::move(previous));
}

}  // namespace
}  // namespace app
