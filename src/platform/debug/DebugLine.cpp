/*
 * Sends debug lines to the current runtime's sink, or to standard output when none is set, and
 * formats the numbers in them.
 */
#include "platform/debug/DebugLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/runtime/Runtime.h"

namespace platform::debug {
namespace {

struct Sink {
    std::function<void(const std::string&)> to;
};

std::function<void(const std::string&)>& sink() { return runtime::Runtime::current().part<Sink>().to; }

}  // namespace

void line(std::string_view text) {
    if (auto& to = sink()) {
        to(std::string(text));
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    // Flushed per line, so the text is out even if the program aborts next.
    std::fflush(stdout);
}

std::string number(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also -0
    // The shortest form of a double takes at most 24 characters, so to_chars can't run out of
    // room.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

void setSink(std::function<void(const std::string&)> to) { sink() = std::move(to); }

}  // namespace platform::debug
