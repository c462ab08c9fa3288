#pragma once
// The geometry helpers' rectangle is the display tree's: left = x, right = x + width,
// top = y, bottom = y + height (y points down, as on the screen).
#include "platform/display/Geometry.h"

namespace parser::math {

using Rect = platform::display::Rect;

}  // namespace parser::math
