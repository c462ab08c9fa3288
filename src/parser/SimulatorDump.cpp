/*
 * Hands the running simulator's world and layers to dumpWorld as borrowed pointers.
 */
#include "parser/SimulatorDump.h"

#include "parser/Simulator.h"
#include "parser/display/LayerManager.h"
#include "parser/utils/PhysicWorld.h"
#include "parser/utils/WorldDump.h"

namespace parser {

nlohmann::json dumpRunningWorld() {
    const Simulator* running = runningSimulator();
    if (running == nullptr) return utils::dumpWorld(nullptr, nullptr);
    // Before start and after destroy, world is null while layers is set.
    return utils::dumpWorld(running->world.get(), running->layers.get());
}

}  // namespace parser
