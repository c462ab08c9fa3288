#pragma once
// A window that shows a stage stretched to fill it, and turns the window's input into the
// stage's: mouse and touch as the pointer (in stage pixels), keys as classic key codes,
// focus gained and lost as activate and deactivate. The window's size is reported to the
// device facilities.
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Stage.h"
#include "platform/sdl/StageMapping.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace platform::sdl {

class Window {
public:
    // Opens a window of the stage's size on a display. Null, with the reason in *error (one
    // line), when it cannot: also when no display answers, rather than drawing where nobody
    // sees it (unless SDL_VIDEODRIVER asks for such a driver).
    static std::unique_ptr<Window> open(const std::string& title, display::Stage& stage, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands every waiting event to the stage. False once the window has been closed.
    bool deliverEvents();
    // Draws what changed on the stage (Stage::redraw), puts those parts into the window's
    // picture of the stage and shows it.
    void present();
    // The window's renderer (for tests that read back what the window shows).
    SDL_Renderer* renderer() const { return renderer_; }

private:
    Window(display::Stage& stage, SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture);
    void handle(const SDL_Event& event);
    void updateSize();

    display::Stage& stage_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    StageMapping mapping_;
    bool open_ = true;
    // Whether the texture must take the whole kept frame at the next present.
    bool textureLost_ = false;
};

// Calls frame() at a steady rate until it returns false or the window closes; each frame
// first delivers the window's events.
void runFrames(Window& window, double framesPerSecond, const std::function<bool()>& frame);

}  // namespace platform::sdl
