/*
 * Starts the program from the stage: it makes the root by name, hands it its settings, adds it,
 * and only then sets up the bridge's screen size and banner. The order matters, since adding the
 * root runs its start-up, which reads those settings at once.
 */
#include "script/Preloader.h"

#include <functional>
#include <map>

#include "bridge/MyInterface.h"
#include "bridge/NativeServices.h"
#include "platform/device/Device.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/tween/DisplayTween.h"
#include "script/Main.h"

namespace script {

const std::vector<std::string>& Preloader::adSetArray() {
    static const std::vector<std::string> table = {
        "b_l", "t_m", "b_l", "b_m", "b_l",  // 1-5
        "t_l", "b_m", "b_l", "t_m", "t_l",  // 6-10
        "b_l", "t_m", "t_l", "t_l", "t_l",  // 11-15
        "b_l", "b_r", "t_r", "b_l", "b_l",  // 16-20
        "b_m", "t_l", "t_r", "t_l", "t_r",  // 21-25
    };
    return table;
}

std::shared_ptr<platform::display::DisplayObject> Preloader::createByName(std::string_view name) {
    using Make = std::function<std::shared_ptr<platform::display::DisplayObject>()>;
    // std::less<> lets find take the string_view without building a std::string.
    static const std::map<std::string, Make, std::less<>> classes = {
        {"script.Main", [] { return std::make_shared<Main>(); }},
    };
    auto it = classes.find(name);
    return it == classes.end() ? nullptr : it->second();
}

Preloader::Preloader(int firstLevel) : firstLevel_(firstLevel) {
    auto id = std::make_shared<platform::display::ListenerId>(0);
    *id = addEventListener(platform::display::EventType::ADDED_TO_STAGE, [this, id](platform::display::Event&) {
        // Removed before start-up, so a second adding to the stage cannot create another root.
        removeEventListener(*id);
        startUp();
    });
}

void Preloader::startUp() {
    // The front end stretches the 640 x 480 stage over the whole window, and the stage runs at
    // 40 frames a second.
    platform::tween::registerColorProperties();
    stop();
    // The bridge hears the application's activation events from the stage.
    if (auto* shown = stage()) bridge::NativeServices::setApplication(shown->weak_from_this().lock());

    auto root = std::dynamic_pointer_cast<Main>(createByName("script.Main"));
    if (!root) return;
    // With this off, restartLevel and showScreen leave the banner alone. It must be set before
    // addChild, like the two fields below.
    root->enableAd = false;
    root->adSetArray = adSetArray();
    root->firstLevel = firstLevel_;
    addChild(root);

    bridge::MyInterface& services = bridge::MyInterface::getInstance();
    const auto screen = platform::device::screenResolution();
    // The size goes in before the banner is asked for, so the bridge has it by then.
    services.setPlatformSize(screen.width, screen.height);
    services.showADFixed(bridge::MyInterface::BOTTOM_RIGHT);
}

}  // namespace script
