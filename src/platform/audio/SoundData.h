#pragma once
// A sound held in memory: 16-bit stereo samples, interleaved left and right.
#include <cstdint>
#include <vector>

namespace platform::audio {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

struct SoundData {
    std::vector<std::int16_t> samples;  // left, right, left, right ...

    std::size_t frames() const { return samples.size() / kChannels; }
    double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
};

}  // namespace platform::audio
