/*
 * Holds the state shared by a level import and the lookups on it: the simulator, the bodies by
 * alias, the symbol lookup and the render type. The body pointers are plain and own nothing.
 */
#include "parser/utils/Importer.h"

#include "parser/Simulator.h"
#include "parser/objects/BasicObject.h"
#include "parser/utils/ImporterValues.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/runtime/Runtime.h"

namespace parser::utils {

Simulator* Importer::main = nullptr;
std::map<std::string, b2Body*> Importer::bodies;
const platform::display::SymbolLookup* Importer::domain = nullptr;
std::string Importer::renderType{Importer::SPRITES};

namespace {
// The statics are defined above so that they are initialised before being registered here with
// their starting values.
const bool keptPerRuntime = platform::runtime::keepPerRuntime(Importer::main, nullptr) &&
                            platform::runtime::keepPerRuntime(Importer::bodies, {}) &&
                            platform::runtime::keepPerRuntime(Importer::domain, nullptr) &&
                            platform::runtime::keepPerRuntime(Importer::renderType, std::string(Importer::SPRITES));
}  // namespace

b2Body* Importer::findBody(const std::string& alias) {
    // find rather than operator[], which would add a null entry for an unknown alias.
    const auto found = bodies.find(alias);
    return found == bodies.end() ? nullptr : found->second;
}

PhysicWorld* Importer::world() {
    // Null until the simulator, its PhysicWorld and the engine world inside it are all set.
    if (main == nullptr || !main->world || !main->world->world) return nullptr;
    return main->world.get();
}

void Importer::parseExtensiont(objects::BasicObject& object, pugi::xml_node element) {
    const pugi::xml_node extensions = element.child("extensions");
    if (!extensions) return;
    if (!object.extensions) object.extensions.emplace();
    for (pugi::xml_node var : extensions.children()) {
        (*object.extensions)[text(var, "name")] = text(var, "value");
    }
}

}  // namespace parser::utils
