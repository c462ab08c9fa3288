#pragma once
// The sound output the game plays through. Two kinds exist: the speakers (SDL2_mixer) and a
// recorder for headless runs and tests. Each playback is a voice; its id is never reused, so a
// handle to a finished voice never reaches a later sound.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/SoundData.h"

namespace platform::audio {

using VoiceId = std::uint64_t;

class Mixer {
public:
    virtual ~Mixer() = default;
    // Starts one playback from the beginning. `plays` is how many times the sound runs in a
    // row (1 = once). Returns 0 when nothing could be started.
    virtual VoiceId start(const std::string& name, std::shared_ptr<const SoundData> data,
                          int plays, double volume) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, double volume) = 0;
    virtual bool playing(VoiceId voice) const = 0;
    // Scales every voice: 0 mutes everything, 1 is full volume.
    virtual void setMasterVolume(double volume) = 0;
    virtual double masterVolume() const = 0;
};

// The mixer in use, the current runtime's. Until one is installed, a silent recorder serves.
Mixer& mixer();
// Installs a mixer and returns the previous one.
std::unique_ptr<Mixer> setMixer(std::unique_ptr<Mixer> next);

}  // namespace platform::audio
