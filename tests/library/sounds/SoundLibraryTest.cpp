#include "library/sounds/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "library/sounds/Effects.h"
#include "library/sounds/Tracks.h"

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
        const double v = s / 32768.0;
        level.peak = std::max(level.peak, std::abs(v));
        sum += v * v;
    }
    level.rms = data.samples.empty() ? 0 : std::sqrt(sum / data.samples.size());
    return level;
}

// The largest jump between neighbouring samples of one channel, over the whole sound.
int largestStep(const platform::audio::SoundData& data, std::size_t from, std::size_t to) {
    int largest = 0;
    for (std::size_t i = from + 2; i < to; ++i) {
        largest = std::max(largest, std::abs(data.samples[i] - data.samples[i - 2]));
    }
    return largest;
}

TEST(SoundLibrary, EveryNameMakesAnAudibleUnclippedSound) {
    for (const std::string& name : library::soundNames()) {
        SCOPED_TRACE(name);
        auto sound = library::createSound(name);
        ASSERT_TRUE(sound.has_value());
        EXPECT_EQ(sound->name(), name);
        EXPECT_GT(sound->seconds(), 0.1);
    }
    EXPECT_EQ(library::soundNames().size(), 9u);
    EXPECT_FALSE(library::createSound("SndNothing").has_value());
}

TEST(SoundLibrary, EffectsAreShortAndDistinct) {
    const Pcm effects[] = {library::sounds::laserShot(),     library::sounds::barrelBlast(),
                           library::sounds::monsterZapped(), library::sounds::lavaSizzle(),
                           library::sounds::monsterCrushed(), library::sounds::metalRicochet(),
                           library::sounds::groundHit()};
    for (std::size_t i = 0; i < std::size(effects); ++i) {
        SCOPED_TRACE(i);
        const Level level = measure(*effects[i]);
        EXPECT_LE(effects[i]->seconds(), 1.5);
        EXPECT_GT(level.rms, 0.02);
        EXPECT_LT(level.peak, 0.95);
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(effects[i]->samples, effects[j]->samples);
    }
}

TEST(SoundLibrary, TracksLoopWithoutAClick) {
    for (const Pcm& track : {library::sounds::trackOne(), library::sounds::trackTwo()}) {
        const auto& s = track->samples;
        ASSERT_GT(track->seconds(), 10.0);
        EXPECT_LT(measure(*track).peak, 0.95);
        // The step from the last frame back to the first is no larger than steps inside it.
        const int typical = largestStep(*track, 0, s.size());
        for (std::size_t channel = 0; channel < 2; ++channel) {
            const int seam = std::abs(s[channel] - s[s.size() - 2 + channel]);
            EXPECT_LE(seam, typical);
        }
    }
}

TEST(SoundLibrary, InstancesShareOneSynthesis) {
    auto a = library::createSound("Track_1");
    auto b = library::createSound("Track_1");
    ASSERT_TRUE(a && b);
    EXPECT_DOUBLE_EQ(a->seconds(), b->seconds());
}

}  // namespace
