#pragma once
// A playable sound and the channel of one of its playbacks.
#include <memory>
#include <string>

#include "platform/audio/Mixer.h"

namespace platform::audio {

// One playback. A default channel, or one whose playback has ended, ignores every call.
class SoundChannel {
public:
    SoundChannel() = default;
    SoundChannel(VoiceId voice, double volume) : voice_(voice), volume_(volume) {}

    void stop();
    double volume() const { return volume_; }
    void setVolume(double volume);
    bool playing() const;
    VoiceId voice() const { return voice_; }

private:
    VoiceId voice_ = 0;
    double volume_ = 1;
};

class Sound {
public:
    Sound(std::string name, std::shared_ptr<const SoundData> data)
        : name_(std::move(name)), data_(std::move(data)) {}

    // Starts a new playback from the beginning; `plays` runs in a row.
    SoundChannel play(int plays = 1, double volume = 1) const;
    const std::string& name() const { return name_; }
    double seconds() const { return data_ ? data_->seconds() : 0; }

private:
    std::string name_;
    std::shared_ptr<const SoundData> data_;
};

}  // namespace platform::audio
