#pragma once
// The painted surfaces the pieces and walls are made of: wood, steel and stone, each
// filling a rectangle or the current clip.
#include <cairo.h>

#include <cstdint>

namespace library::pieces {

// Planks of warm wood with grain along x (or along y when `vertical`), filling the rectangle
// completely.
void paintWood(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed, bool vertical = false);

// A steel plate: brushed gradient, bevelled edge and rivets when there is room for them.
void paintSteelPlate(cairo_t* cr, double x, double y, double w, double h, bool rivets = true);

// Rough grey-brown stone filling the rectangle: blocks, pebbles and cracks.
void paintStone(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed,
                std::uint32_t base = 0x8a7e72);

}  // namespace library::pieces
