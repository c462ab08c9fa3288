#pragma once
// The pointer input that turns the level's gun to a rotation and fires: a press, a drag to the
// swept angle one frame later, and the release one frame after that (or one click when the gun
// already points there). Points are chosen on the play field, clear of the HUD strip.
#include <optional>
#include <vector>

#include "app/InputScript.h"

namespace script::gameplay {
class Game;
}

namespace solve {

struct TimedEvent {
    int frame = 0;
    app::InputEvent event;
};

// The events of one shot whose press comes in `frame`, turning the gun from where it stands to
// `rotation` degrees from its rest direction (within +-90). None when no press point fits on
// the stage.
std::optional<std::vector<TimedEvent>> aimedShot(const script::gameplay::Game& game, double rotation, int frame);

}  // namespace solve
