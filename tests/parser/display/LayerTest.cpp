/*
 * Exercises one Layer on its own: filing objects, finding them by name or template, unlinking
 * them, and tearing the layer down. Objects of one kind form a doubly linked list whose head is
 * the newest. The lists own their objects, while prev and layer are plain pointers that keep
 * nothing alive. A query goes through such a list from the head and returns a fresh vector.
 */
#include "parser/display/Layer.h"

#include <gtest/gtest.h>

#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/objects/JointObject.h"
#include "parser/objects/SpriteObject.h"

namespace parser::display {
namespace {

using namespace parser::objects;

template <class T>
std::shared_ptr<T> make(const std::string& name) {
    auto o = std::make_shared<T>();
    o->objectName = name;
    return o;
}

std::shared_ptr<InstanceObject> placement(const std::string& templ, const std::string& name) {
    auto o = make<InstanceObject>(name);
    o->instanceName = templ;
    return o;
}

// An object without a name is shown as "-", so a list with unnamed objects can still be compared.
template <class T>
std::vector<std::string> names(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::string> out;
    for (const auto& o : list) out.push_back(o->objectName.value_or("-"));
    return out;
}

class LayerTest : public ::testing::Test {
protected:
    std::shared_ptr<Layer> layer = std::make_shared<Layer>("Active_Items");
};

TEST_F(LayerTest, ObjectsAreFiledByTagNewestFirstWithTheirLayer) {
    layer->addObject(make<BodyObject>("b1"));
    layer->addObject(make<SpriteObject>("s1"));
    layer->addObject(make<BodyObject>("b2"));
    layer->addObject(placement("Monster", "m1"));
    layer->addObject(std::make_shared<JointObject>());
    auto stray = std::make_shared<BasicObject>();
    // The list is chosen by the type text, and this one matches none of the four.
    stray->type = "camera";
    layer->addObject(stray);

    EXPECT_EQ(names(layer->getAllObjects()), (std::vector<std::string>{"b2", "b1"}));
    EXPECT_EQ(names(layer->getAllSprites()), (std::vector<std::string>{"s1"}));
    EXPECT_EQ(names(layer->getAllInstances()), (std::vector<std::string>{"m1"}));
    EXPECT_EQ(layer->getAllJoints().size(), 1u);
    // The old head must point back to the new one, or a later removal from the middle would relink
    // the wrong neighbours.
    EXPECT_EQ(layer->bodyList->next->prev, layer->bodyList.get());
    EXPECT_EQ(layer->bodyList->layer, layer.get());
    EXPECT_EQ(stray->layer, layer.get());  // filed nowhere, but knows its layer
    EXPECT_EQ(stray->next, nullptr);
}

TEST_F(LayerTest, NameAndTemplateQueriesMatchExactlyNewestFirst) {
    layer->addObject(placement("Monster", "a"));
    layer->addObject(placement("Barrel", "b"));
    layer->addObject(placement("Monster", "c"));
    // Differs from the template asked for in case alone, so it must not appear in the answer.
    layer->addObject(placement("monster", "d"));
    layer->addObject(make<BodyObject>("Wood"));
    layer->addObject(make<BodyObject>("wood"));
    auto joint = std::make_shared<JointObject>();
    layer->addObject(joint);

    EXPECT_EQ(names(layer->getInstancesByType("Monster")), (std::vector<std::string>{"c", "a"}));
    EXPECT_TRUE(layer->getInstancesByType("Elevator").empty());
    EXPECT_EQ(names(layer->getInstancesByName("b")), (std::vector<std::string>{"b"}));
    EXPECT_EQ(names(layer->getObjectsByName("Wood")), (std::vector<std::string>{"Wood"}));
    EXPECT_TRUE(layer->getSpritesByName("Wood").empty());
    // A missing name is not the same as an empty one, so asking for "" finds no joint.
    EXPECT_TRUE(layer->getJointsByName("").empty());  // joints have no name
}

TEST_F(LayerTest, QueryAnswerIsANewList) {
    layer->addObject(make<BodyObject>("b1"));
    auto answer = layer->getAllObjects();
    answer.clear();
    EXPECT_EQ(layer->getAllObjects().size(), 1u);
}

TEST_F(LayerTest, RemoveObjectUnlinksHeadMiddleTailAndOnly) {
    auto a = make<SpriteObject>("a");
    auto b = make<SpriteObject>("b");
    auto c = make<SpriteObject>("c");
    for (auto& o : {a, b, c}) layer->addObject(o);  // list: c b a
    // The middle goes first, then the head, then the last one left, so the relinking cases are met
    // in turn: c and a are joined, the head moves to a, and the list becomes empty.
    layer->removeObject(*b);
    EXPECT_EQ(names(layer->getAllSprites()), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(a->prev, c.get());
    EXPECT_EQ(b->next, nullptr);
    EXPECT_EQ(b->prev, nullptr);
    // Removal clears the links but leaves the layer pointer, so a set layer does not prove that an
    // object is still filed.
    EXPECT_EQ(b->layer, layer.get());
    layer->removeObject(*c);
    EXPECT_EQ(layer->spriteList, a);
    EXPECT_EQ(a->prev, nullptr);
    layer->removeObject(*a);
    EXPECT_EQ(layer->spriteList, nullptr);
    layer->removeObject(*a);  // list empty: nothing happens
}

TEST_F(LayerTest, RemoveAllDestroysObjectsDropsDisplaysAndLeavesParent) {
    auto stack = std::make_shared<platform::display::Sprite>();
    stack->addChild(layer);
    auto body = make<BodyObject>("crate");
    auto bodySprite = std::make_shared<platform::display::Sprite>();
    body->sprite = bodySprite;
    layer->addChild(bodySprite);
    auto templateDisplay = std::make_shared<platform::display::Sprite>();  // in no list of this layer
    layer->addChild(templateDisplay);
    layer->addObject(body);
    layer->addObject(make<SpriteObject>("pic"));
    std::weak_ptr<BodyObject> watch = body;
    // From here the layer's list is the object's only owner, so the expiry at the end shows that
    // removeAll let it go.
    body.reset();

    layer->removeAll();

    EXPECT_EQ(layer->numChildren(), 0);
    // Dropping only the displays of filed objects would leave this one behind.
    EXPECT_EQ(templateDisplay->parent(), nullptr);
    EXPECT_EQ(layer->parent(), nullptr);
    EXPECT_EQ(layer->bodyList, nullptr);
    EXPECT_EQ(layer->spriteList, nullptr);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace parser::display
