#pragma once
// The HUD: the strip of controls along the bottom of a level (restart, sound and music
// switches, level select, more games) with the shot count and the level number. Every level
// makes its own and shows it as its child.
#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace script::menu {

class Interface : public platform::display::Sprite {
public:
    Interface();
    ~Interface() override;

    // Written by the level: the shots of this attempt and the level number.
    std::shared_ptr<platform::display::TextField> fldShoots;
    std::shared_ptr<platform::display::TextField> fldLevel;

    // Detaches the handlers of restart, sound, music and level select.
    void removeListeners();
};

}  // namespace script::menu
