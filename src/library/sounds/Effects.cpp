/*
 * Builds the one-shot effects from sines, filtered noise and envelopes. Each maker opens a Mix
 * that does not wrap, layers voices into it with add, and lets finish scale the sum to the
 * effect's own peak. Voices carry oscillator and filter state from sample to sample, which works
 * because add runs them at once and in time order. Fixed noise seeds make the results repeat on
 * every run.
 */
#include "library/sounds/Effects.h"

#include <cmath>

#include "library/sounds/Synth.h"

namespace library::sounds {

namespace {
// A phase accumulator for sweeping oscillators.
struct Phase {
    // The phase in turns, kept within [0, 1). Adding hz / kRate per sample lets the pitch change
    // at any moment without a jump in the wave, so a voice must call step exactly once per sample.
    double value = 0;
    double step(double hz) {
        value += hz / kRate;
        value -= std::floor(value);
        return value;
    }
};
double sine(double phase) { return std::sin(kTwoPi * phase); }
}  // namespace

Pcm laserShot() {
    Mix mix(0.4, false);
    Phase main, sub;
    mix.add(0, 0.38, 0, [&](double t) {
        // The pitch falls from 2560 Hz to about 276 Hz at the end of the voice.
        const double hz = 2300 * std::exp(-t * 13) + 260;
        // tanh flattens the tops of the sine, which adds the overtones that make it harsh.
        const double body = std::tanh(2.5 * sine(main.step(hz)));
        const double shimmer = 0.35 * sine(sub.step(hz * 1.503));
        return (body + shimmer) * envelope(t, 0.004, 8);
    });
    return mix.finish(0.7);
}

Pcm barrelBlast() {
    Mix mix(1.3, false);
    Noise noise(0xB0A7);
    OnePole rumble, crack;
    mix.add(0, 1.3, -0.15, [&](double t) {
        // The noise darkens as the cutoff drops from 2780 Hz to about 184 Hz.
        const double cutoff = 180 + 2600 * std::exp(-t * 5);
        return rumble.lowPass(noise.next(), cutoff) * 2.2 * envelope(t, 0.003, 3.2);
    });
    Phase thump;
    mix.add(0, 0.6, 0, [&](double t) {
        return sine(thump.step(38 + 60 * std::exp(-t * 9))) * envelope(t, 0.002, 6.5);
    });
    Noise chips(0xC4A1);
    mix.add(0.02, 0.5, 0.2, [&](double t) {
        const double n = chips.next();
        // Lets through roughly 7 samples in 100 and silences the rest, so the noise turns into
        // scattered clicks.
        const double burst = std::abs(n) > 0.93 ? n : 0;
        return crack.highPass(burst, 1500) * envelope(t, 0, 7);
    });
    return mix.finish(0.85);
}

Pcm monsterZapped() {
    Mix mix(0.5, false);
    Phase zap, wobble;
    mix.add(0, 0.45, 0, [&](double t) {
        const double hz = 120 + 620 * std::exp(-t * 7) + 30 * sine(wobble.step(23));
        // Keeps just the sign of the sine, which gives a square wave.
        const double square = sine(zap.step(hz)) > 0 ? 1.0 : -1.0;
        return 0.55 * square * envelope(t, 0.005, 6);
    });
    Noise noise(0x5E11);
    OnePole band;
    mix.add(0.05, 0.3, 0.1, [&](double t) {
        return band.lowPass(noise.next(), 900) * 1.6 * envelope(t, 0.02, 11);
    });
    return mix.finish(0.65);
}

Pcm lavaSizzle() {
    Mix mix(0.9, false);
    Noise noise(0x1A7A);
    OnePole hiss;
    mix.add(0, 0.9, 0, [&](double t) {
        return hiss.highPass(noise.next(), 2500) * 0.6 * envelope(t, 0.03, 3.5);
    });
    // Bubbles: short rising blips at fixed moments.
    const double moments[] = {0.04, 0.13, 0.21, 0.33, 0.46, 0.6};
    int index = 0;
    for (double at : moments) {
        // The bases run 90, 125, 160 and repeat. index has already moved on when the pan is chosen
        // below, so the first bubble goes left and the sides alternate.
        const double base = 90 + 35 * (index++ % 3);
        // Held by pointer, because a Phase captured by value would be const inside the voice and
        // could not advance.
        auto phase = std::make_shared<Phase>();
        mix.add(at, 0.09, (index % 2) ? -0.3 : 0.3, [phase, base](double t) {
            return sine(phase->step(base * (1 + 4 * t))) * envelope(t, 0.005, 30) * 0.8;
        });
    }
    return mix.finish(0.6);
}

Pcm monsterCrushed() {
    Mix mix(0.4, false);
    Phase thud;
    mix.add(0, 0.35, 0, [&](double t) {
        return sine(thud.step(48 + 70 * std::exp(-t * 14))) * envelope(t, 0.002, 11);
    });
    Noise noise(0xC7C5);
    OnePole crunch;
    mix.add(0, 0.2, 0, [&](double t) {
        return crunch.lowPass(noise.next(), 1400) * 2.0 * envelope(t, 0.001, 18);
    });
    return mix.finish(0.8);
}

Pcm metalRicochet() {
    Mix mix(0.75, false);
    // Inharmonic partials ring like a struck plate; the pitch sags a little as it rings.
    const double partials[][3] = {{1870, 1.0, 6}, {2930, 0.6, 8}, {4410, 0.4, 11}, {6120, 0.25, 15}};
    for (const auto& p : partials) {
        auto phase = std::make_shared<Phase>();
        const double hz = p[0], level = p[1], decay = p[2];
        mix.add(0, 0.75, 0.15, [phase, hz, level, decay](double t) {
            return level * sine(phase->step(hz * (1 - 0.03 * t))) * envelope(t, 0.001, decay);
        });
    }
    Noise noise(0x3E7A);
    // A click of a hundredth of a second marks the strike.
    mix.add(0, 0.01, 0, [&](double t) { return noise.next() * envelope(t, 0, 400); });
    return mix.finish(0.55);
}

Pcm groundHit() {
    Mix mix(0.22, false);
    Noise noise(0x6A0D);
    OnePole dull;
    mix.add(0, 0.2, 0, [&](double t) {
        return dull.lowPass(noise.next(), 800) * 2.5 * envelope(t, 0.001, 30);
    });
    Phase knock;
    // A steady 140 Hz tone, with no sweep, under the dull noise.
    mix.add(0, 0.2, 0, [&](double t) { return sine(knock.step(140)) * envelope(t, 0.001, 25); });
    return mix.finish(0.7);
}

}  // namespace library::sounds
