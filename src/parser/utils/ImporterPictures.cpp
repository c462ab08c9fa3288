// Pictures and picture groups: a symbol of the picture library, scaled, flipped, turned and
// placed by its pivot.
#include <cmath>

#include "parser/Simulator.h"
#include "parser/loaders/LibraryLoader.h"
#include "parser/objects/SpriteObject.h"
#include "parser/render/Render.h"
#include "parser/utils/Importer.h"
#include "parser/utils/ImporterTrace.h"
#include "parser/utils/ImporterValues.h"
#include "platform/display/Sprite.h"
#include "platform/display/SymbolLookup.h"

namespace parser::utils {

namespace {

using platform::display::DisplayObject;

// The symbol from the program's own library, else from the loaded library file the picture
// names; an empty picture (with a trace line) when neither has it.
std::shared_ptr<DisplayObject> createSymbol(const std::string& image, const std::string& file) {
    // A name held by both libraries comes from the program's own. If create yields nothing there,
    // the search still goes on to the loaded file.
    if (Importer::domain != nullptr && Importer::domain->has(image)) {
        if (auto made = Importer::domain->create(image)) return made;
    }
    if (Importer::main != nullptr && Importer::main->libraryLoader) {
        const auto& domains = Importer::main->libraryLoader->domains;
        const auto found = domains.find(file);
        if (found != domains.end() && found->second) {
            if (auto made = found->second->create(image)) return made;
        }
    }
    importTrace("picture symbol \"" + image + "\" is in no library; an empty picture stands in");
    // Never null, because parseSprite sets the size on the result without a check.
    return std::make_shared<platform::display::Sprite>();
}

// A width of -40 gives 0, not a mirrored picture; mirroring is asked for with the flip flags.
double size(pugi::xml_node dimension, const char* attribute) {
    const double value = number(dimension, attribute);
    if (value < 0) {
        importTrace(std::string("picture ") + attribute + " is negative; read as 0");
        return 0;
    }
    return value;
}

// Turns and moves the picture so that its pivot lands on the element's position.
void placeByPivot(DisplayObject& picture, pugi::xml_node position) {
    // The bounds are in the picture's own frame, before scale and rotation, and centerX and
    // centerY are fractions of them. With a width of 100 from 0, a centerX of 0.5, a scale of 0.5
    // and no rotation, the pivot is 50 and is carried to 25; for a position of 200 the picture
    // goes to 175.
    const platform::display::Rect bounds = picture.getRect(&picture);
    const platform::display::Point pivot{bounds.x + number(position, "centerX") * bounds.width,
                                         bounds.y + number(position, "centerY") * bounds.height};
    picture.setRotation(number(position, "angle"));
    picture.setX(0);
    picture.setY(0);
    // Applies scale, flip and rotation but no shift, so the rotation has to be set before this.
    const platform::display::Point carried = picture.matrix().deltaTransformPoint(pivot);
    picture.setX(number(position, "x") - carried.x);
    picture.setY(number(position, "y") - carried.y);
}

}  // namespace

std::shared_ptr<objects::SpriteObject> Importer::parseSprite(pugi::xml_node element, bool allowRender) {
    // In this mode the object has no picture, name or vars; callers must check `sprite` before
    // they use it.
    if (isEngine()) return std::make_shared<objects::SpriteObject>();

    std::shared_ptr<DisplayObject> picture;
    if (std::string_view(element.name()) == objects::BasicObject::SPRITE_GROUP) {
        auto group = std::make_shared<platform::display::Sprite>();
        for (pugi::xml_node member : element.child("sprites").children()) {
            // Members are not flattened one by one; the group's own render flag can flatten them
            // together below.
            const auto memberObject = parseSprite(member, false);
            if (memberObject->sprite) group->addChild(memberObject->sprite);
        }
        picture = group;
    } else {
        const pugi::xml_node location = element.child("location");
        picture = createSymbol(text(location, "image"), text(location, "file"));
        const pugi::xml_node dimension = element.child("dimension");
        picture->setWidth(size(dimension, "width"));
        picture->setHeight(size(dimension, "height"));
    }

    const pugi::xml_node flags = element.child("boolean");
    // hFlip swaps top and bottom and vFlip swaps left and right. Both negate the scale the size
    // has just given, so they follow the sizing.
    if (flag(flags, "hFlip")) picture->setScaleY(-picture->scaleY());
    if (flag(flags, "vFlip")) picture->setScaleX(-picture->scaleX());
    if (allowRender && flag(flags, "render")) {
        // The copy takes the picture's place, so it must be made before placeByPivot, which
        // measures and moves the object that is finally shown.
        picture = render::Render::spriteRender(picture, flag(flags, "smoothing"), flag(flags, "alpha"));
    }
    placeByPivot(*picture, element.child("position"));

    auto object = std::make_shared<objects::SpriteObject>();
    object->sprite = picture;
    object->objectName = text(element.child("basic"), "name");
    parseExtensiont(*object, element);
    return object;
}

}  // namespace parser::utils
