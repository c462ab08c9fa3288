#pragma once
// The screens are built on layouts of the picture library and reach their named children
// ("btn..." buttons, "fld..." text fields, switches of two frames) directly.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/display/DisplayObjectContainer.h"

namespace script::menu {

// A new instance of the layout symbol from the program's picture library, or null.
std::shared_ptr<platform::display::DisplayObjectContainer> createLayout(std::string_view symbol);

// The layout's child of that name as a T, or null.
template <class T = platform::display::DisplayObject>
std::shared_ptr<T> child(const platform::display::DisplayObjectContainer* layout, std::string_view name) {
    return layout ? std::dynamic_pointer_cast<T>(layout->getChildByName(name)) : nullptr;
}

// Listens for events of `type` on target (nothing without a target); returns the listener's id,
// 0 without a target.
platform::display::ListenerId on(const std::shared_ptr<platform::display::DisplayObject>& target, const char* type,
                                 std::function<void()> action);

// Shows a switch's state: frame 1 on, frame 2 off.
void showSwitch(platform::display::DisplayObject* clip, bool on);

}  // namespace script::menu
