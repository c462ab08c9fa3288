#pragma once
// A level for the gear's tests: the game's level without its set-up, so that a test makes the
// gear with the gear's own constructors and steps frames by hand, in the order the level's frame
// loop keeps: clips, frame-delayed calls, ropes drawn, world step, rope upkeep, living monsters
// walk. Started from a document of the registry or from one written by the test; the catalogue
// is always the game's.
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "clips/GameArt.h"
#include "levels/Levels.h"
#include "parser/display/LayerManager.h"
#include "parser/objects/InstanceObject.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SymbolLookup.h"
#include "platform/tween/Engine.h"
#include "script/gameplay/Game.h"
#include "script/gear/Barrel.h"
#include "script/gear/Elevator.h"
#include "script/gear/Monster.h"

class GearLevel : public script::gameplay::Game {
public:
    GearLevel() : Game(0) {}
    ~GearLevel() override {
        if (world) destroy();
    }

    void prepareUntilStart() override {}

    static std::shared_ptr<GearLevel> startLevel(int n) {
        useLibrary();
        auto level = std::make_shared<GearLevel>();
        if (const pugi::xml_document* document = levels::Levels::level(n)) level->begin(*document);
        return level;
    }
    static std::shared_ptr<GearLevel> startText(const std::string& xml) {
        useLibrary();
        auto level = std::make_shared<GearLevel>();
        level->own_.load_string(xml.c_str());
        level->begin(level->own_);
        return level;
    }

    // The gear, made as the level's set-up makes it: a monster per "Monster" placement, a barrel
    // per "Barrel" and "Barrel_2" placement, and the elevator when "Elevator_L" and
    // "Elevator_R" name exactly two placements.
    void makeGear() {
        for (const auto& placement : layers->getInstancesByType("Monster"))
            monsters.push_back(script::gear::Monster::create(placement, *this));
        for (const char* name : {"Barrel", "Barrel_2"})
            for (const auto& placement : layers->getInstancesByType(name))
                barrels.push_back(script::gear::Barrel::create(placement, *this));
        auto sides = layers->getInstancesByName("Elevator_L");
        for (const auto& right : layers->getInstancesByName("Elevator_R")) sides.push_back(right);
        if (sides.size() == 2) elevators.push_back(std::make_unique<script::gear::Elevator>(sides[0], sides[1], *this));
    }

    void frame() {
        platform::display::MovieClip::advanceAll();
        platform::tween::Engine::main().step();
        for (const auto& elevator : elevators) elevator->drawRope();
        if (world) world->worldStep();
        for (const auto& elevator : elevators) elevator->afterStep();
        for (const auto& monster : monsters)
            if (!monster->isDead) monster->moving();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

private:
    // The game's picture library, unless a test has installed one of its own; the level takes
    // its art from the one installed when it is made.
    static void useLibrary() {
        if (!platform::display::programLibrary()) clips::installArt();
    }
    void begin(const pugi::xml_document& document) { start(document, levels::Levels::instances()); }

    pugi::xml_document own_;
};
