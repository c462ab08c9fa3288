#pragma once
// The game as the runner starts it: the picture library installed and the start-up clip on the
// stage, which creates the application root; with --level N the root starts that level at once,
// as the level menu would, instead of showing the main menu.
//
// When --level N starts its level: start-up builds it before frame 1 (its help pop-up, while
// nothing is solved, slides in on frames 1 to 10, and its close button at (514, 114) takes
// clicks from frame 11). The level fades in on frames 1 to 5; in
// frame 6, after that frame's input, it is back on the display and its world steps for the
// first time; from frame 7 on the level and its HUD take input. Frame 7 is the first frame in
// which a script's press, click or key reaches the level.
#include "app/Game.h"

namespace app {

Game gameApp();

}  // namespace app
