/*
 * Measures a running level by walking Box2D's body list, the game's bolt list and its monsters,
 * and turns the findings into values a search can compare. Some functions tell whether the level
 * has settled after a shot; others compare the present with counts, positions and distances taken
 * earlier. progressScore() joins these into one number and needs that earlier snapshot in the same
 * monster order.
 */
#include "LevelState.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "parser/utils/PhysicWorld.h"
#include "parser/objects/BodyLink.h"
#include "script/constants/ID.h"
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
    // A level without a cannon or gun counts as at rest, so a missing gun never holds up the wait.
    return !game.cannon || !game.cannon->gun || game.cannon->gun->currentFrame() == 1;
}

bool bodiesStill(const Game& game) {
    if (!game.world || !game.world->world) return true;
    for (const b2Body* body = game.world->world->GetBodyList(); body; body = body->GetNext()) {
        // Box2D zeroes the velocity of a body it puts to sleep, so passing over sleeping bodies
        // loses no motion.
        if (body->GetType() != b2_dynamicBody || !body->IsAwake() || !body->IsEnabled()) continue;
        const bool monster = std::any_of(game.monsters.begin(), game.monsters.end(),
                                         [&](const auto& m) { return m && m->body == body; });
        if (monster) continue;
        if (body->GetLinearVelocity().Length() > 0.15f || std::abs(body->GetAngularVelocity()) > 0.15f) return false;
    }
    return true;
}

std::vector<BodyStart> dynamicBodies(const Game& game) {
    std::vector<BodyStart> out;
    if (!game.world || !game.world->world) return out;
    for (const b2Body* body = game.world->world->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody) out.push_back({body, body->GetPosition().x, body->GetPosition().y});
    }
    return out;
}

double pushedDistance(const Game& game, const std::vector<BodyStart>& start) {
    if (!game.world || !game.world->world) return 0;
    double total = 0;
    for (const b2Body* body = game.world->world->GetBodyList(); body; body = body->GetNext()) {
        for (const BodyStart& s : start) {
            // The stored pointer is compared but never followed, so a body destroyed since the
            // snapshot simply adds nothing.
            if (s.body != body) continue;
            const double d = std::hypot(body->GetPosition().x - s.x, body->GetPosition().y - s.y);
            if (std::isfinite(d)) total += std::min(d, 3.0);
        }
    }
    return total;
}

std::vector<double> dangerDistances(const Game& game) {
    using ID = script::constants::ID;
    std::vector<double> out(game.monsters.size(), 0);
    if (!game.world || !game.world->world) return out;
    for (std::size_t i = 0; i < game.monsters.size(); ++i) {
        const auto& m = game.monsters[i];
        if (!m || m->isDead || !m->body) continue;
        const b2Vec2 p = m->body->GetPosition();
        // Stays 1e9 when no danger exists; progressScore() leaves out distances of 1e8 and more.
        double nearest = 1e9;
        for (const b2Body* body = game.world->world->GetBodyList(); body; body = body->GetNext()) {
            const auto* link = parser::objects::BodyLink::of(body);
            if (!link || !body->IsEnabled()) continue;
            if (link->id != ID::BARREL && link->id != ID::BRICK && link->id != ID::SPOKE && link->id != ID::LAVA) continue;
            for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
                const b2AABB box = f->GetAABB(0);
                // The gap along x, 0 while the point lies between the edges: for p.x = 2 and a box
                // from 5 to 7 it is max(0, 3, -5) = 3. It is taken to the bounding box, so a round
                // or tilted shape may really be farther away.
                const double dx = std::max({0.0, double(box.lowerBound.x - p.x), double(p.x - box.upperBound.x)});
                const double dy = std::max({0.0, double(box.lowerBound.y - p.y), double(p.y - box.upperBound.y)});
                nearest = std::min(nearest, std::hypot(dx, dy));
            }
        }
        out[i] = nearest;
    }
    return out;
}

// A live monster adds at most 25 for moving (200 / 8) and 48 for nearing danger (8 * 6), against
// 1000 for a kill. startX and startY need an entry for each monster.
double progressScore(const Game& game, const LevelCounts& start, const double* startX, const double* startY,
                     const std::vector<double>& startDanger) {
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
    const auto danger = dangerDistances(game);
    for (std::size_t i = 0; i < danger.size() && i < startDanger.size(); ++i) {
        // Dead monsters must stay out: dangerDistances() gives 0 for them, which would read as a
        // full approach.
        if (game.monsters[i] && !game.monsters[i]->isDead && startDanger[i] < 1e8 && danger[i] < 1e8)
            score += std::clamp(startDanger[i] - danger[i], 0.0, 8.0) * 6;
    }
    return score;
}

}  // namespace solve
