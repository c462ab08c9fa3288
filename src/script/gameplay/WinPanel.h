#pragma once
// The win panel of a level: the shots of the winning attempt, the level number and the stars
// they earn, with the buttons to the next level and to the level menu. It slides in from the
// left on top of the application root. It belongs to its level: the first button that acts
// takes both buttons' handlers off, and when the level goes the panel goes with it (a panel
// sliding out finishes its slide first).
#include <memory>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace script {
class Root;
}

namespace script::gameplay {

class Game;

class WinPanel {
public:
    static constexpr double START_X = -200;
    static constexpr double SHOWN_X = 320;
    static constexpr double GONE_X = 840;
    static constexpr double Y = 230;
    static constexpr int SLIDE_FRAMES = 15;
    static constexpr int SLIDE_IN_DELAY = 10;
    // Frames from a next-level click to the next level.
    static constexpr int NEXT_LEVEL_DELAY = 5;

    // The panel of `game`'s win with `shots` against `par`, shown on top of `root` when there
    // is one. `levelNumber` is the number it shows.
    WinPanel(Game& game, int shots, int par, int levelNumber, Root* root);
    ~WinPanel();
    WinPanel(const WinPanel&) = delete;
    WinPanel& operator=(const WinPanel&) = delete;

    // The layout "nextlevelmenu" (always set; empty when the library lacks it).
    std::shared_ptr<platform::display::Sprite> view;
    // 0 to 3.
    int stars = 0;

    // Up from the win until a button acted or the level went.
    bool isOpen() const { return !acted_ && !closed_; }
    // The level goes: every handler off; the panel leaves its parent now, or at the end of
    // its slide out.
    void close();

    // The two buttons' actions (their click handlers).
    void toNextLevel();
    void selectLevel();

private:
    void listen(const char* button, std::function<void()> action);
    void detach();
    void slideOut();

    std::weak_ptr<Game> game_;
    struct Handler {
        std::shared_ptr<platform::display::DisplayObject> button;
        platform::display::ListenerId id;
    };
    std::vector<Handler> handlers_;
    bool acted_ = false;
    bool closed_ = false;
    bool sliding_ = false;
};

}  // namespace script::gameplay
