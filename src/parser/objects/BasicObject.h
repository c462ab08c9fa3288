#pragma once
// The base of every level object: a body, a picture, a joint or an instance placement,
// filed newest first in one list of its layer.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform::display {
class DisplayObject;
}
namespace parser::display {
class Layer;
}

namespace parser::objects {

// A typed extension var: null (absent), a flag, a number or a text.
using VarValue = std::variant<std::monostate, bool, double, std::string>;

// The conversions the gear uses: null, text, NaN and infinities give the fallback;
// numbers are cut toward zero and held to the int range.
int varToInt(const VarValue& value, int fallback = 0);
// True only for the flag true.
bool varToBool(const VarValue& value);
// True for an absent var.
bool varIsNull(const VarValue& value);

class BasicObject {
public:
    static constexpr std::string_view BODY = "body";
    static constexpr std::string_view JOINT = "joint";
    static constexpr std::string_view SPRITE = "sprite";
    static constexpr std::string_view INSTANCE = "instance";
    static constexpr std::string_view BODY_GROUP = "bodyGroup";
    static constexpr std::string_view SPRITE_GROUP = "spriteGroup";

    BasicObject();
    virtual ~BasicObject();
    BasicObject(const BasicObject&) = delete;
    BasicObject& operator=(const BasicObject&) = delete;

    // The object's display; may be unset.
    std::shared_ptr<platform::display::DisplayObject> sprite;
    // The name the document gives the element; unset for joints.
    std::optional<std::string> objectName;
    // The neighbour nearer the head of the list (not owned).
    BasicObject* prev = nullptr;
    // The layer whose list holds the object (not owned).
    display::Layer* layer = nullptr;
    // The neighbour farther from the head; a list owns its members through these links.
    std::shared_ptr<BasicObject> next;
    // Extension vars, name to text; unset after destroy.
    std::optional<std::map<std::string, std::string>> extensions;
    // The type tag set by the subclass; unset on a bare object.
    std::optional<std::string> type;

    // Takes the display off its parent and drops display, links and vars.
    // The physics body or joint is not touched.
    virtual void destroy();
    // The extension var of that name, typed.
    VarValue getVar(const std::string& name) const;
    // Takes the object out of its doubly linked list; a head pointing at it is the caller's.
    void removeLinks();
};

// The typing rule of extension vars, on its own.
VarValue parseVar(std::string_view text);

}  // namespace parser::objects
