// Levels in motion, redrawn by parts: every frame of the kept frame shows what the same frame
// drawn whole shows, within rounding.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "library/Library.h"
#include "library/SymbolNames.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/support/RedrawCheck.h"
#include "platform/tween/DisplayTween.h"
#include "library/redraw/LevelStage.h"
#include "script/render/Fade.h"

namespace {

using namespace platform::display;
using redraw_check::LevelStage;
using redraw_check::RedrawCheck;

struct LevelRun {
    int level;
    bool frozen;
    int frames;
};

void PrintTo(const LevelRun& r, std::ostream* os) { *os << "level " << r.level << (r.frozen ? " frozen" : " live"); }

class LevelInMotion : public ::testing::TestWithParam<LevelRun> {};

// Chains swaying, bodies falling and settling, the elevators of levels 22 and 24 with their
// ropes drawn again every frame; the static layers frozen as in play, or all live.
TEST_P(LevelInMotion, EveryFrameRedrawnShowsTheWholeFrame) {
    const LevelRun& run = GetParam();
    LevelStage level(run.level, run.frozen);
    RedrawCheck check(level.stage, {.tolerance = 2, .name = "level" + std::to_string(run.level)});
    EXPECT_TRUE(check.play(run.frames, [&](int) { level.stage.enterFrame(); }));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelInMotion,
                         ::testing::Values(LevelRun{4, true, 80}, LevelRun{9, true, 80}, LevelRun{15, true, 60}, LevelRun{22, true, 80},
                                           LevelRun{24, true, 80}, LevelRun{25, true, 60}, LevelRun{9, false, 30}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) +
                                    (info.param.frozen ? "Frozen" : "Live");
                         });

// The level fades out and in again, as a restart does.
TEST(LevelRedraw, FadesShowAsTheyDoDrawnWhole) {
    LevelStage level(9, true);
    platform::tween::registerColorProperties();
    RedrawCheck check(level.stage, {.name = "fade"});
    auto step = [&](int) { level.stage.enterFrame(); };
    ASSERT_TRUE(check.play(5, step));
    script::render::Fade::fadeOut(level.simulator, 5);
    ASSERT_TRUE(check.play(8, step, 6));
    EXPECT_EQ(level.simulator->parent(), nullptr);
    level.stage.addChildAt(level.simulator, 0);
    script::render::Fade::fadeIn(level.simulator, 5);
    EXPECT_TRUE(check.play(10, step, 14));
    EXPECT_EQ(level.simulator->parent(), &level.stage);
}

// What play puts over a level: a bolt sliding 15 px a frame with a trail of shapes added and
// removed, fading pictures, effect clips playing, and a bitmap drawn into every frame.
TEST(LevelRedraw, TweensClipsAddedObjectsAndDrawnBitmapsShowAsTheyDoDrawnWhole) {
    LevelStage level(9, true);
    const auto& pictures = library::pictures();
    auto bolt = pictures.create(library::symbols::LASER_BOLT);
    bolt->setX(60);
    bolt->setY(100);
    level.stage.addChild(bolt);
    auto sparks = pictures.create(library::symbols::SPARKS);
    sparks->setX(300.5);
    sparks->setY(200.25);
    level.stage.addChild(sparks);
    auto woods = pictures.create(library::symbols::WOODS);
    woods->setX(420);
    woods->setY(330);
    woods->setRotation(30);
    level.stage.addChild(woods);
    platform::tween::TweenOptions slow;
    slow.time = 30;
    slow.useFrames = true;
    platform::tween::tween(woods, {{"alpha", 0.0}, {"y", 300.0}, {"scaleX", 1.6}}, slow);

    auto canvas = std::make_shared<BitmapData>(80, 60, true, 0x40FFFFFF);
    auto shown = std::make_shared<Bitmap>(canvas, true);
    shown->setX(500.5);
    shown->setY(40);
    level.stage.addChild(shown);
    auto pen = std::make_shared<Shape>();
    pen->graphics().beginFill(0xFF2020);
    pen->graphics().drawCircle(0, 0, 4);

    std::vector<std::shared_ptr<Shape>> trail;
    RedrawCheck check(level.stage, {.name = "play"});
    EXPECT_TRUE(check.play(45, [&](int frame) {
        bolt->setX(bolt->x() + 15);
        bolt->setY(bolt->y() + 3.3);
        auto dot = std::make_shared<Shape>();
        dot->graphics().beginFill(0x80FFFF, 0.5);
        dot->graphics().drawCircle(0, 0, 3);
        dot->setX(bolt->x());
        dot->setY(bolt->y());
        level.stage.addChildAt(dot, level.stage.getChildIndex(bolt));
        trail.push_back(dot);
        if (trail.size() > 6) {
            trail.front()->removeFromParent();
            trail.erase(trail.begin());
        }
        const Matrix at = Matrix::identity().translate(frame % 80, 30 + (frame % 7) * 3);
        canvas->draw(*pen, &at);
        level.stage.enterFrame();
    }));
}

}  // namespace
