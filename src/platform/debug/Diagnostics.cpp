/*
 * Writes diagnostics to standard error while they are on; an override decides first, then the
 * environment.
 */
#include "platform/debug/Diagnostics.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace platform::debug {
namespace {

// -1: as the environment says; 0 or 1: set by a test.
std::atomic<int>& overridden() {
    static std::atomic<int> value{-1};
    return value;
}

bool askedForByEnvironment() {
    // Read once, at the first call that needs it; later changes to the variable have no effect.
    static const bool asked = [] {
        const char* value = std::getenv(kDiagnosticsVariable);
        return value != nullptr && std::string_view(value) == "1";
    }();
    return asked;
}

}  // namespace

bool diagnosticsOn() {
    const int value = overridden().load();
    return value < 0 ? askedForByEnvironment() : value == 1;
}

bool setDiagnosticsOn(bool on) {
    const bool was = diagnosticsOn();
    overridden().store(on ? 1 : 0);
    return was;
}

void diagnostic(std::string_view line) {
    if (!diagnosticsOn()) return;
    // A string_view need not end in a null, so the precision bounds the print.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace platform::debug
