#pragma once
// A display object of vector art.
#include "platform/display/DisplayObject.h"
#include "platform/display/WithGraphics.h"

namespace platform::display {

class Shape : public WithGraphics<DisplayObject> {};

}  // namespace platform::display
