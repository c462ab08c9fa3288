#include "LevelDocumentInput.h"

#include <memory>
#include <string_view>

#include <box2d/box2d.h>
#include <pugixml.hpp>

#include "levels/Levels.h"
#include "library/Library.h"
#include "parser/display/LayerManager.h"
#include "parser/utils/ImporterTrace.h"
#include "parser/utils/PhysicWorld.h"
#include "parser/utils/WorldTrace.h"
#include "script/gameplay/Game.h"

namespace fuzz {

namespace {

// The level number the game's level is made with; the document does not depend on it.
constexpr int kLevelNumber = 1;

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
    static const bool installed = (library::install(), true);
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
    for (int frame = 0; frame < kLevelFrames; ++frame) game->progress();
    if (game->world && game->world->world) {
        run.bodies = game->world->world->GetBodyCount();
        run.joints = game->world->world->GetJointCount();
    }
    run.layers = static_cast<int>(game->layers->layersArray.size());
    game->destroy();
    return run;
}

}  // namespace fuzz
