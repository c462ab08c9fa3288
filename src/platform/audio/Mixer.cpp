/*
 * Keeps one mixer per runtime and swaps it on request; the slot is never left empty.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/RecordingMixer.h"
#include "platform/runtime/Runtime.h"

namespace platform::audio {

namespace {

struct Installed {
    std::unique_ptr<Mixer> mixer = std::make_unique<RecordingMixer>();
};

std::unique_ptr<Mixer>& current() { return runtime::Runtime::current().part<Installed>().mixer; }

}  // namespace

Mixer& mixer() { return *current(); }

std::unique_ptr<Mixer> setMixer(std::unique_ptr<Mixer> next) {
    // Null installs a fresh recorder, so mixer() can dereference the slot unchecked.
    if (!next) next = std::make_unique<RecordingMixer>();
    current().swap(next);
    return next;
}

}  // namespace platform::audio
