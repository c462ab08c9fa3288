#pragma once
// The small synthesizer behind the game's sound effects and music: a stereo mix buffer, a
// seeded noise source, one-pole filters and note rendering. Everything is computed once, when
// a sound is first asked for.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/SoundData.h"

namespace library::sounds {

inline constexpr double kRate = platform::audio::kSampleRate;
inline constexpr double kTwoPi = 6.283185307179586;

// The share of full scale that the loudest sound may reach. The mixer adds up every sound
// that plays and clips what passes full scale; at this share all seven effects started in one
// frame over either track stay below it (the levels' loudest moments, barrels going off
// together with pings and the music, reach about 0.6 of it). The levels of the sounds against
// one another are the peaks given to `finish`.
inline constexpr double kMixShare = 0.3;

// White noise in [-1, 1) from a fixed seed, the same on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    double next();

private:
    std::uint32_t state_;
};

// One-pole low-pass; the high-pass is the input less the low-pass.
class OnePole {
public:
    double lowPass(double in, double cutoffHz);
    double highPass(double in, double cutoffHz) { return in - lowPass(in, cutoffHz); }

private:
    double state_ = 0;
    double cutoff_ = -1;  // the cutoff `k_` was computed for
    double k_ = 0;
};

// A stereo mix. With `wrap`, what runs past the end continues at the start, so that a loop
// of the buffer's length plays without a seam.
class Mix {
public:
    Mix(double seconds, bool wrap);

    std::size_t frames() const { return left_.size(); }
    // Renders `voice(t)` (t in seconds from the note's start) for `seconds`, starting at `at`,
    // panned by `pan` (-1 left .. 1 right).
    void add(double at, double seconds, double pan, const std::function<double(double)>& voice);
    // Adds a sound rendered beforehand (mono), scaled by `gain`, starting at `at`.
    void add(double at, const std::vector<float>& mono, double gain, double pan);
    // Scales the mix so that its loudest sample reaches `peak` (at most 1) of the share of
    // full scale one sound may take, then converts it.
    std::shared_ptr<const platform::audio::SoundData> finish(double peak) const;

private:
    std::vector<float> left_, right_;
    bool wrap_;
};

// Renders `voice(t)` for `seconds` into a mono buffer, to be added to mixes many times.
std::vector<float> render(double seconds, const std::function<double(double)>& voice);

// Attack-decay envelope: rises over `attack` seconds, then falls by e every 1/`decay` seconds.
double envelope(double t, double attack, double decay);
// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(int midi);

}  // namespace library::sounds
