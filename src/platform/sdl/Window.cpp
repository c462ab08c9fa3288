/*
 * Opens an SDL window on a display, feeds its input to a stage and shows the stage's kept frame
 * through a texture. Opening starts video first, then makes the window, renderer and texture, each
 * needing the one before. The frame loop then repeats one order: events, the caller's frame,
 * present, and a wait until the next frame is due. Event handling keeps the size mapping current
 * for pointer positions and sets the flags that end the loop or make the next present upload the
 * whole frame.
 */
#include "platform/sdl/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string_view>

#include "platform/device/Device.h"
#include "platform/sdl/KeyCodes.h"

namespace platform::sdl {
namespace {

// Behind by more than this many frames, the clock starts afresh instead of hurrying.
constexpr double kMaxLag = 5;

// SDL's drivers that show nothing on any screen: left to itself, SDL falls back on them when no
// display answers, and the game would run unseen.
bool showsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

// Without a socket name and a runtime folder libwayland finds no compositor, and says so on
// standard error itself.
bool waylandCanConnect() {
    // An absolute path in WAYLAND_DISPLAY names the socket itself and needs no runtime folder; a
    // plain name such as wayland-0 is looked up in XDG_RUNTIME_DIR.
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return std::getenv("WAYLAND_SOCKET") != nullptr || (display != nullptr && display[0] == '/') ||
           std::getenv("XDG_RUNTIME_DIR") != nullptr;
}

// Starts SDL's video on a display. A driver named in SDL_VIDEODRIVER is taken as it is, whatever
// it is; otherwise SDL's drivers that show a window are tried in SDL's order. False, with what
// each said in *why, when none starts.
bool startVideo(std::string* why) {
    constexpr Uint32 kSystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_getenv("SDL_VIDEODRIVER") != nullptr) {
        if (SDL_InitSubSystem(kSystems) == 0) return true;
        *why = SDL_GetError();
        return false;
    }
    std::string tried;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string driver = SDL_GetVideoDriver(i);
        if (showsNothing(driver) || (driver == "wayland" && !waylandCanConnect())) continue;
        // The hint limits this attempt to one driver. It is reset right after, on success too, so
        // that the choice does not stay behind as a setting.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
        const bool started = SDL_InitSubSystem(kSystems) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (started) return true;
        // Collects one entry per failed driver, joined with "; ", so that the reason stays on one
        // line.
        tried += (tried.empty() ? "" : "; ") + driver + ": " + SDL_GetError();
    }
    *why = tried.empty() ? "SDL has no driver for a display" : tried;
    return false;
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, display::Stage& stage, std::string* error) {
    auto fail = [&](const char* what) -> std::unique_ptr<Window> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    std::string why;
    if (!startVideo(&why)) {
        if (error) *error = "no display to open the window on (" + why + "); boltworks --headless runs without one";
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it must be set before SDL_CreateTexture.
    // It smooths the picture when the window is not the stage's size.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          stage.stageWidth(), stage.stageHeight(), SDL_WINDOW_RESIZABLE);
    if (window == nullptr) return fail("cannot open a window");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) {
        SDL_DestroyWindow(window);
        return fail("cannot draw in the window");
    }
    // The texture has the stage's size, not the window's, so resizing the window needs no new
    // texture: SDL_RenderCopy does the stretching.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             stage.stageWidth(), stage.stageHeight());
    if (texture == nullptr) {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        return fail("cannot make the stage's picture");
    }
    return std::unique_ptr<Window>(new Window(stage, window, renderer, texture));
}

