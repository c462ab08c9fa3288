// The mix of the game's sounds as the speakers' mixer makes it: every voice on a channel of its
// own, added sample by sample into one 16-bit stream that saturates at full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "library/sounds/SoundLibrary.h"
#include "platform/audio/RecordingMixer.h"

namespace {

using platform::audio::SoundData;
constexpr int kFullScale = 32767;
const char* const kEffects[] = {"SndLaser", "SndPress",         "SndBarrel",        "SndLaserDead",
                                "SndLava",  "SndMetalRicochet", "SndGroundRicochet"};
const char* const kTracks[] = {"Track_1", "Track_2"};

// The samples a playback of the named sound hands the mixer.
std::shared_ptr<const SoundData> samplesOf(const std::string& name) {
    auto owned = std::make_unique<platform::audio::RecordingMixer>();
    auto* recorder = owned.get();
    auto previous = platform::audio::setMixer(std::move(owned));
    auto sound = library::createSound(name);
    std::shared_ptr<const SoundData> data;
    if (sound) {
        if (const auto* voice = recorder->voice(sound->play().voice())) data = voice->data;
    }
    platform::audio::setMixer(std::move(previous));
    return data;
}

// The stream of the voices started at once, each at full volume (which leaves its samples as
// they are), channel after channel: each sample is added and held within 16 bits.
struct Stream {
    std::vector<int> samples;  // interleaved left, right
    bool saturated = false;
};

Stream mixAtOnce(const std::vector<std::shared_ptr<const SoundData>>& voices) {
    Stream out;
    for (const auto& voice : voices) {
        if (voice->samples.size() > out.samples.size()) out.samples.resize(voice->samples.size(), 0);
        for (std::size_t i = 0; i < voice->samples.size(); ++i) {
            const int sum = out.samples[i] + voice->samples[i];
            const int held = std::clamp(sum, -kFullScale - 1, kFullScale);
            out.saturated = out.saturated || held != sum;
            out.samples[i] = held;
        }
    }
    return out;
}

int peakOfChannel(const std::vector<int>& samples, std::size_t channel) {
    int peak = 0;
    for (std::size_t i = channel; i < samples.size(); i += 2) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

std::vector<int> widen(const SoundData& data) { return {data.samples.begin(), data.samples.end()}; }

TEST(MixHeadroom, EveryEffectAtOnceOverEitherTrackStaysBelowFullScale) {
    std::vector<std::shared_ptr<const SoundData>> effects;
    for (const char* name : kEffects) {
        effects.push_back(samplesOf(name));
        ASSERT_NE(effects.back(), nullptr) << name;
    }
    // All seven started in one frame: their loudest moments fall together as they are.
    const Stream burst = mixAtOnce(effects);
    EXPECT_FALSE(burst.saturated);
    for (const char* track : kTracks) {
        SCOPED_TRACE(track);
        const auto music = samplesOf(track);
        ASSERT_NE(music, nullptr);
        // The track may be anywhere in its loop when the effects start: at worst its own
        // loudest sample, of the same sign, meets theirs.
        for (std::size_t channel = 0; channel < 2; ++channel) {
            const int worst = peakOfChannel(burst.samples, channel) + peakOfChannel(widen(*music), channel);
            EXPECT_LT(worst, kFullScale) << "channel " << channel;
        }
        // The same burst mixed at the track's start, in the order the mixer takes its channels
        // (the track first), holds without saturating.
        std::vector<std::shared_ptr<const SoundData>> voices{music};
        voices.insert(voices.end(), effects.begin(), effects.end());
        EXPECT_FALSE(mixAtOnce(voices).saturated);
    }
}

// Root mean square over the whole sound, or over its loudest tenth of a second.
double rms(const std::vector<int>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

double loudestTenth(const std::vector<int>& samples) {
    const std::size_t window = std::min<std::size_t>(2 * platform::audio::kSampleRate / 10, samples.size());
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        best = std::max(best, sum);
    }
    return window ? std::sqrt(best / static_cast<double>(window)) : 0;
}

double decibels(double ratio) { return 20 * std::log10(ratio); }

TEST(MixHeadroom, EffectsStandAboveTheMusicAsTheyAlwaysHave) {
    // How far above the lively track each effect sounds at its loudest, in decibels, and the
    // calm track's level against the lively one's: the balance a player hears in every level.
    struct Case {
        const char* effect;
        double aboveMusic;
    };
    const Case cases[] = {{"SndLaser", 9.6},  {"SndBarrel", 7.2},        {"SndLaserDead", 8.35},
                          {"SndLava", 3.5},   {"SndPress", 5.8},         {"SndMetalRicochet", 3.25},
                          {"SndGroundRicochet", 2.75}};
    constexpr double kTolerance = 1.0;
    const auto lively = widen(*samplesOf("Track_2"));
    const auto calm = widen(*samplesOf("Track_1"));
    const double music = rms(lively, 0, lively.size());
    EXPECT_NEAR(decibels(rms(calm, 0, calm.size()) / music), -1.75, kTolerance);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        const auto effect = widen(*samplesOf(c.effect));
        EXPECT_NEAR(decibels(loudestTenth(effect) / music), c.aboveMusic, kTolerance);
    }
}

}  // namespace
