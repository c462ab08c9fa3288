#pragma once
// A real level on a 640 x 480 stage, as the runner's level preview shows it: imported in the
// game's "Sprites" mode with the game's picture library, its world stepping every frame tick,
// the tween engine stepped by the stage; optionally with its two static layers frozen into
// snapshots as level play does.
#include <memory>

#include "clips/GameArt.h"
#include "levels/Levels.h"
#include "parser/Simulator.h"
#include "parser/display/LayerManager.h"
#include "parser/utils/ImporterTrace.h"
#include "platform/display/Stage.h"
#include "platform/tween/DisplayTween.h"
#include "script/render/Render.h"

namespace redraw_check {

class LevelStage {
public:
    LevelStage(int level, bool freeze) : hook_(platform::tween::stepOnFrames(stage)) {
        previousTrace_ = parser::utils::setImportTraceSink([](std::string_view) {});
        clips::installArt();
        simulator = std::make_shared<parser::Simulator>();
        simulator->setRenderType(parser::Simulator::SPRITES);
        if (const pugi::xml_document* document = levels::Levels::level(level)) {
            simulator->start(document->document_element(), levels::Levels::instances().document_element());
        }
        stage.addChild(simulator);
        simulator->startProgress();
        if (freeze && simulator->layers) {
            namespace render = script::render;
            if (auto layer = simulator->layers->getLayerByIndex(2)) render::Render::renderDisplay(layer, false, true);
            if (auto layer = simulator->layers->getLayerByIndex(0)) render::Render::renderDisplay(layer, false, false);
        }
    }
    ~LevelStage() {
        simulator->destroy();
        simulator->removeFromParent();
        platform::display::Stage::removeFrameHook(hook_);
        platform::tween::Engine::main().clear();
        parser::utils::setImportTraceSink(previousTrace_);
    }
    LevelStage(const LevelStage&) = delete;
    LevelStage& operator=(const LevelStage&) = delete;

    platform::display::Stage stage{640, 480};
    std::shared_ptr<parser::Simulator> simulator;

private:
    platform::display::ListenerId hook_;
    parser::utils::TraceSink previousTrace_;
};

}  // namespace redraw_check
