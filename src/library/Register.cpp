/*
 * Fills a library by calling the register function of each family in turn. PictureLibrary's
 * constructor runs it on itself, after its map is constructed. Since add() replaces an entry, a
 * name registered by two families keeps the later one's factory.
 */
#include "library/Register.h"

namespace library {

void registerAll(PictureLibrary& library) {
    pieces::registerWood(library);
    pieces::registerMetal(library);
    pieces::registerStone(library);
    pieces::registerMachines(library);
    gear::registerBarrels(library);
    gear::registerCannon(library);
    gear::registerMonsters(library);
    gear::registerChains(library);
    gear::registerLava(library);
    gear::registerBolt(library);
    gear::registerRoll(library);
    gear::registerMarkers(library);
    effects::registerEffects(library);
    stage::registerBackdrops(library);
    stage::registerWalls(library);
    screens::registerPointer(library);
    screens::registerMenus(library);
    screens::registerInterface(library);
    screens::registerPanels(library);
}

}  // namespace library
