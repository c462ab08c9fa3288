// The barrel clips rest intact until a blast plays them, then burst and take themselves away.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "clips/BarrelScripts.h"
#include "clips/GameArt.h"
#include "library/Library.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace {

using platform::display::MovieClip;
using platform::display::Sprite;

// Made through ScriptedArt, so the clip carries its frame scripts. The result is null if the name
// gives no movie clip.
std::shared_ptr<MovieClip> barrel(const std::string& name) {
    return std::dynamic_pointer_cast<MovieClip>(clips::ScriptedArt(library::pictures()).create(name));
}

void ticks(int n) {
    for (int i = 0; i < n; ++i) MovieClip::advanceAll();
}

class Barrel : public testing::TestWithParam<std::string> {};

TEST_P(Barrel, RestsOnItsFirstFrame) {
    auto clip = barrel(GetParam());
    ASSERT_NE(clip, nullptr);
    // More than two passes through the burst's eighteen frames, so a clip that failed to stop
    // would have moved on.
    ticks(40);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_P(Barrel, BurstsThroughFramesTwoToSeventeenAndLeavesOnEighteen) {
    auto container = std::make_shared<Sprite>();  // the barrel body's display
    auto clip = barrel(GetParam());
    container->addChild(clip);
    ticks(3);
    // The clip already rests on frame 1, and its stop there must not catch it again: the next tick
    // has to show frame 2.
    clip->gotoAndPlay(1);  // the blast
    for (int frame = 2; frame <= 17; ++frame) {
        ticks(1);
        ASSERT_EQ(clip->currentFrame(), frame);
        ASSERT_EQ(clip->parent(), container.get());
    }
    ticks(1);
    EXPECT_EQ(clip->currentFrame(), 18);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_FALSE(clip->isPlaying());
    // The local pointer keeps the clip alive after its container lets go, so these ticks can show
    // that it stays stopped.
    ticks(5);
    EXPECT_EQ(clip->currentFrame(), 18);
}

INSTANTIATE_TEST_SUITE_P(Barrels, Barrel, testing::Values("BarrelSprite", "BarrelSprite_2"),
                         [](const auto& info) { return info.param; });

TEST(BarrelScripts, StopAClipThatIsNoLongerShownWithoutHarm) {
    auto clip = std::make_shared<MovieClip>();
    for (int f = 1; f <= 18; ++f) clip->addFrame({});
    clips::attachBarrelScripts(*clip);
    // One tick from 17 runs the script of frame 18 on a clip that never had a parent to be removed
    // from.
    clip->gotoAndPlay(17);
    ticks(1);
    EXPECT_EQ(clip->currentFrame(), 18);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->parent(), nullptr);
}

}  // namespace
