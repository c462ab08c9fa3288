// The parts the screen layouts are built of.
#include "library/screens/Widgets.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/display/BitmapData.h"

namespace {

using library::screens::Icon;

// The plate's colour beside the icon, where nothing else is painted, of a switch of 44 pixels
// drawn on black.
std::uint32_t plateColour(const platform::display::DisplayObject& widget) {
    platform::display::BitmapData pixels(64, 64, false, 0xFF000000);
    const auto centre = platform::display::Matrix::identity().translate(32, 32);
    pixels.draw(widget, &centre);
    return pixels.getPixel32(32 - 16, 32 + 10) & 0xFFFFFF;
}

int red(std::uint32_t rgb) { return static_cast<int>(rgb >> 16); }
int blue(std::uint32_t rgb) { return static_cast<int>(rgb & 0xFF); }

TEST(IconSwitch, OfTheSameIconAndSizeKeepsItsOwnColour) {
    const auto orange = library::screens::iconSwitch("first", Icon::SOUND, 44, library::screens::BUTTON);
    const auto blueOne = library::screens::iconSwitch("second", Icon::SOUND, 44, library::screens::BUTTON_BLUE);
    const std::uint32_t first = plateColour(*orange);
    const std::uint32_t second = plateColour(*blueOne);
    EXPECT_GT(red(first), blue(first) + 60) << std::hex << first;
    EXPECT_GT(blue(second), red(second) + 60) << std::hex << second;
}

}  // namespace
