/*
 * Stores listeners in one list and calls those of an event's type in order. Removal only marks a
 * listener; purge erases marked ones once no dispatch is running, so indexes stay valid during
 * nested dispatches. The list is shared with running dispatches, which watch dispatcherGone to
 * learn that the dispatcher was destroyed.
 */
#include "platform/display/EventDispatcher.h"

#include <algorithm>

namespace platform::display {

namespace {
ListenerId nextListenerId = 1;
}

EventDispatcher::~EventDispatcher() {
    if (listeners_) listeners_->dispatcherGone = true;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, std::function<void(Event&)> fn) {
    if (!listeners_) listeners_ = std::make_shared<Listeners>();
    // Read before the push, since afterwards the new listener itself would count.
    bool first = !anyListenerOf(type);
    ListenerId id = nextListenerId++;
    // Held by pointer, so a listener that is running stays in place when the vector grows.
    listeners_->list.push_back(std::make_unique<Listener>(Listener{id, type, std::move(fn)}));
    if (first) listenersChanged(type, true);
    return id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    if (!listeners_) return false;
    for (auto& l : listeners_->list) {
        if (l->id != id || l->removed) continue;
        l->removed = true;
        listeners_->needsPurge = true;
        // Copied because purge may free the listener, and its type is still needed below.
        std::string type = l->type;
        purge();
        if (!anyListenerOf(type)) listenersChanged(type, false);
        return true;
    }
    return false;
}

bool EventDispatcher::hasEventListener(const std::string& type) const { return anyListenerOf(type); }

bool EventDispatcher::anyListenerOf(const std::string& type) const {
    if (!listeners_) return false;
    return std::any_of(listeners_->list.begin(), listeners_->list.end(),
                       [&](const auto& l) { return !l->removed && l->type == type; });
}

void EventDispatcher::dispatchEvent(Event& e) {
    // A target set earlier is kept when the same event is dispatched on further objects.
    if (!e.target) e.target = this;
    notifyListeners(e);
}

void EventDispatcher::notifyListeners(Event& e) {
    if (!listeners_) return;
    // Keeps the list alive even if a listener destroys this dispatcher.
    std::shared_ptr<Listeners> held = listeners_;
    e.currentTarget = this;
    held->dispatching++;
    // Listeners added during the dispatch lie beyond `count` and are not called.
    const std::size_t count = held->list.size();
    for (std::size_t i = 0; i < count && !held->dispatcherGone; ++i) {
        Listener& l = *held->list[i];
        if (l.removed || l.type != e.type) continue;
        l.fn(e);
    }
    held->dispatching--;
    // purge reads members of this object, so it is skipped once the dispatcher is gone; `held`
    // then frees the list.
    if (!held->dispatcherGone) purge();
}

void EventDispatcher::purge() {
    if (!listeners_ || listeners_->dispatching > 0 || !listeners_->needsPurge) return;
    auto& list = listeners_->list;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& l) { return l->removed; }), list.end());
    listeners_->needsPurge = false;
}

void EventDispatcher::listenersChanged(const std::string&, bool) {}

}  // namespace platform::display
