/*
 * Turns the game's banner requests into calls on the native services and switches the sound with
 * the application's activation. A named placement runs through place(): it asks the module for the
 * banner's rectangle, spotOf() works out the corner from that and PlatformSize, pixel() cuts it to
 * whole numbers, and the result goes back to the module. Every name but the top left therefore
 * needs setPlatformSize() first. The one instance lives in the current runtime's slot.
 */
#include "bridge/MyInterface.h"

#include <cmath>
#include <memory>

#include "bridge/Admob.h"
#include "bridge/NativeServices.h"
#include "platform/audio/Mixer.h"
#include "platform/debug/DebugLine.h"
#include "platform/device/Device.h"
#include "platform/display/Event.h"
#include "platform/runtime/Runtime.h"

namespace bridge {
namespace {

using platform::debug::number;
using platform::display::EventType;

// The current runtime's singleton.
struct Instance {
    std::unique_ptr<MyInterface> made;
};

std::unique_ptr<MyInterface>& slot() { return platform::runtime::Runtime::current().part<Instance>().made; }

// A banner coordinate cut toward zero, or none when it is no number a screen could have.
std::optional<int> pixel(double value) {
    constexpr double kLimit = 1e9;
    // The limit lies below the largest 32-bit int, 2147483647, so the cast stays in range. 12.7
    // gives 12 and -12.7 gives -12.
    if (!std::isfinite(value) || std::abs(value) > kLimit) return std::nullopt;
    return static_cast<int>(std::trunc(value));
}

struct Spot {
    double x;
    double y;
};

// The banner's corner for a named position, or none for a name outside the table or a screen
// size that is not known yet.
std::optional<Spot> spotOf(const std::string& name, const std::optional<MyInterface::Size>& screen,
                           const platform::native::Rectangle& banner) {
    // This corner depends on no size, so it is answered before the screen is needed.
    if (name == MyInterface::TOP_LEFT) return Spot{0, 0};
    if (!screen) return std::nullopt;
    // Doubles keep the halves for the divisions below. A 640 x 480 screen and a 320 x 50 banner
    // give (160, 0) for the top middle, (260, 430) for the bottom middle and (320, 430) for the
    // bottom right.
    const double W = screen->width, H = screen->height, w = banner.width, h = banner.height;
    if (name == MyInterface::TOP_MIDDLE) return Spot{(W - w) / 2, 0};
    if (name == MyInterface::TOP_RIGHT) return Spot{W - w, 0};
    if (name == MyInterface::BOTTOM_LEFT) return Spot{0, H - h};
    // Right of centre by 100 pixels, unlike the top middle.
    if (name == MyInterface::BOTTOM_MIDDLE) return Spot{(W - w) / 2 + 100, H - h};
    if (name == MyInterface::BOTTOM_RIGHT) return Spot{W - w, H - h};
    return std::nullopt;
}

}  // namespace

std::string MyInterface::l = "Cn";

namespace {
const bool keptPerRuntime = platform::runtime::keepPerRuntime(MyInterface::l, "Cn");
}  // namespace

MyInterface& MyInterface::getInstance(const std::any&) {
    auto& instance = slot();
    if (!instance) {
        // The slot is filled only after the constructor returns, so the constructor must not call
        // getInstance() itself. It is private, which rules out std::make_unique.
        instance.reset(new MyInterface());
    }
    return *instance;
}

void MyInterface::reset() { slot().reset(); }

MyInterface::MyInterface() {
    // This opens the context, which adds the services' own activation listeners; it has to stay
    // ahead of the listeners added below to keep that order.
    Admob& admob = NativeServices::AdMob();
    admob.setPosition(0, 0, 1);
    admob.showAD();
    admob.hideAD();
    application_ = NativeServices::application();
    // Without a live application, named earlier through setApplication(), neither listener is
    // added and the sound ignores activation changes.
    if (auto application = application_.lock()) {
        activationListeners_.push_back(application->addEventListener(EventType::ACTIVATE, [](platform::display::Event&) {
            // The volume becomes 1 whatever it was before the application was deactivated.
            platform::audio::mixer().setMasterVolume(1);
            platform::debug::line("onNativeAppActivated onResume");
        }));
        activationListeners_.push_back(
            application->addEventListener(EventType::DEACTIVATE, [](platform::display::Event&) {
                platform::audio::mixer().setMasterVolume(0);
                platform::debug::line("onNativeAppDeactiated onPause");
            }));
    }
    const std::string language = platform::device::languageTag();
    // The whole tag is compared, so "zh" alone or "zh-HK" gives "En".
    l = language == "zh-CN" || language == "zh-TW" ? "Cn" : "En";
}

MyInterface::~MyInterface() {
    if (auto application = application_.lock()) {
        for (auto id : activationListeners_) application->removeEventListener(id);
    }
}

void MyInterface::setPlatformSize(int width, int height) {
    PlatformSize = Size{width, height};
    platform::debug::line("PlatformSize.width:" + std::to_string(width));
}

// Moves the banner without showing it, unlike showADFixed().
void MyInterface::setADPos(const std::optional<std::string>& position, double alpha) { place(position, alpha, 0, 0); }

void MyInterface::showADFixed(const std::string& position, double alpha, int, double offsetX, double offsetY) {
    place(position, alpha, offsetX, offsetY);
    NativeServices::AdMob().showAD();
}

// The early returns leave the stored placement as it was: the name, alpha and offsets change
// together, once both coordinates are known to be usable.
void MyInterface::place(const std::optional<std::string>& position, double alpha, double offsetX, double offsetY) {
    Admob& admob = NativeServices::AdMob();
    // No rectangle or screen size is needed here, and of the stored fields only AdsAlpha changes.
    if (!position) {
        AdsAlpha = alpha;
        platform::debug::line("aaaaaaaaa AdsAlpha = " + number(alpha));
        admob.setPosition(0, 0, alpha);
        return;
    }
    const auto banner = admob.getADRect();
    if (!banner) return;
    platform::debug::line("AD Rect:pos" + *position + " x=" + number(banner->x) + ", y=" + number(banner->y) +
                          ", width=" + number(banner->width) + ", height=" + number(banner->height));
    const auto spot = spotOf(*position, PlatformSize, *banner);
    if (!spot) return;
    // The named corner is cut to whole pixels first, then moved by the offsets.
    const auto cornerX = pixel(spot->x), cornerY = pixel(spot->y);
    if (!cornerX || !cornerY) return;
    // A corner at 160.5 with an offset of 0.5 is cut to 160, then 160.5 is cut to 160; adding
    // first would give 161. The second check is needed because the offsets can push a valid corner
    // out of range.
    const auto x = pixel(*cornerX + offsetX), y = pixel(*cornerY + offsetY);
    if (!x || !y) return;
    AdsPosFixed = *position;
    AdsAlpha = alpha;
    pianyi_X = offsetX;
    pianyi_Y = offsetY;
    platform::debug::line("xp:" + std::to_string(*x));
    platform::debug::line("yp" + std::to_string(*y));
    admob.setPosition(*x, *y, alpha);
}

void MyInterface::showAD(int x, int y, double alpha, int) {
    platform::debug::line("显示广告:" + std::to_string(x) + "  " + std::to_string(y));
    Admob& admob = NativeServices::AdMob();
    admob.setPosition(x, y, alpha);
    admob.showAD();
}

void MyInterface::hideAD() {
    if (canHideAd) NativeServices::AdMob().hideAD();
}

// A tag shorter than two letters comes back whole, and an empty one stays empty.
std::string MyInterface::getlanguage() { return platform::device::languageTag().substr(0, 2); }

}  // namespace bridge
