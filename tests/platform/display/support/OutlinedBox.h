#pragma once
// A box with a dark outline, for scenes whose redraws are compared with frames drawn whole.
#include <cstdint>
#include <memory>

#include "platform/display/Shape.h"

namespace redraw_check {

inline std::shared_ptr<platform::display::Shape> outlinedBox(std::uint32_t rgb, double x, double y, double w, double h,
                                                              double alpha) {
    auto s = std::make_shared<platform::display::Shape>();
    s->graphics().lineStyle(1.5, 0x202020);
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

}  // namespace redraw_check
