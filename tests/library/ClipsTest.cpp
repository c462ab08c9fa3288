// The clips whose frames the game drives: the monsters' states, and the cannon's gun.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "library/Library.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace {

using platform::display::MovieClip;

std::shared_ptr<MovieClip> clip(const std::string& name) {
    return std::dynamic_pointer_cast<MovieClip>(library::pictures().create(name));
}

void ticks(int n) {
    for (int i = 0; i < n; ++i) MovieClip::advanceAll();
}

// The animation a monster shows in its current state.
std::shared_ptr<MovieClip> stateAnimation(const MovieClip& monster) {
    return std::dynamic_pointer_cast<MovieClip>(monster.getChildAt(0));
}

const char* const LABELS[] = {"Stand", "Run", "Fall", "Press", "Lava", "Laser", "Barrel"};

TEST(MonsterClip, HasAFrameForEveryStateOfEveryKind) {
    for (int kind = 1; kind <= 4; ++kind) {
        const auto monster = clip("MonsterSprite_" + std::to_string(kind));
        ASSERT_NE(monster, nullptr);
        EXPECT_FALSE(monster->isPlaying());
        EXPECT_EQ(monster->currentLabel(), "Stand");
        for (const char* label : LABELS) {
            SCOPED_TRACE(std::to_string(kind) + " " + label);
            monster->gotoAndStop(label);
            EXPECT_EQ(monster->currentFrameLabel(), label);
            ticks(2);
            EXPECT_EQ(monster->currentFrameLabel(), label) << "a state is shown until the game changes it";
            ASSERT_NE(stateAnimation(*monster), nullptr);
        }
    }
}

TEST(MonsterClip, PlaysADeathFromItsStartWhenShownAndStaysOnItsLastPose) {
    const auto monster = clip("MonsterSprite_2");
    ticks(30);  // long before the death: its animation must not have run already
    monster->gotoAndStop("Press");
    const auto death = stateAnimation(*monster);
    EXPECT_EQ(death->currentFrame(), 1);
    ticks(death->totalFrames() + 10);
    EXPECT_EQ(death->currentFrame(), death->totalFrames());
    EXPECT_FALSE(death->isPlaying());
    // Shown again (the level restarted with a new clip, or the state came back): from the start.
    monster->gotoAndStop("Run");
    monster->gotoAndStop("Press");
    EXPECT_EQ(stateAnimation(*monster)->currentFrame(), 1);
}

TEST(MonsterClip, KeepsWalkingAndStandingAnimationsRunning) {
    const auto monster = clip("MonsterSprite_1");
    for (const char* label : {"Run", "Stand"}) {
        SCOPED_TRACE(label);
        monster->gotoAndStop(label);
        const auto animation = stateAnimation(*monster);
        ASSERT_NE(animation, nullptr);
        ASSERT_GT(animation->totalFrames(), 3);
        EXPECT_TRUE(animation->isPlaying());
        const int before = animation->currentFrame();
        ticks(3);
        EXPECT_NE(animation->currentFrame(), before);
        ticks(animation->totalFrames());  // round the loop and on: it does not stop at its end
        EXPECT_TRUE(animation->isPlaying());
        EXPECT_EQ(animation->currentFrame(), (before + 2 + animation->totalFrames()) % animation->totalFrames() + 1);
    }
}

TEST(CannonGun, RestsOnFrameOneAndComesBackThereAfterAShot) {
    const auto cannon = std::dynamic_pointer_cast<platform::display::Sprite>(library::pictures().create("LaserSprite"));
    ASSERT_NE(cannon, nullptr);
    const auto gun = std::dynamic_pointer_cast<MovieClip>(cannon->getChildByName("gun"));
    ASSERT_NE(gun, nullptr);
    ticks(3);
    EXPECT_EQ(gun->currentFrame(), 1);
    EXPECT_FALSE(gun->isPlaying());

    gun->gotoAndPlay(1);  // the shot
    ticks(1);
    EXPECT_GT(gun->currentFrame(), 1);
    int busy = 1;
    while (gun->currentFrame() > 1 && busy < 100) {
        ticks(1);
        ++busy;
    }
    EXPECT_EQ(gun->currentFrame(), 1);
    EXPECT_FALSE(gun->isPlaying());
    EXPECT_GE(busy, 5) << "the firing animation spaces the shots";
    ticks(5);
    EXPECT_EQ(gun->currentFrame(), 1);
}

TEST(CannonGun, SitsOnTheCannonsCentreSoThatShotsLeaveAlongIt) {
    // The shot's direction runs from the picture's position to the muzzle, 50 px along the
    // gun: the gun must turn about the picture's own origin.
    const auto cannon = std::dynamic_pointer_cast<platform::display::Sprite>(library::pictures().create("LaserSprite"));
    const auto gun = cannon->getChildByName("gun");
    EXPECT_EQ(gun->x(), 0);
    EXPECT_EQ(gun->y(), 0);
    const auto box = cannon->getRect(cannon.get());
    EXPECT_NEAR(box.x + box.width / 2, 40, 0.01) << "the template centres the picture 40 px ahead of the body";
    EXPECT_NEAR(box.y + box.height / 2, 0, 0.01);
    EXPECT_NEAR(box.width, 146, 0.01);
    EXPECT_NEAR(box.height, 93.7, 0.01);
}

}  // namespace
