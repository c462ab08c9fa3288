#include "platform/audio/Mixer.h"

#include "platform/audio/RecordingMixer.h"

namespace platform::audio {

namespace {
std::unique_ptr<Mixer>& current() {
    static std::unique_ptr<Mixer> instance = std::make_unique<RecordingMixer>();
    return instance;
}
}  // namespace

Mixer& mixer() { return *current(); }

std::unique_ptr<Mixer> setMixer(std::unique_ptr<Mixer> next) {
    if (!next) next = std::make_unique<RecordingMixer>();
    current().swap(next);
    return next;
}

}  // namespace platform::audio
