#pragma once
// When the soak's process dies (an engine assertion's abort, a crash, a sanitizer's report, or
// the soak's driver ending a run that hangs), one line on standard error says which level, seed
// and frame it died in and where the input that led there is written.
#include <string>

namespace soak {

// Installs the handlers; `what` (for example "level 7 seed 2") and `script` go into the line.
void reportDeaths(const std::string& what, const std::string& script);
// The frame running now.
void setFrame(int frame);

}  // namespace soak
