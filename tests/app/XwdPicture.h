#pragma once
// A window's picture as the X server's dump tool (xwd) writes it, read into the pixel words
// of a PngPicture, opaque, so that it compares with the runner's screenshots.
#include <filesystem>

#include "app/PngPicture.h"

namespace app::testing {

// A picture of width 0 when the file is not a 24- or 32-bit colour dump.
PngPicture readXwd(const std::filesystem::path& file);

}  // namespace app::testing
