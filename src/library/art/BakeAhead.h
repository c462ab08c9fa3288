#pragma once
// Baking art before it is first shown: the pictures of a display tree get their images now,
// the images that drawing them would bake later. What they paint stays the same; only the
// time of the work changes.
#include "platform/display/DisplayObject.h"

namespace library::art {

// Bakes the full image of every baked picture in `root` and below it, as the tree stands (a
// clip on its current frame); of a frame of an animation, the image it is shown from.
void bakeAhead(const platform::display::DisplayObject& root);
// Bakes the images that the baked pictures in `root` and below it are painted from while they
// move (see BakedPicture::bakeMovingImage).
void bakeMovingAhead(const platform::display::DisplayObject& root);
// The same for `root` moving as shown through `toDevice`: each picture's image for the size
// it is shown at there, through the transforms between.
void bakeMovingAheadThrough(const platform::display::DisplayObject& root, const platform::display::Matrix& toDevice);

}  // namespace library::art
