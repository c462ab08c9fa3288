#include "library/CastArt.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "library/ArtPieces.h"
#include "library/Library.h"
#include "library/art/BakeAhead.h"
#include "platform/display/MovieClip.h"

namespace library {

namespace {

// An animation of a monster's death, in steps of at most 8 frames.
struct Death {
    std::string_view label;
    int frames;
};

constexpr Death PRESS{"Press", 8};
constexpr Death LASER{"Laser", 14};
constexpr Death BARREL{"Barrel", 16};
constexpr Death LAVA{"Lava", 16};
constexpr int FRAMES_A_STEP = 8;

std::vector<Death> deaths(const Cast& cast) {
    std::vector<Death> out{PRESS, LASER};
    if (cast.barrels) out.push_back(BARREL);
    if (cast.lava) out.push_back(LAVA);
    return out;
}

int stepsOf(const Death& death) { return (death.frames + FRAMES_A_STEP - 1) / FRAMES_A_STEP; }

const std::string& symbolOf(int kind) {
    static const std::string names[] = {"MonsterSprite_1", "MonsterSprite_2", "MonsterSprite_3", "MonsterSprite_4"};
    return names[kind - 1];
}

bool known(int kind) { return kind >= 1 && kind <= 4; }

// The images the picture is painted from while it moves at the size the level gives it, as
// the level's importer sizes it; of every frame of a clip (the lava).
void bakeMoving(const Cast::Picture& shown) {
    auto art = pictures().create(shown.image);
    if (!art) return;
    art->setWidth(shown.width);
    art->setHeight(shown.height);
    auto* clip = dynamic_cast<platform::display::MovieClip*>(art.get());
    const int frames = clip ? clip->totalFrames() : 1;
    for (int frame = 1; frame <= frames; ++frame) {
        if (clip) clip->gotoAndStop(frame);
        art::bakeMovingAheadThrough(*art, {});
    }
}

}  // namespace

std::size_t castArtSteps(const Cast& cast) {
    std::size_t steps = cast.pictures.size();
    for (int kind : cast.monsters) {
        if (!known(kind)) continue;
        for (const Death& death : deaths(cast)) steps += static_cast<std::size_t>(stepsOf(death));
    }
    return steps;
}

void bakeCastArtStep(const Cast& cast, std::size_t step) {
    // The pictures first, a step each: those of the first shots' falls come before deaths.
    if (step < cast.pictures.size()) {
        bakeMoving(cast.pictures[step]);
        return;
    }
    step -= cast.pictures.size();
    for (int kind : cast.monsters) {
        if (!known(kind)) continue;
        for (const Death& death : deaths(cast)) {
            for (int part = 0; part < stepsOf(death); ++part, --step) {
                if (step != 0) continue;
                const int first = 1 + part * FRAMES_A_STEP;
                const int last = std::min(death.frames, first + FRAMES_A_STEP - 1);
                bakePiece({symbolOf(kind), death.label, last, false, first, true});
                return;
            }
        }
    }
}

}  // namespace library
