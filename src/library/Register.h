/*
 * Declares registerAll() and the per-family functions it calls, grouped by namespace.
 */
#pragma once
// Each family of symbols registers itself into the library.
namespace library {

// The forward declaration is enough here because the functions take only a reference; a source
// that calls add() needs Library.h as well.
class PictureLibrary;

// A new family needs a declaration below and a call in registerAll(). Without the call its symbols
// never enter the map, so has() answers false and create() returns nullptr for them.
void registerAll(PictureLibrary& library);

namespace pieces {
void registerWood(PictureLibrary& library);
void registerMetal(PictureLibrary& library);
void registerStone(PictureLibrary& library);
void registerMachines(PictureLibrary& library);
}  // namespace pieces
namespace gear {
void registerBarrels(PictureLibrary& library);
void registerCannon(PictureLibrary& library);
void registerMonsters(PictureLibrary& library);
void registerChains(PictureLibrary& library);
void registerLava(PictureLibrary& library);
void registerBolt(PictureLibrary& library);
void registerRoll(PictureLibrary& library);
void registerMarkers(PictureLibrary& library);
}  // namespace gear
namespace effects {
void registerEffects(PictureLibrary& library);
}
namespace stage {
void registerBackdrops(PictureLibrary& library);
void registerWalls(PictureLibrary& library);
}  // namespace stage
namespace screens {
void registerPointer(PictureLibrary& library);
void registerMenus(PictureLibrary& library);
void registerInterface(PictureLibrary& library);
void registerPanels(PictureLibrary& library);
}  // namespace screens

}  // namespace library
