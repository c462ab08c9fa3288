#pragma once
// What the stage art reads from a level document: where a picture of the document is placed
// and sized, and the outlines of the level's walls (its static bodies without pictures).
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/display/Geometry.h"

namespace library::stage {

// A picture element's placement, as the document gives it.
struct Placement {
    double x = 0, y = 0;          // where the pivot lands
    double width = 0, height = 0; // the size it is scaled to
    double centerX = 0.5, centerY = 0.5;
    double angle = 0;             // degrees
    bool hFlip = false, vFlip = false;

    // Document coordinates to the picture's own, for a picture whose own box is
    // (0, 0, width, height).
    platform::display::Matrix documentToPicture() const;
};

// The first picture element anywhere in the document's layers that shows `image`.
std::optional<Placement> findPicture(pugi::xml_node world, std::string_view image);

enum class WallMaterial { STEEL, STONE, LAVA };

struct WallShape {
    WallMaterial material;
    std::vector<platform::display::Point> outline;  // document coordinates
};

// Every shape of the static bodies and body groups placed directly in the layers that carry no
// picture of their own: steel for metal, stone for ground and bricks. Lava bodies come as
// LAVA (they are drawn by their own pictures). Other sensors are left out.
std::vector<WallShape> wallShapes(pugi::xml_node world);

}  // namespace library::stage
