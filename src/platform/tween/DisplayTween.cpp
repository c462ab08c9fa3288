/*
 * Binds display objects to the tween engine by looking up property names in one shared table of
 * getters and setters. tween() turns each name and end value into a channel and passes them to the
 * engine with a weak pointer to the target, so the engine can tell when the object is gone.
 * Nothing moves until the engine is stepped, which stepOnFrames() arranges through a frame hook.
 */
#include "platform/tween/DisplayTween.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace platform::tween {
namespace {

using display::ColorTransform;
using display::DisplayObject;

struct Accessors {
    std::function<double(const DisplayObject&)> get;
    std::function<void(DisplayObject&, double)> set;
};

Accessors offset(double ColorTransform::*field) {
    return {[field](const DisplayObject& o) { return o.colorTransform().*field; },
            [field](DisplayObject& o, double v) {
                // The transform is copied, changed in one field and set whole, so tweens of red
                // and green on one object keep each other's values.
                ColorTransform ct = o.colorTransform();
                ct.*field = v;
                o.setColorTransform(ct);
            }};
}

std::map<std::string, Accessors, std::less<>>& properties() {
    static std::map<std::string, Accessors, std::less<>> table{
        {"x", {[](const DisplayObject& o) { return o.x(); }, [](DisplayObject& o, double v) { o.setX(v); }}},
        {"y", {[](const DisplayObject& o) { return o.y(); }, [](DisplayObject& o, double v) { o.setY(v); }}},
        {"alpha", {[](const DisplayObject& o) { return o.alpha(); }, [](DisplayObject& o, double v) { o.setAlpha(v); }}},
        {"rotation",
         {[](const DisplayObject& o) { return o.rotation(); }, [](DisplayObject& o, double v) { o.setRotation(v); }}},
        {"scaleX", {[](const DisplayObject& o) { return o.scaleX(); }, [](DisplayObject& o, double v) { o.setScaleX(v); }}},
        {"scaleY", {[](const DisplayObject& o) { return o.scaleY(); }, [](DisplayObject& o, double v) { o.setScaleY(v); }}},
    };
    return table;
}

}  // namespace

void registerColorProperties() {
    auto& table = properties();
    // emplace leaves an existing entry alone, which makes a repeated call harmless.
    table.emplace("red", offset(&ColorTransform::redOffset));
    table.emplace("green", offset(&ColorTransform::greenOffset));
    table.emplace("blue", offset(&ColorTransform::blueOffset));
}

// One name stands for all three, as they are added together.
bool colorPropertiesRegistered() { return properties().contains("red"); }

Property displayProperty(DisplayObject& object, std::string_view name) {
    auto it = properties().find(name);
    if (it == properties().end()) {
        throw std::invalid_argument("no tween property \"" + std::string(name) + "\" on display objects");
    }
    const Accessors& accessors = it->second;
    DisplayObject* raw = &object;  // used only while the tween's target is alive
    // The accessors are copied into the closures, so the property does not depend on the table
    // entry afterwards.
    return {it->first, [raw, get = accessors.get] { return get(*raw); },
            [raw, set = accessors.set](double v) { set(*raw, v); }};
}

void tween(const std::shared_ptr<DisplayObject>& target,
           std::initializer_list<std::pair<std::string_view, double>> to, const TweenOptions& options,
           Engine& engine) {
    if (!target) throw std::invalid_argument("tween of no display object");
    std::vector<Channel> channels;
    // All names are resolved before the engine is called, so an unknown one throws with no tween
    // added or replaced.
    for (const auto& [name, value] : to) channels.push_back({displayProperty(*target, name), value});
    engine.addTween(std::weak_ptr<const void>(target), std::move(channels), options);
}

bool isTweening(const DisplayObject& target, std::string_view property, const Engine& engine) {
    return engine.isTweening(&target, property);
}

display::ListenerId stepOnFrames(const display::Stage& stage, Engine& engine) {
    // The rate is read once, here; a later change of the stage's rate needs another
    // setFrameRate(). The hook holds engine by reference, so engine must outlive it.
    engine.setFrameRate(stage.frameRate());
    return display::Stage::addFrameHook([&engine] { engine.step(); });
}

}  // namespace platform::tween
