#include "library/CastArt.h"

#include <algorithm>
#include <string_view>

#include "library/ArtPieces.h"
#include "library/Library.h"
#include "library/SymbolNames.h"
#include "library/art/BakeAhead.h"
#include "library/sounds/SoundLibrary.h"
#include "platform/display/MovieClip.h"

namespace library {

namespace {

// An animation of a monster's death.
struct Death {
    std::string_view label;
    int frames;
};

constexpr Death PRESS{"Press", 8};
constexpr Death LASER{"Laser", 14};
constexpr Death BARREL{"Barrel", 16};
constexpr Death LAVA{"Lava", 16};
// The frames of a step: a monster's frame takes about half a millisecond to paint, a frame of
// lava at its size about as much.
constexpr int MONSTER_FRAMES_A_STEP = 8;
constexpr int PICTURE_FRAMES_A_STEP = 5;

// The effects every level may play, and those of barrels and lava.
constexpr std::string_view SOUNDS[] = {"SndLaser", "SndMetalRicochet", "SndGroundRicochet", "SndLaserDead", "SndPress"};
constexpr std::string_view BARREL_SOUND = "SndBarrel";
constexpr std::string_view LAVA_SOUND = "SndLava";

std::vector<Death> deaths(const Cast& cast) {
    std::vector<Death> out{PRESS, LASER};
    if (cast.barrels) out.push_back(BARREL);
    if (cast.lava) out.push_back(LAVA);
    return out;
}

// The picture as the level's importer makes it, sized as the level gives it.
std::shared_ptr<platform::display::DisplayObject> make(const CastStep& step) {
    auto art = pictures().create(step.symbol);
    if (!art || !(step.width > 0 && step.height > 0)) return art;
    art->setWidth(step.width);
    art->setHeight(step.height);
    return art;
}

// Adds the steps of frames 1 to `frames`, `each` a step.
void addSteps(std::vector<CastStep>& out, const CastStep& of, int frames, int each) {
    for (int first = 1; first <= frames; first += each) {
        CastStep step = of;
        step.first = first;
        step.last = std::min(frames, first + each - 1);
        out.push_back(std::move(step));
    }
}

}  // namespace

std::vector<CastStep> castArtSteps(const Cast& cast) {
    std::vector<CastStep> steps;
    std::vector<std::string_view> sounds(std::begin(SOUNDS), std::end(SOUNDS));
    if (cast.barrels) sounds.push_back(BARREL_SOUND);
    if (cast.lava) sounds.push_back(LAVA_SOUND);
    for (std::string_view sound : sounds) {
        if (synthesized(sound)) continue;
        CastStep step;
        step.sound = std::string(sound);
        steps.push_back(step);
    }
    if (cast.help) {
        CastStep step;
        step.symbol = std::string(symbols::HELP_PANEL);
        steps.push_back(step);
    }
    // The pictures first: those of the first shots' falls come before the deaths.
    for (const Cast::Picture& picture : cast.pictures) {
        CastStep step;
        step.symbol = picture.image;
        step.width = picture.width;
        step.height = picture.height;
        const auto art = make(step);
        if (!art) continue;
        const auto* clip = dynamic_cast<const platform::display::MovieClip*>(art.get());
        addSteps(steps, step, clip ? clip->totalFrames() : 1, PICTURE_FRAMES_A_STEP);
    }
    for (int kind : cast.monsters) {
        if (kind < 1 || kind > 4) continue;
        for (const Death& death : deaths(cast)) {
            CastStep step;
            step.symbol = "MonsterSprite_" + std::to_string(kind);
            step.label = std::string(death.label);
            addSteps(steps, step, death.frames, MONSTER_FRAMES_A_STEP);
        }
    }
    return steps;
}

void bakeCastArtStep(const CastStep& step) {
    if (!step.sound.empty()) {
        synthesize(step.sound);
        return;
    }
    if (!step.label.empty()) {
        bakePiece({step.symbol, step.label, step.last, false, step.first, true});
        return;
    }
    // The images the picture is painted from while it moves at the size the level gives it.
    const auto art = make(step);
    if (!art) return;
    auto* clip = dynamic_cast<platform::display::MovieClip*>(art.get());
    for (int frame = step.first; frame <= step.last; ++frame) {
        if (clip) clip->gotoAndStop(frame);
        art::bakeMovingAheadThrough(*art, {});
    }
}

}  // namespace library
