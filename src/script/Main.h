#pragma once
// The application root: lives for the whole run, owns the menus, the music, the progress
// record, the pointer cursor and the level being played, and moves the player from screen to
// screen. Screens, the HUD, pop-ups and gear reach it through Main::main, and see it as a Root
// (Root.h): what they read of it and the calls they make.
//
// Display order of its children, bottom to top: the screen or level shown (always inserted at
// index 0), the cursor, then whatever is added on top later (pop-ups, the win panel).
//
// The help pop-up belongs to the level it was opened for: leaving that level (restart, level
// select, next level: destroyGame) takes it off, and a new one replaces the one shown.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "script/Root.h"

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

class Main : public Root {
public:
    // The restart key.
    static constexpr int KEY_R = 82;

    // The running application root; set when its start-up runs, cleared when it goes.
    static Main* main;

    // What the player sees: the last screen put up (it stays the screen while it fades out).
    enum class Screen { NONE, MAIN_MENU, LEVELS_MENU, LEVEL };

    Main();
    ~Main() override;

    std::shared_ptr<menu::MainMenu> mainMenu;
    // The level grid, built at start-up.
    const std::shared_ptr<menu::LevelsMenu>& levelsMenu() const { return levelsMenu_; }
    // The help pop-up of the running level, or null.
    std::shared_ptr<myview::HelpView> helpView;
    // The banner position code of each level (index level - 1); empty until start-up sets it.
    std::vector<std::string> adSetArray;
    // Set before start-up: a level (1 to 25) that start-up starts at once, as the level menu
    // would, instead of showing the main menu; 0 shows the main menu.
    int firstLevel = 0;

    void startLevel(int n) override;
    void restartLevel() override;
    void nextLevel() override;
    void nextLevelChosen() override;
    void destroyGame() override;
    void showMainMenu() override;
    void showLevelsMenu() override;
    void hideCursor() override;
    void sendScore(double totalShots) override;
    void setAdPlace(int level) override;
    void showGmaeList() override;

    Screen screen() const { return screen_; }
    // What the menus baked ahead for the levels (null before start-up).
    const render::LevelArtAhead* artAhead() const { return artAhead_.get(); }

private:
    void startUp();
    void keyDown(int keyCode);
    void followPointer();
    void openHelp();
    void closeHelp();
    // Puts a menu screen up: at index 0, fading in. Nothing when it is up already.
    void showScreen(const std::shared_ptr<platform::display::Sprite>& screen, Screen which);

    std::shared_ptr<menu::LevelsMenu> levelsMenu_;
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
