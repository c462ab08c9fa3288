/*
 * Tests the game's sounds as plain sample data: each must be audible, peak below 0.95 of full
 * scale, and, for the tracks, join end to start smoothly. The fixture installs a recording mixer
 * before each test and puts the previous one back afterwards, so a test can play a sound and
 * inspect the buffer that was handed over. The effect and track tests measure the synthesised
 * buffers directly instead. Samples are interleaved left, right, so neighbours within one channel
 * lie two apart.
 */
#include "library/sounds/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "library/sounds/Effects.h"
#include "library/sounds/Tracks.h"
#include "platform/audio/RecordingMixer.h"

namespace {

using library::sounds::Pcm;

struct Level {
    double peak = 0;
    double rms = 0;
};

Level measure(const platform::audio::SoundData& data) {
    Level level;
    double sum = 0;
    for (std::int16_t s : data.samples) {
        // Dividing by 32768 maps 16-bit samples onto -1 up to just under 1: 16384 gives 0.5, and
        // -32768 gives a peak of exactly 1.
        const double v = s / 32768.0;
        level.peak = std::max(level.peak, std::abs(v));
        sum += v * v;
    }
    // An empty buffer would divide zero by zero and give NaN; it counts as silence, which then
    // fails the audible check.
    level.rms = data.samples.empty() ? 0 : std::sqrt(sum / data.samples.size());
    return level;
}

// The largest jump between neighbouring samples of one channel, over the whole sound.
int largestStep(const platform::audio::SoundData& data, std::size_t from, std::size_t to) {
    int largest = 0;
    // Starting one frame in keeps i - 2 inside the range. For samples 0, 5, 100, 7 the steps are
    // 100 on the left and 2 on the right, so the result is 100.
    for (std::size_t i = from + 2; i < to; ++i) {
        largest = std::max(largest, std::abs(data.samples[i] - data.samples[i - 2]));
    }
    return largest;
}

// A recording mixer stands in for the speakers: it shows what a sound plays, its samples as
// the mixer receives them.
class SoundLibrary : public testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<platform::audio::RecordingMixer>();
        // The plain pointer is taken before the move gives the mixer away; it must not be used
        // once TearDown has replaced that mixer.
        recorder_ = owned.get();
        previous_ = platform::audio::setMixer(std::move(owned));
    }
    void TearDown() override { platform::audio::setMixer(std::move(previous_)); }

    // The sample buffer a playback of the sound hands the mixer; null when none.
    std::shared_ptr<const platform::audio::SoundData> played(const platform::audio::Sound& sound) {
        const platform::audio::SoundChannel channel = sound.play();
        const auto* voice = recorder_->voice(channel.voice());
        return voice ? voice->data : nullptr;
    }

private:
    platform::audio::RecordingMixer* recorder_ = nullptr;
    std::unique_ptr<platform::audio::Mixer> previous_;
};

TEST_F(SoundLibrary, EveryNameMakesAnAudibleUnclippedSound) {
    for (const std::string& name : library::soundNames()) {
        SCOPED_TRACE(name);
        auto sound = library::createSound(name);
        ASSERT_TRUE(sound.has_value());
        EXPECT_EQ(sound->name(), name);
        EXPECT_GT(sound->seconds(), 0.1);
        const auto samples = played(*sound);
        ASSERT_NE(samples, nullptr);
        const Level level = measure(*samples);
        EXPECT_GT(level.rms, 0.01) << "audible";
        EXPECT_LT(level.peak, 0.95) << "unclipped";
    }
    EXPECT_EQ(library::soundNames().size(), 9u);
    EXPECT_FALSE(library::createSound("SndNothing").has_value());
}

TEST_F(SoundLibrary, EffectsAreShortAndDistinct) {
    const Pcm effects[] = {library::sounds::laserShot(),     library::sounds::barrelBlast(),
                           library::sounds::monsterZapped(), library::sounds::lavaSizzle(),
                           library::sounds::monsterCrushed(), library::sounds::metalRicochet(),
                           library::sounds::groundHit()};
    for (std::size_t i = 0; i < std::size(effects); ++i) {
        SCOPED_TRACE(i);
        const Level level = measure(*effects[i]);
        EXPECT_LE(effects[i]->seconds(), 1.5);
        EXPECT_GT(level.rms, 0.01);
        EXPECT_LT(level.peak, 0.95);
        // Stopping below i compares each pair once, 21 comparisons for the seven effects.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(effects[i]->samples, effects[j]->samples);
    }
}

TEST_F(SoundLibrary, TracksLoopWithoutAClick) {
    for (const Pcm& track : {library::sounds::trackOne(), library::sounds::trackTwo()}) {
        const auto& s = track->samples;
        ASSERT_GT(track->seconds(), 10.0);
        EXPECT_LT(measure(*track).peak, 0.95);
        // The step from the last frame back to the first is no larger than steps inside it.
        const int typical = largestStep(*track, 0, s.size());
        for (std::size_t channel = 0; channel < 2; ++channel) {
            // The last frame begins at size - 2, so adding the channel picks the same side at both
            // ends: with 8 samples, channel 1 compares s[1] with s[7].
            const int seam = std::abs(s[channel] - s[s.size() - 2 + channel]);
            EXPECT_LE(seam, typical);
        }
    }
}

TEST_F(SoundLibrary, InstancesShareOneSynthesis) {
    auto a = library::createSound("Track_1");
    auto b = library::createSound("Track_1");
    ASSERT_TRUE(a && b);
    EXPECT_DOUBLE_EQ(a->seconds(), b->seconds());
    const auto first = played(*a);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(played(*b).get(), first.get()) << "both instances play the one sample buffer";
}

}  // namespace
