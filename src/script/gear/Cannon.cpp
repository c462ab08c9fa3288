/*
 * Builds the cannon from a placement's body and picture, finds the clip that turns, and gives the
 * point it is measured from. create() leaves the gun null, so initGun() has to run before the gun
 * is used. The lookups start from the cannon's picture, cast to a container each time, and cope
 * with a picture that is not one.
 */
#include "script/gear/Cannon.h"

#include "parser/display/Layer.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/InstanceObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace script::gear {

using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;

namespace {

std::shared_ptr<DisplayObjectContainer> container(const Cannon& cannon) {
    return std::dynamic_pointer_cast<DisplayObjectContainer>(cannon.sprite);
}

}  // namespace

std::shared_ptr<Cannon> Cannon::create(const std::shared_ptr<parser::objects::InstanceObject>& placement) {
    if (!placement || !placement->content) return nullptr;
    auto last = std::dynamic_pointer_cast<parser::objects::BodyObject>(placement->content->bodyList);
    if (!last || !last->body) return nullptr;
    const parser::objects::BodyLink* link = parser::objects::BodyLink::of(last->body);
    if (!link || !link->sprite) return nullptr;

    auto cannon = std::make_shared<Cannon>();
    cannon->body = last->body;
    cannon->sprite = link->sprite;
    // Above the monsters and the bolts of its layer.
    if (auto* layer = cannon->sprite->parent()) layer->setChildIndex(cannon->sprite, layer->numChildren() - 1);
    return cannon;
}

void Cannon::initGun() {
    gun = nullptr;
    if (auto box = container(*this); box && box->numChildren() > 0) {
        if (auto picture = std::dynamic_pointer_cast<DisplayObjectContainer>(box->getChildAt(0)))
            gun = std::dynamic_pointer_cast<MovieClip>(picture->getChildByName("gun"));
    }
    // The gun is still null here when a cast or the name lookup failed; the empty clip keeps the
    // next call valid.
    if (!gun) debugGun();
    // The player watches the gun while aiming it: it stays smooth however fast it turns.
    gun->setSmoothInMotion(true);
}

void Cannon::debugGun() {
    gun = std::make_shared<MovieClip>();
    gun->stop();
    if (auto box = container(*this)) box->addChild(gun);
}

// The first child's x and y are already in the container's coordinates, so the container converts
// them. With the container at (100, 200) in the root, unscaled and unturned, a child at (10, -4)
// gives (110, 196). An empty container gives its own origin.
platform::display::Point Cannon::getPosition() const {
    auto box = container(*this);
    if (!box) return {};
    if (box->numChildren() == 0) return box->localToGlobal({0, 0});
    const auto& picture = box->getChildAt(0);
    return box->localToGlobal({picture->x(), picture->y()});
}

}  // namespace script::gear
