#include "library/SharedArt.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "library/Library.h"
#include "library/SymbolNames.h"
#include "library/art/BakeAhead.h"
#include "library/art/Baked.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace library {

namespace {

// A symbol, the label of its clip's frame that holds an animation (empty: the symbol itself),
// and the frames of that animation (or of the symbol's clip) to bake, `first` to `frames`:
// those that a level shows in its first moments, and the hit effects and barrel blasts that
// its first shots bring. A step bakes a piece, and the next with it while `withNext` (a few
// milliseconds a step).
struct Piece {
    std::string_view symbol;
    std::string_view label;
    int frames;
    bool withNext;
    int first = 1;
    // Art that moves on the screen (a walking monster): the images it is painted from while
    // it moves are baked too.
    bool moves = false;
};

constexpr Piece PIECES[] = {
    {symbols::INTERFACE, "", 1, false},
    {symbols::HELP_PANEL, "", 1, false},
    {"LaserSprite", "", 1, false},
    {"MonsterSprite_1", "Stand", 8, false, 1, true},
    {"MonsterSprite_2", "Stand", 8, false, 1, true},
    {"MonsterSprite_3", "Stand", 8, false, 1, true},
    {"MonsterSprite_4", "Stand", 8, false, 1, true},
    {"MonsterSprite_1", "Stand", 16, false, 9, true},
    {"MonsterSprite_2", "Stand", 16, false, 9, true},
    {"MonsterSprite_3", "Stand", 16, false, 9, true},
    {"MonsterSprite_4", "Stand", 16, false, 9, true},
    {"MonsterSprite_1", "Run", 8, false, 1, true},
    {"MonsterSprite_2", "Run", 8, false, 1, true},
    {"MonsterSprite_3", "Run", 8, false, 1, true},
    {"MonsterSprite_4", "Run", 8, false, 1, true},
    // The cannon turning, and its gun's shot and recoil.
    {"LaserSprite", "", 10, false, 1, true},
    {"LavaSprite", "", 8, false},
    {"BarrelSprite", "", 1, true},
    {"BarrelSprite_2", "", 1, true},
    {"HammerHead", "", 1, true},
    {"Chain_1", "", 1, true, 1, true},
    {"Chain_2", "", 1, true, 1, true},
    {"Bolt", "", 1, true},
    {symbols::LASER_BOLT, "", 4, false, 1, true},
    // A barrel heating up (frames 2 to 6) and the blast that both barrels share (7 to 17).
    {"BarrelSprite", "", 6, true, 2},
    {"BarrelSprite_2", "", 6, false, 2},
    {"BarrelSprite", "", 9, false, 7},
    {"BarrelSprite", "", 11, false, 10},
    {"BarrelSprite", "", 14, false, 12},
    {"BarrelSprite", "", 17, false, 15},
    {symbols::SPARKS, "", 10, false},
    {symbols::WOODS, "", 10, true},
    {symbols::STONES_INNER, "", 10, false},
    // The win panel sliding in.
    {symbols::WIN_PANEL, "", 1, false, 1, true},
};

void bakeArt(const platform::display::DisplayObject& art, bool moves) {
    art::bakeAhead(art);
    if (moves) art::bakeMovingAhead(art);
}

// Frames `first` to `frames` of `art`'s clip (or `art` itself when it is no clip; for more
// than one frame, those of the clips in it, as the cannon's gun).
void bakeFrames(platform::display::DisplayObject& art, int first, int frames, bool moves) {
    auto* clip = dynamic_cast<platform::display::MovieClip*>(&art);
    auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(&art);
    if (!clip && container && frames > 1) {
        const auto children = container->children();
        for (const auto& child : children) bakeFrames(*child, first, frames, moves);
        return;
    }
    if (!clip) {
        bakeArt(art, moves);
        return;
    }
    for (int frame = std::max(first, 1); frame <= std::min(frames, clip->totalFrames()); ++frame) {
        clip->gotoAndStop(frame);
        const auto children = clip->children();
        for (const auto& child : children) bakeArt(*child, moves);
    }
}

void bake(const Piece& piece) {
    auto art = pictures().create(piece.symbol);
    if (!art) return;
    if (piece.label.empty()) {
        bakeFrames(*art, piece.first, piece.frames, piece.moves);
        return;
    }
    auto* clip = dynamic_cast<platform::display::MovieClip*>(art.get());
    if (!clip) return;
    clip->gotoAndStop(std::string(piece.label));
    // That frame shows the animation's own clip.
    const auto children = clip->children();
    for (const auto& child : children) bakeFrames(*child, piece.first, piece.frames, piece.moves);
}

}  // namespace

bool bakeSharedArtStep() {
    static std::size_t next = 0;
    static std::uint64_t generation = 0;
    if (generation != art::bakedArtGeneration()) {
        generation = art::bakedArtGeneration();
        next = 0;
    }
    while (next < std::size(PIECES)) {
        const Piece& piece = PIECES[next++];
        bake(piece);
        if (!piece.withNext) break;
    }
    return next < std::size(PIECES);
}

std::vector<std::pair<std::string_view, std::string_view>> sharedArtSymbols() {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    for (const Piece& piece : PIECES) out.emplace_back(piece.symbol, piece.label);
    return out;
}

}  // namespace library
