#pragma once
// Debug output: plain lines for the developer, never shown to the player. They go to standard
// output, unless a test catches them.
#include <functional>
#include <string>
#include <string_view>

namespace platform::debug {

// Writes one line.
void line(std::string_view text);

// A number as the debug lines write it: whole numbers without a fraction ("320", "-9"),
// others in the shortest form that reads back the same ("0.5"), "NaN", "Infinity" and
// "-Infinity" for the values that are no number.
std::string number(double value);

// Sends every later line to `sink` instead of standard output; an empty function restores
// standard output.
void setSink(std::function<void(const std::string&)> sink);

}  // namespace platform::debug
