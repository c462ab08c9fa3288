#pragma once
// The cannon the player turns and shoots from, made from the first "Laser" placement: its
// static metal body, its picture and the gun clip that turns to aim.
#include <memory>

#include "parser/objects/BodyObject.h"
#include "platform/display/Geometry.h"
#include "platform/display/MovieClip.h"

namespace parser::objects {
class InstanceObject;
}

namespace script::gear {

class Cannon : public parser::objects::BodyObject {
public:
    // The cannon of a "Laser" placement: the placement's last-listed body and its picture
    // container, which goes to the top of its layer. Null when the placement has no body with
    // a picture container.
    static std::shared_ptr<Cannon> create(const std::shared_ptr<parser::objects::InstanceObject>& placement);

    // The gun clip: at rest on frame 1, its firing animation on the frames after.
    std::shared_ptr<platform::display::MovieClip> gun;

    // Takes the gun: the child "gun" of the container's first child. A picture without one
    // gets the stand-in of debugGun().
    void initGun();
    // An empty clip in the container stands in for the gun (the engine's debug view shows no
    // pictures).
    void debugGun();
    // The cannon's reference point: the origin of the container's first child, in the
    // coordinates of the display root (the stage, once shown).
    platform::display::Point getPosition() const;
};

}  // namespace script::gear
