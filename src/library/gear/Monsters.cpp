// The monsters: "MonsterSprite_1" to "_4", clips with one labelled frame per state, each
// holding the animation of that state, and the still "Monster_1" of the catalogue's
// template. A death's animation starts when its frame is shown and ends on its last pose.
#include <cmath>
#include <string>

#include "library/Library.h"
#include "library/Register.h"
#include "library/art/Paint.h"
#include "library/art/Picture.h"
#include "library/gear/MonsterArt.h"
#include "platform/display/Event.h"

namespace library::gear {

using namespace library::art;
using platform::display::MovieClip;
using platform::display::Rect;

namespace {

// The box spans -40 to 40 across and -66 to 32 down. Feet at 27 leave 5 px below them, and 40 px
// stay free above the body circle's top at -26.
constexpr Rect MONSTER_BOX{-40, -66, 80, 98};

struct State {
    const char* label;
    int frames;
    bool once;  // a death: plays once from its start and stays on its last pose
    MonsterPose (*pose)(double t);
    bool smoke;
};

MonsterPose stand(double t) {
    MonsterPose p;
    p.squashY = 1 + 0.03 * std::sin(t * TAU);
    p.squashX = 1 - 0.02 * std::sin(t * TAU);
    // With the 16 frames of "Stand", t is (f - 1) / 16, so the eyes shut on frame 15 alone (14 /
    // 16 = 0.875).
    p.eyes = t > 0.82 && t < 0.92 ? Eyes::CLOSED : Eyes::ANGRY;
    return p;
}

MonsterPose run(double t) {
    MonsterPose p;
    p.stride = std::sin(t * TAU);
    p.lift = 2.5 * std::abs(std::sin(t * TAU));
    p.squashY = 1 - 0.03 * std::abs(std::cos(t * TAU));
    p.mouthOpen = true;
    return p;
}

MonsterPose fall(double t) {
    MonsterPose p;
    p.armsUp = 0.8 + 0.2 * std::sin(t * TAU);
    p.eyes = Eyes::WIDE;
    p.mouthOpen = true;
    p.squashY = 1.05;
    p.squashX = 0.96;
    p.lift = 3;
    return p;
}

MonsterPose press(double t) {
    MonsterPose p;
    // Fully flat from t = 0.4 on. With 8 frames played once, frame 3 gives 0.71 and frame 4
    // already 1, so the rest hold a height of 0.38 and a width of 1.45.
    const double flat = std::min(1.0, t * 2.5);
    p.squashY = 1 - 0.62 * flat;
    p.squashX = 1 + 0.45 * flat;
    p.eyes = Eyes::CROSSED;
    return p;
}

MonsterPose lava(double t) {
    MonsterPose p;
    // The phases overlap: arms are down at t = 0.6, the body is black at 0.625 and the sinking
    // stops at 18 px near 0.71, after which the pose holds still.
    p.sink = 4 + 14 * std::min(1.0, t * 1.4);
    p.char_ = std::min(1.0, t * 1.6);
    p.armsUp = std::max(0.0, 0.9 - t * 1.5);
    p.eyes = t < 0.4 ? Eyes::WIDE : Eyes::CROSSED;
    p.mouthOpen = t < 0.5;
    return p;
}

MonsterPose laser(double t) {
    MonsterPose p;
    // Even tenths of t flash at full glow and odd ones at 0.45, until the shock ends at 0.6.
    const bool flash = t < 0.6 && static_cast<int>(t * 10) % 2 == 0;
    p.zap = t < 0.6 ? (flash ? 1.0 : 0.45) : 0;
    p.char_ = std::min(0.75, t * 1.2);
    p.eyes = Eyes::CROSSED;
    p.mouthOpen = true;
    p.armsUp = t < 0.6 ? 0.7 : 0.1;
    p.squashY = t < 0.6 ? 1.04 : 0.94;
    return p;
}

MonsterPose barrel(double t) {
    MonsterPose p;
    p.char_ = 0.85;
    p.eyes = Eyes::DAZED;
    p.squashY = 0.92 + 0.04 * std::sin(t * TAU * 2);
    p.squashX = 1.04;
    return p;
}

constexpr State STATES[] = {
    {"Stand", 16, false, stand, false}, {"Run", 8, false, run, false},     {"Fall", 6, false, fall, false},
    {"Press", 8, true, press, false},   {"Lava", 16, true, lava, true},    {"Laser", 14, true, laser, true},
    {"Barrel", 16, false, barrel, true},
};

std::shared_ptr<MovieClip> stateClip(int kind, const State& state) {
    const std::string key = "MonsterSprite_" + std::to_string(kind) + "." + state.label;
    auto clip = bakedClip(key, MONSTER_BOX, state.frames, [kind, &state](cairo_t* cr, int f) {
        // A death divides by frames - 1 so that its last frame reaches exactly t = 1: frame 8 of
        // "Press" is 7 / 7. A loop divides by frames, so frame 8 of "Run" is 7 / 8 and the wrap to
        // frame 1 does not show the same pose twice. A single frame takes t = 0, which avoids 0 /
        // 0.
        const double t = state.frames > 1 ? (f - 1.0) / (state.once ? state.frames - 1 : state.frames) : 0;
        paintMonster(cr, kind, state.pose(t));
        if (state.smoke) paintSmoke(cr, std::fmod(t * 2, 1.0), static_cast<std::uint64_t>(kind));
    });
    if (state.once) {
        // A raw pointer, because the clip itself holds these callbacks: a shared_ptr captured here
        // would make the clip keep itself alive.
        MovieClip* self = clip.get();
        clip->stop();
        clip->addFrameScript(state.frames, [self] { self->stop(); });
        // Shown: the death plays from its start.
        clip->addEventListener(platform::display::EventType::ADDED, [self](platform::display::Event& e) {
            if (e.target == self) self->gotoAndPlay(1);
        });
    }
    return clip;
}

std::shared_ptr<MovieClip> monsterClip(int kind) {
    auto clip = std::make_shared<MovieClip>();
    // The outer clip is stopped and just selects a state by label; the clip inside the chosen
    // frame carries the motion.
    for (const State& state : STATES) clip->addFrame({stateClip(kind, state)}, state.label);
    clip->stop();
    return clip;
}

}  // namespace

void registerMonsters(PictureLibrary& library) {
    for (int kind = 1; kind <= 4; ++kind) {
        library.add("MonsterSprite_" + std::to_string(kind), [kind] { return monsterClip(kind); });
    }
    // The template's picture, which the game replaces by the monster's clip.
    library.add("Monster_1", [] {
        // A tighter box than MONSTER_BOX: it ends at 27.55, just under the feet at 27. The empty
        // braces give the default pose.
        return bakedShape("Monster_1", {-29.25, -33.5, 58.5, 61.05}, [](cairo_t* cr) { paintMonster(cr, 1, {}); });
    });
}

}  // namespace library::gear
