/*
 * Checks the music's fades and switches and the overlap of sound effects by putting a recording
 * mixer in the place of the installed one and reading back the voices it holds. Fades move on when
 * a test calls frames, which sends enterFrame to the fixture's stage, while the mixer's own clock
 * moves through advance. To see what is heard, playingVoice takes the voice id from the music
 * channel and looks it up in the recorder. The mixer is swapped in before Music is built and
 * swapped out after it is released.
 */
#include "script/media/Music.h"

#include <gtest/gtest.h>

#include "platform/audio/RecordingMixer.h"
#include "platform/display/Stage.h"
#include "script/media/Sounds.h"

namespace {

using platform::audio::RecordingMixer;

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<RecordingMixer>();
        // The raw pointer is taken before the move, since owned is empty after it. The installed
        // mixer slot owns the recorder from then on, so the pointer holds good until TearDown
        // swaps the mixer back.
        recorder = owned.get();
        previous = platform::audio::setMixer(std::move(owned));
        music = std::make_shared<script::media::Music>();
    }
    void TearDown() override {
        music.reset();
        platform::audio::setMixer(std::move(previous));
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) stage.enterFrame();
    }
    // Null when the channel is silent, so tests assert on it before reading a name or volume. The
    // lookup runs anew at each call and so follows a change of voice.
    const RecordingMixer::Voice* playingVoice() const {
        return music->musicChannel.playing() ? recorder->voice(music->musicChannel.voice()) : nullptr;
    }

    platform::display::Stage stage;
    RecordingMixer* recorder = nullptr;
    std::unique_ptr<platform::audio::Mixer> previous;
    std::shared_ptr<script::media::Music> music;
};

TEST_F(MusicTest, FirstChoiceStartsAtOnceAndTheSameTrackPlaysOn) {
    music->playTrack(2);
    ASSERT_NE(playingVoice(), nullptr);
    EXPECT_EQ(playingVoice()->name, "Track_2");
    EXPECT_EQ(playingVoice()->plays, 99);
    const auto voice = music->musicChannel.voice();
    music->playTrack(2);
    // Thirty frames outlast a 20-frame fade; with the voice id unchanged and the volume still 1,
    // the repeated choice neither restarted nor faded the track.
    frames(30);
    EXPECT_EQ(music->musicChannel.voice(), voice);
    EXPECT_DOUBLE_EQ(playingVoice()->volume, 1);
}

TEST_F(MusicTest, ChangingTrackFadesOutOverTwentyFramesThenStartsTheNewOne) {
    music->playTrack(2);
    music->playTrack(1);
    for (int frame = 1; frame <= 19; ++frame) {
        stage.enterFrame();
        SCOPED_TRACE(frame);
        ASSERT_NE(playingVoice(), nullptr);
        EXPECT_EQ(playingVoice()->name, "Track_2");
        // The volume falls by 0.05 a frame: 0.95 after frame 1, 0.05 after frame 19. Frame 20
        // would bring it to 0, and there the new track starts at 1.
        EXPECT_NEAR(playingVoice()->volume, 1 - 0.05 * frame, 1e-9);
    }
    stage.enterFrame();
    ASSERT_NE(playingVoice(), nullptr);
    EXPECT_EQ(playingVoice()->name, "Track_1");
    EXPECT_DOUBLE_EQ(playingVoice()->volume, 1);
    EXPECT_FALSE(music->fading());
}

TEST_F(MusicTest, SwitchedOffItFadesAndStopsAndOnAgainPlaysTheLastChoiceFromItsStart) {
    music->playTrack(1);
    music->switchMusic(false);
    frames(20);
    EXPECT_EQ(playingVoice(), nullptr);
    // Empties the list of started voices, so the check below sees just what starts while the music
    // is off. The choice of track 2 is remembered without sounding.
    recorder->takeStarted();
    music->playTrack(2);
    frames(5);
    EXPECT_TRUE(recorder->takeStarted().empty());
    music->switchMusic(true);
    ASSERT_NE(playingVoice(), nullptr);
    EXPECT_EQ(playingVoice()->name, "Track_2");
    EXPECT_DOUBLE_EQ(playingVoice()->volume, 1);
}

TEST_F(MusicTest, OffAndOnWithinTheFadeRestartsAtFullVolume) {
    music->playTrack(1);
    music->switchMusic(false);
    frames(7);
    music->switchMusic(true);
    ASSERT_NE(playingVoice(), nullptr);
    EXPECT_DOUBLE_EQ(playingVoice()->volume, 1);
    // With 7 of the 20 fade frames used, 13 were left. Running 25 more shows that no leftover fade
    // stops the restarted track.
    frames(25);
    ASSERT_NE(playingVoice(), nullptr);
    EXPECT_EQ(playingVoice()->name, "Track_1");
}

TEST_F(MusicTest, SwitchesBeforeAnyTrackStartNothing) {
    music->switchMusic(false);
    music->switchMusic(true);
    EXPECT_TRUE(recorder->takeStarted().empty());
    EXPECT_EQ(music->currentTrack, 0);
}

TEST_F(MusicTest, EffectsOverlapAndTheirSwitchStopsOnlyNewOnes) {
    using script::media::Sounds;
    Sounds::play(Sounds::sndLaser());
    recorder->advance(0.05);
    Sounds::play(Sounds::sndLaser());
    // The flag is static and shared with other tests, so it is set back to true before the first
    // assertion.
    Sounds::enabled = false;
    Sounds::play(Sounds::sndBarrel());
    Sounds::enabled = true;
    EXPECT_EQ(recorder->takeStarted(), (std::vector<std::string>{"SndLaser", "SndLaser"}));
    // A fresh recorder numbers its voices from 1: both shots still sound, each at full
    // volume, the first one 0.05 s ahead; switching effects off stopped neither.
    for (const platform::audio::VoiceId id : {1, 2}) {
        SCOPED_TRACE(id);
        ASSERT_NE(recorder->voice(id), nullptr);
        EXPECT_EQ(recorder->voice(id)->name, "SndLaser");
        EXPECT_TRUE(recorder->playing(id));
        EXPECT_DOUBLE_EQ(recorder->voice(id)->volume, 1);
    }
    EXPECT_DOUBLE_EQ(recorder->voice(1)->elapsed, 0.05);
    EXPECT_DOUBLE_EQ(recorder->voice(2)->elapsed, 0);
    EXPECT_DOUBLE_EQ(recorder->masterVolume(), 1);
}

}  // namespace
