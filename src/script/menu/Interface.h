#pragma once
// The HUD: the strip of controls along the bottom of a level (restart, sound and music
// switches, level select, more games) with the shot count and the level number. Every level
// makes its own and shows it as its child; it is wired on its first addition to the display
// and unwired by removeListeners() when its level is destroyed.
//
// Restart and level select do nothing once the level is won, and nothing for a level that is
// not the running one. The switches act on pointer down.
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace script {
class Root;
}

namespace script::menu {

class Interface : public platform::display::Sprite {
public:
    Interface();
    ~Interface() override;

    // Written by the level: the shots of this attempt and the level number.
    std::shared_ptr<platform::display::TextField> fldShoots;
    std::shared_ptr<platform::display::TextField> fldLevel;

    std::shared_ptr<platform::display::DisplayObjectContainer> layout;
    std::shared_ptr<platform::display::DisplayObject> btnRestart, btnSelectLevel, btnMoreGame;
    std::shared_ptr<platform::display::MovieClip> btnSound, btnMusic;
    // The root of construction time.
    Root* main = nullptr;

    // Detaches the handlers of restart, sound, music and level select.
    void removeListeners();

private:
    void wire();
    void restart();
    void selectLevel();
    // The running level when it is this HUD's own and not won yet.
    std::shared_ptr<platform::display::DisplayObject> ownRunningLevel() const;

    platform::display::ListenerId addedListener_ = 0;
    platform::display::ListenerId restartListener_ = 0, soundListener_ = 0, musicListener_ = 0, selectListener_ = 0;
};

}  // namespace script::menu
