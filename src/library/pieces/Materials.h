#pragma once
// The painted surfaces the pieces and walls are made of: wood, steel and stone, each
// filling a rectangle or the current clip.
#include <cairo.h>

#include <cstdint>
#include <functional>

#include "platform/display/Geometry.h"

namespace library::pieces {

// Whether anything painted inside a box (in the painting's coordinates) can show through the
// clip it is painted under.
using Shows = std::function<bool(const platform::display::Rect& box)>;

// Planks of warm wood with grain along x (or along y when `vertical`), filling the rectangle
// completely.
void paintWood(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed, bool vertical = false);

// A steel plate: brushed gradient, bevelled edge and rivets when there is room for them.
void paintSteelPlate(cairo_t* cr, double x, double y, double w, double h, bool rivets = true);

// Rough grey-brown stone filling the rectangle: blocks, pebbles and cracks. Under a clip that
// lets little of the rectangle show, `shows` spares the pebbles and cracks wholly hidden (the
// same pixels, as the random draws are made all the same).
void paintStone(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed,
                std::uint32_t base = 0x8a7e72, const Shows& shows = {});

}  // namespace library::pieces
