#pragma once
// Plays through the sound device with SDL2_mixer: every voice on a mixing channel of its own,
// so effects overlap and the music's volume is set apart from them.
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"

struct Mix_Chunk;

namespace platform::audio {

class SdlMixer : public Mixer {
public:
    // Opens the device; returns null, with one line on standard error, when there is none.
    static std::unique_ptr<SdlMixer> open();
    ~SdlMixer() override;

    VoiceId start(const std::string& name, std::shared_ptr<const SoundData> data, int plays,
                  double volume) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, double volume) override;
    bool playing(VoiceId voice) const override;
    void setMasterVolume(double volume) override;
    double masterVolume() const override { return master_; }

private:
    struct Loaded {
        std::shared_ptr<const SoundData> data;  // keeps the samples alive while loaded
        std::vector<unsigned char> converted;   // the samples in the device's format
        Mix_Chunk* chunk = nullptr;
    };

    SdlMixer() = default;
    Mix_Chunk* chunkFor(const std::shared_ptr<const SoundData>& data);
    int channelOf(VoiceId voice) const;

    // Looked up by the sound's address only; nothing iterates it in an order that matters.
    std::map<const SoundData*, Loaded> loaded_;
    std::vector<VoiceId> voiceOnChannel_;
    VoiceId next_ = 1;
    double master_ = 1;
    int deviceRate_ = kSampleRate;
    unsigned short deviceFormat_ = 0;
    int deviceChannels_ = kChannels;
};

}  // namespace platform::audio
