#pragma once
// What the soak's input aims at besides random points, read from what the stage shows at the
// end of a frame: the controls that take a click or a press (HUD buttons, menu buttons, level
// tiles, pop-up and win panel buttons), and the stage point that falls exactly on the pivot of
// the running level's cannon. Reading them changes nothing in the game.
#include <optional>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform::display {
class Stage;
}

namespace soak {

struct PlayTargets {
    // Stage bounds of every shown control, in display order.
    std::vector<platform::display::Rect> controls;
    // The stage point that the level maps onto the cannon's pivot, when a level with a cannon is
    // shown.
    std::optional<platform::display::Point> pivot;
    // Whether a level is the screen now (it may be fading).
    bool inLevel = false;
};

PlayTargets findTargets(const platform::display::Stage& stage);

}  // namespace soak
