/*
 * Keeps each layer in two indexes at once, a vector in the order of adding and a map by name, and
 * shows it as a display child. Lookups by position or name read one index and give null when
 * nothing matches. The object, sprite, joint and instance queries go through joined, which asks
 * the layers in vector order and concatenates their answers. addLayer fills both indexes and
 * removeAll empties both.
 */
#include "parser/display/LayerManager.h"

#include <functional>
#include <utility>

#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/objects/JointObject.h"
#include "parser/objects/SpriteObject.h"

namespace parser::display {

namespace {

// The same query on every layer, joined in stack order.
template <class Query, class... Args>
auto joined(const std::vector<LayerManager::LayerPtr>& layers, Query query, const Args&... args) {
    // The result starts as an empty container of the type the query returns, so a query must
    // return by value: a reference could not be declared here without an initialiser.
    decltype(std::invoke(query, std::declval<const Layer&>(), args...)) out;
    for (const auto& layer : layers) {
        auto part = std::invoke(query, *layer, args...);
        // The answer is held in part because begin and end must come from the same container, not
        // from two calls.
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace

void LayerManager::addLayer(const LayerPtr& layer) {
    // Null never enters the stack, so joined and removeAll dereference layers without a check.
    if (!layer) return;
    addChild(layer);
    layersArray.push_back(layer);
    // A repeated name replaces only this entry; the earlier layer stays in layersArray and still
    // answers the joined queries.
    layersNames[layer->layerName] = layer;
}

LayerManager::LayerPtr LayerManager::getLayerByIndex(int i) const {
    // With three layers, 0 to 2 give a layer, while -1 and 3 give null.
    if (i < 0 || static_cast<std::size_t>(i) >= layersArray.size()) return nullptr;
    return layersArray[static_cast<std::size_t>(i)];
}

LayerManager::LayerPtr LayerManager::getLayerByName(const std::string& name) const {
    auto it = layersNames.find(name);
    return it == layersNames.end() ? nullptr : it->second;
}

std::vector<LayerManager::LayerPtr> LayerManager::getAllLayers() const { return layersArray; }

std::vector<std::shared_ptr<objects::BodyObject>> LayerManager::getObjectsByName(const std::string& name) const {
    return joined(layersArray, &Layer::getObjectsByName, name);
}
std::vector<std::shared_ptr<objects::SpriteObject>> LayerManager::getSpritesByName(const std::string& name) const {
    return joined(layersArray, &Layer::getSpritesByName, name);
}
std::vector<std::shared_ptr<objects::JointObject>> LayerManager::getJointsByName(const std::string& name) const {
    return joined(layersArray, &Layer::getJointsByName, name);
}
std::vector<std::shared_ptr<objects::InstanceObject>> LayerManager::getInstancesByName(const std::string& name) const {
    return joined(layersArray, &Layer::getInstancesByName, name);
}
std::vector<std::shared_ptr<objects::InstanceObject>> LayerManager::getInstancesByType(const std::string& templateName) const {
    return joined(layersArray, &Layer::getInstancesByType, templateName);
}
std::vector<std::shared_ptr<objects::BodyObject>> LayerManager::getAllObjects() const {
    return joined(layersArray, &Layer::getAllObjects);
}
std::vector<std::shared_ptr<objects::SpriteObject>> LayerManager::getAllSprites() const {
    return joined(layersArray, &Layer::getAllSprites);
}
std::vector<std::shared_ptr<objects::JointObject>> LayerManager::getAllJoints() const {
    return joined(layersArray, &Layer::getAllJoints);
}
std::vector<std::shared_ptr<objects::InstanceObject>> LayerManager::getAllInstances() const {
    return joined(layersArray, &Layer::getAllInstances);
}

void LayerManager::removeAll() {
    // removeAll takes each layer off this display; walk a copy of the stack.
    std::vector<LayerPtr> layers = layersArray;
    for (const LayerPtr& layer : layers) layer->removeAll();
    layersArray.clear();
    // A name left here would keep its layer alive and still findable.
    layersNames.clear();
}

void LayerManager::setPosition(int x, int y) {
    setX(x);
    setY(y);
}

}  // namespace parser::display
