#pragma once
// Our diagnostics: lines about what the program mended or refused on its way (a body that left
// the world box, a value of a level document, an error in a timed call, a sound that would not
// load). They are for the developer, so they stay quiet unless BW_DIAGNOSTICS=1 is in the
// environment (boltworks --help says so); then each goes to standard error. The game's own
// debug lines (DebugLine.h) are not diagnostics and always go out.
#include <string_view>

namespace platform::debug {

inline constexpr const char* kDiagnosticsVariable = "BW_DIAGNOSTICS";

// Whether diagnostics are written: as the environment says, unless a test has set it.
bool diagnosticsOn();
// Overrides the environment (for tests); returns whether they were on.
bool setDiagnosticsOn(bool on);

// Writes one line to standard error when diagnostics are on.
void diagnostic(std::string_view line);

}  // namespace platform::debug
