#pragma once
// A pop-up view: a panel of the picture library that slides in from above the stage and slides
// back out when its close button is clicked. The opener places the view, sets where it returns
// to (movey, movex) and which banner position its closing restores (atlevel), adds it to the
// display and slides it in (slideIn). The view is not removed when it closes; it stays out of
// sight.
#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/MovieClip.h"

namespace script {
class Root;
}

namespace myview {

class MyView : public platform::display::MovieClip {
public:
    // movey of a view that stays where it is on closing.
    static constexpr double STAY = 10000;
    // Frames of the slide in and of the slide out.
    static constexpr int SLIDE_IN = 10;
    static constexpr int SLIDE_OUT = 15;

    ~MyView() override;

    // The close button of the layout (null if the layout has none).
    std::shared_ptr<platform::display::DisplayObject> closeBtn;
    // Where the view slides back to on closing: y (unless STAY), and x when set and not 0.
    std::optional<double> movey;
    std::optional<double> movex;
    // The level whose banner position closing restores; 0 is the menus' position.
    int atlevel = 0;
    // The application root when the view was made.
    script::Root* main = nullptr;

    // Slides the view to y over SLIDE_IN frames; it is open from now until it is closed.
    void slideIn(double y);
    // What a click on closeBtn does: slides the view back and places the banner for atlevel.
    void close();
    bool isOpen() const { return open_; }
    // Detaches the close button's handler: the view's owner is done with it.
    void detach();

protected:
    // Builds the view on the picture-library layout of that name.
    explicit MyView(std::string_view layout);

private:
    platform::display::ListenerId closeListener_ = 0;
    bool open_ = false;
};

}  // namespace myview
