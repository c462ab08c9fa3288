#pragma once
// The contact rules the gear's tests need, in the form the level's rules take: sensor flags on
// for every persisting contact and off for a removed one; a living monster dies when it begins
// to touch a brick falling at 1 unit/s or more, a spoke ball moving at 0.5 unit/s or more, a
// blast circle or lava; and a test bolt (a body of material LASER) kills the monster and sets
// off the barrel it begins to touch, and ends there (it stops and passes everything from then
// on). Every death is noted with the monster's label.
#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "parser/objects/BodyLink.h"
#include "parser/utils/ContactEvents.h"
#include "script/constants/ID.h"
#include "script/gear/Barrel.h"
#include "script/gear/Monster.h"
#include "script/gear/SensorOwner.h"

class GearContacts : public parser::utils::ContactEvents {
public:
    using ID = script::constants::ID;
    using Link = parser::objects::BodyLink;

    struct Death {
        std::shared_ptr<script::gear::Monster> monster;
        std::string label;
        std::string by;  // the alias of the body that killed it
    };
    std::vector<Death> deaths;

    void added(const parser::utils::ContactPoint& point) override {
        b2Body* a = point.shape1->GetBody();
        b2Body* b = point.shape2->GetBody();
        rule(a, b);
        rule(b, a);
    }
    void persists(const parser::utils::ContactPoint& point) override { flags(point, true); }
    void removed(const parser::utils::ContactPoint& point) override { flags(point, false); }

private:
    void flags(const parser::utils::ContactPoint& point, bool on) {
        for (b2Fixture* shape : {point.shape1, point.shape2}) {
            const Link* link = Link::of(shape->GetBody());
            if (!link || link->id != ID::SENSOR) continue;
            if (auto* owner = dynamic_cast<script::gear::SensorOwner*>(link->object.get()))
                owner->setSensorFlag(link->bodyName, on);
        }
    }

    void rule(b2Body* self, b2Body* other) {
        const Link* mine = Link::of(self);
        const Link* theirs = Link::of(other);
        if (!mine || !theirs) return;
        if (mine->id == ID::LASER) {
            if (theirs->id == ID::BARREL) {
                if (auto barrel = std::dynamic_pointer_cast<script::gear::Barrel>(theirs->object)) barrel->boom();
                end(self);
            }
            if (theirs->id == ID::MONSTER) {
                if (auto monster = std::dynamic_pointer_cast<script::gear::Monster>(theirs->object))
                    kill(monster, &script::gear::Monster::laserDead, *mine);
                end(self);
            }
            return;
        }
        if (mine->id != ID::MONSTER) return;
        auto monster = std::dynamic_pointer_cast<script::gear::Monster>(mine->object);
        if (!monster || monster->isDead) return;
        const b2Vec2 v = other->GetLinearVelocity();
        if (theirs->id == ID::BRICK && std::abs(v.y) >= 1) kill(monster, &script::gear::Monster::brickDead, *theirs);
        if (theirs->id == ID::SPOKE && v.Length() >= 0.5f) kill(monster, &script::gear::Monster::brickDead, *theirs);
        if (theirs->id == ID::EXPLODE) kill(monster, &script::gear::Monster::barrelDead, *theirs);
        if (theirs->id == ID::LAVA) kill(monster, &script::gear::Monster::lavaDead, *theirs);
    }

    static void end(b2Body* bolt) {
        bolt->SetLinearVelocity(b2Vec2(0, 0));
        for (b2Fixture* shape = bolt->GetFixtureList(); shape; shape = shape->GetNext()) shape->SetSensor(true);
    }

    void kill(const std::shared_ptr<script::gear::Monster>& monster, void (script::gear::Monster::*death)(),
              const Link& by) {
        const bool wasDead = monster->isDead;
        ((*monster).*death)();
        if (!wasDead) deaths.push_back({monster, monster->label(), by.alias});
    }
};