Window::Window(display::Stage& stage, SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
    : stage_(stage),
      window_(window),
      renderer_(renderer),
      texture_(texture) {
    // The stage's size is taken once, here, like the texture's; only the window's half of the
    // mapping changes later.
    mapping_.stageWidth = stage.stageWidth();
    mapping_.stageHeight = stage.stageHeight();
    updateSize();
}

Window::~Window() {
    // Goes in reverse order of creation: the texture belongs to the renderer, and the renderer
    // draws into the window.
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::updateSize() {
    SDL_GetWindowSize(window_, &mapping_.windowWidth, &mapping_.windowHeight);
    device::setScreenResolution({mapping_.windowWidth, mapping_.windowHeight});
}

// An event that closes the window ends the loop at once, and events still queued behind it are not
// handled.
bool Window::deliverEvents() {
    SDL_Event event;
    while (open_ && SDL_PollEvent(&event)) handle(event);
    return open_;
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: open_ = false; break;
        // The renderer may lose its textures' pixels; the whole frame goes up again.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: textureLost_ = true; break;
        case SDL_WINDOWEVENT:
            // This event comes for every change of size, whether the user or the program made it,
            // so the mapping follows both.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSize();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) stage_.activate();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) stage_.deactivate();
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) open_ = false;
            break;
        case SDL_MOUSEMOTION:
            // SDL can report a touch a second time as a mouse event with this id. The finger cases
            // below already handle touches, so without this test the stage would get them twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                auto p = mapping_.toStage(event.motion.x, event.motion.y);
                stage_.pointerMove(p.x, p.y);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                auto p = mapping_.toStage(event.button.x, event.button.y);
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    stage_.pointerDown(p.x, p.y);
                } else {
                    stage_.pointerUp(p.x, p.y);
                }
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window: (0.5, 0.25) on a 640 x 480 stage is
            // (320, 120), whatever the window's size.
            auto p = mapping_.partsToStage(event.tfinger.x, event.tfinger.y);
            if (event.type == SDL_FINGERDOWN) stage_.pointerDown(p.x, p.y);
            if (event.type == SDL_FINGERMOTION) stage_.pointerMove(p.x, p.y);
            if (event.type == SDL_FINGERUP) stage_.pointerUp(p.x, p.y);
            break;
        }
        case SDL_KEYDOWN:
            // A held key gives one keyDown, because SDL's repeats are dropped, and keys without a
            // classic code do not reach the stage.
            if (int code = classicKeyCode(event.key.keysym.sym); code != 0 && !event.key.repeat) stage_.keyDown(code);
            break;
        default: break;
    }
}

void Window::present() {
    // The stage draws only what changed into the frame it keeps; only that goes up.
    const display::BitmapData& frame = stage_.redraw();
    const unsigned char* pixels = cairo_image_surface_get_data(frame.surface());
    const int stride = cairo_image_surface_get_stride(frame.surface());
    // A null rectangle uploads the whole frame. The changed boxes alone would leave the rest of a
    // reset texture without its pixels.
    if (textureLost_) {
        SDL_UpdateTexture(texture_, nullptr, pixels, stride);
        textureLost_ = false;
    }
    for (const display::PixelBox& box : stage_.redrawnBoxes()) {
        const SDL_Rect rect{box.left, box.top, box.width(), box.height()};
        // The source starts at the box's first pixel, at 4 bytes a pixel: with a stride of 2560,
        // left 10 and top 2 give 2 * 2560 + 40 = 5160. The pitch stays the full stride, since the
        // box's rows lie that far apart in the frame.
        SDL_UpdateTexture(texture_, &rect, pixels + static_cast<std::ptrdiff_t>(box.top) * stride + box.left * 4, stride);
    }
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void runFrames(Window& window, double framesPerSecond, const std::function<bool()>& frame) {
    const double ticksPerFrame = static_cast<double>(SDL_GetPerformanceFrequency()) / framesPerSecond;
    double due = static_cast<double>(SDL_GetPerformanceCounter());
    while (window.deliverEvents()) {
        // Stopping here leaves the last frame unpresented.
        if (!frame()) return;
        window.present();
        // Counts on from the previous due time, not from now, so that a slightly late frame is
        // made up by shorter waits after it.
        due += ticksPerFrame;
        const double now = static_cast<double>(SDL_GetPerformanceCounter());
        // At 25 frames a second a frame lasts 40 ms: up to 200 ms behind, frames run without
        // waiting until they catch up; beyond that the missed time is given up.
        if (now > due + kMaxLag * ticksPerFrame) {
            due = now;
        } else if (due > now) {
            // The cast cuts to whole milliseconds, so 12.7 ms left waits for 12. The due time is
            // untouched by this, so the cut parts do not add up.
            SDL_Delay(static_cast<Uint32>((due - now) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency())));
        }
    }
}

}  // namespace platform::sdl
