#pragma once
// The game as the runner starts it: the picture library installed and the start-up clip on the
// stage, which creates the application root; with --level N the root starts that level at once,
// as the level menu would, instead of showing the main menu.
//
// When --level N starts its level: start-up builds it before frame 1; it fades in on frames 1
// to 5 and is back on the display in frame 6, after that frame's input. From frame 7 on it
// takes input and its world steps every frame: frame 7 is the first frame of play.
#include "app/Game.h"

namespace app {

Game gameApp();

}  // namespace app
