/*
 * Steps an Engine by hand and checks what its tweens and delayed calls have done after each frame.
 * Targets are plain structs reached through getter and setter pairs, so no display object is
 * involved. The engine gets the target's shared_ptr beside those pairs and has to notice when the
 * target dies. Tweens and calls share one frame count and one order of running, which several
 * tests check by logging from callbacks.
 */
#include "platform/tween/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include "TestNames.h"
#include "platform/debug/Diagnostics.h"

namespace platform::tween {
namespace {

struct Thing {
    double x = 0;
    double y = 0;
};

// The accessors hold a bare reference to t and do not keep it alive, so they may be called only
// while the Thing exists.
Property xOf(Thing& t) { return {"x", [&t] { return t.x; }, [&t](double v) { t.x = v; }}; }
Property yOf(Thing& t) { return {"y", [&t] { return t.y; }, [&t](double v) { t.y = v; }}; }

// With useFrames set, both the time and the delay count engine steps. An empty done means that
// completion notifies nobody.
TweenOptions frames(double n, std::string transition = "linear", double delay = 0, Callback done = {}) {
    TweenOptions options;
    options.time = n;
    options.useFrames = true;
    options.transition = std::move(transition);
    options.delay = delay;
    options.onComplete = std::move(done);
    return options;
}

class TweenEngineTest : public ::testing::Test {
protected:
    // Steps once and returns the thing's x afterwards.
    double stepX() {
        engine.step();
        return thing->x;
    }

