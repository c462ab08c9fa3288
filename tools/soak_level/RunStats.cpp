/*
 * Keeps totals across levels by comparing the current game with what was last seen of it.
 */
#include "RunStats.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "parser/utils/PhysicWorld.h"
#include "script/gameplay/Game.h"

namespace soak {

void RunStats::note(const std::shared_ptr<script::gameplay::Game>& game) {
    if (!game) {
        level_.reset();
        return;
    }
    // The weak pointer spots a new level without keeping the old one alive.
    if (level_.lock() != game) {
        level_ = game;
        ++levels_;
        seenShots_ = 0;
        seenWon_ = false;
    }
    // Adds only the increase: a count going from 3 to 5 adds 2.
    shots_ += game->shoots - seenShots_;
    seenShots_ = game->shoots;
    // Counts the change to finished, not every frame spent in it.
    if (game->finished && !seenWon_) ++wins_;
    seenWon_ = game->finished;
    if (game->world && game->world->world) mostBodies_ = std::max(mostBodies_, game->world->world->GetBodyCount());
}

std::string RunStats::summary() const {
    return std::to_string(events_) + " events, " + std::to_string(levels_) + " levels started, " +
           std::to_string(shots_) + " shots, " + std::to_string(wins_) + " wins, at most " +
           std::to_string(mostBodies_) + " bodies";
}

}  // namespace soak
