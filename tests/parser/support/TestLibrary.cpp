/*
 * Stands in as the program's picture library while an object of this class lives, drawing its
 * symbols on demand. The constructor remembers the library it replaces and the destructor puts it
 * back, so nested objects must end in reverse order. create and has go by the same two name
 * checks, so they agree on which names exist.
 */
#include "parser/support/TestLibrary.h"

#include <charconv>
#include <optional>

#include "platform/display/Shape.h"

namespace parser::testing {

namespace {

struct BoxSize {
    double width;
    double height;
};

// "Box_40x20" gives 40 and 20. A part without leading digits, or too large for an int, leaves its
// number at 0 and the name is refused, as are zero and negative sizes.
std::optional<BoxSize> boxSize(std::string_view name) {
    if (!name.starts_with("Box_")) return std::nullopt;
    name.remove_prefix(4);
    const std::size_t cross = name.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    int w = 0;
    int h = 0;
    std::from_chars(name.data(), name.data() + cross, w);
    std::from_chars(name.data() + cross + 1, name.data() + name.size(), h);
    if (w <= 0 || h <= 0) return std::nullopt;
    return BoxSize{static_cast<double>(w), static_cast<double>(h)};
}

bool isMarker(std::string_view name) {
    return name == "PinSprite" || name == "MotorSprite" || name == "TSpringSprite" || name == "RailSprite" ||
           name == "CirclePoint";
}

}  // namespace

TestLibrary::TestLibrary() : previous_(platform::display::programLibrary()) {
    platform::display::setProgramLibrary(this);
}

TestLibrary::~TestLibrary() { platform::display::setProgramLibrary(previous_); }

std::shared_ptr<platform::display::DisplayObject> TestLibrary::create(std::string_view name) const {
    auto shape = std::make_shared<platform::display::Shape>();
    if (const auto size = boxSize(name)) {
        shape->graphics().beginFill(0x3366CC);
        shape->graphics().drawRect(-10, -5, size->width, size->height);
        shape->graphics().endFill();
    } else if (isMarker(name)) {
        shape->graphics().beginFill(0xFF0000);
        shape->graphics().drawCircle(0, 0, 3);
        shape->graphics().endFill();
    } else {
        return nullptr;
    }
    shape->setName(std::string(name));
    // Reached only once a shape has been made, so refused names are not recorded.
    created.emplace_back(name);
    return shape;
}

bool TestLibrary::has(std::string_view name) const { return boxSize(name) || isMarker(name); }

std::vector<std::string> TestLibrary::names() const {
    return {"CirclePoint", "MotorSprite", "PinSprite", "RailSprite", "TSpringSprite"};
}

}  // namespace parser::testing
