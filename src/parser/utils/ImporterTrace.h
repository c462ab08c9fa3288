#pragma once
// The importer's debug trace: one plain line per document value it had to mend or
// refuse (a bad number, an unknown alias, a degenerate polygon). Never shown to the player.
#include <functional>
#include <string>
#include <string_view>

namespace parser::utils {

using TraceSink = std::function<void(std::string_view line)>;

// Writes one trace line. By default lines go to our diagnostics (platform/debug/Diagnostics.h),
// quiet unless asked for.
void importTrace(std::string_view line);

// Replaces the sink (an empty sink restores the diagnostics); returns the previous one.
TraceSink setImportTraceSink(TraceSink sink);

}  // namespace parser::utils
