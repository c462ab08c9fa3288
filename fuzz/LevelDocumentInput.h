#pragma once
// One execution of the level document fuzz target, shared with its regression test: the bytes
// are taken as a level document, built by the game's level with the picture library and the
// real instance catalogue, run for a number of frames (a small document is drawn on a
// stage-sized bitmap before and after them) and torn down.
//
// The bytes are read as an XML fragment: its first element other than "settings" is the level
// ("world"); a top-level "settings" element, if there is one, stands in for the game's own
// instance catalogue, so that templates can be fuzzed too.
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Frames every execution runs.
inline constexpr int kLevelFrames = 60;

struct LevelRun {
    bool parsed = false;       // the bytes are well-formed XML
    bool ownCatalogue = false; // the input brought its own "settings"
    bool built = false;        // start() made a physics world
    int bodies = 0;            // bodies in the world after the last frame, ground included
    int joints = 0;
    int layers = 0;
};

LevelRun runLevelDocument(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
