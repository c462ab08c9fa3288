#pragma once
// The title screen: play, the leaderboard, the music and sound switches, more games, and a
// caret that slides to the hovered entry. Its switches show the current states every time the
// screen is added to the display (they may have changed in a level's HUD meanwhile).
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace script {
class Root;
}
namespace myview {
class PromoView;
}

namespace script::menu {

class MainMenu : public platform::display::Sprite {
public:
    // Seconds of the caret's slide.
    static constexpr double CARET_TIME = 0.7;

    MainMenu();
    ~MainMenu() override;

    // The root of construction time.
    Root* main = nullptr;
    // Made on the first opening and kept; taken off whenever the title screen is left.
    std::shared_ptr<myview::PromoView> promoView;

    std::shared_ptr<platform::display::DisplayObjectContainer> layout;
    std::shared_ptr<platform::display::DisplayObject> btnPlayGame, btnPopChart, btnMoreGame, btnPromo;
    std::shared_ptr<platform::display::MovieClip> btnMusic, btnSound, caret;

private:
    void refresh();
    void play();
    void popChart();
    void openPromo();
    void slideCaret(const platform::display::DisplayObject& to);
};

}  // namespace script::menu
