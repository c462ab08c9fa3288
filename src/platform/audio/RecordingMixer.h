#pragma once
// A mixer without a device: it remembers what was played, so that headless runs can report
// their sounds and tests can check them. Time passes only through advance().
#include <map>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"

namespace platform::audio {

class RecordingMixer : public Mixer {
public:
    struct Voice {
        std::string name;
        std::shared_ptr<const SoundData> data;
        int plays = 1;
        double volume = 1;
        double elapsed = 0;  // seconds played so far
        bool stopped = false;
    };

    VoiceId start(const std::string& name, std::shared_ptr<const SoundData> data, int plays,
                  double volume) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, double volume) override;
    bool playing(VoiceId voice) const override;
    void setMasterVolume(double volume) override { master_ = volume; }
    double masterVolume() const override { return master_; }

    // Lets `seconds` of playback pass; voices that reach their end finish.
    void advance(double seconds);
    // The names of the sounds started since the last call, in order.
    std::vector<std::string> takeStarted();
    // The voice record, or null for an unknown id.
    const Voice* voice(VoiceId id) const;

private:
    bool finished(const Voice& v) const;

    std::map<VoiceId, Voice> voices_;
    std::vector<std::string> started_;
    VoiceId next_ = 1;
    double master_ = 1;
};

}  // namespace platform::audio
