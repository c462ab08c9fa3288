#pragma once
// The effect sounds that a level may play, and the moving art of its cast that its play shows
// only once it is under way: the death of each of its kinds of monster by a falling load and
// by a bolt, by a barrel's blast where the level has barrels, and in lava where it has lava;
// the pictures of its bodies that fall or swing, and of its lava, at the sizes the level gives
// them; the help pop-up sliding in and out where it opens over the level. Play synthesized
// each sound the first time it played and baked each image the first time it was shown (a
// monster's frame takes about half a millisecond), in the frames that the level's heaviest
// moments already fill; the menus do it ahead, a sound or a few frames a step.
#include <string>
#include <vector>

namespace library {

struct Cast {
    std::vector<int> monsters;  // the kinds (1 to 4) of the level's monsters
    bool barrels = false;
    bool lava = false;
    // Whether the help pop-up slides in and out over the level (nothing is solved yet).
    bool help = false;
    // A picture the level shows moving, by its symbol and the size it gives it.
    struct Picture {
        std::string image;
        double width = 0;
        double height = 0;
        bool operator==(const Picture&) const = default;
    };
    std::vector<Picture> pictures;
};

// A step of the cast's art: a sound to synthesize, or frames `first` to `last` of a monster's
// death (`label`: its animation) or of a picture at the size the level gives it (none: at its
// own size).
struct CastStep {
    std::string sound;
    std::string symbol;
    std::string label;
    int first = 1;
    int last = 1;
    double width = 0;
    double height = 0;
};

// The steps that baking the cast's art takes, in order (a few milliseconds each): the sounds
// not synthesized yet first, as the first shots bring them.
std::vector<CastStep> castArtSteps(const Cast& cast);
void bakeCastArtStep(const CastStep& step);

}  // namespace library
