#pragma once
// The music: one of two looping tracks, a short fade-out between them, and its own switch.
// It is a display object only for the per-frame event that drives the fade; it is never shown.
#include "platform/audio/Sound.h"
#include "platform/display/Sprite.h"

namespace script::media {

class Music : public platform::display::Sprite {
public:
    // Volume lost per frame while fading out: 20 frames from full volume.
    static constexpr double FADE = 0.05;

    static const platform::audio::Sound& track_1();
    static const platform::audio::Sound& track_2();
    // The track of level n: 2 for levels 1-3, 7-9, 13-15, 19-21 and 25; 1 for 4-6, 10-12,
    // 16-18 and 22-24; 0 (keep the track) for any other number.
    static int trackOfLevel(int n);

    Music() = default;
    ~Music() override;

    // Chooses track n (1 or 2). With the music on, a new track follows a fade-out of the old.
    void playTrack(int n);
    // Turns the music on (the chosen track from its start) or off (after a fade-out).
    void switchMusic(bool on);

    bool enabled = true;
    int currentTrack = 0;
    double volume = 1;
    platform::audio::SoundChannel musicChannel;

    bool fading() const { return fadeListener_ != 0; }
    // The track the channel plays (during a change of track still the old one), or 0 when
    // nothing plays.
    int playingTrack() const { return musicChannel.playing() ? channelTrack_ : 0; }

private:
    void startTrack();
    void beginFade();
    void stopFade();
    void fadeStep();

    platform::display::ListenerId fadeListener_ = 0;
    int channelTrack_ = 0;
};

}  // namespace script::media
