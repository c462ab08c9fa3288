#pragma once
// The static importer: turns the elements of a level document or a catalogue template into
// physics bodies, joints, pictures and level objects of the running simulator.
//
// Its state is static and serves one running Simulator at a time: every simulator points
// it at itself when constructed. Values the physics engine would refuse (NaN, a zero
// radius, a polygon without area, a joint of a body with itself, an alias nobody entered)
// are caught here, with a trace line and a safe result, never handed on.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "parser/math/Angles.h"

class b2Body;

namespace platform::display {
class SymbolLookup;
class DisplayObject;
}  // namespace platform::display

namespace parser {
class Simulator;
}
namespace parser::display {
class Layer;
}
namespace parser::objects {
class BasicObject;
class BodyObject;
class SpriteObject;
class JointObject;
class InstanceObject;
}  // namespace parser::objects

namespace parser::utils {

class PhysicWorld;
struct ShapeDefinition;

class Importer {
public:
    static constexpr std::string_view SPRITES = "Sprites";
    static constexpr std::string_view STANDARD = "Standard";
    static constexpr std::string_view ENGINE = "Engine";
    // Pixels per physics unit, and radians per degree (math::toRadians).
    static constexpr int SCALE = 30;
    static constexpr double PI = math::RADIANS_PER_DEGREE;
    // The most bodies a level's import makes, placements' bodies included; the game's own
    // documents make at most about 70. Bodies piled on one another cost the engine the square
    // of their number in every step: a document of thousands would stall its level. The
    // bodies past this are not made (a trace line says so).
    static constexpr int MAX_BODIES = 256;

    // The running simulator (not owned).
    static Simulator* main;
    // The alias map: alias text to physics body; joints find their bodies in it.
    static std::map<std::string, b2Body*> bodies;
    // The program's own picture library.
    static const platform::display::SymbolLookup* domain;
    static std::string renderType;

    // A "body" or "bodyGroup" element. Null when there is no world to build in or the level
    // holds MAX_BODIES already.
    static std::shared_ptr<objects::BodyObject> parseObject(pugi::xml_node element);
    // A "sprite" or "spriteGroup" element; allowRender permits the flat bitmap copy.
    static std::shared_ptr<objects::SpriteObject> parseSprite(pugi::xml_node element, bool allowRender = true);
    // A "joint" element. The object comes back also when no joint could be made.
    static std::shared_ptr<objects::JointObject> parseJoint(pugi::xml_node element);
    // The catalogue's "instances" element: replaces the template table.
    static void parseInstanceContent(pugi::xml_node instances);
    // An "instance" placement shown in `layer`. Null (with a trace line) when its template
    // is not in the table.
    static std::shared_ptr<objects::InstanceObject> parseInstance(pugi::xml_node element, display::Layer& layer);
    // Copies the element's extension vars into the object, a later name replacing an earlier one.
    static void parseExtensiont(objects::BasicObject& object, pugi::xml_node element);

    // The body entered under the alias, or null.
    static b2Body* findBody(const std::string& alias);
    // The running simulator's physics world, or null.
    static PhysicWorld* world();
    static bool isStandard() { return renderType == STANDARD; }
    static bool isEngine() { return renderType == ENGINE; }

private:
    static std::vector<ShapeDefinition> getBodyShapes(pugi::xml_node element, bool group);
    static std::vector<ShapeDefinition> getShape(pugi::xml_node element, bool inGroup = false);
    // `nestedLeft`: how many more placements the outermost placement may hold within it.
    static std::shared_ptr<objects::InstanceObject> parseInstanceAt(pugi::xml_node element, display::Layer& layer,
                                                                    int depth, int& nestedLeft);
};

}  // namespace parser::utils
