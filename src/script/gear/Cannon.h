#pragma once
// The cannon the player turns and shoots from, made from the first "Laser" placement: its
// static metal body, its picture and the gun clip that turns to aim.
#include <memory>

#include "parser/objects/BodyObject.h"
#include "platform/display/MovieClip.h"

namespace script::gear {

class Cannon : public parser::objects::BodyObject {
public:
    // The gun clip: at rest on frame 1, its firing animation on the frames after.
    std::shared_ptr<platform::display::MovieClip> gun;
};

}  // namespace script::gear
