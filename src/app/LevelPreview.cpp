/*
 * Puts one level's simulator straight on the stage, without menus. The functions share one static
 * Preview: start stores the stage in it, a level can be built only after that, and building one
 * replaces the level before it.
 */
#include "app/LevelPreview.h"

#include <memory>

#include "app/Trace.h"
#include "app/WorldDump.h"
#include "levels/Levels.h"
#include "library/Library.h"
#include "parser/Simulator.h"
#include "parser/utils/WorldDump.h"

namespace app {

namespace {

struct Preview {
    platform::display::Stage* stage = nullptr;
    std::shared_ptr<parser::Simulator> simulator;
    int level = 0;
};

Preview& preview() {
    static Preview state;
    return state;
}

// Leaves the stage pointer set, because startLevel() calls this between two levels. With no
// simulator it only clears the dumper.
void stop() {
    Preview& state = preview();
    if (state.simulator) {
        state.simulator->destroy();
        state.simulator->removeFromParent();
        state.simulator.reset();
    }
    setWorldDumper({});
}

void startLevel(int n) {
    Preview& state = preview();
    const pugi::xml_document* document = levels::Levels::level(n);
    // Tested before stop(), so a level without a document leaves the running one untouched.
    if (!state.stage || !document) return;
    stop();
    auto simulator = std::make_shared<parser::Simulator>();
    simulator->setRenderType(parser::Simulator::SPRITES);
    simulator->showBorder = true;
    simulator->start(document->document_element(), levels::Levels::instances().document_element());
    // Index 0 puts the level beneath whatever the stage already holds.
    state.stage->addChildAt(simulator, 0);
    simulator->startProgress();
    state.simulator = simulator;
    state.level = n;

    trace::setContributor("screen", [] { return nlohmann::json("level"); });
    trace::setContributor("level", [] { return nlohmann::json(preview().level); });
    setWorldDumper([] {
        // The simulator is looked up at each dump, not captured, so the closure does not keep an
        // old level alive.
        const auto& running = preview().simulator;
        if (!running || !running->world) return emptyWorld();
        return parser::utils::dumpWorld(running->world.get(), running->layers.get());
    });
}

}  // namespace

Game levelPreview() {
    Game game;
    game.start = [](platform::display::Stage& stage) {
        library::install();
        preview().stage = &stage;
    };
    game.startLevel = startLevel;
    game.stop = [] {
        stop();
        preview().stage = nullptr;
    };
    return game;
}

}  // namespace app
