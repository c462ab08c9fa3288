#include "script/gameplay/Slicer.h"

#include "parser/math/Line.h"
#include "script/gear/Laser.h"

namespace script::gameplay {

void Slicer::slice(const gear::Laser& bolt, b2Body* body, parser::utils::PhysicWorld& world) {
    sliceAlong(bolt.getLine(body), body, world);
}

void Slicer::sliceAlong(const parser::math::Line&, b2Body*, parser::utils::PhysicWorld&) {}

}  // namespace script::gameplay
