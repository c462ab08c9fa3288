#include "script/gameplay/SlicerPieces.h"

#include <algorithm>
#include <memory>

#include <box2d/box2d.h>

#include "parser/math/Angles.h"
#include "parser/math/Geom.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

namespace script::gameplay {

namespace {

using parser::math::Geom;
using parser::objects::BodyLink;
using parser::utils::PhysicWorld;
using parser::utils::PolySlicer;
using platform::display::BitmapData;
using platform::display::DisplayObjectContainer;
using platform::display::Matrix;
using platform::display::Sprite;

// A revolute joint whose first body is the cut body: it moves onto the solid piece that holds
// its anchor.
struct Pin {
    b2Joint* joint = nullptr;
    b2Vec2 anchor;       // on the cut body, in its local frame
    b2Vec2 worldAnchor;  // where that is now
    b2Body* other = nullptr;
    bool limit = false;
    bool moved = false;
};

// What every piece takes from the cut body.
struct CutBody {
    b2Vec2 position;
    float angle = 0;
    std::uint32_t id = 0;
    std::shared_ptr<BitmapData> texture;
    std::shared_ptr<DisplayObjectContainer> layer;
    SlicerPieces::Material material;
};

// In the order of the world's joint list, newest first.
std::vector<Pin> pinsOf(const b2Body* body, b2World& world) {
    std::vector<Pin> pins;
    for (b2Joint* j = world.GetJointList(); j != nullptr; j = j->GetNext()) {
        if (j->GetType() != e_revoluteJoint || j->GetBodyA() != body) continue;
        auto* revolute = static_cast<b2RevoluteJoint*>(j);
        pins.push_back({j, revolute->GetLocalAnchorA(), revolute->GetAnchorA(), revolute->GetBodyB(),
                        revolute->IsLimitEnabled()});
    }
    return pins;
}

// The bodies pinned to the cut body or in contact with it: they may sleep on it, and must move
// once it is gone. Box2D wakes those it was touching or pinned to as it destroys the contacts
// and joints; waking them all here makes sure of it for every one of them.
std::vector<b2Body*> neighboursOf(b2Body* body) {
    std::vector<b2Body*> found;
    auto note = [&](b2Body* other) {
        if (std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
    };
    for (b2JointEdge* edge = body->GetJointList(); edge != nullptr; edge = edge->next) note(edge->other);
    for (b2ContactEdge* edge = body->GetContactList(); edge != nullptr; edge = edge->next) note(edge->other);
    return found;
}

std::shared_ptr<DisplayObjectContainer> parentOf(const BodyLink& link) {
    DisplayObjectContainer* parent = link.sprite ? link.sprite->parent() : nullptr;
    if (parent == nullptr) return nullptr;
    return std::static_pointer_cast<DisplayObjectContainer>(parent->shared_from_this());
}

// The piece's outline in pixels, one pixel of dark line, filled with the wood's texture centred
// on the body's origin (not repeated, smoothed).
std::shared_ptr<Sprite> drawPiece(const PolySlicer::Outline& outline, const std::shared_ptr<BitmapData>& texture) {
    constexpr double scale = PhysicWorld::physScale;
    auto display = std::make_shared<Sprite>();
    auto& g = display->graphics();
    g.lineStyle(1, SlicerPieces::OUTLINE_COLOR);
    if (texture) {
        const Matrix centred = Matrix::identity().translate(-texture->width() / 2.0, -texture->height() / 2.0);
        g.beginBitmapFill(texture, centred, /*repeat=*/false, /*smooth=*/true);
    }
    g.moveTo(outline.front().x * scale, outline.front().y * scale);
    for (std::size_t i = 1; i < outline.size(); ++i) g.lineTo(outline[i].x * scale, outline[i].y * scale);
    g.lineTo(outline.front().x * scale, outline.front().y * scale);
    if (texture) g.endFill();
    return display;
}

// Moves every pin whose anchor lies in the piece onto it, at the anchor's place now, keeping
// only its limit switch: limits 0 and 0 from the two bodies' angles at this moment.
void movePins(b2Body* piece, const PolySlicer::Outline& outline, std::vector<Pin>& pins, PhysicWorld& world) {
    for (Pin& pin : pins) {
        if (pin.moved || !Geom::pointInPoly(pin.anchor, outline)) continue;
        b2RevoluteJointDef def;
        def.Initialize(piece, pin.other, pin.worldAnchor);
        def.enableLimit = pin.limit;
        if (world.createJoint(def) == nullptr) continue;
        world.destroyJoint(pin.joint);
        pin.moved = true;
    }
}

// One piece: its body and shape, its link, its push, its display and its pins. Null when the
// world refuses the body or its shape.
b2Body* createPoly(const WoodPiece& piece, const CutBody& cut, std::vector<Pin>& pins, PhysicWorld& world) {
    b2PolygonShape shape;
    if (!PolySlicer::setShape(shape, piece.outline)) return nullptr;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = cut.position;
    def.angle = cut.angle;
    b2Body* body = world.createBody(def);
    if (body == nullptr) return nullptr;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = cut.material.friction;
    fixture.density = cut.material.density;
    fixture.restitution = cut.material.restitution;
    fixture.filter.categoryBits = SlicerPieces::CATEGORY;
    fixture.isSensor = piece.small;
    if (world.createFixture(body, fixture) == nullptr) {
        world.destroyBody(body);
        return nullptr;
    }

    BodyLink& link = world.linkOf(body);
    link.id = cut.id;
    link.isDynamic = true;
    link.bitmap = cut.texture;

    if (piece.small) {
        const double x = Geom::random(SlicerPieces::PUSH_MIN, SlicerPieces::PUSH_MAX);
        const double y = Geom::random(SlicerPieces::PUSH_MIN, SlicerPieces::PUSH_MAX);
        body->ApplyLinearImpulse(b2Vec2(static_cast<float>(x), static_cast<float>(y)), body->GetPosition(), true);
    }

    std::shared_ptr<Sprite> display = drawPiece(piece.outline, cut.texture);
    if (cut.layer) cut.layer->addChildAt(display, 0);
    display->setX(cut.position.x * PhysicWorld::physScale);
    display->setY(cut.position.y * PhysicWorld::physScale);
    display->setRotation(parser::math::toDegrees(cut.angle));
    link.sprite = display;

    if (!piece.small) movePins(body, piece.outline, pins, world);
    return body;
}

}  // namespace

std::vector<b2Body*> SlicerPieces::replace(b2Body* body, const std::vector<WoodPiece>& pieces,
                                           const Material& material, PhysicWorld& world) {
    std::vector<b2Body*> made;
    if (!world.world || world.isLocked() || !world.contains(body)) return made;

    BodyLink& link = world.linkOf(body);
    const CutBody cut{body->GetPosition(), body->GetAngle(), link.id, link.bitmap, parentOf(link), material};
    std::vector<Pin> pins = pinsOf(body, *world.world);
    const std::vector<b2Body*> neighbours = neighboursOf(body);

    for (const WoodPiece& piece : pieces) {
        if (b2Body* next = createPoly(piece, cut, pins, world)) made.push_back(next);
    }
    if (made.empty()) return made;

    if (link.sprite && link.sprite->parent()) link.sprite->parent()->removeChild(link.sprite.get());
    if (auto owner = std::dynamic_pointer_cast<parser::objects::BodyObject>(link.object); owner && owner->body == body)
        owner->body = nullptr;
    world.destroyBody(body);
    for (b2Body* other : neighbours)
        if (world.contains(other)) other->SetAwake(true);
    return made;
}

}  // namespace script::gameplay
