/*
 * Reads two placements into plain side records, hangs their bodies on one rope joint and draws
 * that rope over two rollers. Layout is worked out in pixels and turned into world units only for
 * the joint, while the drawing follows the pictures, not the bodies. The joint is touched after a
 * step only while both bodies and the engine world are the ones it was made with. Without a joint
 * the pictures and the drawn rope still work.
 */
#include "script/gear/Elevator.h"

#include <box2d/box2d.h>

#include <string>

#include "library/SymbolNames.h"
#include "parser/display/Layer.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/SymbolLookup.h"
#include "script/constants/Vars.h"
#include "script/gameplay/Game.h"
#include "script/gear/LiveBody.h"

namespace script::gear {

using parser::objects::BodyLink;
using parser::utils::PhysicWorld;
using platform::display::Point;

namespace {

constexpr double kScale = PhysicWorld::physScale;

// One side as read from its placement, used only while the elevator is built. The lengths are
// pixels; the serial identifies the body later, when the pointer alone could be stale.
struct Side {
    int length = 0;
    int maxLength = 0;
    int difference = 0;
    b2Body* body = nullptr;
    std::uint64_t serial = 0;
    std::shared_ptr<platform::display::DisplayObject> sprite;

    // Where the side is drawn: its picture, else its body.
    Point at() const {
        if (sprite) return {sprite->x(), sprite->y()};
        if (body) return {body->GetPosition().x * kScale, body->GetPosition().y * kScale};
        return {};
    }
};

int intVar(const parser::objects::InstanceObject& placement, std::string_view name) {
    return parser::objects::varToInt(placement.getVar(std::string(name)));
}

// A side's numbers and its pulled body: the template's last-listed body, the head of the
// content's newest-first list.
Side sideOf(const std::shared_ptr<parser::objects::InstanceObject>& placement) {
    Side side;
    if (!placement) return side;
    side.length = intVar(*placement, constants::Vars::LENGTH);
    side.maxLength = intVar(*placement, constants::Vars::MAX_LENGTH);
    side.difference = intVar(*placement, constants::Vars::DIFFERENCE);
    const auto last = placement->content
                          ? std::dynamic_pointer_cast<parser::objects::BodyObject>(placement->content->bodyList)
                          : nullptr;
    // Without a linked body the side keeps its numbers but has neither body nor picture, and the
    // constructor then makes no joint.
    if (BodyLink* link = last && last->body ? BodyLink::of(last->body) : nullptr) {
        side.body = last->body;
        side.serial = link->serial;
        side.sprite = link->sprite;
    }
    return side;
}

// Gives null when there is no library or it lacks the symbol, so callers check the roller before
// using it.
std::shared_ptr<platform::display::DisplayObject> newRoll(Point at) {
    const auto* library = platform::display::programLibrary();
    auto roll = library ? library->create(library::symbols::ROLL) : nullptr;
    if (roll) {
        roll->setX(at.x);
        roll->setY(at.y);
    }
    return roll;
}

// Pixels to world units, the reverse of the multiplication by kScale used when reading positions
// back.
float units(double px) { return static_cast<float>(px / kScale); }

}  // namespace

Elevator::Elevator(const std::shared_ptr<parser::objects::InstanceObject>& left,
                   const std::shared_ptr<parser::objects::InstanceObject>& right, gameplay::Game& game)
    : world_(game.world) {
    const Side l = sideOf(left);
    const Side r = sideOf(right);
    diff_L = l.difference;
    diff_R = r.difference;
    elevator_L = l.body;
    elevator_R = r.body;
    serial_L = l.serial;
    serial_R = r.serial;
    sprite_L = l.sprite;
    sprite_R = r.sprite;

    // y grows downward, so subtracting puts the roller above: a picture at y 400 with a length of
    // 150 gets its roller at y 250.
    const Point rollerL{l.at().x, l.at().y - l.length};
    const Point rollerR{r.at().x, r.at().y - r.length};
    // Both rollers and the rope go into the left side's layer, so the right side's coordinates are
    // read as if in that layer too. Without a left picture they are added to no layer.
    platform::display::DisplayObjectContainer* layer = sprite_L ? sprite_L->parent() : nullptr;
    roll_L = newRoll(rollerL);
    roll_R = newRoll(rollerR);
    if (layer) {
        if (roll_L) layer->addChild(roll_L);
        if (roll_R) layer->addChild(roll_R);
    }

    if (game.world && game.world->world && l.body && r.body) {
        parser::utils::RopePulleyDef def;
        def.ground = game.world->groundBody();
        def.bodyA = l.body;
        def.bodyB = r.body;
        def.groundAnchorA.Set(units(rollerL.x), units(rollerL.y));
        def.groundAnchorB.Set(units(rollerR.x), units(rollerR.y));
        def.lengthA = units(l.length);
        def.lengthB = units(r.length);
        def.maxLengthA = units(l.maxLength);
        def.maxLengthB = units(r.maxLength);
        def.collideConnected = true;
        // Kept to be compared in ropeAlive(): the joint belongs to this engine world and to no
        // later one.
        engine_ = game.world->world.get();
        rope_ = std::make_unique<parser::utils::RopePulley>(*engine_, def);
        if (!rope_->valid()) rope_.reset();
    }

    jointSprite = std::make_shared<platform::display::Sprite>();
    // Index 0 puts the rope beneath the rollers just added and the sides' pictures.
    if (layer) layer->addChildAt(jointSprite, 0);
    // The rope meets the rollers at the joint's ground anchors, as the engine holds them.
    g1 = rope_ ? Point{rope_->groundAnchorA().x * kScale, rope_->groundAnchorA().y * kScale} : rollerL;
    g2 = rope_ ? Point{rope_->groundAnchorB().x * kScale, rope_->groundAnchorB().y * kScale} : rollerR;
    // Only the pictures move, by 4 px down and toward the other side; g1 and g2 keep the unshifted
    // points. A left roller at (100, 250) is drawn at (104, 254).
    if (roll_L) {
        roll_L->setX(roll_L->x() + ROLL_SHIFT);
        roll_L->setY(roll_L->y() + ROLL_SHIFT);
    }
    if (roll_R) {
        roll_R->setX(roll_R->x() - ROLL_SHIFT);
        roll_R->setY(roll_R->y() + ROLL_SHIFT);
    }
    // Comes last because it reads the pictures, the offsets, g1, g2 and jointSprite set above.
    drawRope();
}

Elevator::~Elevator() = default;

void Elevator::drawRope() {
    if (!sprite_L || !sprite_R) return;
    // The rope's end follows the picture: at y 400 with a difference of 20 it ends at y 380.
    const Point a{sprite_L->x(), sprite_L->y() - diff_L};
    const Point b{sprite_R->x(), sprite_R->y() - diff_R};
    auto& canvas = jointSprite->graphics();
    // Without this the strokes of earlier frames would stay and pile up.
    canvas.clear();
    // The order matters: the 2 px core goes over the 5 px band and leaves 1.5 px of dark edge on
    // either side.
    for (const auto& [width, color] : {std::pair{ROPE_WIDTH, ROPE_COLOR}, std::pair{CORE_WIDTH, CORE_COLOR}}) {
        canvas.lineStyle(width, color);
        canvas.moveTo(a.x, a.y);
        canvas.lineTo(g1.x, g1.y);
        canvas.lineTo(g2.x, g2.y);
        canvas.lineTo(b.x, b.y);
    }
}

// Has to hold before the joint is asked anything, since it works on both bodies and would
// otherwise reach freed ones.
bool Elevator::ropeAlive() const {
    const auto world = world_.lock();
    return rope_ && world && world->world.get() == engine_ && liveBody(*world, elevator_L, serial_L) &&
           liveBody(*world, elevator_R, serial_R);
}

void Elevator::afterStep() {
    if (!ropeAlive()) return;
    // Read before the upkeep, which may change it, so that the switch can be noticed below.
    const bool wasTaut = rope_->taut();
    rope_->afterStep(static_cast<float>(world_.lock()->timeStep));
    if (rope_->taut() != wasTaut) {
        // The rope went slack or took hold again: both sides must feel it at once.
        elevator_L->SetAwake(true);
        elevator_R->SetAwake(true);
    }
}

}  // namespace script::gear
