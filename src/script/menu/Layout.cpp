/*
 * Builds screens from the program's picture library and ties plain callbacks to their parts. Null
 * passes through each helper, so a missing library, symbol or child costs a screen that part only.
 */
#include "script/menu/Layout.h"

#include "platform/display/MovieClip.h"
#include "platform/display/SymbolLookup.h"

namespace script::menu {

std::shared_ptr<platform::display::DisplayObjectContainer> createLayout(std::string_view symbol) {
    const auto* library = platform::display::programLibrary();
    return library ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(library->create(symbol)) : nullptr;
}

platform::display::ListenerId on(const std::shared_ptr<platform::display::DisplayObject>& target, const char* type,
                                 std::function<void()> action) {
    if (!target) return 0;
    return target->addEventListener(type, [action = std::move(action)](platform::display::Event&) { action(); });
}

void showSwitch(platform::display::DisplayObject* clip, bool on) {
    // The cast also fails on null, so callers hand over an absent switch unchecked.
    if (auto* frames = dynamic_cast<platform::display::MovieClip*>(clip)) frames->gotoAndStop(on ? 1 : 2);
}

}  // namespace script::menu
