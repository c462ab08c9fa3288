// libFuzzer target: any bytes as a level document, built and run by the game's level.
// The process must never abort: every value must be checked before the physics engine sees it.
#include <cstddef>
#include <cstdint>

#include "LevelDocumentInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::runLevelDocument(data, size);
    return 0;
}
