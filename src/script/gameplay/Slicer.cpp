#include "script/gameplay/Slicer.h"

#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "parser/math/Line.h"
#include "parser/utils/PhysicWorld.h"
#include "script/gameplay/SlicerGeometry.h"
#include "script/gameplay/SlicerPieces.h"
#include "script/gear/Laser.h"

namespace script::gameplay {

using parser::utils::PhysicWorld;

void Slicer::slice(const gear::Laser& bolt, b2Body* body, PhysicWorld& world) {
    sliceAlong(bolt.getLine(body), body, world);
}

void Slicer::sliceAlong(const parser::math::Line& line, b2Body* body, PhysicWorld& world) {
    if (body == nullptr || !world.contains(body)) return;
    const b2Fixture* shape = body->GetFixtureList();
    if (shape == nullptr || shape->GetType() != b2Shape::e_polygon) return;

    std::vector<WoodPiece> pieces =
        SlicerGeometry::cut(SlicerGeometry::getVertices(*static_cast<const b2PolygonShape*>(shape->GetShape())), line);
    if (pieces.empty()) return;
    const SlicerPieces::Material material{shape->GetFriction(), shape->GetDensity(), shape->GetRestitution()};

    // The pieces are made while the cut body still stands (they take its place, its pins and
    // its display as they are then), and only if the world takes one of them is the body
    // destroyed. A body that an earlier change of the same step destroys or cuts is gone when
    // this one's turn comes, and the change is dropped: a body is cut once.
    world.change({.needs = {body}, .then = [body, pieces = std::move(pieces), material](PhysicWorld& w) {
                      SlicerPieces::replace(body, pieces, material, w);
                  }});
}

}  // namespace script::gameplay
