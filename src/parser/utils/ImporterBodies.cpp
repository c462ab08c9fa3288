// Bodies and body groups: the physics body, its shapes, the display that follows it.
#include <algorithm>
#include <box2d/box2d.h>

#include "parser/math/Angles.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/SpriteObject.h"
#include "parser/utils/Importer.h"
#include "parser/utils/ImporterTrace.h"
#include "parser/utils/ImporterValues.h"
#include "parser/utils/PhysicWorld.h"
#include "parser/utils/ShapeDrawing.h"

namespace parser::utils {

namespace {

// Impacts slower than this (physics units a second, pixels a frame) do not bounce; at the
// documents' restitution of 0.2 such a bounce would stay under a third of a pixel a frame.
// At Box2D's own 1, a light beam that a heavy body presses onto a static support bounces
// off it in the time-of-impact sub-step of every step, and the heavy body sinks through
// the beam (level 21's right-hand monster falls out of the level before the first shot).
constexpr float RESTITUTION_THRESHOLD = 1.5f;

// A value the engine takes only when it is not negative.
float notNegative(pugi::xml_node element, const char* attribute) {
    const double value = number(element, attribute);
    if (value < 0) {
        importTrace(std::string("<") + element.name() + "> " + attribute + " is negative; read as 0");
        return 0;
    }
    return static_cast<float>(value);
}

std::uint16_t bits(pugi::xml_node element, const char* attribute) {
    const std::uint32_t value = hex(element, attribute);
    if (value > 0xFFFF) {
        importTrace(std::string("<") + element.name() + "> " + attribute + " has more than 16 bits; read as FFFF");
        return 0xFFFF;
    }
    return static_cast<std::uint16_t>(value);
}

std::int16_t group(pugi::xml_node element, const char* attribute) {
    const int value = wholePart(number(element, attribute));
    return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

}  // namespace

std::shared_ptr<objects::BodyObject> Importer::parseObject(pugi::xml_node element) {
    PhysicWorld* physics = world();
    if (physics == nullptr) {
        importTrace("a body outside a running world is not made");
        return nullptr;
    }
    // The ground body is the world's own.
    if (physics->world->GetBodyCount() - 1 >= MAX_BODIES) {
        importTrace("the level already holds " + std::to_string(MAX_BODIES) + " bodies; no more are made");
        return nullptr;
    }
    const bool isGroup = std::string_view(element.name()) == objects::BasicObject::BODY_GROUP;
    const pugi::xml_node basic = element.child("basic");
    const pugi::xml_node position = element.child("position");
    const pugi::xml_node flags = element.child("boolean");
    const pugi::xml_node physic = element.child("physic");

    std::vector<ShapeDefinition> shapes = getBodyShapes(element, isGroup);
    const bool hasMass = std::any_of(shapes.begin(), shapes.end(),
                                     [](const ShapeDefinition& s) { return s.fixture.density > 0; });

    b2BodyDef def;
    // Without mass the engine would give a dynamic body a unit mass; it stays fixed instead.
    def.type = hasMass ? b2_dynamicBody : b2_staticBody;
    def.position.Set(static_cast<float>(number(position, "x") / SCALE),
                     static_cast<float>(number(position, "y") / SCALE));
    def.angle = static_cast<float>(math::toRadians(number(position, "angle")));
    // Every level body may fall asleep once it rests, whatever its sleep flag says (all the
    // documents say "false"). Kept awake, a round body never comes to rest on a beam that its
    // two supports hold a few hundredths of a degree out of level (each resting contact sinks
    // by the engine's slop, and one end stands on two of them): it rolls off by itself within
    // a minute. The physics world wakes what play moves or changes.
    def.allowSleep = true;
    def.bullet = flag(flags, "bullet");
    def.fixedRotation = flag(flags, "fixed");
    def.linearDamping = notNegative(physic, "linearDamping");
    def.angularDamping = notNegative(physic, "angularDamping");
    b2Body* body = physics->createBody(def);
    if (body == nullptr) return nullptr;

    objects::BodyLink& link = physics->linkOf(body);
    link.fixedSprite = flag(flags, "fixedSprite");
    link.bodyName = text(basic, "name");
    link.alias = text(basic, "alias");
    link.id = hex(basic, "id");
    link.isDynamic = !flag(flags, "static");
    if (!link.alias.empty()) bodies[link.alias] = body;

    auto container = std::make_shared<platform::display::Sprite>();
    container->setX(number(position, "x"));
    container->setY(number(position, "y"));
    container->setRotation(number(position, "angle"));
    container->setMouseEnabled(false);
    container->setMouseChildren(false);
    link.sprite = container;

    const pugi::xml_node picture = element.child("sprite");
    if (picture && !isEngine()) {
        const auto pictureObject = parseSprite(picture);
        if (pictureObject && pictureObject->sprite) container->addChild(pictureObject->sprite);
    }
    for (ShapeDefinition& shape : shapes) {
        shape.fixture.shape = shape.shapePointer();
        physics->createFixture(body, shape.fixture);
        if (shape.sprite) container->addChild(shape.sprite);
    }

    auto object = std::make_shared<objects::BodyObject>();
    object->body = body;
    object->sprite = container;
    object->objectName = link.bodyName;
    link.object = object;
    parseExtensiont(*object, element);
    return object;
}

std::vector<ShapeDefinition> Importer::getBodyShapes(pugi::xml_node element, bool group) {
    if (!group) return getShape(element);
    std::vector<ShapeDefinition> all;
    for (pugi::xml_node shape : element.child("shapes").children()) {
        std::vector<ShapeDefinition> some = getShape(shape, true);
        std::move(some.begin(), some.end(), std::back_inserter(all));
    }
    return all;
}

std::vector<ShapeDefinition> Importer::getShape(pugi::xml_node element, bool inGroup) {
    const std::string type = text(element.child("basic"), "type");
    const bool circle = type == "Circle";
    std::vector<ShapeDefinition> definitions;
    if (circle) {
        definitions = ShapeDrawing::circleBody(element, inGroup);
    } else if (type == "Rectangle" || type == "Polygon") {
        definitions = ShapeDrawing::polygonBody(element, inGroup);
    }
    if (definitions.empty()) return definitions;

    ShapeDefinition& first = definitions.front();
    first.sprite = std::make_shared<platform::display::Sprite>();
    const pugi::xml_node picture = element.child("sprite");
    if (inGroup && picture && !isEngine()) {
        const auto pictureObject = parseSprite(picture);
        if (pictureObject && pictureObject->sprite) first.sprite->addChild(pictureObject->sprite);
    }
    if (isStandard()) {
        if (circle) {
            ShapeDrawing::circleSprite(element, first, inGroup);
        } else {
            ShapeDrawing::polygonSprite(element, first, inGroup);
        }
    }

    const pugi::xml_node physic = element.child("physic");
    const pugi::xml_node mask = element.child("mask");
    const pugi::xml_node flags = element.child("boolean");
    for (ShapeDefinition& definition : definitions) {
        b2FixtureDef& fixture = definition.fixture;
        fixture.density = flag(flags, "static") ? 0 : notNegative(physic, "density");
        fixture.friction = notNegative(physic, "friction");
        fixture.restitution = static_cast<float>(number(physic, "restitution"));
        fixture.restitutionThreshold = RESTITUTION_THRESHOLD;
        fixture.filter.categoryBits = bits(mask, "categoryBits");
        fixture.filter.maskBits = bits(mask, "maskBits");
        fixture.filter.groupIndex = group(mask, "groupIndex");
        fixture.isSensor = flag(flags, "sensor");
    }
    return definitions;
}

}  // namespace parser::utils
