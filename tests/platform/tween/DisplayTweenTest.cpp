/*
 * Tweens display-object properties by name and reads the results back through the objects' own
 * getters. Most tests use the fixture's own Engine, which moves when a test calls step(), so a
 * test knows exactly how many frames have passed. The stage test instead hooks the shared
 * Engine::main() to a Stage and clears it before and after, because that engine outlives the test.
 */
#include "platform/tween/DisplayTween.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace platform::tween {
namespace {

using display::DisplayObject;
using display::Sprite;

TweenOptions inFrames(int n) {
    TweenOptions options;
    options.time = n;
    options.useFrames = true;
    return options;
}

class DisplayTweenTest : public ::testing::Test {
protected:
    // Runs before each test, so the registration has to bear being repeated within one process.
    void SetUp() override { registerColorProperties(); }
    Engine engine;
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
};

TEST_F(DisplayTweenTest, EveryNamedPropertyReachesItsValue) {
    struct Case {
        const char* name;
        double to;
        std::function<double(const DisplayObject&)> read;
    };
    // Each target must differ from a new sprite's value, or the check after the first frame would
    // fail.
    const std::vector<Case> cases{
        {"x", 120, [](const DisplayObject& o) { return o.x(); }},
        {"y", -40, [](const DisplayObject& o) { return o.y(); }},
        {"alpha", 0, [](const DisplayObject& o) { return o.alpha(); }},
        {"rotation", 90, [](const DisplayObject& o) { return o.rotation(); }},
        {"scaleX", -1, [](const DisplayObject& o) { return o.scaleX(); }},
        {"scaleY", 2, [](const DisplayObject& o) { return o.scaleY(); }},
        {"red", -255, [](const DisplayObject& o) { return o.colorTransform().redOffset; }},
        {"green", -255, [](const DisplayObject& o) { return o.colorTransform().greenOffset; }},
        {"blue", 255, [](const DisplayObject& o) { return o.colorTransform().blueOffset; }},
    };
    for (const Case& c : cases) {
        auto object = std::make_shared<Sprite>();
        tween(object, {{c.name, c.to}}, inFrames(2), engine);
        engine.step();
        EXPECT_NE(c.read(*object), c.to) << c.name << " is not there after one of two frames";
        engine.step();
        // Exact comparison: the last frame has to land on the target itself, with no rounding left
        // over.
        EXPECT_EQ(c.read(*object), c.to) << c.name;
    }
}

TEST_F(DisplayTweenTest, ColourOffsetsTweenApartFromTheOtherChannels) {
    // auto makes a copy, so the changes reach the sprite through setColorTransform() and not
    // before.
    auto ct = sprite->colorTransform();
    ct.redMultiplier = 0.5;
    ct.greenOffset = 10;
    sprite->setColorTransform(ct);
    tween(sprite, {{"red", -100}}, inFrames(1), engine);
    engine.step();
    EXPECT_EQ(sprite->colorTransform().redOffset, -100);
    EXPECT_EQ(sprite->colorTransform().redMultiplier, 0.5);
    EXPECT_EQ(sprite->colorTransform().greenOffset, 10);
}

TEST_F(DisplayTweenTest, UnknownPropertyAndMissingTargetAreRefused) {
    EXPECT_THROW(tween(sprite, {{"width", 3}}, inFrames(2), engine), std::invalid_argument);
    EXPECT_THROW(tween(nullptr, {{"x", 3}}, inFrames(2), engine), std::invalid_argument);
    EXPECT_FALSE(isTweening(*sprite, "x", engine));
}

TEST_F(DisplayTweenTest, DestroyedDisplayObjectEndsItsTween) {
    int done = 0;
    TweenOptions options = inFrames(3);
    options.onComplete = [&] { ++done; };
    tween(sprite, {{"x", 30}}, options, engine);
    engine.step();
    const DisplayObject* gone = sprite.get();
    // Destroys the sprite provided the engine holds no owning reference to it, which is what this
    // test relies on.
    sprite.reset();
    EXPECT_FALSE(isTweening(*gone, "x", engine));
    // Two more steps reach frame 3, where the tween would have completed had its target lived.
    engine.step();
    engine.step();
    EXPECT_EQ(done, 0);
}

// The stage's frame phases: clip scripts (1), tweens and calls (2), ENTER_FRAME listeners (3).
TEST_F(DisplayTweenTest, OnTheStageCallsCountFromThePhaseTheyAreMadeIn) {
    display::Stage stage;
    Engine& main = Engine::main();
    main.clear();
    const auto hook = stepOnFrames(stage, main);
    std::vector<std::string> log;
    int frame = 0;

    auto clip = std::make_shared<display::MovieClip>();
    clip->addFrame({});
    clip->addFrame({});
    // The clip reaches its second frame in phase 1 of stage frame 1, before the engine steps, so a
    // call with no delay still runs in frame 1.
    clip->addFrameScript(2, [&] {
        clip->stop();
        main.addTimeout(0, [&] { log.push_back("from a frame script, ran in frame " + std::to_string(frame)); });
    });
    auto listener = std::make_shared<Sprite>();
    bool scheduled = false;
    listener->addEventListener(display::EventType::ENTER_FRAME, [&](display::Event&) {
        // The listener hears every frame; the flag limits it to one call. Made in phase 3 of frame
        // 1, after the engine's step, that call waits for frame 2.
        if (scheduled) return;
        scheduled = true;
        main.addTimeout(0, [&] { log.push_back("from a listener, ran in frame " + std::to_string(frame)); });
    });
    tween(sprite, {{"x", 10}}, inFrames(2), main);

    // The callbacks hold frame by reference, so they log the frame they run in and not the one
    // they were made in.
    for (frame = 1; frame <= 3; ++frame) stage.enterFrame();
    display::Stage::removeFrameHook(hook);
    main.clear();
    EXPECT_EQ(sprite->x(), 10);
    EXPECT_EQ(log, (std::vector<std::string>{"from a frame script, ran in frame 1", "from a listener, ran in frame 2"}));
}

}  // namespace
}  // namespace platform::tween
