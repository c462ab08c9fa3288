#pragma once
// The trace field "bridge": the calls made to the native service module in each frame, in
// order, each as {"call": FUNCTION, "args": [ARGUMENTS...]}. Calls made before frame 1 (the
// start-up) are in frame 1's record. Without the recording module the module is absent, no
// call reaches it, and the field is an empty list.
#include <nlohmann/json.hpp>

#include "platform/native/RecordingModule.h"

namespace app {

// Registers the field for a run that records the module's calls.
void recordBridge(platform::native::RecordingModule& module);
// Registers the field for a run without a module.
void recordNoBridge();

nlohmann::json toJson(const platform::native::Call& call);

}  // namespace app
