#pragma once
// Paintings of still art on a device, shared by every picture of the same art that is drawn
// through a transform of the same raster (the same scale and turn at the same fraction of a
// pixel): a level's static layers are photographed again at every start of the level, and
// their art is then copied from the painting made at the first start.
//
// A painting is copied only where the destination is still empty (every pixel transparent,
// or opaque black): there a copy shows, to the last bit, what painting the art in place
// shows. Elsewhere the art is painted in place, as it always was.
#include <functional>
#include <optional>
#include <string>

#include "library/art/Baked.h"
#include "platform/display/PixelRegion.h"

namespace library::art {

// Shows the art named `key` over the device pixels `box`, which hold all that it paints,
// from its shared painting (made first by `paint`, which paints the art through the
// context's current matrix `shown` at full opacity). False, with nothing painted, where the
// destination is not empty there or cannot be read.
bool paintShared(cairo_t* cr, const std::string& key, const platform::display::Matrix& shown,
                 const platform::display::PixelBox& box, const Painter& paint);

// The painting paintShared makes the first time, of the device pixels `needed`, and the name it
// keeps it under (for keepPainting). Making it touches nothing but the new picture and what
// `paint` touches: another thread may make it for a painter that shares nothing.
std::optional<Painting> makePainting(const platform::display::Matrix& shown, const platform::display::PixelBox& needed,
                                     const Painter& paint);
std::string paintingName(const std::string& key, const platform::display::Matrix& shown);

// Planning paintings instead of making them: while a planner is set (the main thread's
// business), paintShared makes no painting that is not kept yet. It tells the planner the
// name, transform and pixels of the painting it would make and paints nothing there.
using PaintingPlanner =
    std::function<void(const std::string& name, const platform::display::Matrix& shown, const platform::display::PixelBox& needed)>;
void setPaintingPlanner(PaintingPlanner planner);

}  // namespace library::art
