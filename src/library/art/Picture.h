#pragma once
// Building blocks of symbols: a still picture of baked art, and clips whose frames show baked
// art.
#include <functional>
#include <memory>
#include <string>

#include "library/art/Baked.h"
#include "platform/display/MovieClip.h"

namespace library::art {

// A still picture centred on its origin, `w` x `h`.
inline platform::display::Rect centred(double w, double h) { return {-w / 2, -h / 2, w, h}; }

// A factory of still pictures `w` x `h` centred on their origin, painted by paint(cr, w, h).
template <typename Paint>
std::function<std::shared_ptr<platform::display::DisplayObject>()> stillPicture(std::string name, double w, double h,
                                                                                Paint paint) {
    return [name, w, h, paint]() -> std::shared_ptr<platform::display::DisplayObject> {
        return bakedShape(name, centred(w, h), [=](cairo_t* cr) { paint(cr, w, h); });
    };
}

// Paints frame `frame` (1-based) of an animation.
using FramePainter = std::function<void(cairo_t*, int frame)>;

// A clip of `frames` frames, each showing its baked art in `box`. The art of every frame is
// shared by all clips of the same key.
std::shared_ptr<platform::display::MovieClip> bakedClip(const std::string& key, platform::display::Rect box,
                                                        int frames, const FramePainter& paint,
                                                        double detail = DETAIL);

}  // namespace library::art
