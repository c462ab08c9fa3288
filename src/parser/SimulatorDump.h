#pragma once
// The running level's physics world and layers as the headless runner's --dump-world writes
// them (see parser/utils/WorldDump.h); an empty world while no simulator runs.
#include <nlohmann/json.hpp>

namespace parser {

nlohmann::json dumpRunningWorld();

}  // namespace parser
