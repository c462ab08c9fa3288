#pragma once
// The singleton through which the game talks to the native services: it records the screen
// size, places the banner at a named edge or corner of the screen, mutes all sound while the
// application is in the background, and offers the hooks for rating, leaderboard, interstitial
// ads and more games, which do nothing: the game's builds have no native services behind them.
//
// Made by the first getInstance() or Instance() in a runtime, and gone with it. On creation it sets the banner to (0, 0),
// shows it and hides it again, and listens to the application's activation events (after the
// native services do, so the module hears of a change before the sound is muted or unmuted):
// deactivate mutes every sound, activate unmutes it.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/EventDispatcher.h"

namespace bridge {

class MyInterface {
public:
    static constexpr const char* TOP_LEFT = "TOP-LEFT";
    static constexpr const char* TOP_MIDDLE = "TOP-MIDDLE";
    static constexpr const char* TOP_RIGHT = "TOP-RIGHT";
    static constexpr const char* BOTTOM_LEFT = "BOTTOM-LEFT";
    static constexpr const char* BOTTOM_MIDDLE = "BOTTOM-MIDDLE";
    static constexpr const char* BOTTOM_RIGHT = "BOTTOM-RIGHT";

    // "Cn" when the system language is "zh-CN" or "zh-TW", else "En".
    static std::string l;

    // The argument is not used.
    static MyInterface& getInstance(const std::any& ignored = {});
    static MyInterface& Instance() { return getInstance(); }
    // Drops the singleton and its activation listeners (the end of a run; tests).
    static void reset();

    MyInterface(const MyInterface&) = delete;
    MyInterface& operator=(const MyInterface&) = delete;
    ~MyInterface();

    struct Size {
        int width = 0;
        int height = 0;
    };

    // The screen in pixels; none until setPlatformSize.
    std::optional<Size> PlatformSize;
    double AdsAlpha = 1;
    // The offsets of the last placement, screen pixels.
    double pianyi_X = 0;
    double pianyi_Y = 0;
    std::string AdsPosFixed;
    // hideAD acts only when true; nothing sets it.
    bool canHideAd = false;

    void setPlatformSize(int width, int height);
    const std::optional<Size>& _PlatformSize() const { return PlatformSize; }

    // Places the banner at the named position moved by the offsets (screen pixels; a negative
    // y offset moves it up), then shows it, also when nothing could be placed. `mode` is not
    // used.
    void showADFixed(const std::string& position, double alpha = 1, int mode = 1, double offsetX = 0,
                     double offsetY = 0);
    // Places the banner at the named position; without a name at (0, 0).
    void setADPos(const std::optional<std::string>& position, double alpha = 1);
    // Writes its debug line, places the banner at (x, y) (screen pixels) and shows it. `mode` is
    // not used.
    void showAD(int x, int y, double alpha = 1, int mode = 1);
    void hideAD();

    // Hooks without effect: no native service answers them.
    void loadInterstitial() {}
    void popWin() {}
    void saveHighScore(double) {}
    void showRank() {}
    void goCom() {}
    bool showLeaderboard() { return false; }
    void commitScore(unsigned score = 0) { (void)score; }
    void disableAD() {}
    void enableAD() {}
    void popRate() {}
    void gotoRate(const std::optional<std::string>& address = std::nullopt) { (void)address; }
    std::string getOnlineParam(const std::string&) { return ""; }
    void showMoreGames() {}
    void showMoreApps() {}

    // The first two letters of the system language ("en", "zh").
    static std::string getlanguage();

private:
    MyInterface();
    void showUpdateAlert() {}
    void place(const std::optional<std::string>& position, double alpha, double offsetX, double offsetY);

    std::weak_ptr<platform::display::EventDispatcher> application_;
    std::vector<platform::display::ListenerId> activationListeners_;
};

}  // namespace bridge
