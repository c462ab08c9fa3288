// The hit effects take themselves away: seen for ten frames, gone on the eleventh, whatever
// else happens around them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "clips/EffectScripts.h"
#include "clips/GameArt.h"
#include "library/Library.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace {

using platform::display::MovieClip;
using platform::display::Sprite;

std::shared_ptr<MovieClip> effect(const std::string& name) {
    return std::dynamic_pointer_cast<MovieClip>(clips::ScriptedArt(library::pictures()).create(name));
}

// The part of an effect that leaves: the clip itself, or for "Stones" its chips.
std::shared_ptr<MovieClip> leaving(const std::string& name, const std::shared_ptr<MovieClip>& clip) {
    if (name != "Stones") return clip;
    return std::dynamic_pointer_cast<MovieClip>(clip->getChildByName("Stones_3"));
}

void tick() { MovieClip::advanceAll(); }

class Effect : public testing::TestWithParam<std::string> {};

TEST_P(Effect, IsSeenForTenFramesAndLeavesItsParentOnTheEleventh) {
    auto bolts = std::make_shared<Sprite>();  // the game's bolt container
    auto clip = effect(GetParam());
    ASSERT_NE(clip, nullptr);
    bolts->addChild(clip);
    const auto part = leaving(GetParam(), clip);
    ASSERT_NE(part, nullptr);
    const auto* parentOfPart = part->parent();
    ASSERT_NE(parentOfPart, nullptr);

    int seen = 1;  // frame 1 is drawn before the first tick
    for (int frame = 2; frame <= 10; ++frame) {
        tick();
        ASSERT_EQ(part->currentFrame(), frame);
        ASSERT_EQ(part->parent(), parentOfPart) << "still shown on frame " << frame;
        ++seen;
    }
    tick();
    EXPECT_EQ(part->parent(), nullptr);
    EXPECT_EQ(seen, 10);
    // Nothing of it is drawn any more.
    EXPECT_TRUE(bolts->getBounds(bolts.get()).isEmpty());
    // It stays gone: later frames, its own loop included, never bring it back.
    for (int i = 0; i < 30; ++i) tick();
    EXPECT_EQ(part->parent(), nullptr);
    EXPECT_TRUE(bolts->getBounds(bolts.get()).isEmpty());
}

TEST_P(Effect, OffTheDisplayAlreadyFindsNoParentAndDoesNothing) {
    auto level = std::make_shared<Sprite>();
    auto clip = effect(GetParam());
    level->addChild(clip);
    for (int i = 0; i < 5; ++i) tick();
    level->removeChild(clip);  // the level was destroyed
    level.reset();
    for (int i = 0; i < 8; ++i) tick();
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_GE(clip->currentFrame(), 1);
}

TEST_P(Effect, RemovesItsLastOwnerSafely) {
    // The container holds the only reference: the frame-11 script drops the clip's last owner.
    auto bolts = std::make_shared<Sprite>();
    bolts->addChild(effect(GetParam()));
    for (int i = 0; i < 12; ++i) tick();
    if (GetParam() == "Stones") {
        const auto outer = std::dynamic_pointer_cast<MovieClip>(bolts->getChildAt(0));
        EXPECT_EQ(outer->getChildByName("Stones_3"), nullptr);
    } else {
        EXPECT_EQ(bolts->numChildren(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(HitEffects, Effect, testing::Values("Sparks", "Woods", "Stones"),
                         [](const auto& info) { return info.param; });

TEST(Effects, ManyAtOnceEachRemoveThemselvesOnTheirOwnEleventhFrame) {
    // A bolt ricocheting along a chain: sparks one after the other, a few frames apart.
    auto bolts = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<MovieClip>> sparks;
    for (int born = 0; born < 6; ++born) {
        for (int i = 0; i < 2; ++i) {
            sparks.push_back(effect(born % 2 ? "Sparks" : "Woods"));
            bolts->addChild(sparks.back());
        }
        tick();
    }
    // The first pair was added before the first tick, each later pair one tick later.
    for (int t = 6; t <= 16; ++t) {
        for (std::size_t i = 0; i < sparks.size(); ++i) {
            const int born = static_cast<int>(i / 2);
            const bool gone = t - born >= 10;
            EXPECT_EQ(sparks[i]->parent() == nullptr, gone) << "effect " << i << " after tick " << t;
        }
        tick();
    }
    EXPECT_EQ(bolts->numChildren(), 0);
}

TEST(EffectScript, RemovesABareClipOnFrameElevenOnly) {
    auto parent = std::make_shared<Sprite>();
    auto clip = std::make_shared<MovieClip>();
    for (int f = 1; f <= 14; ++f) clip->addFrame({std::make_shared<Sprite>()});
    clips::attachEffectScript(*clip);
    parent->addChild(clip);
    clip->gotoAndStop(12);
    clip->gotoAndPlay(10);
    EXPECT_EQ(clip->parent(), parent.get());
    tick();
    EXPECT_EQ(clip->currentFrame(), 11);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_TRUE(clip->isPlaying()) << "the script does not stop the clip";
}

}  // namespace
