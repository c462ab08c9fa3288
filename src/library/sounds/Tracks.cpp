/*
 * Builds two looping pieces of music entirely in code. Each track function fixes a tempo and four
 * chords, lays the chords as a pad under the whole loop, then walks eight bars and places notes at
 * times counted in beats. The notes come from a palette local to the call, which keeps rendered
 * samples for reuse, so only start time, level and pan differ between repeats. Everything lands in
 * one Mix, whose finish call comes last and yields the samples.
 */
#include "library/sounds/Tracks.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "library/sounds/Synth.h"

namespace library::sounds {

namespace {

double sine(double hz, double t) { return std::sin(kTwoPi * hz * t); }
// The floor leaves only the fraction of the current cycle, so the ramp climbs from -1 to just
// under 1 and drops back: a quarter into a cycle gives -0.5.
double saw(double hz, double t) {
    const double p = hz * t;
    return 2 * (p - std::floor(p)) - 1;
}

// A chord of three MIDI notes, held for two bars.
using Chord = std::array<int, 3>;

struct Arrangement {
    double bpm;
    std::array<Chord, 4> chords;  // one per two bars: eight bars in all
};

double beatSeconds(const Arrangement& a) { return 60.0 / a.bpm; }
// Eight bars of four beats are 32 beats: about 21.3 seconds at 90 beats a minute, 15.5 at 124.
double loopSeconds(const Arrangement& a) { return 32 * beatSeconds(a); }

void pad(Mix& mix, const Arrangement& a, double level) {
    const double hold = 8 * beatSeconds(a);
    for (int c = 0; c < 4; ++c) {
        for (int n = 0; n < 3; ++n) {
            const double hz = noteHz(a.chords[c][n]);
            const double pan = (n - 1) * 0.5;
            // A filter carries state from one sample to the next, so each voice needs its own. The
            // shared pointer lets a function that captures by value, and any copy of it, go on
            // changing that one filter.
            auto filter = std::make_shared<OnePole>();
            // The extra 0.6 seconds hold the release: by then the fall is exp(-4.8), under one
            // percent, so the cut is barely heard.
            mix.add(c * hold, hold + 0.6, pan, [=](double t) {
                const double rise = std::min(t / 0.35, 1.0);
                const double fall = t > hold ? std::exp(-(t - hold) * 8) : 1.0;
                // Two saws 0.4 percent below and above the note drift against each other, which
                // thickens the sound: at 220 Hz they beat about 1.8 times a second.
                const double tone = saw(hz * 0.996, t) + saw(hz * 1.004, t) + 0.5 * saw(hz * 2.001, t);
                return level * rise * fall * filter->lowPass(tone, 900);
            });
        }
    }
}

// The instruments. Each distinct note is rendered once and then mixed in wherever it sounds.
class Palette {
public:
    void bell(Mix& mix, double at, int midi, double level, double pan) {
        // The pitch alone is the key, because the length is fixed; level and pan are applied while
        // mixing and need no rendering of their own.
        mix.add(at, cached(bells_, midi, [midi] {
            const double hz = noteHz(midi);
            return render(0.9, [hz](double t) {
                // The modulation is strongest at the strike and dies within a fraction of a
                // second, so a bright attack mellows into a nearly pure tone.
                const double index = 1.6 * std::exp(-t * 6);
                return std::sin(kTwoPi * hz * t + index * sine(hz * 3.5, t)) * envelope(t, 0.002, 3.5);
            });
        }), level, pan);
    }

    void bass(Mix& mix, double at, double length, int midi, double level) {
        // Pitch and length share one number, the length cut to hundredths of a second: note 36
        // held for 0.1935 seconds gives 36019. Keys stay distinct while lengths are under ten
        // seconds.
        const int key = midi * 1000 + static_cast<int>(length * 100);
        mix.add(at, cached(basses_, key, [midi, length] {
            const double hz = noteHz(midi);
            return render(length + 0.1, [hz, length](double t) {
                // Folding the saw with abs gives a triangle: -1 and 1 both map to 1, and 0 maps to
                // -1.
                const double tri = 2 * std::abs(saw(hz, t)) - 1;
                const double cut = t > length ? std::exp(-(t - length) * 40) : 1.0;
                return (0.7 * tri + 0.5 * sine(hz, t)) * envelope(t, 0.004, 2.5) * cut;
            });
        }), level, 0);
    }

    void kick(Mix& mix, double at, double level) {
        if (kick_.empty()) {
            // The pitch starts at 48 + 110 = 158 Hz and sinks toward 48 Hz.
            kick_ = render(0.35, [](double t) {
                // The phase of a falling sweep: the integral of its frequency.
                const double phase = 48 * t + 110 * (1 - std::exp(-t * 28)) / 28;
                return std::sin(kTwoPi * phase) * envelope(t, 0.001, 11);
            });
        }
        mix.add(at, kick_, level, 0);
    }

