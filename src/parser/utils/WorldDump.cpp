/*
 * Takes a read-only snapshot of the world and the layers and can write it to a file. dumpWorld()
 * walks the engine's linked lists of bodies and joints and then the layer array, and adds one JSON
 * object for each entry. Names and ids come from the link objects attached to bodies and joints,
 * with fallbacks where a body has none. writeWorldDump() puts the same JSON on disk, so both show
 * the same content.
 */
#include "parser/utils/WorldDump.h"

#include <cmath>
#include <fstream>

#include "parser/display/LayerManager.h"
#include "parser/math/Angles.h"
#include "parser/objects/BasicObject.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/JointLink.h"
#include "parser/utils/PhysicWorld.h"
#include "parser/utils/WorldTrace.h"

namespace parser::utils {

namespace {

const char* typeName(b2BodyType type) {
    switch (type) {
        case b2_staticBody: return "static";
        case b2_kinematicBody: return "kinematic";
        case b2_dynamicBody: return "dynamic";
    }
    // Reached by a value outside the three enumerators.
    return "static";
}

const char* jointKind(const b2Joint* joint) {
    const objects::JointLink* link = objects::JointLink::of(joint);
    // The link is asked first, because a torsion spring is marked there and the engine's joint
    // type alone would hide it.
    if (link && link->spring) return "torsionSpring";
    switch (joint->GetType()) {
        case e_revoluteJoint: return "revolute";
        case e_prismaticJoint: return "prismatic";
        case e_distanceJoint: return "distance";
        case e_pulleyJoint: return "pulley";
        case e_mouseJoint: return "mouse";
        case e_gearJoint: return "gear";
        case e_wheelJoint: return "wheel";
        case e_weldJoint: return "weld";
        case e_frictionJoint: return "friction";
        case e_ropeJoint: return "rope";
        case e_motorJoint: return "motor";
        default: return "unknown";
    }
}

// The world's ground body stands in the alias map as "ground".
std::string aliasOf(const b2Body* body, const PhysicWorld& world) {
    // An alias in the link wins, even for the ground body. A body with neither gets an empty
    // string, so joints to it show an empty body1 or body2.
    const objects::BodyLink* link = objects::BodyLink::of(body);
    if (link && !link->alias.empty()) return link->alias;
    return body == world.groundBody() ? "ground" : "";
}

// JSON holds no NaN or infinity; such a value is written as null.
nlohmann::json number(double v) { return std::isfinite(v) ? nlohmann::json(v) : nlohmann::json(); }

// Follows the next chain from the head and counts the nodes; an empty list has a null head and
// gives 0. Raw pointers are enough here because the layer keeps the objects alive during the walk.
int countOf(const display::Layer::ObjectPtr& head) {
    int n = 0;
    for (const objects::BasicObject* o = head.get(); o; o = o->next.get()) ++n;
    return n;
}

}  // namespace

nlohmann::json dumpWorld(const PhysicWorld* world, const display::LayerManager* layers) {
    // The three arrays are made up front, so a null world or null layers still gives the full set
    // of keys, with empty arrays. The JSON library sorts object keys by name, so the output does
    // not follow the order written here.
    nlohmann::json out = {{"bodies", nlohmann::json::array()},
                          {"joints", nlohmann::json::array()},
                          {"layers", nlohmann::json::array()}};
    if (world && world->world) {
        // The engine adds new bodies at the head of its list, so the newest body comes first; the
        // same goes for joints below.
        for (const b2Body* b = world->world->GetBodyList(); b; b = b->GetNext()) {
            const objects::BodyLink* link = objects::BodyLink::of(b);
            int fixtures = 0;
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++fixtures;
            // A list of pairs that each begin with a string is read by the JSON library as an
            // object. A lone value in place of a pair would turn the entry into an array.
            out["bodies"].push_back({{"alias", aliasOf(b, *world)},
                                     {"name", link ? link->bodyName : ""},
                                     {"id", link ? link->id : 0},
                                     {"type", typeName(b->GetType())},
                                     {"enabled", b->IsEnabled()},
                                     {"x", number(b->GetPosition().x * PhysicWorld::physScale)},
                                     {"y", number(b->GetPosition().y * PhysicWorld::physScale)},
                                     {"angle", number(math::toDegrees(b->GetAngle()))},
                                     {"fixtures", fixtures}});
        }
        for (const b2Joint* j = world->world->GetJointList(); j; j = j->GetNext()) {
            // The engine's GetBodyA() and GetBodyB() are not const, hence the cast; nothing is
            // changed through it.
            out["joints"].push_back({{"kind", jointKind(j)},
                                     {"body1", aliasOf(const_cast<b2Joint*>(j)->GetBodyA(), *world)},
                                     {"body2", aliasOf(const_cast<b2Joint*>(j)->GetBodyB(), *world)}});
        }
    }
    if (layers) {
        for (const auto& layer : layers->layersArray) {
            out["layers"].push_back({{"name", layer->layerName},
                                     {"bodies", countOf(layer->bodyList)},
                                     {"sprites", countOf(layer->spriteList)},
                                     {"instances", countOf(layer->instanceList)},
                                     {"joints", countOf(layer->jointList)}});
        }
    }
    return out;
}

bool writeWorldDump(const std::string& path, const PhysicWorld* world, const display::LayerManager* layers) {
    // Binary mode keeps line ends the same on all platforms. Truncating drops an earlier dump at
    // the same path.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file << dumpWorld(world, layers).dump(2) << '\n';
    // A failed open skips the write above and lands here too, so one branch reports both cases.
    if (!file) {
        worldTrace("world dump: can't write " + path);
        return false;
    }
    return true;
}

}  // namespace parser::utils
