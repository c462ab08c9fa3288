#pragma once
// Listeners by event type. Listeners run in the order they were added. During a dispatch a
// listener may add listeners (they hear the next dispatch), remove any listener (a removed
// one is not called afterwards) or destroy the dispatcher (the dispatch then stops at once).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Event.h"

namespace platform::display {

using ListenerId = std::uint64_t;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    // Ids are unique in the process and never 0.
    ListenerId addEventListener(const std::string& type, std::function<void(Event&)> fn);
    // False when no listener of this dispatcher has that id.
    bool removeEventListener(ListenerId id);
    bool hasEventListener(const std::string& type) const;
    // Sets the event's target (unless set already) and currentTarget, then calls the listeners.
    virtual void dispatchEvent(Event& e);

protected:
    // Calls this dispatcher's listeners of e.type with e.currentTarget = this.
    void notifyListeners(Event& e);
    // Called after the first listener of a type is added and after the last one is removed.
    virtual void listenersChanged(const std::string& type, bool present);

private:
    struct Listener {
        ListenerId id;
        std::string type;
        std::function<void(Event&)> fn;
        bool removed = false;
    };
    // Shared with running dispatches, so that they survive the dispatcher's destruction.
    struct Listeners {
        std::vector<std::unique_ptr<Listener>> list;
        int dispatching = 0;
        bool needsPurge = false;
        bool dispatcherGone = false;
    };
    void purge();
    bool anyListenerOf(const std::string& type) const;

    std::shared_ptr<Listeners> listeners_;
};

}  // namespace platform::display
