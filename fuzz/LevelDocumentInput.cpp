#include "LevelDocumentInput.h"

#include <memory>
#include <string_view>

#include <box2d/box2d.h>
#include <pugixml.hpp>

#include "clips/GameArt.h"
#include "levels/Levels.h"
#include "parser/display/LayerManager.h"
#include "parser/utils/ImporterTrace.h"
#include "parser/utils/PhysicWorld.h"
#include "parser/utils/WorldTrace.h"
#include "platform/display/BitmapData.h"
#include "script/gameplay/Game.h"

namespace fuzz {

namespace {

// The level number the game's level is made with; the document does not depend on it.
constexpr int kLevelNumber = 1;
// The stage the level is drawn on.
constexpr int kStageWidth = 640;
constexpr int kStageHeight = 480;
// Drawing a whole level costs several times the rest of an execution; documents up to this
// size (the handmade seeds and what the fuzzer builds from them, where its pictures are its
// own) are drawn, the game's own documents and their mutations are not.
constexpr std::size_t kLargestDrawn = 8192;

// Draws the level as the screen would show it: its pictures are painted (still art from its
// baked image, moving art from one baked for its size on the screen).
void drawFrame(const script::gameplay::Game& game) {
    platform::display::BitmapData screen(kStageWidth, kStageHeight, false);
    screen.draw(game);
}

// The runtime's trace lines would flood the fuzzer's output; they are dropped while it runs.
class QuietTraces {
public:
    QuietTraces()
        : import_(parser::utils::setImportTraceSink([](std::string_view) {})),
          world_(parser::utils::setWorldTraceSink([](std::string_view) {})) {}
    ~QuietTraces() {
        parser::utils::setImportTraceSink(std::move(import_));
        parser::utils::setWorldTraceSink(std::move(world_));
    }
    QuietTraces(const QuietTraces&) = delete;
    QuietTraces& operator=(const QuietTraces&) = delete;

private:
    parser::utils::TraceSink import_;
    std::function<void(std::string_view)> world_;
};

}  // namespace

LevelRun runLevelDocument(const std::uint8_t* data, std::size_t size) {
    static const bool installed = (clips::installArt(), true);
    (void)installed;
    const QuietTraces quiet;

    LevelRun run;
    pugi::xml_document input;
    if (!input.load_buffer(data, size, pugi::parse_default | pugi::parse_fragment)) return run;
    run.parsed = true;

    pugi::xml_node level;
    pugi::xml_node catalogue;
    for (pugi::xml_node node : input.children()) {
        if (node.type() != pugi::node_element) continue;
        if (std::string_view(node.name()) == "settings") {
            if (!catalogue) catalogue = node;
        } else if (!level) {
            level = node;
        }
    }
    run.ownCatalogue = bool(catalogue);
    if (!catalogue) catalogue = levels::Levels::instances().document_element();

    auto game = std::make_shared<script::gameplay::Game>(kLevelNumber);
    game->start(level, catalogue);
    run.built = game->world != nullptr;
    // The first frame and the last are drawn: still art, then what has moved since.
    const bool drawn = size <= kLargestDrawn;
    if (drawn) drawFrame(*game);
    for (int frame = 1; frame <= kLevelFrames; ++frame) game->progress();
    if (drawn) drawFrame(*game);
    if (game->world && game->world->world) {
        run.bodies = game->world->world->GetBodyCount();
        run.joints = game->world->world->GetJointCount();
    }
    run.layers = static_cast<int>(game->layers->layersArray.size());
    game->destroy();
    return run;
}

}  // namespace fuzz
