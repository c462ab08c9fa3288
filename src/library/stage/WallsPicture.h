#pragma once
// A level's walls picture, drawn from the document it belongs to.
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/display/DisplayObject.h"

namespace library::stage {

// The picture `image` of the document `world` (its "world" element; empty when the level has
// no document yet): its own box is the size the document gives it, and it shows the
// document's walls where the document places it. Without a placement of `image` in the
// document the picture is empty. `cacheKey` names its baked art.
std::shared_ptr<platform::display::DisplayObject> wallsPicture(pugi::xml_node world, const std::string& image,
                                                               const std::string& cacheKey, std::uint64_t seed);

}  // namespace library::stage
