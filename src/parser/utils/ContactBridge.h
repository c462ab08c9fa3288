#pragma once
// The engine's contact listener of a PhysicWorld: turns the engine's begin / end callbacks
// into the game's added / removed events, and reports after each step every touching contact
// that did not begin in it as persisting (the engine itself has no such report for sensors).
#include <box2d/box2d.h>

#include <memory>
#include <unordered_set>

#include "parser/utils/ContactEvents.h"

namespace parser::utils {

class ContactBridge : public b2ContactListener {
public:
    void setListener(std::shared_ptr<ContactEvents> listener) { listener_ = std::move(listener); }
    const std::shared_ptr<ContactEvents>& listener() const { return listener_; }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Call around the engine's step; reportPersisting after it.
    void beginStep();
    void reportPersisting(b2World& world);
    void endStep();

private:
    static ContactPoint pointOf(b2Contact* contact);

    std::shared_ptr<ContactEvents> listener_;
    // Contacts that began in the current step (membership only; never iterated).
    std::unordered_set<const b2Contact*> begun_;
};

}  // namespace parser::utils
