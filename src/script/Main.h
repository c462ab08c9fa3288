#pragma once
// The application root: lives for the whole run, owns the menus, the music, the progress
// record, the pointer cursor and the level being played, and moves the player from screen to
// screen. Screens, the HUD, pop-ups and gear reach it through Main::main.
//
// Display order of its children, bottom to top: the screen or level shown (always inserted at
// index 0), the cursor, then whatever is added on top later (pop-ups, the win panel).
//
// The help pop-up belongs to the level it was opened for: leaving that level (restart, level
// select, next level: destroyGame) takes it off, and a new one replaces the one shown.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Engine.h"
#include "platform/tween/Owner.h"

namespace script::gameplay {
class Game;
class ScoreSystem;
}  // namespace script::gameplay
namespace script::media {
class Music;
}
namespace script::render {
class LevelArtAhead;
}
namespace script::menu {
class MainMenu;
class LevelsMenu;
}  // namespace script::menu
namespace myview {
class HelpView;
}

namespace script {

class Main : public platform::display::Sprite {
public:
    // Fades of the menus and of the way back to the level menu, in frames.
    static constexpr int SLOW_FADE = 10;
    // Fades of a level on start, restart and next level, in frames.
    static constexpr int FAST_FADE = 5;
    // The stage, in pixels.
    static constexpr int STAGE_WIDTH = 640;
    static constexpr int STAGE_HEIGHT = 480;
    // The restart key.
    static constexpr int KEY_R = 82;

    // The running application root; set when its start-up runs, cleared when it goes.
    static Main* main;

    // What the player sees: the last screen put up (it stays the screen while it fades out).
    enum class Screen { NONE, MAIN_MENU, LEVELS_MENU, LEVEL };

    Main();
    ~Main() override;

    // The pointer cursor: frame 1 over the HUD strip, frame 2 aiming. Takes no pointer input.
    std::shared_ptr<platform::display::MovieClip> cursor;
    std::unique_ptr<gameplay::ScoreSystem> score;
    std::shared_ptr<media::Music> music;
    // The level played or about to start, 1 to 25; 26 once next level is taken on level 25.
    int levelNumber = 1;
    // The running level, or null.
    std::shared_ptr<gameplay::Game> game;
    std::shared_ptr<menu::MainMenu> mainMenu;
    // The level grid, built at start-up.
    const std::shared_ptr<menu::LevelsMenu>& levelsMenu() const { return levelsMenu_; }
    // The help pop-up of the running level, or null.
    std::shared_ptr<myview::HelpView> helpView;
    bool enableAd = true;
    bool can_rate = true;
    bool showmoregame = true;
    // The banner position code of each level (index level - 1); empty until start-up sets it.
    std::vector<std::string> adSetArray;
    // Set before start-up: a level (1 to 25) that start-up starts at once, as the level menu
    // would, instead of showing the main menu; 0 shows the main menu.
    int firstLevel = 0;

    void startLevel(int n);
    void restartLevel();
    void nextLevel();
    // The player chose the next level on the win panel: it starts once the panel has slid
    // out, and its static art is baked meanwhile.
    void nextLevelChosen();
    void destroyGame();
    void showMainMenu();
    void showLevelsMenu();
    void hideCursor();
    void sendScore(double totalShots);
    void setAdPlace(int level);
    void showGmaeList();

    Screen screen() const { return screen_; }
    // What the menus baked ahead for the levels (null before start-up).
    const render::LevelArtAhead* artAhead() const { return artAhead_.get(); }

    // The owner of the application's own frame-delayed calls (screen changes); they die with
    // the root.
    const platform::tween::Owner& timeouts() const { return timeouts_; }
    // Runs call on the (frames + 1)-th frame from now, unless the root is gone by then.
    void later(int frames, platform::tween::Callback call);

private:
    void startUp();
    void keyDown(int keyCode);
    void followPointer();
    void openHelp();
    void closeHelp();
    // Puts a menu screen up: at index 0, fading in. Nothing when it is up already.
    void showScreen(const std::shared_ptr<platform::display::Sprite>& screen, Screen which);

    std::shared_ptr<menu::LevelsMenu> levelsMenu_;
    platform::tween::Owner timeouts_;
    Screen screen_ = Screen::NONE;
    std::weak_ptr<platform::display::DisplayObject> keySource_;
    platform::display::ListenerId keyListener_ = 0;
    // The fade-in of the menu screen last put up, while it runs.
    std::weak_ptr<platform::display::DisplayObject> screenFade_;
    // The art the menus bake for the levels.
    std::unique_ptr<render::LevelArtAhead> artAhead_;
    // The level chosen on the win panel, until a level starts or goes; 0: none.
    int upcoming_ = 0;
};

}  // namespace script
