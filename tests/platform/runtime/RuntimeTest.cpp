/*
 * Opens runtimes inside one another and checks that each has its own parts, timers, random
 * numbers, kept statics and frame listeners. A Runtime becomes the current one when constructed
 * and gives way to the one before when its scope ends, so the inner braces in these tests decide
 * which state is seen. The destructors of First and Second write to a log outside any runtime,
 * which can still be read after the session is gone.
 */
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/random/Random.h"
#include "platform/tween/Engine.h"

namespace platform::runtime {
namespace {

std::vector<std::string>& goneLog() {
    static std::vector<std::string> log;
    return log;
}

struct Counter {
    int value = 0;
};

struct First {
    ~First() { goneLog().push_back("first"); }
};

// Uses First while it goes, and makes a part that no one asked for yet.
struct Second {
    ~Second() {
        Runtime::current().part<First>();
        Runtime::current().part<Counter>().value = 1;
        goneLog().push_back("second");
    }
};

int kept = 7;
// Registers the static with 0 as its starting value in a new runtime; the 7 belongs to the state
// outside.
const bool keptPerRuntime = keepPerRuntime(kept, 0);

TEST(RuntimeTest, ASessionsRunningStateIsItsOwnAndTheOneBeforeComesBack) {
    Runtime::current().part<Counter>().value = 3;
    // Queued in the outer engine. The session's step must not run it; the outer step later does,
    // taking the counter from 3 to 13.
    tween::Engine::main().addTimeout(0, [] { Runtime::current().part<Counter>().value += 10; });
    random::generator().seed(42);
    // Drawn from a separate generator, so the shared one stays at the start of its sequence for
    // the last check.
    const double drawnAfterSeed = random::Random(42).next();
    {
        Runtime session;
        EXPECT_EQ(&Runtime::current(), &session);
        EXPECT_EQ(Runtime::current().part<Counter>().value, 0) << "a fresh part";
        tween::Engine::main().step();
        EXPECT_EQ(Runtime::current().part<Counter>().value, 0) << "the call before is not this engine's";
        EXPECT_EQ(random::generator().next(), random::Random(0).next()) << "an unseeded generator";
        Runtime::current().part<Counter>().value = 5;
    }
    EXPECT_EQ(Runtime::current().part<Counter>().value, 3);
    tween::Engine::main().step();
    EXPECT_EQ(Runtime::current().part<Counter>().value, 13);
    EXPECT_EQ(random::generator().next(), drawnAfterSeed);
}

TEST(RuntimeTest, PartsGoNewestFirstAndAPartMadeWhileGoingGoesToo) {
    goneLog().clear();
    {
        Runtime session;
        session.part<First>();
        session.part<Second>();
    }
    // Second goes first and can still reach First. A single "first" in the log shows that its
    // request made no new one.
    EXPECT_EQ(goneLog(), (std::vector<std::string>{"second", "first"}));
}

TEST(RuntimeTest, AKeptStaticStartsFreshInEachRuntimeAndComesBackAfter) {
    ASSERT_TRUE(keptPerRuntime);
    // Set again so that the test does not depend on what ran before it.
    kept = 7;
    {
        Runtime outer;
        EXPECT_EQ(kept, 0);
        kept = 1;
        {
            Runtime inner;
            EXPECT_EQ(kept, 0);
            kept = 2;
        }
        EXPECT_EQ(kept, 1);
    }
    EXPECT_EQ(kept, 7);
}

// Frame ticks drive the clips and listeners of the runtime they were made in; one that
// outlives its runtime is driven by none, and goes without harm.
TEST(RuntimeTest, ClipsAndListenersBelongToTheRuntimeTheyWereMadeIn) {
    display::Stage stage;
    auto outerClip = std::make_shared<display::MovieClip>();
    outerClip->addFrame({});
    outerClip->addFrame({});
    int outerHeard = 0;
    outerClip->addEventListener(display::EventType::ENTER_FRAME, [&](display::Event&) { ++outerHeard; });

    std::shared_ptr<display::MovieClip> innerClip;
    int innerHeard = 0;
    display::ListenerId innerListener = 0;
    {
        Runtime session;
        innerClip = std::make_shared<display::MovieClip>();
        innerClip->addFrame({});
        innerClip->addFrame({});
        innerListener =
            innerClip->addEventListener(display::EventType::ENTER_FRAME, [&](display::Event&) { ++innerHeard; });
        // The stage was made outside the session, yet its tick drives what belongs to the current
        // runtime: the inner clip goes from frame 1 to 2 and the outer one stays.
        stage.enterFrame();
        EXPECT_EQ(innerClip->currentFrame(), 2);
        EXPECT_EQ(innerHeard, 1);
        EXPECT_EQ(outerClip->currentFrame(), 1);
        EXPECT_EQ(outerHeard, 0);
    }
    stage.enterFrame();
    EXPECT_EQ(outerClip->currentFrame(), 2);
    EXPECT_EQ(outerHeard, 1);
    EXPECT_EQ(innerClip->currentFrame(), 2) << "its runtime is gone";
    EXPECT_EQ(innerHeard, 1);
    // Removing a listener and dropping the clip must still work after their runtime has ended.
    innerClip->removeEventListener(innerListener);
    innerClip.reset();
    stage.enterFrame();
    EXPECT_EQ(outerHeard, 2);
}

}  // namespace
}  // namespace platform::runtime
