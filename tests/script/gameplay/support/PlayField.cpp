/*
 * Plays a level on the test stage. Both constructors end in build, which starts the game, puts it
 * on the stage, ticks once and begins play; from there the frame calls drive it. Sounds pass from
 * the stage's recorder through a buffer that is emptied on each reading.
 */
#include "script/gameplay/support/PlayField.h"

#include <algorithm>

#include "levels/Levels.h"
#include "parser/utils/Importer.h"
#include "parser/utils/PhysicWorld.h"
#include "script/gear/Cannon.h"
#include "script/gear/Laser.h"

namespace script::gameplay::testing {

PlayField::PlayField(const std::string& document, int number) {
    if (document.empty()) {
        build(*levels::Levels::level(number), number);
        return;
    }
    text_.load_string(document.c_str());
    build(text_, number);
}

// The empty text leads the other constructor to the registry branch.
PlayField::PlayField(int level) : PlayField(std::string(), level) {}

void PlayField::build(const pugi::xml_document& document, int number) {
    game_ = std::make_shared<Game>(number);
    game_->start(document, levels::Levels::instances());
    stage().addChild(game_);
    // One tick before play, as the level's fade-in gives it: the clips settle on their first
    // frames (the gun runs its frame-1 script).
    ticks_.frames(1);
    game_->startProgress();
}

PlayField::~PlayField() { destroy(); }

void PlayField::destroy() {
    // The destructor comes here even after an explicit destroy(), so a game without a world is
    // left alone.
    if (!game_ || !game_->world) return;
    game_->destroy();
    game_->removeFromParent();
}

void PlayField::frames(int n) { ticks_.frames(n); }

void PlayField::fire(double degrees) {
    if (game_->cannon && game_->cannon->gun) {
        game_->cannon->gun->setRotation(degrees);
    }
    game_->release();
}

std::shared_ptr<gear::Laser> PlayField::launch(platform::display::Point at, platform::display::Point direction) {
    auto bolt = gear::Laser::create(at, *game_);
    if (!bolt) return nullptr;
    bolt->initImpulse(direction, at);
    game_->addLaser(bolt);
    return bolt;
}

std::shared_ptr<gear::Laser> PlayField::bolt() const { return game_->laserList; }

std::vector<std::shared_ptr<gear::Laser>> PlayField::bolts() const {
    std::vector<std::shared_ptr<gear::Laser>> all;
    // The links are cast unchecked, so the list must hold nothing but Laser objects.
    for (auto b = game_->laserList; b; b = std::static_pointer_cast<gear::Laser>(b->next)) all.push_back(b);
    return all;
}

b2Body* PlayField::body(const std::string& alias) const { return parser::utils::Importer::findBody(alias); }

std::vector<std::string> PlayField::sounds() {
    auto started = ticks_.sounds();
    heard_.insert(heard_.end(), started.begin(), started.end());
    auto all = std::move(heard_);
    // A moved-from vector has unspecified contents; clearing it makes the next call start empty.
    heard_.clear();
    return all;
}

// Reading through sounds() uses up every pending name, not just this one. To count two names, take
// the list once.
int PlayField::played(const std::string& name) {
    const auto all = sounds();
    return static_cast<int>(std::count(all.begin(), all.end(), name));
}

// Looks at direct children only, and gives 0 when there is no bolt container.
int PlayField::effects(const std::string& symbol) const {
    if (!game_->laserSprite()) return 0;
    const auto& children = game_->laserSprite()->children();
    return static_cast<int>(std::count_if(children.begin(), children.end(),
                                          [&](const auto& child) { return child->name() == symbol; }));
}

}  // namespace script::gameplay::testing
