#pragma once
// What boltworks --help prints: both modes, every option, the environment and the exit status.
// The README's "Command line" section shows the same text.
#include <string_view>

namespace app {

std::string_view usage();

}  // namespace app