    Engine engine;
    std::shared_ptr<Thing> thing = std::make_shared<Thing>();
    std::vector<std::string> log;
};

TEST_F(TweenEngineTest, FrameCountedTweenReachesItsEndOnItsLastFrameAndCompletesThen) {
    int completions = 0;
    // Linear from 0 to 8 in 4 frames moves 2 a frame, hence 2, 4, 6, 8 below.
    engine.addTween(thing, {{xOf(*thing), 8}}, frames(4, "linear", 0, [&] { ++completions; }));
    EXPECT_EQ(thing->x, 0) << "adding a tween changes nothing at once";
    std::vector<double> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(stepX());
        if (i < 3) {
            EXPECT_EQ(completions, 0);
        }
    }
    EXPECT_EQ(seen, (std::vector<double>{2, 4, 6, 8}));
    EXPECT_EQ(completions, 1);
    // A step past the end must neither move x nor complete a second time.
    stepX();
    EXPECT_EQ(thing->x, 8);
    EXPECT_EQ(completions, 1);
}

// atHalf is x after 5 of 10 frames on the way from 0 to 100: easeInQuad gives 0.5 x 0.5 x 100 =
// 25, easeOutQuad the mirror image, 75.
struct CurveCase {
    const char* name;
    double atHalf;
};

// GoogleTest finds this by its argument's type and prints the name in failures; without it the
// struct would appear as raw bytes.
void PrintTo(const CurveCase& c, std::ostream* out) { *out << c.name; }

class TransitionTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(TransitionTest, CurveShapesTheWayAndEndsExactly) {
    Engine engine;
    auto thing = std::make_shared<Thing>();
    engine.addTween(thing, {{xOf(*thing), 100}}, frames(10, GetParam().name));
    for (int i = 0; i < 5; ++i) engine.step();
    // The half-way value may carry a rounding error, but the end value below must be exact.
    EXPECT_NEAR(thing->x, GetParam().atHalf, 1e-9);
    for (int i = 0; i < 5; ++i) engine.step();
    EXPECT_EQ(thing->x, 100);
}

// Each quad curve is listed in camel case and in lower case, since both spellings have to be
// accepted.
INSTANTIATE_TEST_SUITE_P(Names, TransitionTest,
                         ::testing::Values(CurveCase{"linear", 50}, CurveCase{"easeInQuad", 25},
                                           CurveCase{"easeinquad", 25}, CurveCase{"easeOutQuad", 75},
                                           CurveCase{"easeoutquad", 75}),
                         testnames::ByName());

TEST_F(TweenEngineTest, UnknownTransitionIsRefused) {
    EXPECT_THROW(engine.addTween(thing, {{xOf(*thing), 1}}, frames(3, "bounce")), std::invalid_argument);
}

TEST_F(TweenEngineTest, DelayWaitsThenStartsFromTheValueAtThatMoment) {
    // The delay takes up steps 1 and 2. The tween reads its start value when it begins in step 3:
    // from 6 to 10 in 2 frames gives 8, then 10. A start value read on adding would be 0 and give
    // 5 in step 3.
    engine.addTween(thing, {{xOf(*thing), 10}}, frames(2, "linear", 2));
    EXPECT_EQ(stepX(), 0);
    thing->x = 6;  // moved by someone else while the tween waits
    EXPECT_EQ(stepX(), 6);
    EXPECT_EQ(stepX(), 8);
    EXPECT_EQ(stepX(), 10);
}

TEST_F(TweenEngineTest, SecondsAreCountedAtTheFrameRate) {
    TweenOptions options;
    options.time = 0.1;  // 4 frames at 40 per second
    engine.addTween(thing, {{xOf(*thing), 4}}, options);
    EXPECT_EQ(stepX(), 1);
    stepX();
    stepX();
    EXPECT_EQ(stepX(), 4);

    // The same 0.1 seconds now make 0.1 x 20 = 2 frames, so x goes from 4 over 2 to 0.
    engine.setFrameRate(20);
    engine.addTween(thing, {{xOf(*thing), 0}}, options);  // 2 frames at 20 per second
    EXPECT_EQ(stepX(), 2);
    EXPECT_EQ(stepX(), 0);
}

TEST_F(TweenEngineTest, NewerTweenReplacesOnlyThePropertiesItShares) {
    int firstDone = 0;
    engine.addTween(thing, {{xOf(*thing), 10}, {yOf(*thing), 10}}, frames(10, "linear", 0, [&] { ++firstDone; }));
    for (int i = 0; i < 5; ++i) engine.step();
    ASSERT_EQ(thing->x, 5);
    // Takes x over at 5 and brings it to -5 in 2 frames: 0, then -5. The first tween keeps y,
    // which gains 1 a frame and reaches 10 after 5 + 2 + 3 = 10 steps, when that tween completes.
    engine.addTween(thing, {{xOf(*thing), -5}}, frames(2));
    EXPECT_EQ(stepX(), 0) << "the newer tween starts from where the x stands";
    EXPECT_EQ(thing->y, 6) << "y goes on with the first tween";
    EXPECT_EQ(stepX(), -5);
    for (int i = 0; i < 3; ++i) engine.step();
    EXPECT_EQ(thing->x, -5) << "the first tween no longer moves x";
    EXPECT_EQ(thing->y, 10);
    EXPECT_EQ(firstDone, 1) << "a tween that keeps a property still completes";
}

TEST_F(TweenEngineTest, TweenStrippedOfAllItsPropertiesEndsWithoutCompleting) {
    int firstDone = 0;
    engine.addTween(thing, {{xOf(*thing), 10}}, frames(4, "linear", 0, [&] { ++firstDone; }));
    engine.step();
    // Takes the first tween's one property, which leaves it nothing to move. isTweening() still
    // says true because the new tween now drives x.
    engine.addTween(thing, {{xOf(*thing), 0}}, frames(4));
    EXPECT_TRUE(engine.isTweening(thing.get(), "x"));
    // Six steps go past the frame where the first tween would have completed and past the end of
    // the second.
    for (int i = 0; i < 6; ++i) engine.step();
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(thing->x, 0);
    EXPECT_FALSE(engine.isTweening(thing.get(), "x"));
}

// A tween is replaced by target and property name together; the name alone must not match.
TEST_F(TweenEngineTest, SamePropertyNameOnAnotherTargetIsNotReplaced) {
    auto other = std::make_shared<Thing>();
    engine.addTween(thing, {{xOf(*thing), 4}}, frames(4));
    engine.addTween(other, {{xOf(*other), 8}}, frames(4));
    for (int i = 0; i < 4; ++i) engine.step();
    EXPECT_EQ(thing->x, 4);
    EXPECT_EQ(other->x, 8);
}

TEST_F(TweenEngineTest, TweenOfADestroyedTargetStopsSilently) {
    int writes = 0;
    int done = 0;
    // These accessors touch no Thing, so a write made after the target's death would be counted
    // instead of reaching freed memory.
    Property counted{"x", [] { return 0.0; }, [&](double) { ++writes; }};
    engine.addTween(thing, {{counted, 10}}, frames(4, "linear", 0, [&] { ++done; }));
    engine.step();
    thing.reset();
    for (int i = 0; i < 5; ++i) engine.step();
    // The single write comes from the step taken before the reset.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenEngineTest, FrameDelayedCallRunsOnTheFrameAfterItsCount) {
    for (int n : {0, 1, 5}) {
        Engine fresh;
        std::vector<std::uint64_t> ranOn;
        fresh.addTimeout(n, [&] { ranOn.push_back(fresh.frame()); });
        EXPECT_TRUE(ranOn.empty()) << "never at once, n = " << n;
        // A delay of n runs in step n + 1: 0 in frame 1, 5 in frame 6. The three extra steps would
        // show a call that repeats. A fresh engine for each n starts the frame count again.
        for (int i = 0; i < n + 4; ++i) fresh.step();
        EXPECT_EQ(ranOn, (std::vector<std::uint64_t>{static_cast<std::uint64_t>(n) + 1})) << "n = " << n;
    }
}

TEST_F(TweenEngineTest, CallScheduledFromACallbackCountsFromTheNextFrame) {
    std::vector<std::uint64_t> ranOn;
    // The outer call runs in frame 1. What it adds there must not join the step under way, so the
    // undelayed call and the one-frame tween both come in frame 2, in the order added.
    engine.addTimeout(0, [&] {
        ranOn.push_back(engine.frame());
        engine.addTimeout(0, [&] { ranOn.push_back(engine.frame()); });
        engine.addTween(thing, {{xOf(*thing), 1}}, frames(1, "linear", 0, [&] { ranOn.push_back(engine.frame()); }));
    });
    for (int i = 0; i < 4; ++i) engine.step();
    EXPECT_EQ(ranOn, (std::vector<std::uint64_t>{1, 2, 2}));
}

TEST_F(TweenEngineTest, CallsAndTweensOfOneFrameRunInTheOrderAdded) {
    // A call delayed by 1 and a tween of 2 frames both fall due in step 2, so the order of adding
    // alone decides the log.
    engine.addTimeout(1, [&] { log.push_back("first call"); });
    engine.addTween(thing, {{xOf(*thing), 1}}, frames(2, "linear", 0, [&] { log.push_back("tween"); }));
    engine.addTimeout(1, [&] { log.push_back("second call"); });
    engine.step();
    engine.step();
    EXPECT_EQ(log, (std::vector<std::string>{"first call", "tween", "second call"}));
}

TEST_F(TweenEngineTest, CallsOfADestroyedOrResetOwnerDoNothing) {
    auto level = std::make_unique<Owner>();
    Owner menu;
    engine.addTimeout(*level, 2, [&] { log.push_back("level"); });
    engine.addTimeout(menu, 2, [&] { log.push_back("menu before reset"); });
    // Cancels the calls made for this owner so far but leaves it usable: the call added next still
    // runs. All three calls would fall due in step 3.
    menu.reset();
    engine.addTimeout(menu, 2, [&] { log.push_back("menu after reset"); });
    engine.step();
    level.reset();  // the level is destroyed while its call is pending
    engine.step();
    engine.step();
    EXPECT_EQ(log, (std::vector<std::string>{"menu after reset"}));
}

TEST_F(TweenEngineTest, CallReceivesItsArguments) {
    Owner owner;
    // The temporary string is gone before the call runs in step 2, so the engine must keep the
    // arguments itself.
    engine.addTimeout(owner, 1, [&](int n, const std::string& word) { log.push_back(word + std::to_string(n)); }, 7,
                      std::string("level "));
    engine.addTimeout(0, [&](int n) { log.push_back(std::to_string(n)); }, 3);
    engine.step();
    engine.step();
    EXPECT_EQ(log, (std::vector<std::string>{"3", "level 7"}));
}

TEST_F(TweenEngineTest, ErrorInACallbackIsReportedAndSwallowed) {
    engine.addTimeout(0, [] { throw std::runtime_error("boom in call"); });
    engine.addTween(thing, {{xOf(*thing), 1}}, frames(1, "linear", 0, [] { throw std::logic_error("boom in tween"); }));
    engine.addTimeout(0, [&] { log.push_back("still runs"); });
    // The switch is shared by the whole process; its former state is kept and put back after the
    // step.
    const bool diagnostics = debug::setDiagnosticsOn(true);
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(engine.step());
    const std::string errors = ::testing::internal::GetCapturedStderr();
    debug::setDiagnosticsOn(diagnostics);
    EXPECT_EQ(log, (std::vector<std::string>{"still runs"}));
    EXPECT_NE(errors.find("boom in call"), std::string::npos) << errors;
    EXPECT_NE(errors.find("boom in tween"), std::string::npos) << errors;
    // The tween writes its end value before its completion callback runs, so the throw cannot undo
    // it.
    EXPECT_EQ(thing->x, 1);
}

TEST_F(TweenEngineTest, ClearFromACallbackDropsEverythingPending) {
    // The second call is already due in this same step, so clear() has to act on the step in
    // progress as well as on later frames.
    engine.addTimeout(0, [&] { engine.clear(); });
    engine.addTimeout(0, [&] { log.push_back("dropped"); });
    engine.addTimeout(3, [&] { log.push_back("dropped too"); });
    for (int i = 0; i < 5; ++i) engine.step();
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace platform::tween
