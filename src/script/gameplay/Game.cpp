/*
 * Builds a level, runs its frames and takes it down. The constructor makes the HUD and waits for
 * the stage, where the pointer listeners are added; prepareUntilStart() sets up layers, gear and
 * contact rules; progress() then drives each frame, and untilDestroy() lets go of what the level
 * holds. Bolts live in a linked list headed by laserList, which upkeepBolts() walks after the
 * world step, so that bolts changed by the contact rules are seen in the same frame.
 */
#include "script/gameplay/Game.h"

#include <box2d/box2d.h>

#include "parser/display/Layer.h"
#include "parser/display/LayerManager.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/InstanceObject.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/tween/DisplayTween.h"
#include "script/Root.h"
#include "script/constants/ID.h"
#include "script/constants/Names.h"
#include "script/gameplay/ContactListener.h"
#include "script/gameplay/WinPanel.h"
#include "script/gear/Barrel.h"
#include "script/gear/Cannon.h"
#include "script/gear/Elevator.h"
#include "script/gear/Laser.h"
#include "script/gear/Monster.h"
#include "script/menu/Interface.h"
#include "script/render/CachedBitmap.h"
#include "script/render/Render.h"

namespace script::gameplay {

using constants::Names;
using platform::display::EventType;
using platform::display::Stage;

namespace {

// Used as both delay and length: the cursor starts to fade in after 15 frames and is fully visible
// after 30.
constexpr int kCursorFadeFrames = 15;

std::string text(std::string_view value) { return std::string(value); }

}  // namespace

Game::Game(int n) : levelNumber(n), main_(Root::running()) {
    setRenderType(SPRITES);
    showBorder = true;
    gameInterface = std::make_shared<menu::Interface>();
    addChild(gameInterface);
    // Presses anywhere on the play field reach the level, also where its pictures take no
    // pointer input: an invisible hit area under everything it shows.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, render::Render::WIDTH, render::Render::HEIGHT);
    graphics().endFill();

    // The lambda is built before addEventListener() returns the id, so the id sits in a shared box
    // filled in afterwards; a plain copy would stay 0. Removing the listener makes the first-stage
    // work run once, even if the level is added to a stage again.
    auto id = std::make_shared<platform::display::ListenerId>(0);
    *id = addEventListener(EventType::ADDED_TO_STAGE, [this, id](platform::display::Event&) {
        removeEventListener(*id);
        onFirstStage();
    });
}

// Defined here because the header just forward-declares WinPanel and Elevator, and their
// unique_ptr members need the full types to be destroyed.
Game::~Game() = default;

void Game::onFirstStage() {
    if (Stage* shown = stage()) {
        // If the stage is not owned by a shared_ptr, stage_ stays empty and pointer() returns a
        // default point.
        if (auto self = shown->weak_from_this().lock()) stage_ = std::static_pointer_cast<Stage>(self);
    }
    // main_ is compared with the running root before it is used, so a root that has since been
    // replaced is never dereferenced.
    if (Root* root = Root::running(); root && root == main_ && root->cursor) {
        platform::tween::TweenOptions fadeIn;
        fadeIn.time = kCursorFadeFrames;
        fadeIn.delay = kCursorFadeFrames;
        fadeIn.useFrames = true;
        platform::tween::tween(root->cursor, {{"alpha", 1}}, fadeIn);
    }
    // Touch input reaches the game as pointer events (the window turns fingers into them):
    // nothing to switch.
    pointerListeners_.push_back(addEventListener(EventType::MOUSE_DOWN, [this](platform::display::Event& e) {
        const auto& mouse = static_cast<platform::display::MouseEvent&>(e);
        press({mouse.stageX, mouse.stageY});
    }));
    // The ids of both pointer listeners are kept because untilDestroy() removes them by id.
    pointerListeners_.push_back(addEventListener(EventType::MOUSE_UP, [this](platform::display::Event&) { release(); }));
    if (gameInterface) {
        const Root* root = Root::running() == main_ ? main_ : nullptr;
        if (gameInterface->fldLevel) gameInterface->fldLevel->setText(std::to_string(root ? root->levelNumber : levelNumber));
        if (gameInterface->fldShoots) gameInterface->fldShoots->setText(std::to_string(shoots));
    }
}

void Game::prepareUntilStart() {
    staticBack_ = layers->getLayerByIndex(0);
    dynamicBack_ = layers->getLayerByIndex(1);
    staticWalls_ = layers->getLayerByIndex(2);
    physicWalls_ = layers->getLayerByIndex(3);
    activeItems_ = layers->getLayerByIndex(4);

    if (staticWalls_) wallsBitmap_ = render::Render::renderDisplay(staticWalls_, false, true);
    if (staticBack_) backBitmap_ = render::Render::renderDisplay(staticBack_, false, false);

    laserSprite_ = std::make_shared<platform::display::Sprite>();
    // Bolts and effect clips lie above the play field, so their container is kept out of pointer
    // input.
    laserSprite_->setMouseEnabled(false);
    laserSprite_->setMouseChildren(false);
    if (activeItems_) {
        activeItems_->addChild(laserSprite_);
    } else {
        // Without layer 4 the container still needs a parent, or bolts and effects would not be
        // shown.
        layers->addChild(laserSprite_);
    }

    findGear();
    makeWoodTextures();
    if (world) {
        // If no shared_ptr owns the level, self stays empty: the listener then ignores new
        // contacts but still sets feeler flags.
        std::weak_ptr<Game> self;
        if (auto shared = weak_from_this().lock()) self = std::static_pointer_cast<Game>(shared);
        world->setContactListener(std::make_shared<ContactListener>(self));
        world->iterations = ITERATIONS;
    }
}

void Game::findGear() {
    for (const auto& placement : layers->getInstancesByType(text(Names::MONSTER))) {
        // A placement for which create() gives null adds nothing, so target(), the size of this
        // list, counts just the monsters made.
        if (auto monster = gear::Monster::create(placement, *this)) monsters.push_back(std::move(monster));
    }
    for (std::string_view barrel : {Names::BARREL, Names::BARREL_2}) {
        for (const auto& placement : layers->getInstancesByType(text(barrel)))
            barrels.push_back(gear::Barrel::create(placement, *this));
    }
    auto sides = layers->getInstancesByName(text(Names::ELEVATOR_L));
    const auto right = layers->getInstancesByName(text(Names::ELEVATOR_R));
    sides.insert(sides.end(), right.begin(), right.end());
    // Left sides are listed first, so with one of each sides[0] is the left one. Any total other
    // than two makes no elevator.
    if (sides.size() == 2) elevators.push_back(std::make_unique<gear::Elevator>(sides[0], sides[1], *this));

    const auto cannons = layers->getInstancesByType(text(Names::LASER));
    // Just the first cannon placement is used; further ones are ignored.
    if (!cannons.empty()) cannon = gear::Cannon::create(cannons.front());
    if (cannon) {
        cannonPos_ = globalToLocal(cannon->getPosition());
        if (getRenderType() == ENGINE) {
            cannon->debugGun();
        } else {
            cannon->initGun();
        }
    }
}

// Gives each wood body whose picture is a Sprite a rendered bitmap on its link. Bodies without a
// link, of another material or with another kind of picture are skipped.
void Game::makeWoodTextures() {
    if (!world || !world->world) return;
    for (b2Body* body = world->world->GetBodyList(); body; body = body->GetNext()) {
        parser::objects::BodyLink* link = parser::objects::BodyLink::of(body);
        if (!link || link->id != constants::ID::WOOD) continue;
        if (auto picture = std::dynamic_pointer_cast<platform::display::Sprite>(link->sprite))
            link->bitmap = render::Render::renderBody(*picture);
    }
}

// The frame, in this order: ropes, cursor, aiming, the world step (the contact rules run
// inside it; the pending world changes right after it) and the ropes' upkeep, the bolts,
// the monsters.
void Game::progress() {
    // Drawn before the step, the ropes show the positions the previous frame left.
    for (const auto& elevator : elevators) elevator->drawRope();

    // y grows downwards and the test is strict: 420 still belongs to the play field, 421 to the
    // HUD strip.
    overHud_ = pointer().y > HUD_Y;
    if (Root* root = Root::running(); root && root == main_ && root->cursor) root->cursor->gotoAndStop(overHud_ ? 1 : 2);

    if (canmove_) gunrotation();

    if (world) {
        world->worldStep();
        for (const auto& elevator : elevators) elevator->afterStep();
    }

    upkeepBolts();

    for (std::size_t i = 0; i < monsters.size(); ++i) {
        // Dead monsters stay in the list, since its size is the kill target, and are skipped here.
        if (monsters[i] && !monsters[i]->isDead) monsters[i]->moving();
    }
}

void Game::upkeepBolts() {
    std::shared_ptr<gear::Laser> bolt = laserList;
    while (bolt) {
        // The next bolt is taken first, because removeLaser() clears bolt->next and the walk would
        // otherwise stop there.
        auto next = std::static_pointer_cast<gear::Laser>(bolt->next);
        if (bolt->active) {
            bolt->updateSpeed();
        } else {
            removeLaser(*bolt);
        }
        if (!bolt->ended()) {
            const Point head = bolt->getPosition();
            const bool inside = head.x >= MIN_X && head.x <= MAX_X && head.y >= MIN_Y && head.y <= MAX_Y;
            // The bounds themselves count as inside: a head at x 700 flies on, one at 701 ends. An
            // active bolt ended here stays linked until a later frame finds active false.
            if (!inside) bolt->endLaser();
        }
        bolt = std::move(next);
    }
}

void Game::removeLaser(gear::Laser& bolt) {
    // The caller holds the bolt: the links dropped here may be its last other owners.
    if (bolt.prev) bolt.prev->next = bolt.next;
    if (bolt.next) bolt.next->prev = bolt.prev;
    // The head must move on before bolt.next is cleared, or the rest of the list would be lost.
    // For C, B, A, removing C leaves B as head with no prev.
    if (laserList.get() == &bolt) laserList = std::static_pointer_cast<gear::Laser>(bolt.next);
    bolt.prev = nullptr;
    bolt.next.reset();
}

// Each pass holds the head in a local pointer while it is unlinked. Taking bolts off one by one
// also keeps a long list from being destroyed recursively through its next pointers.
void Game::unlinkAllBolts() {
    while (auto head = laserList) removeLaser(*head);
}

void Game::untilDestroy() {
    // Delayed calls are cancelled first, so that none of them can act on a level already partly
    // taken down.
    timeouts_.reset();
    if (backBitmap_) backBitmap_->destroy();
    if (wallsBitmap_) wallsBitmap_->destroy();
    for (auto id : pointerListeners_) removeEventListener(id);
    pointerListeners_.clear();
    canmove_ = false;
    if (gameInterface) gameInterface->removeListeners();
    if (winView_) winView_->close();
    monsters.clear();
    barrels.clear();
    staticBack_ = dynamicBack_ = staticWalls_ = physicWalls_ = activeItems_ = nullptr;
    cannon = nullptr;
    gameInterface = nullptr;
    laserSprite_ = nullptr;
    unlinkAllBolts();
}

Game::Point Game::pointer() const {
    auto shown = stage_.lock();
    if (!shown) return {};
    return stageToLevel({shown->mouseX(), shown->mouseY()});
}

Game::Point Game::stageToLevel(Point stagePoint) const { return globalToLocal(stagePoint); }

// Goes through global coordinates into those of the cannon's sprite. Without a cannon or sprite
// the point comes back unchanged.
Game::Point Game::levelToCannon(Point level) const {
    if (!cannon || !cannon->sprite) return level;
    return cannon->sprite->globalToLocal(localToGlobal(level));
}

}  // namespace script::gameplay
