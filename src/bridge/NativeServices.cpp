/*
 * Owns the native context of each runtime and routes the application's activation changes and the
 * module's status events. AdMob() and MobclickAngent() first try to open the context, then make
 * their wrapper from whatever is there. All state sits in Facade, and Door ties its clean-up to
 * the end of the runtime. setApplication() must come before the call that opens the context,
 * because activation listeners are added only at that moment.
 */
#include "bridge/NativeServices.h"

#include <utility>
#include <vector>

#include "bridge/Admob.h"
#include "bridge/Umeng.h"
#include "platform/display/Event.h"
#include "platform/runtime/Runtime.h"

namespace bridge {
namespace {

using platform::display::EventType;
using platform::display::ListenerId;
using platform::native::StatusEvent;

struct StatusListener {
    std::string type;
    std::function<void(const StatusEvent&)> fn;
};

struct Facade {
    std::shared_ptr<platform::native::Context> context;
    std::unique_ptr<Admob> admob;
    std::unique_ptr<Umeng> umeng;
    // The status event dispatcher: made when the first listener registers.
    std::unique_ptr<std::vector<StatusListener>> dispatcher;
    // Weak, so the facade does not keep the application's event source alive; each use has to lock
    // it first.
    std::weak_ptr<platform::display::EventDispatcher> application;
    std::vector<ListenerId> activationListeners;
};

// Takes the facade off the application's events and the context's status events.
void detach(Facade& f) {
    if (auto application = f.application.lock()) {
        for (ListenerId id : f.activationListeners) application->removeEventListener(id);
    }
    // With the ids gone, a second detach removes nothing twice.
    f.activationListeners.clear();
    // Others may share the context and keep it alive after the facade, so the handler is taken off
    // explicitly.
    if (f.context) f.context->onStatus({});
}

// The current runtime's facade, detached when the runtime goes.
struct Door {
    Facade facade;
    Door() = default;
    Door(const Door&) = delete;
    Door& operator=(const Door&) = delete;
    ~Door() { detach(facade); }
};

Facade& facade() { return platform::runtime::Runtime::current().part<Door>().facade; }

void forwardStatus(const StatusEvent& event) {
    // The list is looked up at each event, so listeners registered after the context opened are
    // heard too.
    auto* listeners = facade().dispatcher.get();
    if (!listeners) return;
    // A copy: a listener may register another.
    const auto current = *listeners;
    for (const auto& listener : current) {
        if (listener.type == "status") listener.fn(event);
    }
}

void call(const char* function) {
    if (const auto& context = facade().context) context->call(function, {});
}

}  // namespace

void NativeServices::openContext() {
    Facade& f = facade();
    // An open context ends the call here, which keeps the listeners below from being added twice.
    if (f.context) return;
    f.context = platform::native::createContext(EXTENSION_ID, "");
    if (!f.context) return;
    f.context->onStatus(forwardStatus);
    if (auto application = f.application.lock()) {
        f.activationListeners.push_back(application->addEventListener(EventType::ACTIVATE, [](platform::display::Event&) {
            call("Umeng_onResume");
            call("admob_restartAD");
        }));
        f.activationListeners.push_back(
            application->addEventListener(EventType::DEACTIVATE, [](platform::display::Event&) {
                call("Umeng_onPause");
                call("admob_removeAD");
            }));
    }
    // Opening counts as a resume, so the module hears this before the first call of any wrapper.
    call("Umeng_onResume");
}

Admob& NativeServices::AdMob() {
    openContext();
    Facade& f = facade();
    if (!f.admob) f.admob = std::make_unique<Admob>(f.context);
    return *f.admob;
}

Umeng& NativeServices::MobclickAngent() {
    openContext();
    Facade& f = facade();
    if (!f.umeng) f.umeng = std::make_unique<Umeng>(f.context);
    return *f.umeng;
}

void NativeServices::addEventListener(const std::string& type, std::function<void(const StatusEvent&)> listener) {
    Facade& f = facade();
    // Needs no context: listeners registered early wait in the list until one opens.
    if (!f.dispatcher) f.dispatcher = std::make_unique<std::vector<StatusListener>>();
    f.dispatcher->push_back({type, std::move(listener)});
}

const std::shared_ptr<platform::native::Context>& NativeServices::extContext() { return facade().context; }

void NativeServices::setApplication(const std::shared_ptr<platform::display::EventDispatcher>& application) {
    // Only stores the source; it moves no listeners from an earlier one.
    facade().application = application;
}

std::shared_ptr<platform::display::EventDispatcher> NativeServices::application() {
    return facade().application.lock();
}

void NativeServices::reset() {
    Facade& f = facade();
    // Must come before the assignment, which drops the listener ids and the application pointer
    // that detach() needs. References handed out by AdMob() and MobclickAngent() end with the old
    // facade.
    detach(f);
    f = Facade{};
}

}  // namespace bridge
