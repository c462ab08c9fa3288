/*
 * Finds a tween curve by name in a small fixed table and returns it as a plain function pointer.
 */
#include "platform/tween/Transition.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform::tween {
namespace {

double linear(double t) { return t; }
double easeInQuad(double t) { return t * t; }
// Fast start, slow end: t = 0.5 gives 0.5 * 1.5 = 0.75, where easeInQuad gives 0.25.
double easeOutQuad(double t) { return t * (2.0 - t); }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // tolower is undefined for negative char values other than EOF, so both bytes become
        // unsigned first.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

Transition transitionNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Transition>, 3> curves{{
        {"linear", linear},
        {"easeInQuad", easeInQuad},
        {"easeOutQuad", easeOutQuad},
    }};
    for (const auto& [curveName, curve] : curves) {
        if (sameIgnoringCase(curveName, name)) return curve;
    }
    throw std::invalid_argument("unknown tween transition \"" + std::string(name) + "\"");
}

}  // namespace platform::tween
