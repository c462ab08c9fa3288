#pragma once
// The ordered stack of a level's layers, with queries across all of them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "parser/display/Layer.h"
#include "platform/display/Sprite.h"

namespace parser::display {

class LayerManager : public platform::display::Sprite {
public:
    using LayerPtr = std::shared_ptr<Layer>;

    std::vector<LayerPtr> layersArray;
    std::map<std::string, LayerPtr> layersNames;

    // Shows the layer above the earlier ones and files it by position and name.
    void addLayer(const LayerPtr& layer);
    // The i-th layer in document order, or null.
    LayerPtr getLayerByIndex(int i) const;
    // The last added layer of that name, or null.
    LayerPtr getLayerByName(const std::string& name) const;
    std::vector<LayerPtr> getAllLayers() const;

    // The same query on every layer, joined layer 0 first, each part newest first.
    std::vector<std::shared_ptr<objects::BodyObject>> getObjectsByName(const std::string& name) const;
    std::vector<std::shared_ptr<objects::SpriteObject>> getSpritesByName(const std::string& name) const;
    std::vector<std::shared_ptr<objects::JointObject>> getJointsByName(const std::string& name) const;
    std::vector<std::shared_ptr<objects::InstanceObject>> getInstancesByName(const std::string& name) const;
    std::vector<std::shared_ptr<objects::InstanceObject>> getInstancesByType(const std::string& templateName) const;
    std::vector<std::shared_ptr<objects::BodyObject>> getAllObjects() const;
    std::vector<std::shared_ptr<objects::SpriteObject>> getAllSprites() const;
    std::vector<std::shared_ptr<objects::JointObject>> getAllJoints() const;
    std::vector<std::shared_ptr<objects::InstanceObject>> getAllInstances() const;

    // Tears every layer down in order and empties the stack.
    void removeAll();
    void setPosition(int x, int y);
};

}  // namespace parser::display
