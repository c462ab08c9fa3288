#pragma once
// Tweens of display objects' properties by name: "x", "y", "alpha", "rotation", "scaleX",
// "scaleY", and, once registerColorProperties() has run, "red", "green" and "blue" (the colour
// transform's offsets, -255..255).
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/tween/Engine.h"

namespace platform::tween {

// Adds "red", "green" and "blue"; the game's start-up calls it once. Calling it again changes
// nothing.
void registerColorProperties();
bool colorPropertiesRegistered();

// The named property of object; throws std::invalid_argument for an unknown name.
Property displayProperty(display::DisplayObject& object, std::string_view name);

// Tweens the named properties of target toward their values. The tween stops silently when
// the target is destroyed.
void tween(const std::shared_ptr<display::DisplayObject>& target,
           std::initializer_list<std::pair<std::string_view, double>> to, const TweenOptions& options,
           Engine& engine = Engine::main());

// Whether a tween of target's named property is running or waiting.
bool isTweening(const display::DisplayObject& target, std::string_view property,
                const Engine& engine = Engine::main());

// Steps engine from the stage's frame hooks (phase 2 of every frame tick) at the stage's frame
// rate. Returns the hook's id, for Stage::removeFrameHook.
display::ListenerId stepOnFrames(const display::Stage& stage, Engine& engine = Engine::main());

}  // namespace platform::tween
