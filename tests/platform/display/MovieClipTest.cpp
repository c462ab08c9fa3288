/*
 * Checks how a clip moves through its frames, by ticks and by gotos, which children it shows on
 * each, and when frame scripts run. Frames are numbered from 1; each has its own list of children,
 * and changing frames swaps these while leaving children added by code in place. Stage::enterFrame
 * advances clips whether or not they are on a stage. The later tests concern lifetime: clips that
 * remove or free themselves in a script, and clips created during a tick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

using namespace platform::display;

namespace {

// Has no art: the name is enough to recognise the child in shown() and getChildByName.
std::shared_ptr<Shape> part(const std::string& name) {
    auto s = std::make_shared<Shape>();
    s->setName(name);
    return s;
}

// A clip of `frames` frames, each showing one fresh child named after its frame number.
std::shared_ptr<MovieClip> countingClip(int frames) {
    auto clip = std::make_shared<MovieClip>();
    for (int i = 1; i <= frames; ++i) clip->addFrame({part("f" + std::to_string(i))});
    return clip;
}

// Joins the child names from the bottom of the stack to the top, so tests can check order as well
// as presence.
std::string shown(const MovieClip& clip) {
    std::string out;
    for (const auto& child : clip.children()) out += (out.empty() ? "" : ",") + child->name();
    return out;
}

TEST(MovieClip, PlaysFromFrameOneAndLoops) {
    Stage stage;
    auto clip = countingClip(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(shown(*clip), "f1");
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        stage.enterFrame();
        frames.push_back(clip->currentFrame());
    }
    // The first tick already leaves frame 1, and after 3 comes 1 again.
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}));
    EXPECT_EQ(shown(*clip), "f2");
}

TEST(MovieClip, LabelsAndGotos) {
    auto clip = std::make_shared<MovieClip>();
    clip->addFrame({}, "Stand");
    clip->addFrame({});
    clip->addFrame({}, "Run");
    clip->addFrame({});
    EXPECT_EQ(clip->labels(), (std::vector<std::pair<std::string, int>>{{"Stand", 1}, {"Run", 3}}));
    clip->gotoAndStop("Run");
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrameLabel(), "Run");
    clip->gotoAndPlay(4);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->currentLabel(), "Run");  // the nearest label before frame 4
    EXPECT_EQ(clip->currentFrameLabel(), "");

    auto unlabelled = countingClip(2);
    unlabelled->gotoAndStop(2);
    // No label at or before the current frame gives an empty string.
    EXPECT_EQ(unlabelled->currentLabel(), "");
}

TEST(MovieClip, UnknownLabelsAndFramesOutOfRangeAreIgnored) {
    Stage stage;
    auto clip = countingClip(3);
    clip->gotoAndStop(2);
    // Ignored as a whole: a goto that finds no frame must not start a stopped clip either, which
    // the isPlaying check below confirms.
    clip->gotoAndPlay("Nowhere");
    clip->gotoAndPlay(0);
    clip->gotoAndPlay(4);
    clip->gotoAndStop(-7);
    clip->gotoAndStop("");
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    // Scripts for frames the clip does not have never run, through a whole round of its frames.
    int ran = 0;
    for (int frame : {0, 4, 9}) clip->addFrameScript(frame, [&] { ran++; });
    clip->play();
    // From frame 2, four ticks visit 3, 1, 2 and 3, so each frame is entered at least once.
    for (int i = 0; i < 4; ++i) stage.enterFrame();
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(ran, 0);
}

TEST(MovieClip, ScriptsRunOnEnteringTheirFrameBeforeItIsShown) {
    Stage stage;
    auto clip = countingClip(3);
    std::vector<std::string> log;
    // Logs what is on display while the script runs. "2:f2" shows that the new frame's children
    // are already in place, so a script can reach them.
    clip->addFrameScript(2, [&] { log.push_back("2:" + shown(*clip)); });
    clip->addFrameScript(3, [&] {
        log.push_back("3");
        clip->stop();
    });
    stage.enterFrame();
    // Leaves frame 2, so that the next goto really enters it and runs its script a second time.
    clip->gotoAndStop(1);
    clip->gotoAndPlay(2);  // a goto enters the frame too
    clip->gotoAndPlay(2);  // but not the frame the clip is on
    stage.enterFrame();
    stage.enterFrame();  // stopped by frame 3's script
    EXPECT_EQ(log, (std::vector<std::string>{"2:f2", "2:f2", "3"}));
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST(MovieClip, ScriptThatGoesElsewhereRunsTheTargetsScriptAfterItself) {
    auto clip = countingClip(5);
    std::vector<int> log;
    clip->addFrameScript(2, [&] {
        clip->gotoAndStop(4);
        // Logged after the goto on purpose. Were frame 4's script run inside that call, the log
        // would read 4, 2; it has to wait until this script is finished.
        log.push_back(2);
    });
    clip->addFrameScript(4, [&] { log.push_back(4); });
    clip->gotoAndPlay(2);
    EXPECT_EQ(log, (std::vector<int>{2, 4}));
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
}

// The chain is cut after a thousand scripts: frame 2's first, then frame 1's and frame 2's in
// turn, so the last to run is frame 1's, which leaves the clip on frame 2, still playing.
TEST(MovieClip, ScriptsThatSendTheClipBackAndForthDoNotHang) {
    auto clip = countingClip(2);
    int hops = 0;
    clip->addFrameScript(1, [&] {
        hops++;
        clip->gotoAndPlay(2);
    });
    clip->addFrameScript(2, [&] {
        hops++;
        clip->gotoAndPlay(1);
    });
    clip->gotoAndPlay(2);
    EXPECT_EQ(hops, 1000);
    EXPECT_EQ(clip->currentFrame(), 2);
    // Cutting the chain must not leave the clip half changed: the child on display still belongs
    // to the current frame.
    EXPECT_EQ(shown(*clip), "f2");
    EXPECT_TRUE(clip->isPlaying());
}

TEST(MovieClip, FrameOneScriptRunsAtTheFirstTick) {
    Stage stage;
    auto clip = countingClip(3);
    int ran = 0;
    // The clip is already on frame 1 when the script is added, so it cannot run on entry; it is
    // held back for the first tick and runs before the clip moves.
    clip->addFrameScript(1, [&] {
        ran++;
        clip->stop();
    });
    EXPECT_EQ(ran, 0);
    stage.enterFrame();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(clip->currentFrame(), 1);  // stopped before it could advance
    stage.enterFrame();
    EXPECT_EQ(ran, 1);
}

TEST(MovieClip, InstancesInConsecutiveFramesStayTheSame) {
    auto gun = part("gun");
    // Two different objects share one name, while gun is a single object listed in two frames.
    // That separates replacing a child from keeping it.
    auto body1 = part("body");
    auto body2 = part("body");
    auto clip = std::make_shared<MovieClip>();
    clip->addFrame({body1, gun});
    clip->addFrame({body2, gun});
    clip->addFrame({body2});
    int gunAdded = 0;
    // Added once frame 1 is already on display, so the first placement is not counted.
    gun->addEventListener(EventType::ADDED, [&](Event&) { gunAdded++; });
    EXPECT_EQ(clip->getChildByName("gun"), gun);
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildByName("gun"), gun);
    EXPECT_EQ(clip->getChildByName("body"), body2);
    // The same instance stays in place between frames that both list it; removing and adding it
    // again would fire ADDED and lose its continuity.
    EXPECT_EQ(gunAdded, 0);
    EXPECT_EQ(body1->parent(), nullptr);
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->getChildByName("gun"), nullptr);
    clip->gotoAndStop(1);
    EXPECT_EQ(shown(*clip), "body,gun");
    // Frame 3 does not list the gun, so it was taken off there, and the return to frame 1 adds it
    // once.
    EXPECT_EQ(gunAdded, 1);
}

TEST(MovieClip, ChildrenAddedByCodeStayAboveTheTimeline) {
    Stage stage;
    auto clip = countingClip(3);
    auto marker = part("code");
    // Belongs to no frame. Frame changes must neither remove it nor put the new frame's child
    // above it.
    clip->addChild(marker);
    stage.enterFrame();
    EXPECT_EQ(shown(*clip), "f2,code");
    clip->gotoAndStop(1);
    EXPECT_EQ(shown(*clip), "f1,code");
}

TEST(MovieClip, ClipsAdvanceOffTheStageAndNotAfterTheirLastOwnerIsGone) {
    Stage stage;
    auto offStage = countingClip(4);
    // The temporary shared_ptr dies with this statement, leaving no owner. The ticks below must
    // not keep such a clip alive or advance it.
    std::weak_ptr<MovieClip> dropped = countingClip(4);
    EXPECT_TRUE(dropped.expired());
    stage.enterFrame();
    stage.enterFrame();
    EXPECT_EQ(offStage->currentFrame(), 3);
}

TEST(MovieClip, ClipWithOneFrameDoesNotRerunItsScript) {
    Stage stage;
    auto clip = countingClip(1);
    int ran = 0;
    clip->addFrameScript(1, [&] { ran++; });
    for (int i = 0; i < 3; ++i) stage.enterFrame();
    // Wrapping from the only frame to itself does not count as entering it, so the script runs at
    // the first tick alone.
    EXPECT_EQ(ran, 1);
}

// An effect clip as the game uses them: 12 frames, a script on frame 11 that removes the clip
// from its parent. The effect's only owner is the parent.
struct EffectFixture : testing::Test {
    Stage stage;
    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
    // A weak pointer to the latest effect, so that watching it does not keep it alive.
    std::weak_ptr<MovieClip> effect;

    void SetUp() override { stage.addChild(layer); }

    void spawnEffect() {
        auto clip = countingClip(12);
        MovieClip* raw = clip.get();
        // Captures a plain pointer: a shared_ptr held by the clip's own script would form a cycle
        // and the clip would not be freed. The parent check covers an effect taken off the layer
        // before frame 11.
        clip->addFrameScript(11, [raw] {
            if (raw->parent()) raw->removeFromParent();
        });
        layer->addChild(clip);
        effect = clip;
    }
};

TEST_F(EffectFixture, EffectCreatedDuringAFrameIsSeenForTenFramesAndNeverOnItsEleventh) {
    // The effect is made by a frame hook of tick k (as a contact rule during a world step).
    bool spawn = false;
    // Hooks run after the clips have advanced, so an effect made here is not moved in the tick
    // that creates it and is still on frame 1 when that frame is drawn.
    ListenerId hook = Stage::addFrameHook([&] {
        if (spawn) spawnEffect();
        spawn = false;
    });
    for (int i = 0; i < 3; ++i) stage.enterFrame();
    spawn = true;
    stage.enterFrame();  // tick k: created, shown on frame 1 when this frame is drawn
    std::vector<int> drawnFrames;
    for (int tick = 0; tick < 15; ++tick) {
        // Samples before each tick, as drawing would. The samples are frames 1 to 10; the tenth
        // tick enters frame 11, where the script removes the clip at once. The temporary owner
        // ends with this statement, so it does not prolong the effect's life in the tick.
        if (auto e = effect.lock(); e && e->stage()) drawnFrames.push_back(e->currentFrame());
        stage.enterFrame();
    }
    Stage::removeFrameHook(hook);
    EXPECT_EQ(drawnFrames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(effect.expired());
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(EffectFixture, ManyEffectsRemoveThemselvesIndependently) {
    spawnEffect();
    for (int i = 0; i < 5; ++i) {
        stage.enterFrame();
        spawnEffect();
    }
    // The last effect starts on frame 1 and needs ten ticks to reach 11, so twenty are enough for
    // all six. They leave at different ticks, each while the others are still advancing.
    for (int i = 0; i < 20; ++i) stage.enterFrame();
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(EffectFixture, EffectThatLeftTheDisplayFindsNoParent) {
    spawnEffect();
    // Holds the effect so that it outlives its removal and goes on being ticked without a parent.
    auto kept = effect.lock();
    layer->removeChild(kept);
    // Eleven ticks lead from frame 1 to frame 12, and the twelfth wraps back to 1.
    for (int i = 0; i < 12; ++i) stage.enterFrame();
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(kept->currentFrame(), 1);  // looped past frame 11 and on
}

TEST(MovieClip, ClipThatDropsItsLastOwnerInItsScriptIsFreedSafely) {
    Stage stage;
    auto holder = std::make_shared<Sprite>();
    {
        // This pointer ends with the block, after which the holder is the clip's only owner.
        auto clip = countingClip(3);
        MovieClip* raw = clip.get();
        clip->addFrameScript(2, [raw] {
            // Gives up that last owner while the clip's script is running. The tick has to hold
            // the clip until the script returns, or the goto on the next line would use freed
            // memory.
            raw->removeFromParent();
            raw->gotoAndStop(3);  // still usable within its own script
        });
        holder->addChild(clip);
    }
    stage.enterFrame();
    EXPECT_EQ(holder->numChildren(), 0);
    // A second tick checks that the freed clip has left nothing behind to be advanced.
    stage.enterFrame();
}

TEST(MovieClip, ClipCreatedByAFrameScriptFirstAdvancesOnTheNextTick) {
    Stage stage;
    auto spawner = countingClip(2);
    std::shared_ptr<MovieClip> child;
    // Created while the clips are being advanced. The new clip must not join the round in
    // progress: it stays on frame 1 and moves to 2 at the next tick.
    spawner->addFrameScript(2, [&] { child = countingClip(5); });
    stage.enterFrame();
    // ASSERT ends the test here if the script did not run, since the lines below use the pointer.
    ASSERT_TRUE(child);
    EXPECT_EQ(child->currentFrame(), 1);
    stage.enterFrame();
    EXPECT_EQ(child->currentFrame(), 2);
}

}  // namespace
