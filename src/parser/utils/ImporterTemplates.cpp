// The instance catalogue's templates, and placements of them in a layer.
#include <charconv>
#include <cmath>
#include <string_view>

#include <box2d/box2d.h>

#include "parser/display/Layer.h"
#include "parser/math/Angles.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/objects/JointObject.h"
#include "parser/objects/SpriteObject.h"
#include "parser/utils/Importer.h"
#include "parser/utils/ImporterTrace.h"
#include "parser/utils/ImporterValues.h"

namespace parser::utils {

namespace {

using objects::BasicObject;

// A template placing itself (or a ring of templates) is cut off deeper than this, or once
// one placement holds this many placements within it, whichever comes first: a template
// placing itself twice would otherwise double the work at every level.
constexpr int kMaxNesting = 16;
constexpr int kMaxNestedPlacements = 256;

// Skips comments and text between the elements. The nodes are handles, not copies, so the
// catalogue's document must stay loaded as long as the template table is in use.
std::vector<pugi::xml_node> childrenOf(pugi::xml_node list) {
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node child : list.children()) {
        if (child.type() == pugi::node_element) found.push_back(child);
    }
    return found;
}

// Writes a number in the decimal form the documents use, so that reading it back is exact.
void writeNumber(pugi::xml_node element, const char* attribute, double value) {
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back to the same value,
    // with no exponent and whatever the locale. A number too long for the buffer, such as 1e80, is
    // written as 0.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    const std::string_view written = error == std::errc() ? std::string_view(buffer, end - buffer) : "0";
    pugi::xml_attribute found = element.attribute(attribute);
    if (!found) found = element.append_attribute(attribute);
    found.set_value(std::string(written).c_str());
}

// A template point carried into the layer through the placement's position and angle.
struct Frame {
    double x;
    double y;
    double angle;

    void carry(pugi::xml_node element, const char* xName, const char* yName) const {
        // Both coordinates are read before either is written, since each result needs both old
        // values. With a placement at (100, 50) turned by 90 degrees, the point (10, 0) becomes
        // (100, 60).
        const double px = number(element, xName);
        const double py = number(element, yName);
        const double a = math::toRadians(angle);
        writeNumber(element, xName, x + px * std::cos(a) - py * std::sin(a));
        writeNumber(element, yName, y + px * std::sin(a) + py * std::cos(a));
    }
};

bool isOneOf(std::string_view name, std::string_view a, std::string_view b) { return name == a || name == b; }

}  // namespace

void Importer::parseInstanceContent(pugi::xml_node instances) {
    objects::InstanceObject::contentList.clear();
    for (pugi::xml_node element : instances.children()) {
        if (element.type() != pugi::node_element) continue;
        objects::InstanceTemplate entry;
        entry.name = text(element, "name");
        entry.objects = childrenOf(element.child("objects"));
        entry.joints = childrenOf(element.child("joints"));
        entry.extensions = childrenOf(element.child("extensions"));
        // The key is copied into the table before the move empties `entry`. A name that comes
        // twice keeps its later template.
        objects::InstanceObject::contentList[entry.name] = std::move(entry);
    }
}

std::shared_ptr<objects::InstanceObject> Importer::parseInstance(pugi::xml_node element, display::Layer& layer) {
    // One budget for the whole tree: it goes down by reference, so sibling placements draw on it
    // together, while the depth is counted for each branch.
    int nestedLeft = kMaxNestedPlacements;
    return parseInstanceAt(element, layer, 0, nestedLeft);
}

