#pragma once
// The runtime's debug trace: one plain line per event, never shown to the player.
#include <functional>
#include <string_view>

namespace parser::utils {

// Writes one line to the trace sink; unless replaced, that is our diagnostics
// (platform/debug/Diagnostics.h), quiet unless asked for.
void worldTrace(std::string_view line);
// Replaces the sink; an empty function restores the diagnostics. Returns the previous sink.
std::function<void(std::string_view)> setWorldTraceSink(std::function<void(std::string_view)> sink);

}  // namespace parser::utils
