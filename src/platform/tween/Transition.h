#pragma once
// Easing curves by name. A curve maps the elapsed part of a tween, 0 to 1, to the part of the
// way covered, 0 to 1.
#include <string_view>

namespace platform::tween {

using Transition = double (*)(double t);

// "linear", "easeInQuad", "easeOutQuad"; names match without regard to case ("easeinquad").
// Throws std::invalid_argument for any other name.
Transition transitionNamed(std::string_view name);

}  // namespace platform::tween