    void hat(Mix& mix, double at, double level) {
        if (hat_.empty()) {
            // Noise and filter are captured by reference and end with this block, so they serve
            // only this one rendering.
            Noise noise(0x4A7);
            OnePole filter;
            hat_ = render(0.08, [&](double t) {
                return filter.highPass(noise.next(), 6000) * envelope(t, 0.001, 55);
            });
        }
        mix.add(at, hat_, level, 0.3);
    }

    void snare(Mix& mix, double at, double level) {
        if (snare_.empty()) {
            Noise noise(0x5A2E);
            OnePole filter;
            snare_ = render(0.25, [&](double t) {
                const double body = 0.5 * sine(190, t) * envelope(t, 0.001, 30);
                return filter.lowPass(noise.next(), 5000) * envelope(t, 0.001, 16) + body;
            });
        }
        mix.add(at, snare_, level, -0.1);
    }

private:
    template <typename Make>
    static const std::vector<float>& cached(std::map<int, std::vector<float>>& memo, int key, Make make) {
        // The maker runs only when the key is missing. The returned reference survives later
        // insertions, since a map never moves its elements.
        auto it = memo.find(key);
        if (it == memo.end()) it = memo.emplace(key, make()).first;
        return it->second;
    }

    std::map<int, std::vector<float>> bells_, basses_;
    std::vector<float> kick_, hat_, snare_;
};

}  // namespace

Pcm trackOne() {
    // Am, F, C, G
    const Arrangement a{90, {{{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}}};
    const double beat = beatSeconds(a);
    Mix mix(loopSeconds(a), true);
    Palette play;
    pad(mix, a, 0.05);
    // Bells climb and fall through each chord in eighth notes.
    const int shape[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& chord = a.chords[bar / 2];
        for (int step = 0; step < 8; ++step) {
            // The figure starts one step later in each bar: bar 0 opens on chord tone 0, bar 1 on
            // tone 1, bar 2 on tone 2.
            const int tone = shape[(step + bar) % 8];
            const int octave = (step == 2 || step == 5) ? 24 : 12;
            const double at = (bar * 4 + step * 0.5) * beat;
            play.bell(mix, at, chord[tone] + octave, step % 2 ? 0.16 : 0.22, step % 2 ? 0.35 : -0.35);
        }
        play.bass(mix, bar * 4 * beat, 1.8 * beat, chord[0] - 12, 0.35);
        // In the second bar of each chord this note moves from the lowest chord tone to the
        // highest: over C, from 36 to 43.
        play.bass(mix, (bar * 4 + 2) * beat, 1.8 * beat, chord[(bar % 2) ? 2 : 0] - 12, 0.3);
        play.kick(mix, bar * 4 * beat, 0.25);
        for (int off = 0; off < 4; ++off) play.hat(mix, (bar * 4 + off + 0.5) * beat, 0.05);
    }
    return mix.finish(0.6);
}

Pcm trackTwo() {
    // C, Am, F, G
    const Arrangement a{124, {{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}}};
    const double beat = beatSeconds(a);
    Mix mix(loopSeconds(a), true);
    Palette play;
    pad(mix, a, 0.035);
    // A two-bar hook in sixteenths of chord tones (-1 is a rest), answered an octave up.
    const int hook[16] = {0, -1, 2, 1, -1, 2, 0, -1, 1, -1, 2, -1, 1, 0, -1, 2};
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& chord = a.chords[bar / 2];
        const int lift = (bar % 4 == 3) ? 24 : 12;
        for (int step = 0; step < 16; ++step) {
            // Odd bars enter the hook at its middle and wrap round to its start, so bar 1 opens
            // with entry 8.
            const int tone = hook[(step + (bar % 2) * 8) % 16];
            if (tone < 0) continue;
            const double at = (bar * 4 + step * 0.25) * beat;
            play.bell(mix, at, chord[tone] + lift, 0.15, step % 2 ? 0.4 : -0.2);
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            // The bass leaps between two octaves below the root, on the beat, and one octave
            // below, off it.
            const int note = chord[0] - 24 + (eighth % 2 ? 12 : 0);
            play.bass(mix, (bar * 4 + eighth * 0.5) * beat, 0.4 * beat, note, 0.3);
            play.hat(mix, (bar * 4 + eighth * 0.5) * beat, eighth % 2 ? 0.08 : 0.05);
        }
        play.kick(mix, bar * 4 * beat, 0.45);
        play.kick(mix, (bar * 4 + 2) * beat, 0.45);
        play.snare(mix, (bar * 4 + 1) * beat, 0.22);
        play.snare(mix, (bar * 4 + 3) * beat, 0.22);
    }
    return mix.finish(0.6);
}

}  // namespace library::sounds
