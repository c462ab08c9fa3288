#pragma once
// The one door to the native service module, one for each runtime. It opens the module's context on first use (and
// tries again at every use while the module is absent), forwards the application's
// activation changes to the module, and hands out the banner and analytics wrappers.
//
// Activation events come from the application's event source, the stage, which the start-up
// names with setApplication() before the first use. Once a context is open:
//   activate:   "Umeng_onResume", then "admob_restartAD";
//   deactivate: "Umeng_onPause", then "admob_removeAD".
#include <functional>
#include <memory>
#include <string>

#include "platform/display/EventDispatcher.h"
#include "platform/native/NativeModule.h"

namespace bridge {

class Admob;
class Umeng;

class NativeServices {
public:
    NativeServices() = delete;

    static constexpr const char* EXTENSION_ID = "com.tavix.extensions";

    // The banner wrapper, made once (with the context of that moment, possibly none).
    static Admob& AdMob();
    // The analytics wrapper, made once in the same way.
    static Umeng& MobclickAngent();
    // Registers a listener of the module's status events of that type.
    static void addEventListener(const std::string& type,
                                 std::function<void(const platform::native::StatusEvent&)> listener);

    // The module's context, or null.
    static const std::shared_ptr<platform::native::Context>& extContext();

    // The source of the application's activate and deactivate events.
    static void setApplication(const std::shared_ptr<platform::display::EventDispatcher>& application);
    static std::shared_ptr<platform::display::EventDispatcher> application();

    // Closes the context, drops the wrappers and the status listeners, and detaches from the
    // application's events (the end of a run; tests).
    static void reset();

private:
    static void openContext();
};

}  // namespace bridge
