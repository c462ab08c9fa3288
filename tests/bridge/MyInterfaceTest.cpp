// The native service bridge on a recorded module, and on none.
#include "bridge/MyInterface.h"

#include <gtest/gtest.h>

#include "bridge/Admob.h"
#include "bridge/NativeServices.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/RecordingMixer.h"
#include "platform/debug/DebugLine.h"
#include "platform/display/Stage.h"
#include "platform/native/RecordingModule.h"
#include "platform/support/EnvironmentVariable.h"
#include "TestNames.h"

namespace bridge {
namespace {

using platform::native::Call;
using platform::native::RecordingModule;
using platform::native::Value;

// A module that notes the master volume at every call, to tell what came before the muting.
class VolumeNotingModule : public platform::native::Module {
public:
    struct Heard {
        std::string function;
        double volume;
    };
    // Each context writes into the module's one list by reference, so the module has to outlive
    // the contexts it hands out.
    std::shared_ptr<platform::native::Context> createContext(const std::string&, const std::string&) override {
        class Noting : public platform::native::Context {
        public:
            explicit Noting(std::vector<Heard>& heard) : heard_(heard) {}
            Value call(const std::string& function, const std::vector<Value>&) override {
                // The volume is read inside the call itself, so it shows the mixer as it was
                // before the caller went on to its next step.
                heard_.push_back({function, platform::audio::mixer().masterVolume()});
                return {};
            }

        private:
            std::vector<Heard>& heard_;
        };
        return std::make_shared<Noting>(heard);
    }
    std::vector<Heard> heard;
};

class BridgeTest : public ::testing::Test {
protected:
    // No module is installed here, so a test that doesn't call record() runs without one. The
    // mixer that was in place is kept, to be put back in TearDown.
    void SetUp() override {
        previousMixer = platform::audio::setMixer(std::make_unique<platform::audio::RecordingMixer>());
        platform::debug::setSink([](const std::string&) {});
        NativeServices::setApplication(stage);
    }
    // The two bridge classes are reset first, while the module and the test's mixer are still in
    // place. Without the resets the next test would get this one's instance, tied to this one's
    // stage.
    void TearDown() override {
        MyInterface::reset();
        NativeServices::reset();
        platform::native::install(nullptr);
        platform::debug::setSink({});
        platform::audio::setMixer(std::move(previousMixer));
    }
    // The reference is taken before ownership passes to install(), and it holds until another
    // module or nullptr is installed. Tests call this before getInstance(), so that the calls made
    // at start-up are recorded too.
    RecordingModule& record() {
        auto owned = std::make_unique<RecordingModule>();
        auto& module = *owned;
        platform::native::install(std::move(owned));
        return module;
    }
    static std::vector<std::string> names(const std::vector<Call>& calls) {
        std::vector<std::string> out;
        for (const auto& call : calls) out.push_back(call.function);
        return out;
    }

