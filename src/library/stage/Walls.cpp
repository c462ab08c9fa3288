// "Walls_01" to "Walls_25": each level's walls, drawn from the static bodies of its document so
// that the picture lies exactly on them where the document places it. A level without a
// document yet has an empty walls picture. The painter keeps copies of the shapes it paints
// and shares nothing: the menus paint it on a worker thread (see LevelArt.h).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "library/Library.h"
#include "library/Register.h"
#include "library/art/Baked.h"
#include "library/stage/LevelShapes.h"
#include "library/stage/WallArt.h"
#include "library/stage/WallsPicture.h"

namespace library::stage {

namespace {

using platform::display::Rect;

constexpr double MAX_BLEED = 400;

std::string levelName(const char* prefix, int level) {
    char name[16];
    std::snprintf(name, sizeof name, "%s_%02d", prefix, level);
    return name;
}

std::shared_ptr<platform::display::DisplayObject> levelWalls(const PictureLibrary& library, int level) {
    const std::string name = levelName("Walls", level);
    const pugi::xml_document* document = library.levelDocument(level);
    return wallsPicture(document ? document->child("world") : pugi::xml_node(), name, name,
                        static_cast<std::uint64_t>(level) * 7919);
}

}  // namespace

std::shared_ptr<platform::display::DisplayObject> wallsPicture(pugi::xml_node world, const std::string& image,
                                                               const std::string& cacheKey, std::uint64_t seed) {
    const auto placement = world ? findPicture(world, image) : std::nullopt;
    if (!placement || !(placement->width > 0 && placement->height > 0)) {
        // Nothing to draw on: an empty picture of the camera's size.
        auto empty = std::make_shared<platform::display::Shape>();
        empty->graphics().drawCustom({0, 0, 640, 480}, [](cairo_t*) {});
        return empty;
    }
    const Rect box{0, 0, placement->width, placement->height};
    const platform::display::Matrix m = placement->documentToPicture();
    const std::vector<WallShape> walls = wallShapes(world);
    // Walls that reach past the picture's box are drawn on past it, within reason.
    double bleed = 0;
    for (const WallShape& wall : walls) {
        for (platform::display::Point p : wall.outline) {
            const platform::display::Point q = m.transformPoint(p);
            bleed = std::max({bleed, -q.x, -q.y, q.x - box.width, q.y - box.height});
        }
    }
    bleed = std::min(std::ceil(bleed) + 3, MAX_BLEED);
    return art::bleedingShape(cacheKey, box, bleed, [m, walls, seed](cairo_t* cr) {
        cairo_matrix_t toPicture{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_transform(cr, &toPicture);
        paintWalls(cr, walls, seed);
    });
}

void registerWalls(PictureLibrary& library) {
    for (int level = 1; level <= 25; ++level) {
        library.add(levelName("Walls", level), [&library, level] { return levelWalls(library, level); });
    }
}

}  // namespace library::stage
