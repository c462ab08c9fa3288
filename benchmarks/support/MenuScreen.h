#pragma once
// A menu-like 640 x 480 screen for the snapshot and fade benchmarks: a backdrop and a 5 x 5
// grid of outlined tiles with rounded corners, each with a pale circle.
#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace bench {

inline std::shared_ptr<platform::display::Sprite> menuScreen() {
    auto screen = std::make_shared<platform::display::Sprite>();
    screen->graphics().beginFill(0x335577);
    screen->graphics().drawRect(0, 0, 640, 480);
    screen->graphics().endFill();
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            auto tile = std::make_shared<platform::display::Shape>();
            tile->graphics().lineStyle(2, 0x222222);
            tile->graphics().beginFill(0xDDAA33);
            tile->graphics().drawRoundRect(0, 0, 90, 70, 16);
            tile->graphics().endFill();
            tile->graphics().beginFill(0xFFFFFF, 0.6);
            tile->graphics().drawCircle(45, 35, 20);
            tile->graphics().endFill();
            tile->setX(40 + column * 115);
            tile->setY(40 + row * 85);
            screen->addChild(tile);
        }
    }
    return screen;
}

}  // namespace bench
