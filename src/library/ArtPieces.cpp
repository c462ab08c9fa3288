#include "library/ArtPieces.h"

#include <algorithm>
#include <string>

#include "library/Library.h"
#include "library/art/BakeAhead.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace library {

namespace {

void bakeArt(const platform::display::DisplayObject& art, bool moves) {
    art::bakeAhead(art);
    if (moves) art::bakeMovingAhead(art);
}

// Frames `first` to `frames` of `art`'s clip (or `art` itself when it is no clip; for more
// than one frame, those of the clips in it).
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

}  // namespace

void bakePiece(const ArtPiece& piece) {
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

}  // namespace library
