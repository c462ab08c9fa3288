#pragma once
// The level selection: a 5 x 5 grid of tiles for levels 1 to 25, locked, open or solved with
// its stars, as the progress record says every time the screen is added to the display; and
// buttons back to the title screen, for rating and for more games. An open tile starts its
// level: the screen fades out and the level starts 10 frames after the click, on the 11th.
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace script {
class Root;
}

namespace script::menu {

class LevelButton;

class LevelsMenu : public platform::display::Sprite {
public:
    static constexpr int Y_STEP = 68;
    static constexpr int X_STEP = 73;
    static constexpr int TABLE_SIZE = 5;
    static constexpr double LEFT = 23;
    static constexpr double TOP = 79;
    static constexpr double TILE_SCALE = 0.95;

    LevelsMenu();
    ~LevelsMenu() override;

    Root* main = nullptr;
    // The 25 tiles in level order.
    std::vector<std::shared_ptr<LevelButton>> buttons;

    std::shared_ptr<platform::display::DisplayObjectContainer> layout;
    std::shared_ptr<platform::display::DisplayObject> btnMainMenu, btnRateMe, btnMoreGame;

private:
    void refresh();
    void press(int level);
    void toMainMenu();
};

}  // namespace script::menu
