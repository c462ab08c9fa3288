#pragma once
// Drawing a display object into a bitmap and reading colours back, for the display tests.
#include <cstdint>
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace display_test {

using namespace platform::display;

constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t BLACK = 0xFF000000;
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t BLUE = 0xFF0000FF;

// Renders a stage of the given size holding `object` on white.
inline std::shared_ptr<BitmapData> renderOnStage(const std::shared_ptr<DisplayObject>& object, int w = 100,
                                                 int h = 100) {
    Stage stage(w, h);
    stage.addChild(object);
    auto out = std::make_shared<BitmapData>(w, h, false);
    stage.renderTo(*out);
    stage.removeChild(object);
    return out;
}

// Each channel within `tolerance` of the expected one.
inline bool near(std::uint32_t actual, std::uint32_t expected, int tolerance = 2) {
    for (int shift = 0; shift < 32; shift += 8) {
        int a = static_cast<int>((actual >> shift) & 0xFF);
        int e = static_cast<int>((expected >> shift) & 0xFF);
        if (a - e > tolerance || e - a > tolerance) return false;
    }
    return true;
}

}  // namespace display_test
