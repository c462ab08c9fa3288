/*
 * Scans a running level for NaN or infinite numbers and turns the first one found into a sentence
 * for a report. levelFault asks nonFiniteBody first, so a broken body is named ahead of a broken
 * gun or aim. An empty optional means that no check failed.
 */
#include "BodyCheck.h"

#include <box2d/box2d.h>

#include <cmath>
#include <sstream>

#include "parser/objects/BodyLink.h"
#include "parser/utils/PhysicWorld.h"
#include "script/gameplay/Game.h"
#include "script/gear/Cannon.h"

namespace soak {
namespace {

// Box2D puts a new body at the head of its list, so index 0 is the latest one created, and a
// body's index shifts as others come and go. A body without a link is described by index and
// motion alone.
std::string describe(const b2Body& body, int index) {
    std::ostringstream out;
    out << "body " << index << " (newest first)";
    if (const auto* link = parser::objects::BodyLink::of(&body)) {
        out << " alias \"" << link->alias << "\" name \"" << link->bodyName << "\" material " << link->id;
    }
    const b2Vec2 p = body.GetPosition();
    const b2Vec2 v = body.GetLinearVelocity();
    out << ": position (" << p.x << ", " << p.y << "), angle " << body.GetAngle() << ", velocity (" << v.x << ", "
        << v.y << "), spin " << body.GetAngularVelocity();
    return out.str();
}

bool finite(const b2Body& body) {
    const b2Vec2 p = body.GetPosition();
    const b2Vec2 v = body.GetLinearVelocity();
    // One NaN or infinity in any of the six numbers fails the body.
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(body.GetAngle()) && std::isfinite(v.x) &&
           std::isfinite(v.y) && std::isfinite(body.GetAngularVelocity());
}

}  // namespace

std::optional<std::string> nonFiniteBody(const b2World& world) {
    int index = 0;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext(), ++index) {
        if (!finite(*body)) return "non-finite " + describe(*body, index);
    }
    return std::nullopt;
}

std::optional<std::string> levelFault(const script::gameplay::Game& game) {
    // A level may lack a world or a gun; the check for the absent part is skipped and the later
    // ones still run.
    if (game.world && game.world->world) {
        if (auto fault = nonFiniteBody(*game.world->world)) return fault;
    }
    if (game.cannon && game.cannon->gun && !std::isfinite(game.cannon->gun->rotation())) {
        return "the gun's rotation is not finite";
    }
    if (!std::isfinite(game.rotationtemp()) || !std::isfinite(game.tempangle()) || !std::isfinite(game.tempPoint().x) ||
        !std::isfinite(game.tempPoint().y)) {
        std::ostringstream out;
        out << "the aim is not finite: rotationtemp " << game.rotationtemp() << ", tempangle " << game.tempangle()
            << ", press point (" << game.tempPoint().x << ", " << game.tempPoint().y << ")";
        return out.str();
    }
    return std::nullopt;
}

}  // namespace soak
