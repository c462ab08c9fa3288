/*
 * Keeps a layer's level objects in four doubly linked lists, one for each type tag, beside the
 * display children it inherits from Sprite. Ownership runs forward: a head owns the first object
 * and each next owns the one after, while prev only points back. addObject and removeObject pick
 * the list through listOf, and the queries walk it through collect. Lists and display children are
 * separate, so filing an object does not show it.
 */
#include "parser/display/Layer.h"

#include "parser/objects/BasicObject.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/objects/JointObject.h"
#include "parser/objects/SpriteObject.h"
#include "parser/utils/Importer.h"

#include <utility>

#include <pugixml.hpp>

namespace parser::display {

using objects::BasicObject;

namespace {

// The members of a list, head first, matching pred, as the list's class.
template <class T, class Pred>
std::vector<std::shared_ptr<T>> collect(const Layer::ObjectPtr& head, Pred pred) {
    // The result shares ownership, so the objects found stay alive even if they leave the list
    // later. An object whose class is not T is skipped despite its tag.
    std::vector<std::shared_ptr<T>> out;
    for (const BasicObject* o = head.get(); o; o = o->next.get()) {
        if (!pred(*o)) continue;
        // The list's link owns the object; share that ownership.
        const Layer::ObjectPtr& owner = o->prev ? o->prev->next : head;
        if (auto typed = std::dynamic_pointer_cast<T>(owner)) out.push_back(std::move(typed));
    }
    return out;
}

auto named(const std::string& name) {
    // The lambda refers to the caller's string, so it must be used while that string lives. An
    // object without a name never matches, not even an empty one.
    return [&name](const BasicObject& o) { return o.objectName && *o.objectName == name; };
}

bool any(const BasicObject&) { return true; }

std::vector<Layer::ObjectPtr> members(const Layer::ObjectPtr& head) {
    std::vector<Layer::ObjectPtr> out;
    for (Layer::ObjectPtr o = head; o; o = o->next) out.push_back(o);
    return out;
}

}  // namespace

Layer::Layer() = default;

Layer::Layer(std::string name) : layerName(std::move(name)) {}

Layer::~Layer() {
    // Take the lists apart one link at a time rather than through nested destructors.
    for (ObjectPtr* head : {&spriteList, &jointList, &instanceList, &bodyList}) {
        ObjectPtr o = std::move(*head);
        while (o) {
            ObjectPtr after = std::move(o->next);
            // prev would otherwise point to the object about to be released, which matters if
            // someone else still holds this one.
            if (after) after->prev = nullptr;
            o = std::move(after);
        }
    }
}

// Chooses the list by the type tag, not by the C++ class. An object without a tag, or with another
// tag, has no list.
Layer::ObjectPtr* Layer::listOf(const BasicObject& obj) {
    if (!obj.type) return nullptr;
    const std::string& tag = *obj.type;
    if (tag == BasicObject::BODY) return &bodyList;
    if (tag == BasicObject::SPRITE) return &spriteList;
    if (tag == BasicObject::INSTANCE) return &instanceList;
    if (tag == BasicObject::JOINT) return &jointList;
    return nullptr;
}

void Layer::addObject(const ObjectPtr& obj) {
    if (!obj) return;
    // Filing A, then B, then C gives the list C, B, A. An object whose tag has no list still gets
    // its layer set below, but the layer does not own it.
    if (ObjectPtr* head = listOf(*obj)) {
        obj->prev = nullptr;
        obj->next = *head;
        if (*head) (*head)->prev = obj.get();
        *head = obj;
    }
    obj->layer = this;
}

void Layer::removeObject(BasicObject& obj) {
    ObjectPtr* head = listOf(obj);
    if (!head || !*head) return;
    // The head may be the object's last owner: hold it for the call.
    const ObjectPtr self = head->get() == &obj ? std::exchange(*head, obj.next) : nullptr;
    obj.removeLinks();
}

std::vector<std::shared_ptr<objects::BodyObject>> Layer::getObjectsByName(const std::string& name) const {
    return collect<objects::BodyObject>(bodyList, named(name));
}
std::vector<std::shared_ptr<objects::SpriteObject>> Layer::getSpritesByName(const std::string& name) const {
    return collect<objects::SpriteObject>(spriteList, named(name));
}
std::vector<std::shared_ptr<objects::JointObject>> Layer::getJointsByName(const std::string& name) const {
    return collect<objects::JointObject>(jointList, named(name));
}
std::vector<std::shared_ptr<objects::InstanceObject>> Layer::getInstancesByName(const std::string& name) const {
    return collect<objects::InstanceObject>(instanceList, named(name));
}
std::vector<std::shared_ptr<objects::InstanceObject>> Layer::getInstancesByType(const std::string& templateName) const {
    // Compares the template's name, not the placement's own: two placements "a" and "b" of the
    // template "crate" are both found under "crate".
    return collect<objects::InstanceObject>(instanceList, [&templateName](const BasicObject& o) {
        auto* placement = dynamic_cast<const objects::InstanceObject*>(&o);
        return placement && placement->instanceName == templateName;
    });
}
std::vector<std::shared_ptr<objects::BodyObject>> Layer::getAllObjects() const {
    return collect<objects::BodyObject>(bodyList, any);
}
std::vector<std::shared_ptr<objects::SpriteObject>> Layer::getAllSprites() const {
    return collect<objects::SpriteObject>(spriteList, any);
}
std::vector<std::shared_ptr<objects::JointObject>> Layer::getAllJoints() const {
    return collect<objects::JointObject>(jointList, any);
}
std::vector<std::shared_ptr<objects::InstanceObject>> Layer::getAllInstances() const {
    return collect<objects::InstanceObject>(instanceList, any);
}

std::shared_ptr<objects::InstanceObject> Layer::createInstance(int x, int y, const std::string& templateName) {
    // The placement is described in a temporary document shaped like a level's own instance
    // element, so it takes the same import path as placements read from a file. The document ends
    // with this call, so its nodes must not be kept.
    pugi::xml_document doc;
    pugi::xml_node instance = doc.append_child("instance");
    instance.append_attribute("name") = templateName.c_str();
    pugi::xml_node basic = instance.append_child("basic");
    basic.append_attribute("type") = "instance";
    basic.append_attribute("name") = "instance";
    basic.append_attribute("alias") = "ci14";
    pugi::xml_node position = instance.append_child("position");
    position.append_attribute("x") = x;
    position.append_attribute("y") = y;
    position.append_attribute("angle") = "0";
    return utils::Importer::parseInstance(instance, *this);
}

void Layer::removeAll() {
    // The vector holds every object before the heads are cleared, so none is freed early. With the
    // heads already empty, a removeObject call during destroy returns at once instead of changing
    // a list that is being walked.
    std::vector<ObjectPtr> all;
    for (const ObjectPtr* head : {&bodyList, &spriteList, &instanceList, &jointList})
        for (ObjectPtr& o : members(*head)) all.push_back(std::move(o));
    bodyList.reset();
    spriteList.reset();
    instanceList.reset();
    jointList.reset();
    for (const ObjectPtr& o : all) o->destroy();
    while (numChildren() > 0) removeChildAt(0);
    removeFromParent();
}

}  // namespace parser::display
