#include "library/SharedArt.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "library/ArtPieces.h"
#include "library/SymbolNames.h"
#include "library/art/Baked.h"

namespace library {

namespace {

// The frames that a level shows in its first moments, and the hit effects and barrel blasts
// that its first shots bring (a few milliseconds a step).
using Piece = ArtPiece;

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
    {"BarrelSprite", "", 1, true, 1, true},
    {"BarrelSprite_2", "", 1, true, 1, true},
    {"HammerHead", "", 1, true},
    // The rollers of the elevators' and doors' ropes.
    {symbols::ROLL, "", 1, true, 1, true},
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
    // The sight that the pointer turns into over a level, and the arrows of the aim.
    {symbols::CURSOR, "", 2, true, 1, true},
    {symbols::ARROWS, "", 12, false, 1, true},
    // The win panel sliding in, its row of stars on every count of them.
    {symbols::WIN_PANEL, "", 4, false, 1, true},
};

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
        bakePiece(piece);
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
