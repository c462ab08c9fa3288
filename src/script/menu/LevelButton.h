#pragma once
// One tile of the level grid, on the picture library's "LevelNumber": frame 1 solved, 2 open,
// 3 locked; its number in "num" and its stars in "stars" (frames 1 to 4: none to three).
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace script::menu {

class LevelButton : public platform::display::Sprite {
public:
    static constexpr int SOLVED = 1;
    static constexpr int OPEN = 2;
    static constexpr int LOCKED = 3;

    explicit LevelButton(int number);

    // The level, 1 to 25.
    int number = 0;
    std::shared_ptr<platform::display::MovieClip> tile;
    std::shared_ptr<platform::display::TextField> num;
    std::shared_ptr<platform::display::MovieClip> stars;

    int frame() const { return tile ? tile->currentFrame() : LOCKED; }
    void show(int frame);
    // Pointer input for the tile and its children.
    void setInput(bool on);
};

}  // namespace script::menu
