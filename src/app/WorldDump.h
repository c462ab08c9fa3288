#pragma once
// The physics world as --dump-world writes it. The level runtime registers the dumper; until
// then (and while no level runs, if the dumper says so) the dump is an empty world.
#include <functional>

#include <nlohmann/json.hpp>

namespace app {

// Gives {"bodies": [...], "joints": [...], "layers": [...]}.
using WorldDumper = std::function<nlohmann::json()>;

void setWorldDumper(WorldDumper dumper);
nlohmann::json dumpWorld();
nlohmann::json emptyWorld();

}  // namespace app
