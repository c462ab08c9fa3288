/*
 * Turns a level document into a running world and takes it down again. Both start paths end in
 * parseDocument, which builds the physics world, imports the layers, sizes the border and calls
 * the prepareUntilStart hook; the editor path may first wait for library files. The alias map, the
 * display domain and the current simulator are static state of Importer, set by init during
 * construction. Render type, border and mouse flags must be chosen between construction and start.
 * After startProgress each frame event calls progress until stopProgress or destroy.
 */
#include "parser/Simulator.h"

#include <cmath>

#include <box2d/box2d.h>

#include "parser/display/Layer.h"
#include "parser/display/LayerManager.h"
#include "parser/loaders/LibraryEvent.h"
#include "parser/objects/BasicObject.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/objects/JointObject.h"
#include "parser/objects/SpriteObject.h"
#include "parser/utils/Importer.h"
#include "parser/utils/ImporterTrace.h"
#include "parser/utils/ImporterValues.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/BitmapData.h"
#include "platform/display/SymbolLookup.h"

namespace parser {

using utils::Importer;
using utils::number;
using utils::text;

namespace {

// The game's values, for a document whose step settings the engine can't run with.
constexpr double kStepsPerSecond = 30;
constexpr double kIterations = 10;

// Lets callers pass either a whole document or an element. For a document it returns the first
// element child, passing over comments and declarations; a document without one gives an empty
// node, whose child lookups give empty nodes in turn.
pugi::xml_node rootElement(pugi::xml_node node) {
    if (node.type() != pugi::node_document) return node;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) return child;
    }
    return {};
}

// Display positions of level bodies and pictures go to whole pixels, halves upward.
double roundHalfUp(double value) { return std::floor(value + 0.5); }

}  // namespace

Simulator* runningSimulator() { return Importer::main; }

Simulator::Simulator() { init(); }

Simulator::~Simulator() {
    // The loader may be shared with the host and outlive this simulator.
    stopWaitingForLibrary();
    // A simulator constructed later has put itself in main, and that entry must survive this
    // destructor.
    if (Importer::main == this) Importer::main = nullptr;
}

void Simulator::init() {
    Importer::main = this;
    // Entries left by an earlier level would point to that level's bodies, so the map starts
    // empty.
    Importer::bodies.clear();
    Importer::domain = platform::display::programLibrary();
    cameraSize_ = {0, 0};
    border_ = std::make_shared<platform::display::Sprite>();
    layers = std::make_shared<display::LayerManager>();
    addChild(layers);
    libraryLoader = std::make_shared<loaders::LibraryLoader>();
}

void Simulator::setRenderType(std::string_view mode) {
    // The match is exact, so "engine" selects Sprites. buildPhysicWorld reads the result to decide
    // on debug drawing, so a change after the start does not reach the world already built.
    renderType = mode == STANDARD ? STANDARD : mode == ENGINE ? ENGINE : SPRITES;
    Importer::renderType = renderType;
}

void Simulator::start(pugi::xml_node document, pugi::xml_node catalogue) {
    // The border goes in after layers and before the world, which buildPhysicWorld adds later, so
    // it lies between the two in display order.
    if (showBorder) addChild(border_);
    if (catalogue) Importer::parseInstanceContent(rootElement(catalogue).child("instances"));
    doc = rootElement(document);
    parseDocument();
}

void Simulator::startFromEditor(pugi::xml_node document, pugi::xml_node instances,
                                const loaders::LibraryLoader::Domains* domains) {
    doc = rootElement(document);
    if (domains != nullptr) libraryLoader->domains = *domains;
    if (showBorder) addChild(border_);
    if (instances) Importer::parseInstanceContent(instances);
    if (domains != nullptr) {
        parseDocument();
    } else {
        loadLibrary();
    }
}

