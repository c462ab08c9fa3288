// Which track the music channel plays, through a change of track and a switch off.
#include "script/media/Music.h"

#include <gtest/gtest.h>

#include "platform/audio/RecordingMixer.h"
#include "platform/display/Stage.h"

namespace {

TEST(MusicPlayingTrack, IsTheOldTrackUntilTheChangeOfTrackEndsAndNoneOnceStopped) {
    auto previous = platform::audio::setMixer(std::make_unique<platform::audio::RecordingMixer>());
    platform::display::Stage stage;
    auto music = std::make_shared<script::media::Music>();
    EXPECT_EQ(music->playingTrack(), 0);
    music->playTrack(1);
    EXPECT_EQ(music->playingTrack(), 1);
    music->playTrack(2);
    // Nineteen frames stop one short of the 20-frame fade, so the old track is still heard while
    // currentTrack already holds the new choice.
    for (int i = 0; i < 19; ++i) stage.enterFrame();
    EXPECT_EQ(music->playingTrack(), 1) << "still fading out";
    EXPECT_EQ(music->currentTrack, 2);
    stage.enterFrame();
    EXPECT_EQ(music->playingTrack(), 2);
    music->switchMusic(false);
    for (int i = 0; i < 20; ++i) stage.enterFrame();
    EXPECT_EQ(music->playingTrack(), 0);
    // Music is released while the recording mixer is still installed, and the earlier mixer goes
    // back in afterwards, so Music never outlives the mixer it was playing through.
    music.reset();
    platform::audio::setMixer(std::move(previous));
}

}  // namespace
