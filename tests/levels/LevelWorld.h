#pragma once
// A level document of the registry, built by the real import, for tests that step it.
#include <box2d/box2d.h>

#include <memory>
#include <string>

#include "levels/Levels.h"
#include "parser/Simulator.h"
#include "parser/utils/Importer.h"
#include "parser/utils/PhysicWorld.h"

class LevelWorld {
public:
    static constexpr double kScale = parser::utils::PhysicWorld::physScale;

    explicit LevelWorld(int level) : simulator_(std::make_shared<parser::Simulator>()) {
        if (const pugi::xml_document* document = levels::Levels::level(level))
            simulator_->start(*document, levels::Levels::instances());
    }
    ~LevelWorld() { simulator_->destroy(); }
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    bool built() const { return simulator_->world != nullptr; }
    parser::Simulator& simulator() { return *simulator_; }
    parser::utils::PhysicWorld& physics() { return *simulator_->world; }
    b2World& engine() { return *simulator_->world->world; }

    // The body entered under a document alias, or null.
    b2Body* body(const std::string& alias) { return parser::utils::Importer::findBody(alias); }
    void step(int frames) {
        for (int k = 0; k < frames; ++k) physics().worldStep();
    }
    // A body's position in pixels.
    static b2Vec2 pixels(const b2Body* body) { return kScale * body->GetPosition(); }

private:
    std::shared_ptr<parser::Simulator> simulator_;
};
