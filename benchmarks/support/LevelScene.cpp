/*
 * Imports one level through the simulator and hangs it on the stage, whose frame tick then drives
 * it. An unknown level number ends the constructor before anything is set up, leaving simulator_
 * null; the destructor allows for that, while world() and freezeStaticLayers() need a started
 * scene.
 */
#include "support/LevelScene.h"

#include "clips/GameArt.h"
#include "levels/Levels.h"
#include "parser/display/LayerManager.h"
#include "parser/utils/PhysicWorld.h"
#include "script/render/Render.h"

namespace bench {

LevelScene::LevelScene(int level) {
    const pugi::xml_document* document = levels::Levels::level(level);
    if (document == nullptr) return;
    previousTrace_ = parser::utils::setImportTraceSink([](std::string_view) {});
    clips::installArt();
    simulator_ = std::make_shared<parser::Simulator>();
    simulator_->setRenderType(parser::Simulator::SPRITES);
    simulator_->showBorder = true;
    simulator_->start(document->document_element(), levels::Levels::instances().document_element());
    stage_.addChildAt(simulator_, 0);
    simulator_->startProgress();
}

// The earlier trace sink returns last, so import trace lines from the teardown are dropped too.
// Scenes alive together must end in reverse order.
LevelScene::~LevelScene() {
    if (!simulator_) return;
    simulator_->destroy();
    simulator_->removeFromParent();
    parser::utils::setImportTraceSink(previousTrace_);
}

b2World* LevelScene::world() const { return simulator_->world ? simulator_->world->world.get() : nullptr; }

void LevelScene::freezeStaticLayers() {
    namespace render = script::render;
    if (auto layer = simulator_->layers->getLayerByIndex(2)) render::Render::renderDisplay(layer, false, true, true);
    if (auto layer = simulator_->layers->getLayerByIndex(0)) render::Render::renderDisplay(layer, false, false, true);
}

}  // namespace bench