    // Googletest builds a new fixture for each test, so each one starts with its own stage.
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>();
    std::unique_ptr<platform::audio::Mixer> previousMixer;
};

TEST_F(BridgeTest, StartUpOpensTheModuleOnceAndShowsTheBannerAtTheBottomRight) {
    auto& module = record();
    MyInterface& services = MyInterface::getInstance();
    // Both accessors must give the one instance, and asking again must not start it again: the
    // list below has a single Umeng_onResume.
    EXPECT_EQ(&MyInterface::getInstance(), &services);
    EXPECT_EQ(&MyInterface::Instance(), &services);
    services.setPlatformSize(640, 480);
    services.showADFixed(MyInterface::BOTTOM_RIGHT);
    // The lists are compared whole, so an extra call or a changed order fails as well. The
    // banner's rectangle is asked for before its place is set, because a right or bottom position
    // depends on its size: 640 - 320 = 320 and 480 - 50 = 430.
    const std::vector<Call> expected = {
        {"Umeng_onResume", {}},
        {"admob_setPosition", {0, 0, 1.0}},
        {"admob_showAD", {}},
        {"admob_hideAD", {}},
        {"admob_getADRect", {}},
        {"admob_setPosition", {320, 430, 1.0}},
        {"admob_showAD", {}},
    };
    EXPECT_EQ(module.takeCalls(), expected);
    EXPECT_EQ(services.AdsPosFixed, MyInterface::BOTTOM_RIGHT);
}

// One screen, position name and vertical offset, with the x and y the module should receive. A
// negative offsetY moves the banner up. When placed is false no position may be sent, and x and y
// are not looked at.
struct Placement {
    int width, height;
    const char* position;
    double offsetY;
    int x, y;
    bool placed = true;
};

// Googletest finds this by its argument's type, so it has to stay in the same namespace as
// Placement.
void PrintTo(const Placement& c, std::ostream* out) { *out << c.position << " on " << c.width << " x " << c.height << ", lifted by " << -c.offsetY; }

class BannerPlacement : public BridgeTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(BannerPlacement, PutsTheBannerAtTheNamedPositionMovedByTheOffset) {
    const Placement& p = GetParam();
    auto& module = record();
    MyInterface& services = MyInterface::getInstance();
    services.setPlatformSize(p.width, p.height);
    // Drops the calls made so far, so that a position found below can only come from showADFixed.
    module.takeCalls();
    services.showADFixed(p.position, 1, 1, 0, p.offsetY);
    const auto calls = module.takeCalls();
    // This must be an ASSERT, since back() on an empty list is undefined.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().function, "admob_showAD") << "asked to show even when nothing was placed";
    std::vector<Value> placed;
    for (const auto& call : calls) {
        // A later position replaces an earlier one, so the banner's final place is what gets
        // compared.
        if (call.function == "admob_setPosition") placed = call.arguments;
    }
    if (!p.placed) {
        EXPECT_TRUE(placed.empty());
    } else {
        EXPECT_EQ(placed, (std::vector<Value>{p.x, p.y, 1.0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerPlacement,
                         ::testing::Values(Placement{1280, 720, MyInterface::TOP_MIDDLE, 0, 480, 0},
                                           Placement{1280, 720, MyInterface::BOTTOM_MIDDLE, 0, 580, 670},
                                           Placement{1280, 720, MyInterface::BOTTOM_RIGHT, 0, 960, 670},
                                           Placement{1280, 720, MyInterface::BOTTOM_LEFT, 0, 0, 670},
                                           Placement{1280, 720, MyInterface::TOP_LEFT, 0, 0, 0},
                                           Placement{1280, 720, MyInterface::TOP_RIGHT, 0, 960, 0},
                                           Placement{1281, 720, MyInterface::TOP_MIDDLE, 0, 480, 0},
                                           Placement{301, 720, MyInterface::TOP_MIDDLE, 0, -9, 0},
                                           Placement{301, 720, MyInterface::BOTTOM_MIDDLE, 0, 90, 670},
                                           Placement{1280, 720, MyInterface::BOTTOM_RIGHT, -60, 960, 610},
                                           Placement{1280, 720, MyInterface::BOTTOM_LEFT, -56.25, 0, 613},
                                           Placement{1280, 720, "MIDDLE", 0, 0, 0, false}),
                         [](const auto& info) {
                             const Placement& c = info.param;
                             std::string name = testnames::words(c.position) + "_" + std::to_string(c.width) + "x" +
                                                std::to_string(c.height);
                             // Names within a suite must differ, and two pairs of rows share both
                             // position and screen, so the lift is what tells them apart.
                             if (c.offsetY != 0) name += "_lifted_" + testnames::words(std::to_string(-c.offsetY));
                             return name;
                         });

TEST_F(BridgeTest, ANamelessPlacementAsksForNoRectangle) {
    auto& module = record();
    MyInterface& services = MyInterface::getInstance();
    module.takeCalls();
    // With no name the banner goes to 0, 0 without admob_getADRect being called, and the alpha is
    // both sent and kept in AdsAlpha.
    services.setADPos(std::nullopt, 0.5);
    EXPECT_EQ(module.takeCalls(), (std::vector<Call>{{"admob_setPosition", {0, 0, 0.5}}}));
    EXPECT_DOUBLE_EQ(services.AdsAlpha, 0.5);
}

TEST_F(BridgeTest, WithoutAScreenSizeOnlyTheTopLeftCanBePlaced) {
    auto& module = record();
    MyInterface& services = MyInterface::getInstance();
    module.takeCalls();
    // setPlatformSize has not been called. The rectangle is still asked for, but a bottom right
    // place can't be worked out without the screen's size, so no position follows. The top left
    // needs no size.
    services.setADPos(std::string(MyInterface::BOTTOM_RIGHT));
    EXPECT_EQ(names(module.takeCalls()), (std::vector<std::string>{"admob_getADRect"}));
    services.setADPos(std::string(MyInterface::TOP_LEFT));
    EXPECT_EQ(names(module.takeCalls()), (std::vector<std::string>{"admob_getADRect", "admob_setPosition"}));
}

TEST_F(BridgeTest, TheModuleHearsOfTheBackgroundBeforeTheSoundIsMutedAndOfTheReturnBeforeItIsUnmuted) {
    auto owned = std::make_unique<VolumeNotingModule>();
    auto& module = *owned;
    platform::native::install(std::move(owned));
    MyInterface::getInstance();
    // Forgets the start-up calls, so that the indices below count from the deactivation.
    module.heard.clear();
    stage->deactivate();
    EXPECT_DOUBLE_EQ(platform::audio::mixer().masterVolume(), 0);
    stage->activate();
    EXPECT_DOUBLE_EQ(platform::audio::mixer().masterVolume(), 1);
    // The entries are indexed next, so a wrong count has to end the test here.
    ASSERT_EQ(module.heard.size(), 4u);
    EXPECT_EQ(module.heard[0].function, "Umeng_onPause");
    EXPECT_EQ(module.heard[1].function, "admob_removeAD");
    // The mixer stands at 0 once deactivate() returns, so hearing 1 here proves that the module
    // was called first. On the return the same holds the other way round, with 0 heard and 1
    // afterwards.
    EXPECT_DOUBLE_EQ(module.heard[1].volume, 1) << "before the muting";
    EXPECT_EQ(module.heard[2].function, "Umeng_onResume");
    EXPECT_EQ(module.heard[3].function, "admob_restartAD");
    EXPECT_DOUBLE_EQ(module.heard[3].volume, 0) << "before the unmuting";
}

TEST_F(BridgeTest, WithoutTheModuleEveryCallIsSkippedAndTheSoundStillFollowsTheApplication) {
    // record() is not called, so there is no context to call into. The muting must not depend on
    // one.
    MyInterface& services = MyInterface::getInstance();
    services.setPlatformSize(640, 480);
    services.showADFixed(MyInterface::BOTTOM_LEFT, 1, 1, 0, -60);
    services.hideAD();
    EXPECT_EQ(NativeServices::extContext(), nullptr);
    EXPECT_FALSE(NativeServices::AdMob().getADRect());
    stage->deactivate();
    EXPECT_DOUBLE_EQ(platform::audio::mixer().masterVolume(), 0);
    stage->activate();
    EXPECT_DOUBLE_EQ(platform::audio::mixer().masterVolume(), 1);
}

TEST_F(BridgeTest, ShowAdWritesItsLineThenPlacesTheBannerWhereAskedAndShowsIt) {
    auto& module = record();
    MyInterface& services = MyInterface::getInstance();
    module.takeCalls();
    std::vector<std::string> lines;
    // Set after getInstance(), so lines written during start-up are not collected.
    platform::debug::setSink([&lines](const std::string& line) { lines.push_back(line); });
    // The last argument, 7, shows up neither in the module's calls nor in the line.
    services.showAD(12, -34, 0.5, 7);
    EXPECT_EQ(module.takeCalls(), (std::vector<Call>{{"admob_setPosition", {12, -34, 0.5}}, {"admob_showAD", {}}}));
    EXPECT_EQ(lines, (std::vector<std::string>{"显示广告:12  -34"}));
}

// The operations that nothing in the game calls: they answer as fixed and reach no module.
TEST_F(BridgeTest, TheUncalledHooksAnswerAsFixedAndReachNoModule) {
    auto& module = record();
    MyInterface& services = MyInterface::getInstance(std::string("ignored"));
    EXPECT_EQ(&MyInterface::getInstance(42), &services) << "its argument is ignored";
    // Cleared after both getInstance() calls, so the empty list at the end speaks for the hooks
    // alone.
    module.takeCalls();
    EXPECT_FALSE(services.showLeaderboard());
    services.commitScore();
    services.commitScore(99);
    services.disableAD();
    services.enableAD();
    services.popRate();
    services.gotoRate();
    services.gotoRate(std::string("market://details"));
    EXPECT_EQ(services.getOnlineParam("level_par"), "");
    services.showMoreGames();
    services.showMoreApps();
    EXPECT_TRUE(module.takeCalls().empty());
}

// The language code is "Cn" for the two Chinese system languages only.
TEST_F(BridgeTest, TheLanguageCodeIsCnOnlyForSimplifiedAndTraditionalChinese) {
    struct Case {
        const char* locale;
        const char* code;
    };
    for (const Case& c : {Case{"zh_CN.UTF-8", "Cn"}, Case{"zh_TW", "Cn"}, Case{"zh_HK.UTF-8", "En"},
                          Case{"zh_SG", "En"}, Case{"zh", "En"}, Case{"en_US.UTF-8", "En"}, Case{"C", "En"}}) {
        const platform_test::EnvironmentVariable all("LC_ALL", c.locale);
        // Without the reset, getInstance() would hand back the instance made under the previous
        // locale, and its language code would not be worked out again.
        MyInterface::reset();
        MyInterface::getInstance();
        EXPECT_EQ(MyInterface::l, c.code) << c.locale;
    }
}

TEST_F(BridgeTest, HideAdActsOnlyWhenHidingIsAllowed) {
    auto& module = record();
    MyInterface& services = MyInterface::getInstance();
    module.takeCalls();
    // Hiding is not allowed on a new instance: canHideAd has to be set before hideAD() reaches the
    // module.
    services.hideAD();
    EXPECT_TRUE(module.takeCalls().empty());
    services.canHideAd = true;
    services.hideAD();
    EXPECT_EQ(names(module.takeCalls()), (std::vector<std::string>{"admob_hideAD"}));
}

TEST_F(BridgeTest, AResetDetachesFromTheApplicationsEvents) {
    auto& module = record();
    MyInterface::getInstance();
    MyInterface::reset();
    NativeServices::reset();
    // The module stays installed and its list is emptied after the resets, so the silence that
    // follows comes from the detaching. The volume staying at 1 shows that the muting is detached
    // too. TearDown resets both classes again, so a second reset has to be harmless.
    module.takeCalls();
    stage->deactivate();
    EXPECT_TRUE(module.takeCalls().empty());
    EXPECT_DOUBLE_EQ(platform::audio::mixer().masterVolume(), 1);
}

}  // namespace
}  // namespace bridge
