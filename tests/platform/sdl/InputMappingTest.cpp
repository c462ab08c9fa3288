/*
 * Checks the translation of keyboard keys to numeric codes and of window points to stage points.
 */
#include <gtest/gtest.h>

#include <SDL_keyboard.h>

#include "platform/sdl/KeyCodes.h"
#include "platform/sdl/StageMapping.h"

namespace platform::sdl {
namespace {

TEST(KeyCodesTest, KeysTakeTheirClassicCodes) {
    struct Case {
        SDL_Keycode key;
        int code;
    };
    // Letters take the code of their capital, so r gives 82. The menu key shows that a key without
    // a code gives 0.
    for (const Case& c : {Case{SDLK_r, 82}, Case{SDLK_a, 65}, Case{SDLK_z, 90}, Case{SDLK_0, 48}, Case{SDLK_9, 57},
                          Case{SDLK_SPACE, 32}, Case{SDLK_RETURN, 13}, Case{SDLK_ESCAPE, 27}, Case{SDLK_LEFT, 37},
                          Case{SDLK_DOWN, 40}, Case{SDLK_F1, 112}, Case{SDLK_F12, 123}, Case{SDLK_KP_0, 96},
                          Case{SDLK_KP_9, 105}, Case{SDLK_LSHIFT, 16}, Case{SDLK_MENU, 0}}) {
        EXPECT_EQ(classicKeyCode(c.key), c.code) << SDL_GetKeyName(c.key);
    }
}

TEST(StageMappingTest, WindowPointsStretchOntoTheStageEachWayOnItsOwn) {
    struct Case {
        int windowWidth, windowHeight;
        double wx, wy, sx, sy;
    };
    // Each axis is scaled by stage size over window size: in a 1000 by 480 window, x 500 becomes
    // 500 * 640 / 1000 = 320, while y 240 stays.
    for (const Case& c : {Case{640, 480, 17, 33, 17, 33}, Case{1280, 960, 640, 480, 320, 240},
                          Case{1000, 480, 500, 240, 320, 240}, Case{320, 960, 320, 960, 640, 480}}) {
        StageMapping mapping{c.windowWidth, c.windowHeight, 640, 480};
        const auto p = mapping.toStage(c.wx, c.wy);
        EXPECT_DOUBLE_EQ(p.x, c.sx) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_DOUBLE_EQ(p.y, c.sy) << c.windowWidth << "x" << c.windowHeight;
    }
    // Parts are fractions of the window, so its size drops out: 0.5 * 640 = 320 and 0.25 * 480 =
    // 120.
    const auto touch = StageMapping{1000, 600, 640, 480}.partsToStage(0.5, 0.25);
    EXPECT_DOUBLE_EQ(touch.x, 320);
    EXPECT_DOUBLE_EQ(touch.y, 120);
    // A window of no width gives 0 instead of a division by zero.
    const auto collapsed = StageMapping{0, 0, 640, 480}.toStage(10, 10);
    EXPECT_EQ(collapsed.x, 0);
}

}  // namespace
}  // namespace platform::sdl