std::shared_ptr<objects::InstanceObject> Importer::parseInstanceAt(pugi::xml_node element, display::Layer& layer,
                                                                   int depth, int& nestedLeft) {
    const std::string templateName = text(element, "name");
    const auto found = objects::InstanceObject::contentList.find(templateName);
    if (found == objects::InstanceObject::contentList.end()) {
        importTrace("placement of \"" + templateName + "\", which the catalogue has no template of; skipped");
        return nullptr;
    }
    if (depth >= kMaxNesting) {
        importTrace("placements of \"" + templateName + "\" nest too deep; skipped");
        return nullptr;
    }
    // The outermost placement costs nothing; 256 nested ones pass and the next is refused. Unknown
    // or too deep placements have returned above and use up none of the budget.
    if (depth > 0 && nestedLeft-- <= 0) {
        importTrace("placements of \"" + templateName + "\" hold too many placements; skipped");
        return nullptr;
    }
    // A reference into the table, which must not be refilled while a placement is being built.
    const objects::InstanceTemplate& entry = found->second;
    const pugi::xml_node basic = element.child("basic");
    const pugi::xml_node position = element.child("position");
    const Frame frame{number(position, "x"), number(position, "y"), number(position, "angle")};
    const std::string alias = text(basic, "alias");

    auto placement = std::make_shared<objects::InstanceObject>();
    placement->content = std::make_shared<display::Layer>("Content");
    placement->instanceName = templateName;
    placement->objectName = text(basic, "name");

    // Positions are rewritten in copies, so the next placement starts again from the template's
    // own numbers. The copies are gone when this call returns; nothing built from them may keep a
    // node.
    pugi::xml_document copies;
    for (pugi::xml_node original : entry.objects) {
        pugi::xml_node copy = copies.append_copy(original);
        pugi::xml_node place = copy.child("position");
        if (!place) place = copy.append_child("position");
        frame.carry(place, "x", "y");
        // Each angle is cut to whole degrees before adding: 10.6 and 20.7 give 30, not 31. The
        // position above was turned by the uncut angle.
        const int angle = wholePart(number(place, "angle")) + wholePart(frame.angle);
        // append_attribute would add a second "angle" beside an existing one, and reading finds
        // the first, so the old one has to go.
        place.remove_attribute("angle");
        place.append_attribute("angle") = angle;

        const std::string_view kind = copy.name();
        std::shared_ptr<BasicObject> object;
        if (kind == BasicObject::INSTANCE) {
            // The copy's position is already in the layer's frame, so the nested placement carries
            // its own points straight into the same layer.
            object = parseInstanceAt(copy, layer, depth + 1, nestedLeft);
        } else if (isOneOf(kind, BasicObject::BODY, BasicObject::BODY_GROUP)) {
            auto body = parseObject(copy);
            if (body && body->body != nullptr) {
                if (auto* link = objects::BodyLink::of(body->body)) link->instance = placement;
                // The placement's alias ends up at the last body made here; each body is also
                // entered under its own alias by parseObject.
                if (!alias.empty()) bodies[alias] = body->body;
            }
            object = body;
        } else if (isOneOf(kind, BasicObject::SPRITE, BasicObject::SPRITE_GROUP)) {
            object = parseSprite(copy);
        }
        // Passes over refused bodies and placements as well as elements of an unknown kind.
        if (!object) continue;
        // The picture goes into the layer, while `content` gathers the objects of the placement.
        // This comes before the joints, whose markers are placed through the body sprite's matrix,
        // and that includes its parents.
        if (object->sprite) layer.addChild(object->sprite);
        placement->content->addObject(object);
    }

    // Joints wait until the template's objects are made, because parseJoint finds bodies by alias.
    // They cannot wait longer: another placement of this template enters the same aliases again,
    // and the joints would then take hold of its bodies.
    for (pugi::xml_node original : entry.joints) {
        pugi::xml_node copy = copies.append_copy(original);
        pugi::xml_node anchors = copy.child("anchors");
        if (!anchors) anchors = copy.append_child("anchors");
        frame.carry(anchors, "body1_x", "body1_y");
        // A joint with one anchor has no body2_x. Carrying it regardless would write a second
        // anchor at the placement's position into the copy.
        if (*anchors.attribute("body2_x").value() != '\0') frame.carry(anchors, "body2_x", "body2_y");
        auto joint = parseJoint(copy);
        if (joint->sprite) layer.addChild(joint->sprite);
        placement->content->addObject(joint);
    }

    parseExtensiont(*placement, element);
    return placement;
}

}  // namespace parser::utils
