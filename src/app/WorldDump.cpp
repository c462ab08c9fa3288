/*
 * Keeps one dumper for each runtime and answers dumpWorld() with its result, or with three empty
 * arrays while none is set.
 */
#include "app/WorldDump.h"

#include "platform/runtime/Runtime.h"

namespace app {
namespace {

struct Installed {
    WorldDumper dumper;
};

WorldDumper& slot() { return platform::runtime::Runtime::current().part<Installed>().dumper; }

}  // namespace

// Passing an empty function brings the empty world back.
void setWorldDumper(WorldDumper dumper) { slot() = std::move(dumper); }

nlohmann::json emptyWorld() {
    return {{"bodies", nlohmann::json::array()}, {"joints", nlohmann::json::array()}, {"layers", nlohmann::json::array()}};
}

nlohmann::json dumpWorld() { return slot() ? slot()() : emptyWorld(); }

}  // namespace app
