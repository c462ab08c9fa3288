#pragma once
// The program's entry on the stage: the start-up clip. When it is added to the stage it
// prepares the tweens' colour properties, creates the application root by its class name
// "script.Main" with the banner table and the banner placement per level off, adds it as its
// one child (which runs the root's start-up), then opens the native service bridge: the
// bridge gets the screen size and shows the banner at the bottom right.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/MovieClip.h"

namespace script {

class Preloader : public platform::display::MovieClip {
public:
    // The banner position code of every level, index level - 1.
    static const std::vector<std::string>& adSetArray();

    // A new instance of the display class of that qualified name, or null for an unknown one.
    static std::shared_ptr<platform::display::DisplayObject> createByName(std::string_view name);

    // With a level (1 to 25) the root starts that level instead of showing the main menu.
    explicit Preloader(int firstLevel = 0);

private:
    void startUp();

    int firstLevel_ = 0;
};

}  // namespace script
