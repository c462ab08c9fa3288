#include "app/WorldDump.h"

namespace app {
namespace {

WorldDumper& slot() {
    static WorldDumper dumper;
    return dumper;
}

}  // namespace

void setWorldDumper(WorldDumper dumper) { slot() = std::move(dumper); }

nlohmann::json emptyWorld() {
    return {{"bodies", nlohmann::json::array()}, {"joints", nlohmann::json::array()}, {"layers", nlohmann::json::array()}};
}

nlohmann::json dumpWorld() { return slot() ? slot()() : emptyWorld(); }

}  // namespace app
