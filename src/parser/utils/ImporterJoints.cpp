// Joints between bodies the import has entered in the alias map.
#include <cfloat>
#include <cmath>
#include <optional>
#include <variant>

#include <box2d/box2d.h>

#include "parser/Simulator.h"
#include "parser/joints/TorsionSpring.h"
#include "parser/joints/TorsionSpringDef.h"
#include "parser/math/Angles.h"
#include "parser/math/Geom.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/JointLink.h"
#include "parser/objects/JointObject.h"
#include "parser/utils/Importer.h"
#include "parser/utils/ImporterTrace.h"
#include "parser/utils/ImporterValues.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/Sprite.h"
#include "platform/display/SymbolLookup.h"

namespace parser::utils {

namespace {

using objects::JointObject;

// Cycles a second and share of critical damping. b2LinearStiffness works the stiffness out from
// these and the two bodies' masses, so a light and a heavy pair swing at the same pace, one swing
// in about 1.4 seconds.
constexpr float kSpringFrequency = 0.7f;
constexpr float kSpringDampingRatio = 0.05f;

using Definition = std::variant<std::monostate, b2RevoluteJointDef, joints::TorsionSpringDef, b2PrismaticJointDef,
                                b2DistanceJointDef>;

// In the units of the joint: radians for a pin, physics units for a rail. readLimits sees to it
// that lower is not above upper.
struct Limits {
    bool enabled;
    float lower;
    float upper;
};

// `scale` turns the document's unit into the engine's: degrees to radians for a pin, pixels to
// physics units for a rail, where -60 and 90 become -2 and 3. Limits written the wrong way round
// are swapped even when they are not enabled.
Limits readLimits(pugi::xml_node limits, double scale) {
    float lower = static_cast<float>(number(limits, "lower") * scale);
    float upper = static_cast<float>(number(limits, "upper") * scale);
    if (lower > upper) {
        importTrace("joint limits run from " + std::to_string(lower) + " down to " + std::to_string(upper) +
                    "; taken the other way round");
        std::swap(lower, upper);
    }
    return {flag(limits, "enabled"), lower, upper};
}

// Drops the sign, so -5 gives 5; the function of the same name for bodies reads a negative value
// as 0 instead.
float notNegative(double value, const char* what) {
    if (value < 0) {
        importTrace(std::string("joint ") + what + " is negative; its size is taken");
        return static_cast<float>(-value);
    }
    return static_cast<float>(value);
}

// The joint definition a kind asks for, or nothing for a kind that builds no joint.
Definition define(const std::string& type, pugi::xml_node element, b2Body* body1, b2Body* body2, b2Vec2 anchor1,
                  b2Vec2 anchor2) {
    const pugi::xml_node special = element.child("special");
    const pugi::xml_node limitsElement = element.child("limits");
    if (type == JointObject::PIN) {
        b2RevoluteJointDef def;
        // Initialize takes a world point and stores it relative to both bodies as they stand now,
        // with their present angle to each other as zero. The bodies must therefore be in their
        // starting places, and the limits below count from that pose. The second anchor plays no
        // part.
        def.Initialize(body1, body2, anchor1);
        const Limits limits = readLimits(limitsElement, math::RADIANS_PER_DEGREE);
        def.enableLimit = limits.enabled;
        def.lowerAngle = limits.lower;
        def.upperAngle = limits.upper;
        return def;
    }
    if (type == JointObject::MOTOR) {
        b2RevoluteJointDef def;
        def.Initialize(body1, body2, anchor1);
        def.enableMotor = true;
        // The sign is turned round: a speed of 3 reaches the engine as -3 radians a second, the
        // turning of body2 as seen from body1.
        def.motorSpeed = static_cast<float>(-number(special, "speed"));
        def.maxMotorTorque = notNegative(number(special, "torque"), "torque");
        return def;
    }
    if (type == JointObject::TSPRING) {
        joints::TorsionSpringDef def;
        def.Initialize(body1, body2, anchor1);
        def.springConstant = wholePart(number(special, "stiffness"));
        def.springDamping = number(special, "damping");
        return def;
    }
    if (type == JointObject::RAIL) {
        const b2Vec2 axis(static_cast<float>(number(special, "axisX")), static_cast<float>(number(special, "axisY")));
        // Only the direction of the axis matters, as the engine brings it to unit length; an axis
        // of 0, 0 has none to bring. The empty definition returned here makes parseJoint build
        // nothing.
        if (axis.Length() < b2_epsilon) {
            importTrace("rail without a direction of travel; no joint");
            return {};
        }
        b2PrismaticJointDef def;
        def.Initialize(body1, body2, anchor1, axis);
        const Limits limits = readLimits(limitsElement, 1.0 / Importer::SCALE);
        def.enableLimit = limits.enabled;
        def.lowerTranslation = limits.lower;
        def.upperTranslation = limits.upper;
        return def;
    }
    if (type == JointObject::LINK || type == JointObject::SPRING) {
        b2DistanceJointDef def;
        def.Initialize(body1, body2, anchor1, anchor2);
        // The rest length is the distance between the anchors: 90 pixels apart gives 3 units.
        // Equal minimum and maximum make a stiff rod, which is all a LINK needs.
        def.length = static_cast<float>(math::Geom::sideLength(anchor1, anchor2));
        def.minLength = def.length;
        def.maxLength = def.length;
        if (type == JointObject::SPRING) {
            // A soft rod: the spring alone holds it, with no stop at either end.
            b2LinearStiffness(def.stiffness, def.damping, kSpringFrequency, kSpringDampingRatio, body1, body2);
            // The range has to be opened, because with equal minimum and maximum the engine solves
            // a rigid rod and the stiffness just worked out has no effect.
            def.minLength = 0;
            def.maxLength = FLT_MAX;
        }
        return def;
    }
    return {};
}

// Keep the kinds in step with define: one that define builds but that is absent here gets no
// marker, and addMarker passes over the null without a trace.
const char* markerSymbol(const std::string& type) {
    if (type == JointObject::PIN) return "PinSprite";
    if (type == JointObject::MOTOR) return "MotorSprite";
    if (type == JointObject::TSPRING) return "TSpringSprite";
    if (type == JointObject::RAIL) return "RailSprite";
    if (type == JointObject::LINK || type == JointObject::SPRING) return "CirclePoint";
    return nullptr;
}

// Puts the marker symbol at `point` (pixels, the simulator's frame) on the body's display.
void addMarker(b2Body* body, const char* symbol, platform::display::Point point) {
    if (body == nullptr || symbol == nullptr || Importer::main == nullptr) return;
    objects::BodyLink* link = objects::BodyLink::of(body);
    if (link == nullptr || !link->sprite) return;
    auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(link->sprite.get());
    if (container == nullptr) return;
    std::shared_ptr<platform::display::DisplayObject> marker =
        Importer::domain != nullptr ? Importer::domain->create(symbol) : nullptr;
    if (!marker) {
        importTrace(std::string("joint marker \"") + symbol + "\" is in no library");
        return;
    }
    // Goes out of the simulator's frame and back in through the inverse of the sprite's, so the
    // marker lands on the anchor however the body is turned, and then moves with the body. With
    // both in one unturned frame and the sprite at (100, 50), the point (130, 50) becomes (30, 0).
    const platform::display::Matrix toSprite =
        Importer::main->concatenatedMatrix().concatenated(link->sprite->concatenatedMatrix().inverted());
    const platform::display::Point local = toSprite.transformPoint(point);
    marker->setX(local.x);
    marker->setY(local.y);
    container->addChild(marker);
}

}  // namespace

// Bodies are looked up by alias, so they must be imported before their joints. The result is never
// null; a refused joint shows as a null `joint` in it, and parseInstanceAt relies on that when it
// reads the result unchecked.
std::shared_ptr<objects::JointObject> Importer::parseJoint(pugi::xml_node element) {
    auto object = std::make_shared<JointObject>();
    const pugi::xml_node bodiesElement = element.child("bodies");
    const pugi::xml_node anchors = element.child("anchors");
    const std::string name1 = text(bodiesElement, "body1");
    const std::string name2 = text(bodiesElement, "body2");
    b2Body* body1 = findBody(name1);
    b2Body* body2 = findBody(name2);
    const std::string type = text(element.child("basic"), "type");
    // The anchors are kept in two units: pixels for placing the markers, physics units for the
    // engine.
    const platform::display::Point pixels1{number(anchors, "body1_x"), number(anchors, "body1_y")};
    const platform::display::Point pixels2{number(anchors, "body2_x"), number(anchors, "body2_y")};
    const b2Vec2 anchor1(static_cast<float>(pixels1.x / SCALE), static_cast<float>(pixels1.y / SCALE));
    const b2Vec2 anchor2(static_cast<float>(pixels2.x / SCALE), static_cast<float>(pixels2.y / SCALE));

    PhysicWorld* physics = world();
    // Starts out as std::monostate, meaning no joint. Each refusal below leaves it so, and define
    // returns the same for a kind it does not know.
    Definition definition;
    if (physics == nullptr) {
        importTrace("a joint outside a running world is not made");
    } else if (body1 == nullptr || body2 == nullptr) {
        importTrace("joint " + type + " names \"" + (body1 == nullptr ? name1 : name2) +
                    "\", which no body was entered under; no joint");
    } else if (body1 == body2) {
        // The bodies are compared, not the names, since one body can stand under two aliases: its
        // own and that of the placement it came from.
        importTrace("joint " + type + " joins \"" + name1 + "\" with itself; no joint");
    } else {
        definition = define(type, element, body1, body2, anchor1, anchor2);
    }

    b2Joint* joint = nullptr;
    std::shared_ptr<platform::display::Sprite> line;
    if (!std::holds_alternative<std::monostate>(definition)) {
        // The link is filled before the joint exists because createJoint takes it over; `line`
        // keeps a second hold on the sprite for the returned object.
        auto link = std::make_unique<objects::JointLink>();
        if (isStandard()) {
            line = std::make_shared<platform::display::Sprite>();
            link->sprite = line;
        }
        if (const auto* spring = std::get_if<joints::TorsionSpringDef>(&definition)) {
            link->spring = std::make_shared<joints::TorsionSpring>(*spring);
        }
        const bool collide = flag(element.child("boolean"), "collide");
        // The visit hands createJoint the definition in its concrete type. The compile-time branch
        // is needed because std::monostate has no collideConnected to set.
        joint = std::visit(
            [&](auto& def) -> b2Joint* {
                if constexpr (std::is_same_v<std::decay_t<decltype(def)>, std::monostate>) {
                    return nullptr;
                } else {
                    def.collideConnected = collide;
                    return physics->createJoint(def, std::move(link));
                }
            },
            definition);
        // Without a joint the line must go too, or the caller would put an empty sprite into the
        // layer.
        if (joint == nullptr) line.reset();
    }

    if (isStandard() && joint != nullptr) {
        const char* symbol = markerSymbol(type);
        addMarker(body1, symbol, pixels1);
        // A rod has an end on each body and gets two markers; the other kinds turn or slide about
        // the first anchor alone.
        if (type == JointObject::LINK || type == JointObject::SPRING) addMarker(body2, symbol, pixels2);
    }
    object->joint = joint;
    object->sprite = line;
    parseExtensiont(*object, element);
    return object;
}

}  // namespace parser::utils
