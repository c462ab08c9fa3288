#pragma once
// The level preview: with --level N the runner shows level N as the runtime builds it, in the
// game's "Sprites" mode with its camera border, and steps its world every frame. It serves
// until the game's own start-up takes over the registration.
#include "app/Game.h"

namespace app {

Game levelPreview();

}  // namespace app
