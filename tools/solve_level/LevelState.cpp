#include "LevelState.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "parser/utils/PhysicWorld.h"
#include "script/gameplay/Game.h"
#include "script/gear/Cannon.h"
#include "script/gear/Laser.h"
#include "script/gear/Monster.h"

namespace solve {

using script::gameplay::Game;

LevelCounts countsOf(const Game& game) {
    LevelCounts c;
    if (game.world && game.world->world) {
        c.bodies = game.world->world->GetBodyCount();
        c.joints = game.world->world->GetJointCount();
    }
    return c;
}

bool boltsDone(const Game& game) {
    for (auto bolt = game.laserList; bolt; bolt = std::static_pointer_cast<script::gear::Laser>(bolt->next)) {
        if (!bolt->ended()) return false;
    }
    return !game.cannon || !game.cannon->gun || game.cannon->gun->currentFrame() == 1;
}

bool bodiesStill(const Game& game) {
    if (!game.world || !game.world->world) return true;
    for (const b2Body* body = game.world->world->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody || !body->IsAwake() || !body->IsEnabled()) continue;
        const bool monster = std::any_of(game.monsters.begin(), game.monsters.end(),
                                         [&](const auto& m) { return m && m->body == body; });
        if (monster) continue;
        if (body->GetLinearVelocity().Length() > 0.15f || std::abs(body->GetAngularVelocity()) > 0.15f) return false;
    }
    return true;
}

double progressScore(const Game& game, const LevelCounts& start, const double* startX, const double* startY) {
    const LevelCounts now = countsOf(game);
    double score = 1000.0 * game.kills;
    score += 25.0 * std::max(0, start.joints - now.joints);
    score += 4.0 * std::min(10, std::abs(now.bodies - start.bodies));
    for (std::size_t i = 0; i < game.monsters.size(); ++i) {
        const auto& m = game.monsters[i];
        if (!m || m->isDead) continue;
        const auto p = m->position();
        const double moved = std::hypot(p.x - startX[i], p.y - startY[i]);
        if (std::isfinite(moved)) score += std::min(moved, 200.0) / 8;
    }
    return score;
}

}  // namespace solve
