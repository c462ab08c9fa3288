#pragma once
// The root display object of one running level world: the layer stack, the physics world,
// the camera border and the library loader. start() builds the level from a level document
// and the instance catalogue; once startProgress() is called the world steps every frame.
// The game extends it and overrides the three hooks.
//
// The importer's state is static: one running simulator at a time. Its owner destroys the
// running simulator before it constructs the next.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "parser/loaders/LibraryLoader.h"
#include "platform/display/Sprite.h"

class b2Body;

namespace parser::display {
class LayerManager;
}
namespace parser::utils {
class PhysicWorld;
}

namespace parser {

class Simulator : public platform::display::Sprite {
public:
    static constexpr std::string_view SPRITES = "Sprites";
    static constexpr std::string_view STANDARD = "Standard";
    static constexpr std::string_view ENGINE = "Engine";

    Simulator();
    ~Simulator() override;

    // The document's layers in document order; display child 0.
    std::shared_ptr<display::LayerManager> layers;
    // start() adds the camera border when true.
    bool showBorder = false;
    // Handed to the physics world, which then lets the pointer drag bodies.
    bool debugMouse = false;
    // Null until start, null again after destroy.
    std::shared_ptr<utils::PhysicWorld> world;
    std::shared_ptr<loaders::LibraryLoader> libraryLoader;
    // The document being run (the "world" element); it must outlive the build: the start, or
    // on the editor path the load of its library files.
    pugi::xml_node doc;

    // "Standard" and "Engine" select those modes; any other text selects "Sprites".
    void setRenderType(std::string_view mode);
    const std::string& getRenderType() const { return renderType; }

    // Builds the level. `catalogue` is the instance catalogue (its root "settings" or its
    // document); without one the templates of an earlier start stay in use.
    void start(pugi::xml_node document, pugi::xml_node catalogue = {});
    // The editor host's start: `instances` is the catalogue's "instances" element itself;
    // with `domains` (library file name to its symbols) the document is built at once,
    // otherwise its library files are loaded first.
    void startFromEditor(pugi::xml_node document, pugi::xml_node instances = {},
                         const loaders::LibraryLoader::Domains* domains = nullptr);

    void startProgress();
    void stopProgress();
    bool isProgressing() const { return progressListener_ != 0; }

    // Hooks. progress runs every frame while subscribed; its base steps the world once.
    virtual void progress();
    // Runs once at the end of the import.
    virtual void prepareUntilStart() {}
    // Runs in destroy, right after the frame hook stops and before any teardown.
    virtual void untilDestroy() {}

    // Tears the level down: bodies, joints, world, layers and the alias map.
    void destroy();
    // Places the simulator in an editor host (its parent, offering "scrollPanel") and
    // redraws the camera border.
    void refreshSize();

    std::map<std::string, b2Body*>& getBodies();
    platform::display::Point getCameraSize() const { return cameraSize_; }
    bool isDebugDrawing() const { return debugDrawing_; }
    const std::shared_ptr<platform::display::Sprite>& getBorder() const { return border_; }

protected:
    std::string renderType{SPRITES};

private:
    void init();
    void parseDocument();
    void buildPhysicWorld();
    void parseLayers();
    void loadLibrary();
    void stopWaitingForLibrary();

    platform::display::Point cameraSize_;
    bool debugDrawing_ = false;
    std::shared_ptr<platform::display::Sprite> border_;
    platform::display::ListenerId progressListener_ = 0;
    platform::display::ListenerId libraryListener_ = 0;
};

// The simulator the importer serves now, or null.
Simulator* runningSimulator();

}  // namespace parser
