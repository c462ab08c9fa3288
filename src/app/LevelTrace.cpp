/*
 * Registers trace fields that look up the running level each time they are sampled instead of
 * holding on to it. ofLevel() wraps each field's function: it finds the current level through
 * Main::main and gives null when there is none, so the wrapped functions can take a reference and
 * need to test only for parts that a level may lack.
 */
#include "app/LevelTrace.h"

#include <box2d/box2d.h>

#include <cmath>

#include "app/Trace.h"
#include "parser/utils/PhysicWorld.h"
#include "script/Main.h"
#include "script/gameplay/Game.h"
#include "script/gear/Cannon.h"
#include "script/gear/Laser.h"
#include "script/gear/Monster.h"

namespace app {
namespace {

using script::gameplay::Game;

// Null both when there is no application root and when the root has no level at the moment.
const Game* running() {
    const auto* main = script::Main::main;
    return main ? main->game.get() : nullptr;
}

// Positions to a hundredth of a pixel, angles to a thousandth of a degree: enough to see a
// bolt's 15 px a frame and the gun's swept angle, steady from run to run.
nlohmann::json number(double value, double perUnit) {
    // JSON has no NaN or infinity, so such a value is written as null.
    if (!std::isfinite(value)) return nullptr;
    // With perUnit 100, 12.3456 becomes 1234.56, rounds to 1235 and comes back as 12.35.
    const double r = std::round(value * perUnit) / perUnit;
    return r == 0 ? 0.0 : r;  // no "-0"
}

// The field of the running level, or null while none runs.
template <class F>
trace::Contributor ofLevel(F field) {
    // The field is captured by value because the closure outlives this call.
    return [field] {
        const Game* game = running();
        return game ? nlohmann::json(field(*game)) : nlohmann::json();
    };
}

nlohmann::json monsterOf(const script::gear::Monster& monster) {
    nlohmann::json entry;
    // These stay NaN for a monster with neither clip nor body, and its x and y are then null in
    // the trace.
    double x = NAN, y = NAN;
    std::string label;
    if (monster.clip) {
        x = monster.clip->x();
        y = monster.clip->y();
        label = monster.clip->currentLabel();
    } else if (monster.body) {
        // The body's position is in Box2D world units; physScale brings it to pixels. There is no
        // clip to ask for a label, so that stays empty.
        x = monster.body->GetPosition().x * parser::utils::PhysicWorld::physScale;
        y = monster.body->GetPosition().y * parser::utils::PhysicWorld::physScale;
    }
    entry["x"] = number(x, 100);
    entry["y"] = number(y, 100);
    entry["label"] = label;
    entry["dead"] = monster.isDead;
    return entry;
}

}  // namespace

void registerLevelTrace() {
    trace::setContributor("level", ofLevel([](const Game& g) { return g.levelNumber; }));
    trace::setContributor("shoots", ofLevel([](const Game& g) { return g.shoots; }));
    trace::setContributor("kills", ofLevel([](const Game& g) { return g.kills; }));
    trace::setContributor("target", ofLevel([](const Game& g) { return g.target(); }));
    trace::setContributor("gun", ofLevel([](const Game& g) {
                              return g.cannon && g.cannon->gun ? number(g.cannon->gun->rotation(), 1000)
                                                               : nlohmann::json();
                          }));
    trace::setContributor("monsters", ofLevel([](const Game& g) {
                              auto list = nlohmann::json::array();
                              for (const auto& monster : g.monsters)
                                  if (monster) list.push_back(monsterOf(*monster));
                              return list;
                          }));
    trace::setContributor("bolts", ofLevel([](const Game& g) {
                              auto list = nlohmann::json::array();
                              // Walks the linked list from its head. The cast is unchecked, so it
                              // holds only while every node in this list is a Laser.
                              for (auto bolt = g.laserList; bolt;
                                   bolt = std::static_pointer_cast<script::gear::Laser>(bolt->next)) {
                                  const auto at = bolt->getPosition();
                                  list.push_back({{"x", number(at.x, 100)}, {"y", number(at.y, 100)},
                                                  {"ended", bolt->ended()}});
                              }
                              return list;
                          }));
    trace::setContributor("stars", ofLevel([](const Game& g) {
                              // Zero stars is written as 0; only a negative count becomes null.
                              const int stars = g.winStars();
                              return stars >= 0 ? nlohmann::json(stars) : nlohmann::json();
                          }));
}

}  // namespace app
