#pragma once
// The physics world and the layer stack as JSON, for the headless runner's --dump-world:
//   bodies: alias, name, id (material), type ("static", "dynamic", "kinematic"), enabled,
//           x and y (pixels), angle (degrees), fixtures (count); in body list order
//   joints: kind, body1 and body2 (aliases); in joint list order
//   layers: name and the counts of bodies, sprites, instances and joints; in stack order
#include <nlohmann/json.hpp>

#include <string>

namespace parser::display {
class LayerManager;
}

namespace parser::utils {

class PhysicWorld;

nlohmann::json dumpWorld(const PhysicWorld* world, const display::LayerManager* layers);
// Writes the dump to the file; false (with a trace line) when the file can't be written.
bool writeWorldDump(const std::string& path, const PhysicWorld* world, const display::LayerManager* layers);

}  // namespace parser::utils
