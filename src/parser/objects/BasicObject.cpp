/*
 * Keeps the links, display and extension vars of level objects, and converts typed vars to plain
 * values. Ownership runs forward through next while prev is a raw pointer, so whoever cuts a link
 * also resets or redirects the neighbour's prev. getVar passes the stored text to parseVar, and
 * the varTo functions read the result.
 */
#include "parser/objects/BasicObject.h"

#include <cmath>
#include <limits>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace parser::objects {

BasicObject::BasicObject() : extensions(std::map<std::string, std::string>{}) {}

BasicObject::~BasicObject() {
    // Unlink the tail iteratively: a long list must not unwind through nested destructors.
    std::shared_ptr<BasicObject> tail = std::move(next);
    // A tail that has another owner ends the loop and keeps the rest of its list.
    while (tail && tail.use_count() == 1) {
        std::shared_ptr<BasicObject> after = std::move(tail->next);
        if (after) after->prev = nullptr;
        tail = std::move(after);
    }
    if (tail && tail->prev == this) tail->prev = nullptr;
}

void BasicObject::destroy() {
    if (sprite) sprite->removeFromParent();
    sprite.reset();
    // next may live on through another owner, so its raw prev must not keep pointing here.
    if (next && next->prev == this) next->prev = nullptr;
    next.reset();
    prev = nullptr;
    extensions.reset();
}

VarValue BasicObject::getVar(const std::string& name) const {
    if (!extensions) return {};
    auto it = extensions->find(name);
    if (it == extensions->end()) return {};
    return parseVar(it->second);
}

void BasicObject::removeLinks() {
    // The neighbour's link may be the last owner of this object: hold it for the call.
    std::shared_ptr<BasicObject> self = prev ? prev->next : nullptr;
    if (next) next->prev = prev;
    if (prev) prev->next = next;
    // Released only after prev->next has taken it over; earlier, the tail could be freed.
    next.reset();
    prev = nullptr;
}

int varToInt(const VarValue& value, int fallback) {
    const double* number = std::get_if<double>(&value);
    if (!number || !std::isfinite(*number)) return fallback;
    double cut = std::trunc(*number);
    // Clamped before the cast, which is undefined out of range: -2.7 gives -2, 3e9 gives
    // 2147483647.
    if (cut >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (cut <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(cut);
}

bool varToBool(const VarValue& value) {
    const bool* flag = std::get_if<bool>(&value);
    return flag && *flag;
}

bool varIsNull(const VarValue& value) { return std::holds_alternative<std::monostate>(value); }

}  // namespace parser::objects
