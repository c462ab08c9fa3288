#include "library/SharedArt.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <memory>
#include <string_view>

#include "library/Library.h"
#include "library/SymbolNames.h"
#include "library/art/BakeAhead.h"
#include "library/art/Baked.h"
#include "platform/display/MovieClip.h"

namespace library {

namespace {

// A symbol, the label of its clip's frame that holds an animation (empty: the symbol itself),
// and the frames of that animation (or of the symbol's clip) to bake: those that a level shows
// in its first moments, a few at a time.
struct Piece {
    std::string_view symbol;
    std::string_view label;
    int first;
    int last;
};

constexpr Piece PIECES[] = {
    {symbols::INTERFACE, "", 1, 1},
    {symbols::HELP_PANEL, "", 1, 1},
    {"LaserSprite", "", 1, 1},
    {"MonsterSprite_1", "Stand", 1, 4}, {"MonsterSprite_1", "Stand", 5, 8},
    {"MonsterSprite_2", "Stand", 1, 4}, {"MonsterSprite_2", "Stand", 5, 8},
    {"MonsterSprite_3", "Stand", 1, 4}, {"MonsterSprite_3", "Stand", 5, 8},
    {"MonsterSprite_4", "Stand", 1, 4}, {"MonsterSprite_4", "Stand", 5, 8},
    {"MonsterSprite_1", "Run", 1, 4},   {"MonsterSprite_1", "Run", 5, 8},
    {"MonsterSprite_2", "Run", 1, 4},   {"MonsterSprite_2", "Run", 5, 8},
    {"MonsterSprite_3", "Run", 1, 4},   {"MonsterSprite_3", "Run", 5, 8},
    {"MonsterSprite_4", "Run", 1, 4},   {"MonsterSprite_4", "Run", 5, 8},
    {"LavaSprite", "", 1, 4},           {"LavaSprite", "", 5, 8},
    {"BarrelSprite", "", 1, 1},
    {"BarrelSprite_2", "", 1, 1},
    {"HammerHead", "", 1, 1},
    {"Chain_1", "", 1, 1},
    {"Chain_2", "", 1, 1},
    {"Bolt", "", 1, 1},
};

// The frames first to last of `clip` (or `art` itself when it is no clip).
void bakeFrames(platform::display::DisplayObject& art, int first, int last) {
    auto* clip = dynamic_cast<platform::display::MovieClip*>(&art);
    if (!clip) {
        art::bakeAhead(art);
        return;
    }
    for (int frame = first; frame <= std::min(last, clip->totalFrames()); ++frame) {
        clip->gotoAndStop(frame);
        const auto children = clip->children();
        for (const auto& child : children) art::bakeAhead(*child);
    }
}

void bake(const Piece& piece) {
    auto art = pictures().create(piece.symbol);
    if (!art) return;
    if (piece.label.empty()) {
        bakeFrames(*art, piece.first, piece.last);
        return;
    }
    auto* clip = dynamic_cast<platform::display::MovieClip*>(art.get());
    if (!clip) return;
    clip->gotoAndStop(std::string(piece.label));
    // That frame shows the animation's own clip.
    const auto children = clip->children();
    for (const auto& child : children) bakeFrames(*child, piece.first, piece.last);
}

}  // namespace

bool bakeSharedArtStep() {
    static std::size_t next = 0;
    static std::uint64_t generation = 0;
    if (generation != art::bakedArtGeneration()) {
        generation = art::bakedArtGeneration();
        next = 0;
    }
    if (next >= std::size(PIECES)) return false;
    bake(PIECES[next++]);
    return next < std::size(PIECES);
}

}  // namespace library

namespace library {

std::vector<std::pair<std::string_view, std::string_view>> sharedArtSymbols() {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    for (const Piece& piece : PIECES) out.emplace_back(piece.symbol, piece.label);
    return out;
}

}  // namespace library
