#pragma once
// The base of the gear's tests: a level written by the test (or taken from the registry) with
// its gear made, the test contact rules installed, a fresh seed and no frame-delayed call left
// over from another test.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <memory>
#include <string>

#include "platform/random/Random.h"
#include "platform/tween/Engine.h"
#include "script/gear/GearContacts.h"
#include "script/gear/GearDocument.h"
#include "script/gear/GearLevel.h"

class GearTest : public testing::Test {
protected:
    static constexpr double kScale = parser::utils::PhysicWorld::physScale;

    void SetUp() override {
        platform::tween::Engine::main().clear();
        platform::random::generator().seed(20240611);
    }
    void TearDown() override {
        if (level) level->destroy();
        level.reset();
        platform::tween::Engine::main().clear();
    }

    // Builds the document of `items` (layer 4), makes its gear and installs the test rules.
    void start(const std::string& items, const std::string& walls = "") {
        level = GearLevel::startText(gear_doc::level(items, walls));
        ASSERT_TRUE(level->world);
        level->makeGear();
        contacts = std::make_shared<GearContacts>();
        level->world->setContactListener(contacts);
    }

    b2Body* body(const std::string& alias) const {
        const auto& bodies = level->getBodies();
        const auto found = bodies.find(alias);
        return found == bodies.end() ? nullptr : found->second;
    }
    static b2Vec2 pixels(const b2Body* b) { return static_cast<float>(kScale) * b->GetPosition(); }
    script::gear::Monster& monster(std::size_t i = 0) const { return *level->monsters.at(i); }
    // Bodies of this material in the world, newest first.
    std::vector<b2Body*> bodiesOf(std::uint32_t id) const {
        std::vector<b2Body*> found;
        for (b2Body* b = level->world->world->GetBodyList(); b; b = b->GetNext())
            if (const auto* link = parser::objects::BodyLink::of(b); link && link->id == id) found.push_back(b);
        return found;
    }

    std::shared_ptr<GearLevel> level;
    std::shared_ptr<GearContacts> contacts;
};
