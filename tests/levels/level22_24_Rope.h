#pragma once
// The rope of a level's elevator pair, hung from what the import built the way play hangs it:
// each side's pulled body is the last-listed body of its placement's template, its roller
// stands `length` px straight above that body, and the rope's sides start at `length` px
// with `maxLength` px at most.
#include <box2d/box2d.h>

#include <memory>
#include <string>

#include "levels/LevelWorld.h"
#include "parser/display/LayerManager.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/utils/RopePulley.h"

struct ElevatorSideE {
    b2Body* body = nullptr;  // the pulled body
    int length = 0;          // the placement's vars, whole pixels
    int maxLength = 0;
    int difference = 0;
    b2Vec2 roller{0, 0};     // pixels
};

// The side placed under `name`, or a side without a body when the level has none.
inline ElevatorSideE elevatorSideE(LevelWorld& level, const std::string& name) {
    ElevatorSideE side;
    const auto placements = level.simulator().layers->getInstancesByName(name);
    if (placements.size() != 1 || !placements[0]->content) return side;
    const auto& placement = *placements[0];
    const auto pulled = std::dynamic_pointer_cast<parser::objects::BodyObject>(placement.content->bodyList);
    if (!pulled || !pulled->body) return side;
    side.body = pulled->body;
    side.length = parser::objects::varToInt(placement.getVar("length"));
    side.maxLength = parser::objects::varToInt(placement.getVar("maxLength"));
    side.difference = parser::objects::varToInt(placement.getVar("difference"));
    side.roller = LevelWorld::pixels(side.body) - b2Vec2(0, static_cast<float>(side.length));
    return side;
}

inline std::unique_ptr<parser::utils::RopePulley> hangElevatorE(LevelWorld& level, const ElevatorSideE& left,
                                                                const ElevatorSideE& right) {
    const float scale = static_cast<float>(LevelWorld::kScale);
    parser::utils::RopePulleyDef def;
    def.ground = level.physics().groundBody();
    def.bodyA = left.body;
    def.bodyB = right.body;
    def.groundAnchorA = (1 / scale) * left.roller;
    def.groundAnchorB = (1 / scale) * right.roller;
    def.lengthA = static_cast<float>(left.length) / scale;
    def.lengthB = static_cast<float>(right.length) / scale;
    def.maxLengthA = static_cast<float>(left.maxLength) / scale;
    def.maxLengthB = static_cast<float>(right.maxLength) / scale;
    return std::make_unique<parser::utils::RopePulley>(level.engine(), def);
}
