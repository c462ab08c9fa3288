#pragma once
// The application root as the screens, the level, its HUD and its pop-ups see it: what they
// read of it (the cursor, the progress record, the music, the level shown, the running level
// and the switches of the native services) and the calls that move the player from screen to
// screen. Main is the one root; the others keep the root that made them and act only while it
// is the running one (running()).
#include <memory>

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

namespace script {

class Root : public platform::display::Sprite {
public:
    // Fades of the menus and of the way back to the level menu, in frames.
    static constexpr int SLOW_FADE = 10;
    // Fades of a level on start, restart and next level, in frames.
    static constexpr int FAST_FADE = 5;
    // The stage, in pixels.
    static constexpr int STAGE_WIDTH = 640;
    static constexpr int STAGE_HEIGHT = 480;

    // The running application root (Main::main), or null.
    static Root* running();

    ~Root() override;

    // The pointer cursor: frame 1 over the HUD strip, frame 2 aiming. Takes no pointer input.
    std::shared_ptr<platform::display::MovieClip> cursor;
    std::unique_ptr<gameplay::ScoreSystem> score;
    std::shared_ptr<media::Music> music;
    // The level played or about to start, 1 to 25; 26 once next level is taken on level 25.
    int levelNumber = 1;
    // The running level, or null.
    std::shared_ptr<gameplay::Game> game;
    bool enableAd = true;
    bool can_rate = true;
    bool showmoregame = true;

    virtual void startLevel(int n) = 0;
    virtual void restartLevel() = 0;
    virtual void nextLevel() = 0;
    // The player chose the next level on the win panel: it starts once the panel has slid
    // out, and its static art is baked meanwhile.
    virtual void nextLevelChosen() = 0;
    virtual void destroyGame() = 0;
    virtual void showMainMenu() = 0;
    virtual void showLevelsMenu() = 0;
    virtual void hideCursor() = 0;
    virtual void sendScore(double totalShots) = 0;
    virtual void setAdPlace(int level) = 0;
    virtual void showGmaeList() = 0;

    // The owner of the application's own frame-delayed calls (screen changes); they die with
    // the root.
    const platform::tween::Owner& timeouts() const { return timeouts_; }
    // Runs call on the (frames + 1)-th frame from now, unless the root is gone by then.
    void later(int frames, platform::tween::Callback call);

protected:
    Root();

private:
    platform::tween::Owner timeouts_;
};

}  // namespace script
