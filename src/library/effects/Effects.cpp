// The hit effects, drawn pointing along +x (back along the bolt's path, where the game turns
// them): sparks off metal, wood chips off a cut, stone chips and dust off ground. Each is seen
// for ten frames; the game's clip script takes it away on frame 11.
#include <cmath>
#include <string>

#include "library/Library.h"
#include "library/Register.h"
#include "library/SymbolNames.h"
#include "library/art/Paint.h"
#include "library/art/Picture.h"
#include "library/effects/EffectFrames.h"

namespace library::effects {

using namespace library::art;
using platform::display::MovieClip;
using platform::display::Rect;

namespace {

// The count sets the timing as well as the length: progress divides by FRAMES - 2 and clamps at 1,
// so the painters draw frame 11 exactly as they draw frame 10.
constexpr int FRAMES = EFFECT_FRAMES;
constexpr Rect BOX{-30, -45, 90, 90};

// Time through the effect, 0 on frame 1 and 1 on frame 10.
double progress(int frame) { return std::min(1.0, (frame - 1.0) / (FRAMES - 2)); }

// The generator restarts from the same seed on every frame, so spark i keeps its angle and speed
// for the whole effect and only t moves it. Another draw inside the loop would change every spark
// after it.
void paintSparks(cairo_t* cr, int frame) {
    const double t = progress(frame);
    // The flash lasts three frames: radius 13, 10, 7 with opacity 0.7, 0.5, 0.3.
    if (frame < 4) glow(cr, 0, 0, 16 - frame * 3, 0xfff4c0, 0.9 - frame * 0.2);
    Rng rng(3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 12; ++i) {
        const double a = rng.range(-1.2, 1.2);
        const double speed = rng.range(28, 50);
        // Sparks start fast and slow down: on frame 4, t is 1/3 and they have already gone 5/9 of
        // their way.
        const double d = speed * (1 - (1 - t) * (1 - t));
        const double drop = 14 * t * t;
        const double x = d * std::cos(a), y = d * std::sin(a) + drop;
        const double tail = 6 * (1 - t) + 1.5;
        const double fade = 1 - t * t;
        cairo_move_to(cr, x - tail * std::cos(a), y - tail * std::sin(a) - 2 * t);
        cairo_line_to(cr, x, y);
        setColor(cr, 0xffa01e, fade);
        cairo_set_line_width(cr, 2.6);
        // The path is kept so that the thin bright core runs over the same streak. The plain
        // stroke after it clears the path for the next spark.
        cairo_stroke_preserve(cr);
        setColor(cr, 0xfffbe0, fade);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
}

// Dust comes first, so the chips lie over it. It also takes ten numbers from the generator before
// the chips do, so switching dust on or off gives the chips other angles, speeds and sizes.
void paintChips(cairo_t* cr, int frame, std::uint64_t seed, std::uint32_t light, std::uint32_t dark, bool dust) {
    const double t = progress(frame);
    Rng rng(seed);
    if (dust) {
        for (int i = 0; i < 5; ++i) {
            const double a = rng.range(-0.9, 0.9);
            const double d = 8 + 16 * t * rng.range(0.6, 1.2);
            const double r = 5 + 9 * t;
            cairo_arc(cr, d * std::cos(a), d * std::sin(a) - 5 * t, r, 0, TAU);
            setColor(cr, 0xb8ab98, 0.5 * (1 - t));
            cairo_fill(cr);
        }
    }
    for (int i = 0; i < 9; ++i) {
        const double a = rng.range(-1.1, 1.1);
        const double speed = rng.range(20, 42);
        // The distance is 0 on frame 1 and the full speed value at t = 1; halfway, at t = 0.5, it
        // is 0.8 * 0.5 = 0.4 of it.
        const double d = speed * (1 - (1 - t) * (1 - t) * 0.8) * t;
        const double x = 4 + d * std::cos(a), y = d * std::sin(a) + 30 * t * t;
        const double size = rng.range(2, 4.2) * (1 - 0.3 * t);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.range(0, TAU) + t * rng.range(-8, 8));
        polygonPath(cr, {{-size, -size * 0.6}, {size * 0.9, -size * 0.4}, {size * 0.4, size * 0.7}, {-size * 0.7, size * 0.5}});
        cairo_restore(cr);
        // Chips 0, 3 and 6 are dark, the other six light. The fill fades only to 0.3, while the
        // ink outline fades out completely.
        setColor(cr, i % 3 ? light : dark, 1 - t * t * 0.7);
        cairo_fill_preserve(cr);
        setColor(cr, INK, 0.7 * (1 - t * t));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
}

std::shared_ptr<MovieClip> effect(const std::string& key, const FramePainter& paint) {
    return bakedClip(key, BOX, FRAMES, paint);
}

std::shared_ptr<MovieClip> stoneChips() {
    return effect("Stones_3", [](cairo_t* cr, int f) { paintChips(cr, f, 9, 0xa89c8c, 0x5e554b, true); });
}

}  // namespace

void registerEffects(PictureLibrary& library) {
    library.add(std::string(symbols::SPARKS), [] { return effect("Sparks", paintSparks); });
    library.add(std::string(symbols::WOODS), [] {
        return effect("Woods", [](cairo_t* cr, int f) { paintChips(cr, f, 4, 0xe0a058, 0x8a4a22, false); });
    });
    library.add(std::string(symbols::STONES_INNER), [] { return stoneChips(); });
    // The stone effect's chips are its inner clip.
    library.add(std::string(symbols::STONES), [] {
        auto outer = std::make_shared<MovieClip>();
        auto chips = stoneChips();
        chips->setName(std::string(symbols::STONES_INNER));
        // One chips clip is placed on all the outer frames, not a copy for each. The outer clip is
        // as long as the inner one.
        for (int f = 1; f <= FRAMES; ++f) outer->addFrame({chips});
        return outer;
    });
}

}  // namespace library::effects
