#include "parser/utils/ContactBridge.h"

namespace parser::utils {

ContactPoint ContactBridge::pointOf(b2Contact* contact) {
    return {contact->GetFixtureA(), contact->GetFixtureB(), contact};
}

void ContactBridge::BeginContact(b2Contact* contact) {
    // The engine begins contacts only inside its step.
    begun_.insert(contact);
    // Held for the call: the listener may be replaced from inside it.
    if (auto listener = listener_) listener->added(pointOf(contact));
}

void ContactBridge::EndContact(b2Contact* contact) {
    // The engine frees the contact after this call; a later one may take its address.
    begun_.erase(contact);
    if (auto listener = listener_) listener->removed(pointOf(contact));
}

void ContactBridge::beginStep() { begun_.clear(); }

void ContactBridge::reportPersisting(b2World& world) {
    auto listener = listener_;
    if (!listener) return;
    for (b2Contact* c = world.GetContactList(); c;) {
        b2Contact* next = c->GetNext();
        if (c->IsTouching() && !begun_.contains(c)) listener->persists(pointOf(c));
        c = next;
    }
}

void ContactBridge::endStep() { begun_.clear(); }

}  // namespace parser::utils
