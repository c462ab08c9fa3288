#pragma once
// Events of the display tree. A bubbling event dispatched on a display object goes to the
// object itself, then to each of its ancestors up to the stage.
#include <string>

namespace platform::display {

class EventDispatcher;

struct EventType {
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
};

class Event {
public:
    explicit Event(std::string type, bool bubbles = false) : type(std::move(type)), bubbles(bubbles) {}
    virtual ~Event() = default;

    std::string type;
    bool bubbles = false;
    // Set by dispatchEvent: the object the event was dispatched on, and the object whose
    // listeners run now.
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
};

class MouseEvent : public Event {
public:
    using Event::Event;
    MouseEvent(std::string type, double stageX, double stageY, bool bubbles = true)
        : Event(std::move(type), bubbles), stageX(stageX), stageY(stageY) {}

    double stageX = 0;
    double stageY = 0;
    // The point in the target's own coordinates.
    double localX = 0;
    double localY = 0;
};

class KeyboardEvent : public Event {
public:
    KeyboardEvent(std::string type, int keyCode, bool bubbles = true)
        : Event(std::move(type), bubbles), keyCode(keyCode) {}

    int keyCode = 0;
};

}  // namespace platform::display
