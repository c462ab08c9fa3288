#pragma once
// An axis-aligned rectangle: left = x, right = x + width, top = y, bottom = y + height
// (y points down, as on the screen).

namespace parser::math {

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double right() const { return x + width; }
    double top() const { return y; }
    double bottom() const { return y + height; }
};

}  // namespace parser::math
