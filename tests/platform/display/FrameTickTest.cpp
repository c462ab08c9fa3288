/*
 * Checks what one call of Stage::enterFrame does, and in what order: movie clips advance and run
 * their scripts, then the frame hooks run, then the ENTER_FRAME listeners. Clips, hooks and
 * listeners are registered for the whole process, not for one stage, so objects need not be on a
 * stage to be ticked. The rest covers additions, removals and destruction in the middle of a tick.
 * Since hooks outlive the Stage object, a test that adds one also has to remove it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform::display;

namespace {

TEST(FrameTick, ClipsThenHooksThenEnterFrameListeners) {
    Stage stage;
    std::vector<std::string> log;
    auto clip = std::make_shared<MovieClip>();
    clip->addFrame({});
    clip->addFrame({});
    // The clip starts on frame 1, so the single tick below takes it to frame 2 and runs this
    // script.
    clip->addFrameScript(2, [&] { log.push_back("clip"); });
    auto listener = std::make_shared<Sprite>();
    listener->addEventListener(EventType::ENTER_FRAME, [&](Event&) { log.push_back("enterFrame"); });
    ListenerId first = Stage::addFrameHook([&] { log.push_back("hook1"); });
    ListenerId second = Stage::addFrameHook([&] { log.push_back("hook2"); });
    stage.enterFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"clip", "hook1", "hook2", "enterFrame"}));
    EXPECT_TRUE(Stage::removeFrameHook(first));
    EXPECT_FALSE(Stage::removeFrameHook(first));
    // The hook holds references to this test's locals. Left registered, it would be called by the
    // ticks of later tests, after log is gone.
    Stage::removeFrameHook(second);
}

TEST(FrameTick, EnterFrameReachesObjectsOffTheStageInSubscriptionOrder) {
    Stage stage;
    std::vector<std::string> log;
    auto onStage = std::make_shared<Sprite>();
    auto offStage = std::make_shared<Sprite>();
    stage.addChild(onStage);
    // Subscribed first, so it is called first: neither tree position nor being on the stage
    // counts.
    offStage->addEventListener(EventType::ENTER_FRAME, [&](Event&) { log.push_back("off"); });
    onStage->addEventListener(EventType::ENTER_FRAME, [&](Event&) { log.push_back("on"); });
    stage.addEventListener(EventType::ENTER_FRAME, [&](Event&) { log.push_back("stage"); });
    stage.enterFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"off", "on", "stage"}));
}

TEST(FrameTick, ChangesDuringATickTakeEffectOnTheNext) {
    Stage stage;
    std::vector<std::string> log;
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> late;
    ListenerId bId = 0;
    // A removal counts at once, as b's turn has not come yet, but a new subscription waits: late
    // is made in the first tick and first heard in the second.
    a->addEventListener(EventType::ENTER_FRAME, [&](Event&) {
        log.push_back("a");
        b->removeEventListener(bId);  // b is not called afterwards
        if (!late) {
            late = std::make_shared<Sprite>();
            late->addEventListener(EventType::ENTER_FRAME, [&](Event&) { log.push_back("late"); });
        }
    });
    bId = b->addEventListener(EventType::ENTER_FRAME, [&](Event&) { log.push_back("b"); });
    ListenerId hookInHook = 0;
    ListenerId hook = Stage::addFrameHook([&] {
        // Added once only, by the guard. It must not run in the tick that adds it, which is why
        // the first log holds just "a" and the second starts with "newHook".
        if (!hookInHook) hookInHook = Stage::addFrameHook([&] { log.push_back("newHook"); });
    });
    stage.enterFrame();
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    log.clear();
    stage.enterFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"newHook", "a", "late"}));
    Stage::removeFrameHook(hook);
    Stage::removeFrameHook(hookInHook);
}

TEST(FrameTick, ListenerThatDestroysAnotherListeningObject) {
    Stage stage;
    auto killer = std::make_shared<Sprite>();
    auto victim = std::make_shared<Sprite>();
    int victimCalls = 0;
    // The victim is registered for this same tick and dies just before its turn, so the tick must
    // check that an object still lives before calling it.
    killer->addEventListener(EventType::ENTER_FRAME, [&](Event&) { victim.reset(); });
    victim->addEventListener(EventType::ENTER_FRAME, [&](Event&) { victimCalls++; });
    stage.enterFrame();
    stage.enterFrame();
    EXPECT_EQ(victimCalls, 0);
}

TEST(FrameTick, ObjectThatDestroysItselfInItsEnterFrameHandler) {
    Stage stage;
    auto self = std::make_shared<Sprite>();
    std::weak_ptr<Sprite> watch = self;
    // Drops the only owner from inside a function that the object itself stores. The tick has to
    // keep the object until the handler returns, yet not beyond the tick.
    self->addEventListener(EventType::ENTER_FRAME, [&](Event&) { self.reset(); });
    stage.enterFrame();
    EXPECT_TRUE(watch.expired());
    stage.enterFrame();
}

TEST(FrameTick, HookThatRemovesItself) {
    Stage stage;
    int calls = 0;
    ListenerId id = 0;
    id = Stage::addFrameHook([&] {
        calls++;
        // The id is read through a reference when the hook runs, by which time the assignment
        // above is complete.
        Stage::removeFrameHook(id);
    });
    stage.enterFrame();
    stage.enterFrame();
    EXPECT_EQ(calls, 1);
}

// A display object that starts listening in its own constructor, before any shared_ptr owns it.
class Ticker : public Sprite {
public:
    explicit Ticker(int& ticks) {
        // shared_from_this cannot be used in a constructor, so subscribing must not need an owner
        // yet; it is looked for when the tick comes. The counter is held by reference and must
        // outlive the object.
        addEventListener(EventType::ENTER_FRAME, [&ticks](Event&) { ticks++; });
    }
};

TEST(FrameTick, ObjectsSubscribingInTheirConstructorHearTheTick) {
    Stage stage;
    int ticks = 0;
    auto ticker = std::make_shared<Ticker>(ticks);
    stage.enterFrame();
    stage.enterFrame();
    EXPECT_EQ(ticks, 2);
    ticker.reset();
    stage.enterFrame();
    EXPECT_EQ(ticks, 2);
}

TEST(FrameTick, AnyStageDrivesTheProcessWideTick) {
    Stage first;
    Stage second;
    auto clip = std::make_shared<MovieClip>();
    // Three frames let the result tell one step from two: a clip advanced once per stage would be
    // on frame 3.
    for (int i = 0; i < 3; ++i) clip->addFrame({});
    first.addChild(clip);
    second.enterFrame();
    EXPECT_EQ(clip->currentFrame(), 2);
}

}  // namespace
