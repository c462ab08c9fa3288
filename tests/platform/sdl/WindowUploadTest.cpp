// The window shows the stage's kept frame, into which only what changed was drawn and from
// which only that went up: after changes here and there it shows what the stage drawn whole
// shows. Runs on SDL's off-screen video driver, without a display.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/sdl/Window.h"

namespace platform::sdl {
namespace {

using display::Shape;
using display::Stage;

std::shared_ptr<Shape> disc(std::uint32_t rgb, double x, double y) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb);
    s->graphics().drawCircle(0, 0, 18);
    s->setX(x);
    s->setY(y);
    return s;
}

// The pixels the window shows, as 0xAARRGGBB.
std::vector<std::uint32_t> shown(Window& window, int w, int h) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return pixels;
}

std::vector<std::uint32_t> drawnWhole(const Stage& stage) {
    const int w = stage.stageWidth(), h = stage.stageHeight();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_t* cr = cairo_create(surface);
    stage.render(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return pixels;
}

// Pixels whose colour differs by more than a level of rounding.
int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int off = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            if (std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF)) > 2) {
                ++off;
                break;
            }
        }
    }
    return off;
}

TEST(WindowUpload, ShowsTheWholeStageAfterChangesHereAndThere) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Stage stage(640, 480);
    stage.setBackgroundColor(0x204060);
    auto left = disc(0xFF0000, 60, 60);
    auto right = disc(0x00FF00, 580, 420);
    stage.addChild(left);
    stage.addChild(right);
    std::string error;
    auto window = Window::open("test", stage, &error);
    if (!window) GTEST_SKIP() << "no off-screen video: " << error;
    window->present();
    EXPECT_EQ(differing(shown(*window, 640, 480), drawnWhole(stage)), 0);
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        left->setX(left->x() + 33.5);
        right->setY(right->y() - 41.25);
        if (frame == 3) stage.addChild(disc(0xFFFF00, 320, 240));
        window->present();
        EXPECT_LT(stage.redrawnPixels(), 640 * 480 / 4);
        EXPECT_EQ(differing(shown(*window, 640, 480), drawnWhole(stage)), 0);
    }
}

}  // namespace
}  // namespace platform::sdl
