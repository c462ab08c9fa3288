#pragma once
// The game as the runner starts it: the picture library installed, the application root on
// the stage, and with --level N that level started at once, as the level menu would start it.
#include "app/Game.h"

namespace app {

Game gameApp();

}  // namespace app
