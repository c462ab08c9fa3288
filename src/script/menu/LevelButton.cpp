#include "script/menu/LevelButton.h"

#include <string>

#include "library/SymbolNames.h"
#include "script/menu/Layout.h"

namespace script::menu {

LevelButton::LevelButton(int n) : number(n) {
    tile = std::dynamic_pointer_cast<platform::display::MovieClip>(createLayout(library::symbols::LEVEL_NUMBER));
    if (!tile) return;
    tile->gotoAndStop(OPEN);
    addChild(tile);
    // The number and the stars are on the tile's first two frames; they are kept across frames.
    num = child<platform::display::TextField>(tile.get(), "num");
    stars = child<platform::display::MovieClip>(tile.get(), "stars");
    if (num) {
        num->setText(std::to_string(number));
        num->setMouseEnabled(false);
    }
}

void LevelButton::show(int f) {
    if (tile) tile->gotoAndStop(f);
}

void LevelButton::setInput(bool on) {
    setMouseEnabled(on);
    setMouseChildren(on);
}

}  // namespace script::menu
