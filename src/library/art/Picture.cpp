/*
 * Builds a clip whose frames, numbered from 1, each show a shape keyed by `key`, # and the number.
 */
#include "library/art/Picture.h"

namespace library::art {

std::shared_ptr<platform::display::MovieClip> bakedClip(const std::string& key, platform::display::Rect box,
                                                        int frames, const FramePainter& paint, double detail) {
    auto clip = std::make_shared<platform::display::MovieClip>();
    for (int f = 1; f <= frames; ++f) {
        // The painter holds its own copy of `paint`, usable after this call.
        auto shape =
            animatedShape(key + "#" + std::to_string(f), box, [paint, f](cairo_t* cr) { paint(cr, f); }, detail);
        clip->addFrame({shape});
    }
    return clip;
}

}  // namespace library::art
