// The level's aiming and shooting: a press and drag turns the gun by the angle the drag
// sweeps around the pivot, scaled by how far from the pivot the press was, within 90 degrees
// of its rest direction; a release shoots one bolt along the gun.
#include <cmath>

#include "library/SymbolNames.h"
#include "parser/math/Geom.h"
#include "parser/utils/Importer.h"
#include "platform/display/SymbolLookup.h"
#include "script/Root.h"
#include "script/gameplay/Game.h"
#include "script/gear/Cannon.h"
#include "script/gear/Laser.h"
#include "script/media/Sounds.h"
#include "script/menu/Interface.h"

namespace script::gameplay {

using parser::math::Geom;

static_assert(Game::MAX_BOLTS == parser::utils::Importer::MAX_BODIES, "the world takes as many bolts as document bodies");

void Game::press(Point stagePoint) {
    // A level without a cannon has nothing to aim.
    if (!cannon) return;
    tempangle_ = 0;
    tempPoint_ = levelToCannon(stageToLevel(stagePoint));
    canmove_ = true;
}

void Game::release() {
    shot();
    if (arrowsshow_) arrowsshow_->setVisible(false);
    if (cannon && cannon->gun) rotationtemp_ = cannon->gun->rotation();
    canmove_ = false;
}

bool Game::overHudStrip() const {
    if (const Root* root = Root::running(); root && root == main_ && root->cursor) return root->cursor->currentFrame() == 1;
    return overHud_;
}

void Game::gunrotation() {
    if (!cannon || !cannon->gun) return;
    auto& gun = *cannon->gun;
    if (gun.currentFrame() > 1 || overHudStrip()) return;

    const Point p = levelToCannon(pointer());
    const double a = Geom::getTwoPointsAngle(PIVOT, p);
    const double a0 = Geom::getTwoPointsAngle(PIVOT, tempPoint_);
    const double d = Geom::sideLength(PIVOT, tempPoint_);
    // A press or a pointer exactly on the pivot has no direction: the gun holds.
    if (!std::isfinite(a) || !std::isfinite(a0) || !std::isfinite(d)) return;
    // The difference is used as it comes: a drag across the far side of the pivot jumps by
    // 360 degrees and sends the gun to a limit.
    const double r = (a - a0) * d / 100;
    if (rotationtemp_ + r + tempangle_ > MAX_ANGLE) tempangle_ = MAX_ANGLE - r - rotationtemp_;
    if (rotationtemp_ + r + tempangle_ < -MAX_ANGLE) tempangle_ = -MAX_ANGLE - r - rotationtemp_;
    const double rot = rotationtemp_ + r + tempangle_;

    if (!arrowsshow_) {
        const auto* library = platform::display::programLibrary();
        if (library) arrowsshow_ = std::dynamic_pointer_cast<platform::display::MovieClip>(library->create(library::symbols::ARROWS));
        if (!arrowsshow_) arrowsshow_ = std::make_shared<platform::display::MovieClip>();
        arrowsshow_->setMouseEnabled(false);
        arrowsshow_->setSmoothInMotion(true);
        arrowsshow_->setMouseChildren(false);
        arrowsshow_->setX(gun.x() + 50);
        arrowsshow_->setY(gun.y());
        if (auto box = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cannon->sprite))
            box->addChild(arrowsshow_);
    }
    arrowsshow_->setRotation(rot);
    arrowsshow_->setVisible(true);
    gun.setRotation(rot);
}

void Game::shot() {
    // Keyboard focus stays with the application root: keys go to the stage.
    if (!cannon || !cannon->gun) return;
    auto& gun = *cannon->gun;
    if (gun.currentFrame() > 1 || overHudStrip()) return;
    // The gun's frame moves on only at the next frame: this holds a flood of releases in one.
    if (boltsInFlight() >= MAX_BOLTS) return;

    ++shoots;
    if (gameInterface && gameInterface->fldShoots) gameInterface->fldShoots->setText(std::to_string(shoots));
    media::Sounds::play(media::Sounds::sndLaser());
    gun.gotoAndPlay(1);

    const Point muzzle = globalToLocal(gun.localToGlobal(MUZZLE));
    const Point direction{muzzle.x - cannonPos_.x, muzzle.y - cannonPos_.y};
    const double length = std::hypot(direction.x, direction.y);
    // A muzzle on the cannon's centre gives no direction to fly in.
    if (!std::isfinite(length) || length == 0) return;
    auto bolt = gear::Laser::create(muzzle, *this);
    if (!bolt) return;
    bolt->initImpulse(direction, muzzle);
    addLaser(bolt);
}

int Game::boltsInFlight() const {
    int count = 0;
    for (const parser::objects::BasicObject* bolt = laserList.get(); bolt && count < MAX_BOLTS; bolt = bolt->next.get())
        ++count;
    return count;
}

void Game::addLaser(const std::shared_ptr<gear::Laser>& bolt) {
    if (!bolt) return;
    if (laserList) {
        bolt->next = laserList;
        laserList->prev = bolt.get();
    }
    laserList = bolt;
    if (laserSprite_ && bolt->clip) laserSprite_->addChild(bolt->clip);
}

}  // namespace script::gameplay
