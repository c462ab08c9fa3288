#include "app/LevelTrace.h"

#include "app/Trace.h"
#include "script/Main.h"
#include "script/gameplay/Game.h"

namespace app {
namespace {

const script::gameplay::Game* running() {
    const auto* main = script::Main::main;
    return main ? main->game.get() : nullptr;
}

}  // namespace

void registerLevelTrace() {
    trace::setContributor("level", [] {
        const auto* game = running();
        return game ? nlohmann::json(game->levelNumber) : nlohmann::json();
    });
    trace::setContributor("shoots", [] {
        const auto* game = running();
        return game ? nlohmann::json(game->shoots) : nlohmann::json();
    });
    trace::setContributor("kills", [] {
        const auto* game = running();
        return game ? nlohmann::json(game->kills) : nlohmann::json();
    });
    trace::setContributor("target", [] {
        const auto* game = running();
        return game ? nlohmann::json(game->target()) : nlohmann::json();
    });
}

}  // namespace app
