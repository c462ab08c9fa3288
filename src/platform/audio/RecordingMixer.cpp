/*
 * Simulates playback by bookkeeping: start() files a record under a new id, and advance() adds
 * time to it. A voice is finished once it is stopped or its elapsed time reaches its length, and
 * its record stays findable until the next advance() erases it.
 */
#include "platform/audio/RecordingMixer.h"

namespace platform::audio {

VoiceId RecordingMixer::start(const std::string& name, std::shared_ptr<const SoundData> data,
                              int plays, double volume) {
    const VoiceId id = next_++;
    voices_[id] = Voice{name, std::move(data), plays < 1 ? 1 : plays, volume, 0, false};
    started_.push_back(name);
    return id;
}

void RecordingMixer::stop(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.stopped = true;
}

void RecordingMixer::setVolume(VoiceId voice, double volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool RecordingMixer::finished(const Voice& v) const {
    if (v.stopped) return true;
    // A 2-second sound with 3 plays lasts 6 seconds; without data the length is 0, so the voice
    // counts as finished at once.
    const double length = v.data ? v.data->seconds() * v.plays : 0;
    return v.elapsed >= length;
}

bool RecordingMixer::playing(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && !finished(it->second);
}

void RecordingMixer::advance(double seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        it->second.elapsed += seconds;
        // Finished voices are forgotten, so a long run does not grow without bound.
        it = finished(it->second) ? voices_.erase(it) : std::next(it);
    }
}

std::vector<std::string> RecordingMixer::takeStarted() {
    std::vector<std::string> out;
    out.swap(started_);
    return out;
}

const RecordingMixer::Voice* RecordingMixer::voice(VoiceId id) const {
    // The pointer goes stale when advance() erases the voice.
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace platform::audio
