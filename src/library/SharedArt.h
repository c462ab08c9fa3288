#pragma once
// The art that every level shares: the HUD, the help pop-up, the cannon, the monsters, the
// lava, the small gear, the barrels' blasts and the hit effects, the sight and the aim's
// arrows, the win panel. The first level of a run
// would bake all of it at its start or at its first shots; the menus bake it ahead instead,
// one piece a frame, while the player chooses.
#include <string_view>
#include <utility>
#include <vector>

namespace library {

// Bakes the next piece of the shared art (one symbol, one animation of a monster or a few
// small pictures: a few milliseconds); false once all of it is baked. Forgetting the baked art
// (art::clearBakedArt) starts the list again.
bool bakeSharedArtStep();

// The symbols of that art, with the label of the animation baked of each ("" for the symbol
// itself).
std::vector<std::pair<std::string_view, std::string_view>> sharedArtSymbols();

}  // namespace library