void Simulator::loadLibrary() {
    const std::string folder = text(doc.child("project"), "path");
    for (pugi::xml_node file : doc.child("library").children()) {
        if (file.type() != pugi::node_element) continue;
        const std::string name = text(file, "name");
        libraryLoader->loadFromURL(folder + "\\" + name, name);
    }
    // With a count of 0 the build runs now, without subscribing; otherwise it waits for the
    // loader's event.
    if (libraryLoader->fileCounter == 0) {
        parseDocument();
        return;
    }
    libraryListener_ = libraryLoader->addEventListener(loaders::LibraryEvent::LIBRARY_IS_LOADED, [this](auto&) {
        // Unsubscribing before the build keeps a repeated event from building the level twice.
        stopWaitingForLibrary();
        parseDocument();
    });
}

void Simulator::stopWaitingForLibrary() {
    if (libraryListener_ == 0) return;
    libraryLoader->removeEventListener(libraryListener_);
    libraryListener_ = 0;
}

// The order matters. buildPhysicWorld fills in cameraSize_, which refreshSize reads, and enters
// "ground" in the alias map before parseLayers imports anything. The hook comes last, when world
// and layers are complete.
void Simulator::parseDocument() {
    buildPhysicWorld();
    parseLayers();
    refreshSize();
    prepareUntilStart();
}

void Simulator::buildPhysicWorld() {
    const pugi::xml_node bounds = doc.child("bounds");
    const pugi::xml_node options = doc.child("options");
    const double worldWh = number(bounds, "worldWh");
    const double worldHt = number(bounds, "worldHt");
    const double cameraWh = number(bounds, "cameraWh");
    const double cameraHt = number(bounds, "cameraHt");
    // The origin is the camera's top left corner, and a world larger than the camera extends
    // equally past it on both sides. A world 1000 wide with a camera 640 wide gives lower.x =
    // -(1000 - 640) / 2 = -180 and upper.x = 640 + 180 = 820.
    const platform::display::Point lower{-(worldWh - cameraWh) / 2, -(worldHt - cameraHt) / 2};
    const platform::display::Point upper{cameraWh + std::fabs(lower.x), cameraHt + std::fabs(lower.y)};
    cameraSize_ = {cameraWh, cameraHt};
    if (renderType == ENGINE) debugDrawing_ = true;

    utils::PhysicWorldOptions record;
    record.gravity = number(options, "gravity");
    record.timestep = number(options, "timestep");
    record.iterations = number(options, "iterations");
    // The negated comparison is also true for NaN, so that is replaced just as 0 and negative
    // values are.
    if (!(record.timestep > 0)) {
        utils::importTrace("options timestep is not positive; 30 steps a second are taken");
        record.timestep = kStepsPerSecond;
    }
    if (!(record.iterations >= 1)) {
        utils::importTrace("options iterations is below 1; 10 are taken");
        record.iterations = kIterations;
    }
    record.lowerBound = lower;
    record.upperBound = upper;
    record.cameraSize = cameraSize_;
    record.debugMouse = debugMouse;
    record.debugDraw = debugDrawing_;
    record.doSleep = true;

    world = std::make_shared<utils::PhysicWorld>(record);
    addChild(world);
    Importer::bodies["ground"] = world->groundBody();
}

