#pragma once
// One layer of a level: its display container and the four lists (bodies, pictures,
// placements, joints) of the level objects imported into it, each newest first.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace parser::objects {
class BasicObject;
class BodyObject;
class SpriteObject;
class JointObject;
class InstanceObject;
}  // namespace parser::objects

namespace parser::display {

class Layer : public platform::display::Sprite {
public:
    using ObjectPtr = std::shared_ptr<objects::BasicObject>;

    Layer();
    explicit Layer(std::string name);
    ~Layer() override;

    ObjectPtr spriteList;
    ObjectPtr jointList;
    ObjectPtr instanceList;
    ObjectPtr bodyList;
    std::string layerName;

    // Files obj at the head of the list of its type tag and makes this its layer.
    void addObject(const ObjectPtr& obj);
    // Unlinks obj from the list of its tag.
    void removeObject(objects::BasicObject& obj);

    // Each query walks one list from its head: newest first. Names match exactly.
    std::vector<std::shared_ptr<objects::BodyObject>> getObjectsByName(const std::string& name) const;
    std::vector<std::shared_ptr<objects::SpriteObject>> getSpritesByName(const std::string& name) const;
    std::vector<std::shared_ptr<objects::JointObject>> getJointsByName(const std::string& name) const;
    std::vector<std::shared_ptr<objects::InstanceObject>> getInstancesByName(const std::string& name) const;
    std::vector<std::shared_ptr<objects::InstanceObject>> getInstancesByType(const std::string& templateName) const;
    std::vector<std::shared_ptr<objects::BodyObject>> getAllObjects() const;
    std::vector<std::shared_ptr<objects::SpriteObject>> getAllSprites() const;
    std::vector<std::shared_ptr<objects::JointObject>> getAllJoints() const;
    std::vector<std::shared_ptr<objects::InstanceObject>> getAllInstances() const;

    // A new placement of the template at (x, y), imported into this layer (its displays shown
    // here, its last template body entered in the alias map as "ci14"); not filed in the
    // layer's lists. Null when the template is unknown. For a level-editor host.
    std::shared_ptr<objects::InstanceObject> createInstance(int x, int y, const std::string& templateName);

    // Tears the layer down: destroys every object, drops every display child and leaves
    // the display parent. Physics bodies and joints are not touched.
    void removeAll();

private:
    ObjectPtr* listOf(const objects::BasicObject& obj);
};

}  // namespace parser::display
