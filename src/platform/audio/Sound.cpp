/*
 * Passes a playback's calls to the current mixer by voice id; id 0, a playback that never started,
 * is not passed on.
 */
#include "platform/audio/Sound.h"

namespace platform::audio {

void SoundChannel::stop() {
    if (voice_ != 0) mixer().stop(voice_);
}

void SoundChannel::setVolume(double volume) {
    // Kept even without a voice, for volume().
    volume_ = volume;
    if (voice_ != 0) mixer().setVolume(voice_, volume);
}

bool SoundChannel::playing() const { return voice_ != 0 && mixer().playing(voice_); }

SoundChannel Sound::play(int plays, double volume) const {
    return SoundChannel(mixer().start(name_, data_, plays, volume), volume);
}

}  // namespace platform::audio
