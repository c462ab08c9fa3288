/*
 * Turns voices, functions of time, into 16-bit stereo samples. Mix::add sums panned voices into
 * float buffers, where levels may pass 1, and finish scales the sum once at the end. Noise and
 * OnePole move on by one sample per call, so each needs a separate instance per stream.
 */
#include "library/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace library::sounds {

double Noise::next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state is never 0, as xorshift keeps a nonzero state nonzero; 2147483648 maps to 0.
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

double OnePole::lowPass(double in, double cutoffHz) {
    // The exponential is worked out again only when the cutoff changes, which a sweep does on each
    // sample. A floor of 1 Hz keeps k_ above 0.
    if (cutoffHz != cutoff_) {
        cutoff_ = cutoffHz;
        k_ = 1.0 - std::exp(-kTwoPi * std::max(cutoffHz, 1.0) / kRate);
    }
    state_ += k_ * (in - state_);
    return state_;
}

Mix::Mix(double seconds, bool wrap)
    : left_(static_cast<std::size_t>(std::max(seconds, 0.0) * kRate), 0.f),
      right_(left_.size(), 0.f),
      wrap_(wrap) {}

void Mix::add(double at, double seconds, double pan, const std::function<double(double)>& voice) {
    const std::size_t size = left_.size();
    if (size == 0) return;
    // Equal-power panning: the squares of the gains add up to 1, so the centre gives 0.707 to both
    // sides. A pan outside -1 to 1 would take the root of a negative number.
    const double gainLeft = std::sqrt(0.5 * (1.0 - pan));
    const double gainRight = std::sqrt(0.5 * (1.0 + pan));
    const auto start = static_cast<std::size_t>(std::max(at, 0.0) * kRate);
    const auto count = static_cast<std::size_t>(std::max(seconds, 0.0) * kRate);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t index = start + i;
        if (index >= size) {
            if (!wrap_) break;
            // In a wrapping mix of 100 frames, frame 105 lands on 5.
            index %= size;
        }
        const double sample = voice(static_cast<double>(i) / kRate);
        left_[index] += static_cast<float>(sample * gainLeft);
        right_[index] += static_cast<float>(sample * gainRight);
    }
}

void Mix::add(double at, const std::vector<float>& mono, double gain, double pan) {
    std::size_t i = 0;
    // Ignores the time and reads on by one per call, relying on add to call once per frame in
    // order. The bound guards against rounding in the frame count.
    add(at, static_cast<double>(mono.size()) / kRate, pan,
        [&](double) { return i < mono.size() ? gain * mono[i++] : 0.0; });
}

std::vector<float> render(double seconds, const std::function<double(double)>& voice) {
    std::vector<float> out(static_cast<std::size_t>(std::max(seconds, 0.0) * kRate));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(voice(i / kRate));
    return out;
}

std::shared_ptr<const platform::audio::SoundData> Mix::finish(double peak) const {
    float loudest = 0;
    for (std::size_t i = 0; i < left_.size(); ++i) {
        loudest = std::max({loudest, std::abs(left_[i]), std::abs(right_[i])});
    }
    // One scale for both channels keeps the panning. A peak of 0.7 gives 0.21 of full scale, a
    // largest sample of 6881; a silent mix gets 0 instead of a division by zero.
    const double scale = loudest > 0 ? kMixShare * peak / loudest : 0;
    auto data = std::make_shared<platform::audio::SoundData>();
    data->samples.resize(left_.size() * platform::audio::kChannels);
    for (std::size_t i = 0; i < left_.size(); ++i) {
        data->samples[2 * i] = static_cast<std::int16_t>(std::lround(left_[i] * scale * 32767));
        data->samples[2 * i + 1] = static_cast<std::int16_t>(std::lround(right_[i] * scale * 32767));
    }
    return data;
}

double envelope(double t, double attack, double decay) {
    if (t < 0) return 0;
    // With attack 0.004 the rise is 0.5 at 0.002 s; an attack of 0 starts at full level.
    const double rise = attack > 0 ? std::min(t / attack, 1.0) : 1.0;
    return rise * std::exp(-std::max(t - attack, 0.0) * decay);
}

// Twelve notes double the frequency, so 81 gives 880 Hz.
double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace library::sounds
