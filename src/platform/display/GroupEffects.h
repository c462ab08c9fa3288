#pragma once
// Recolouring of drawn pixels, for colour transforms that apply to a whole subtree.
#include <cairo.h>

#include "platform/display/ColorTransform.h"

namespace platform::display {

// Applies `ct` to every pixel of the pattern's surface (a group popped from cairo) that is not
// fully transparent.
void applyColorTransform(cairo_pattern_t* group, const ColorTransform& ct);
// Applies `ct` to a premultiplied ARGB32 image surface.
void applyColorTransform(cairo_surface_t* image, const ColorTransform& ct);

}  // namespace platform::display
