#pragma once
// The contact rules of a level: what a laser bolt does to each material, which materials kill
// a monster, and the flags of a monster's four feelers. The rules are chosen by the material
// ids of the two bodies; a body of the bolt's, the monster's, the barrel's or the feeler's
// material whose owner is of another kind is left alone.
//
// They run inside the world step and change no body or joint there: what they change in the
// world (a bolt's body removed, a cut, a corpse, a broken chain pin) waits in the level's
// pending world changes and is carried out right after the step.
#include <memory>

#include "parser/utils/ContactEvents.h"

class b2Body;

namespace script::gear {
class Laser;
class Monster;
}  // namespace script::gear

namespace script::gameplay {

class Game;

class ContactListener : public parser::utils::ContactEvents {
public:
    // The speed (physics units a second) a brick needs along y to crush a monster; a spoke
    // ball needs half of it as its whole speed.
    static constexpr double MIN_FORCE = 1;

    explicit ContactListener(std::weak_ptr<Game> game);

    // A touch begins: the bolt rule and the monster rule, from each side.
    void added(const parser::utils::ContactPoint& point) override;
    // A touch lasts: feeler flags on.
    void persists(const parser::utils::ContactPoint& point) override;
    // A touch ends (also when a body goes): feeler flags off.
    void removed(const parser::utils::ContactPoint& point) override;

private:
    void collide(b2Body* own, b2Body* other, Game& game);
    void shotTo(gear::Laser& bolt, b2Body* other, Game& game);
    void collideMonster(gear::Monster& monster, b2Body* other);
    static void breakChainLink(b2Body* link, Game& game);
    static void setSensorFlags(const parser::utils::ContactPoint& point, bool on);

    std::weak_ptr<Game> game_;
};

}  // namespace script::gameplay
