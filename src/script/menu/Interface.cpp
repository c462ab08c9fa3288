#include "script/menu/Interface.h"

#include "platform/display/SymbolLookup.h"

namespace script::menu {

Interface::Interface() {
    const auto* library = platform::display::programLibrary();
    auto layout = library ? std::dynamic_pointer_cast<platform::display::Sprite>(library->create("InterfaceSprite")) : nullptr;
    if (!layout) return;
    addChild(layout);
    fldShoots = std::dynamic_pointer_cast<platform::display::TextField>(layout->getChildByName("fldShoots"));
    fldLevel = std::dynamic_pointer_cast<platform::display::TextField>(layout->getChildByName("fldLevel"));
}

Interface::~Interface() = default;

void Interface::removeListeners() {}

}  // namespace script::menu
