#pragma once
// A container with its own vector art, drawn below its children.
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/WithGraphics.h"

namespace platform::display {

class Sprite : public WithGraphics<DisplayObjectContainer> {};

}  // namespace platform::display
