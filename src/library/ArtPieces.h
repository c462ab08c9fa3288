#pragma once
// A piece of the art that the menus bake ahead, a step at a time: a symbol, or one animation
// of it, on some of its frames.
#include <string_view>

namespace library {

// A symbol, the label of its clip's frame that holds an animation (empty: the symbol itself),
// and the frames of that animation (or of the symbol's clip) to bake, `first` to `frames`.
// Baking it takes a few milliseconds at most; `withNext`: the next piece goes in the same
// step.
struct ArtPiece {
    std::string_view symbol;
    std::string_view label;
    int frames;
    bool withNext;
    int first = 1;
    // Art that moves on the screen (a walking monster): the images it is painted from while
    // it moves are baked too.
    bool moves = false;
};

// Bakes the images that showing the piece's frames would bake (for more than one frame of a
// symbol that is no clip, those of the clips in it, as the cannon's gun).
void bakePiece(const ArtPiece& piece);

}  // namespace library
