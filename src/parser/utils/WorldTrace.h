#pragma once
// The runtime's debug trace: one plain line per event, never shown to the player.
#include <functional>
#include <string_view>

namespace parser::utils {

// Writes one line to the trace sink (standard error unless replaced).
void worldTrace(std::string_view line);
// Replaces the sink; an empty function restores standard error. Returns the previous sink.
std::function<void(std::string_view)> setWorldTraceSink(std::function<void(std::string_view)> sink);

}  // namespace parser::utils
