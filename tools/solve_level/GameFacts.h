#pragma once
// What the solver and tools/solve take from the game instead of keeping copies: the par of
// every level and the points that a script clicks, each the place where the game shows that
// button at rest (whole stage pixels).
#include <string>

namespace solve {

struct ClickPoint {
    long x = 0, y = 0;
};

// The help pop-up's close button, once the pop-up has slid in.
ClickPoint helpCloseClick();

// One JSON object: "pars" (level 1 first), and "clicks": "play" (the main menu's play button),
// "levelOne" (level 1's tile on the level menu), "helpClose", "nextLevel" (the win panel's
// next-level button), each as "X Y" the way a script line writes them.
std::string gameFactsJson();

}  // namespace solve
