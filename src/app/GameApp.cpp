/*
 * Packs the application's start-up and tear-down into two functions without captures. The start-up
 * clip they share lives in the current Runtime, so stop finds there what start stored.
 */
#include "app/GameApp.h"

#include <memory>

#include "app/LevelTrace.h"
#include "app/ScreenTrace.h"
#include "app/WorldDump.h"
#include "bridge/MyInterface.h"
#include "bridge/NativeServices.h"
#include "clips/GameArt.h"
#include "parser/utils/WorldDump.h"
#include "platform/runtime/Runtime.h"
#include "script/Main.h"
#include "script/Preloader.h"
#include "script/gameplay/Game.h"

namespace app {
namespace {

// The start-up clip of the session's game.
struct StartClip {
    std::shared_ptr<script::Preloader> clip;
};

std::shared_ptr<script::Preloader>& startClip() { return platform::runtime::Runtime::current().part<StartClip>().clip; }

void dumpRunningWorld() {
    setWorldDumper([] {
        auto* main = script::Main::main;
        // Looked up anew for each dump, since the root, its level and the level's world can each
        // be absent.
        if (!main || !main->game || !main->game->world) return emptyWorld();
        return parser::utils::dumpWorld(main->game->world.get(), main->game->layers.get());
    });
}

}  // namespace

Game gameApp() {
    Game game;
    game.start = [](platform::display::Stage& stage, std::optional<int> level) {
        clips::installArt();
        // No level is passed on as 0, which lies outside the 1 to 25 of real levels.
        startClip() = std::make_shared<script::Preloader>(level.value_or(0));
        stage.addChild(startClip());
        registerScreenTrace();
        registerLevelTrace();
        dumpRunningWorld();
    };
    game.stop = [] {
        if (auto& clip = startClip()) {
            // The level goes first, while the clip is still on the stage.
            if (auto* main = script::Main::main) main->destroyGame();
            clip->removeFromParent();
            clip.reset();
        }
        bridge::MyInterface::reset();
        bridge::NativeServices::reset();
        setWorldDumper({});
    };
    return game;
}

}  // namespace app
