#include "app/GameApp.h"

#include <memory>

#include "app/LevelTrace.h"
#include "app/ScreenTrace.h"
#include "app/WorldDump.h"
#include "library/Library.h"
#include "parser/utils/WorldDump.h"
#include "platform/tween/DisplayTween.h"
#include "script/Main.h"
#include "script/gameplay/Game.h"

namespace app {
namespace {

std::shared_ptr<script::Main>& root() {
    static std::shared_ptr<script::Main> main;
    return main;
}

void dumpRunningWorld() {
    setWorldDumper([] {
        auto* main = script::Main::main;
        if (!main || !main->game || !main->game->world) return emptyWorld();
        return parser::utils::dumpWorld(main->game->world.get(), main->game->layers.get());
    });
}

}  // namespace

Game gameApp() {
    Game game;
    game.start = [](platform::display::Stage& stage) {
        library::install();
        platform::tween::registerColorProperties();
        root() = std::make_shared<script::Main>();
        stage.addChild(root());
        registerScreenTrace();
        registerLevelTrace();
        dumpRunningWorld();
    };
    game.startLevel = [](int n) {
        if (script::Main::main) script::Main::main->startLevel(n);
    };
    game.stop = [] {
        if (auto& main = root()) {
            main->destroyGame();
            main->removeFromParent();
            main.reset();
        }
        setWorldDumper({});
    };
    return game;
}

}  // namespace app
