/*
 * Plays one looping track at a time on a single channel and changes it by a fade run from a
 * per-frame listener. Changing the track or switching the music off starts the fade; at zero
 * volume fadeStep() starts currentTrack, or leaves silence when the music is off.
 */
#include "script/media/Music.h"

#include "library/sounds/SoundLibrary.h"
#include "platform/display/Event.h"

namespace script::media {

namespace {
constexpr int kLoops = 99;

platform::audio::Sound load(const char* name) {
    auto sound = library::createSound(name);
    return sound ? *sound : platform::audio::Sound(name, nullptr);
}
}  // namespace

const platform::audio::Sound& Music::track_1() { static const auto s = load("Track_1"); return s; }
const platform::audio::Sound& Music::track_2() { static const auto s = load("Track_2"); return s; }

Music::~Music() { musicChannel.stop(); }

void Music::startTrack() {
    volume = 1;
    musicChannel.stop();
    // Only tracks 1 and 2 exist; before the first choice there is nothing to start.
    if (currentTrack != 1 && currentTrack != 2) {
        musicChannel = {};
        return;
    }
    const auto& track = currentTrack == 1 ? track_1() : track_2();
    musicChannel = track.play(kLoops);
    channelTrack_ = currentTrack;
    musicChannel.setVolume(1);
}

int Music::trackOfLevel(int n) {
    if (n < 1 || n > 25) return 0;
    // Integer division groups the levels by threes: level 5 gives 4 / 3 = 1, odd, so track 1;
    // level 8 gives 7 / 3 = 2, even, so track 2.
    return ((n - 1) / 3) % 2 == 0 ? 2 : 1;
}

void Music::playTrack(int n) {
    if (!enabled) {
        currentTrack = n;
        return;
    }
    if (currentTrack == 0) {
        currentTrack = n;
        startTrack();
    } else if (n != currentTrack) {
        currentTrack = n;
        beginFade();
    }
}

void Music::switchMusic(bool on) {
    // A running fade must end first, or it would go on lowering the volume of the track that
    // startTrack() sets going.
    stopFade();
    if (enabled && !on) beginFade();
    if (!enabled && on) startTrack();
    enabled = on;
}

void Music::beginFade() {
    // A choice made during a fade only changes currentTrack; the running fade picks up the latest
    // one at its end.
    if (fadeListener_ != 0) return;
    fadeListener_ = addEventListener(platform::display::EventType::ENTER_FRAME,
                                     [this](platform::display::Event&) { fadeStep(); });
}

void Music::stopFade() {
    if (fadeListener_ == 0) return;
    removeEventListener(fadeListener_);
    fadeListener_ = 0;
}

void Music::fadeStep() {
    volume -= FADE;
    musicChannel.setVolume(volume);
    if (volume <= 0) {
        musicChannel.stop();
        if (enabled) startTrack();
        stopFade();
    }
}

}  // namespace script::media
