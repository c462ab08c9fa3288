#pragma once
// Painting a level's walls, in document coordinates: stone and ground as one rocky mass with
// a dark rim, steel as riveted plates, and the glow of the lava on the walls beside it.
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "library/stage/LevelShapes.h"

namespace library::stage {

void paintWalls(cairo_t* cr, const std::vector<WallShape>& walls, std::uint64_t seed);

}  // namespace library::stage