void Simulator::parseLayers() {
    for (pugi::xml_node layerElement : doc.child("layers").children()) {
        if (layerElement.type() != pugi::node_element) continue;
        auto layer = std::make_shared<display::Layer>(text(layerElement.child("basic"), "name"));
        layers->addLayer(layer);

        for (pugi::xml_node element : layerElement.child("bodies").children()) {
            const std::string_view kind = element.name();
            std::shared_ptr<objects::BasicObject> object;
            if (kind == objects::BasicObject::BODY || kind == objects::BasicObject::BODY_GROUP) {
                object = Importer::parseObject(element);
            } else if (kind == objects::BasicObject::SPRITE || kind == objects::BasicObject::SPRITE_GROUP) {
                object = Importer::parseSprite(element);
            } else if (kind == objects::BasicObject::INSTANCE) {
                object = Importer::parseInstance(element, *layer);
            }
            // Text, comments and elements of another name match no kind and leave object null, as
            // does an import that returns nothing.
            if (!object) continue;
            if (object->sprite) {
                // Halves go the same way on both sides of the origin: 2.5 becomes 3 and -2.5
                // becomes -2, where std::round would give -3.
                object->sprite->setX(roundHalfUp(object->sprite->x()));
                object->sprite->setY(roundHalfUp(object->sprite->y()));
                layer->addChild(object->sprite);
            }
            // addObject files at the head, so the layer's lists run against document order while
            // its display children follow it.
            layer->addObject(object);
        }

        // By now the bodies of this layer and of earlier layers are imported, and the joint
        // sprites added here lie above this layer's pictures.
        for (pugi::xml_node element : layerElement.child("joints").children()) {
            if (element.type() != pugi::node_element) continue;
            auto joint = Importer::parseJoint(element);
            layer->addObject(joint);
            if (joint->sprite) layer->addChild(joint->sprite);
        }
    }
}

void Simulator::refreshSize() {
    const double cameraWidth = cameraSize_.x;
    const double cameraHeight = cameraSize_.y;
    // Without a scroll panel the border covers twice the camera's size, centred on it: a 640 by
    // 480 camera gives w = 1280, h = 960, mx = 320 and my = 240, so the outer rectangle starts at
    // (-320, -240).
    double w = 2 * cameraWidth;
    double h = 2 * cameraHeight;
    double mx = (w - cameraWidth) / 2;
    double my = (h - cameraHeight) / 2;
    if (parent() != nullptr) {
        const auto panel = parent()->getChildByName("scrollPanel");
        if (panel) {
            w = utils::wholePart(panel->width());
            h = utils::wholePart(panel->height());
            mx = utils::wholePart((w - cameraWidth) / 2);
            my = utils::wholePart((h - cameraHeight) / 2);
            setX(panel->x() + mx);
            setY(panel->y() + my);
        } else {
            utils::importTrace("the simulator's parent offers no \"scrollPanel\"; it stays where it is");
        }
    }
    // border_ is a child only if showBorder was set at the start; otherwise there is nothing to
    // redraw.
    if (getChildIndex(border_) >= 0) {
        auto& graphics = border_->graphics();
        graphics.clear();
        graphics.beginFill(0x000000, 1);
        graphics.drawRect(-mx, -my, w, h);
        graphics.drawRect(0, 0, cameraWidth, cameraHeight);
        graphics.endFill();
    }
}

void Simulator::startProgress() {
    // A second subscription would run progress twice a frame.
    if (progressListener_ != 0) return;
    progressListener_ =
        addEventListener(platform::display::EventType::ENTER_FRAME, [this](platform::display::Event&) { progress(); });
}

void Simulator::stopProgress() {
    if (progressListener_ == 0) return;
    removeEventListener(progressListener_);
    progressListener_ = 0;
}

void Simulator::progress() {
    if (world) world->worldStep();
}

void Simulator::destroy() {
    stopProgress();
    untilDestroy();
    // A level torn down while its library loads is not built afterwards.
    stopWaitingForLibrary();
    if (world) {
        while (world->numChildren() > 1) world->removeChildAt(0);
        if (b2World* engine = world->world.get()) {
            for (b2Body* body = engine->GetBodyList(); body != nullptr;) {
                // Destroying a body frees it, so its successor has to be read first.
                b2Body* next = body->GetNext();
                if (objects::BodyLink* link = objects::BodyLink::of(body)) {
                    link->sprite = nullptr;
                    if (link->bitmap) link->bitmap->dispose();
                }
                world->destroyBody(body);
                body = next;
            }
        }
        world->destroy();
        world = nullptr;
    }
    // The engine's bodies no longer exist here, so the objects' own teardown must not reach for
    // them.
    layers->removeAll();
    Importer::bodies.clear();
}

std::map<std::string, b2Body*>& Simulator::getBodies() { return Importer::bodies; }

}  // namespace parser
