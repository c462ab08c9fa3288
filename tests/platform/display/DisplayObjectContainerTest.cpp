/*
 * Checks how containers keep their children: order, lookup by index and name, parent links, and
 * the events sent when a child joins a parent or the stage. Most tests build a small tree of
 * sprites and named shapes, change it, and compare the resulting order or the recorded events with
 * a plain string or list. Listeners note the state of the tree while they run, which pins down
 * when links change relative to the events. Rejected calls are expected to throw and leave the
 * tree as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform::display;

namespace {

std::shared_ptr<Shape> named(const std::string& name) {
    auto s = std::make_shared<Shape>();
    s->setName(name);
    return s;
}

// Joins the names from index 0 upwards, so with one-letter names the string shows the whole order
// at a glance.
std::string order(const DisplayObjectContainer& c) {
    std::string out;
    for (const auto& child : c.children()) out += child->name();
    return out;
}

TEST(DisplayObjectContainer, IndexOperationsKeepTheOrder) {
    auto box = std::make_shared<Sprite>();
    auto a = named("a"), b = named("b"), c = named("c");
    box->addChild(a);
    box->addChild(c);
    // Inserting at 1 pushes c up to index 2.
    box->addChildAt(b, 1);
    EXPECT_EQ(order(*box), "abc");
    // The index counts in the finished list: taking a out leaves "bc", and putting it at 2 gives
    // "bca".
    box->setChildIndex(a, 2);
    EXPECT_EQ(order(*box), "bca");
    box->setChildIndex(a, 0);
    EXPECT_EQ(order(*box), "abc");
    box->setChildIndex(c, 0);
    EXPECT_EQ(order(*box), "cab");
    box->addChild(a);  // re-adding an own child moves it to the top
    EXPECT_EQ(order(*box), "cba");
    EXPECT_EQ(box->getChildIndex(b), 1);
    EXPECT_EQ(box->getChildByName("a"), a);
    EXPECT_EQ(box->getChildByName("zzz"), nullptr);
    EXPECT_EQ(box->removeChildAt(1), b);
    EXPECT_EQ(b->parent(), nullptr);
    // Asking for the index of a child that is not there gives -1, whereas removing or moving such
    // a child throws.
    EXPECT_EQ(box->getChildIndex(b), -1);
    box->removeChildren();
    EXPECT_EQ(box->numChildren(), 0);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(DisplayObjectContainer, GetChildByNameGivesTheFirstMatch) {
    auto box = std::make_shared<Sprite>();
    auto first = named("gun");
    box->addChild(first);
    // Names need not be unique; the child with the lower index wins.
    box->addChild(named("gun"));
    EXPECT_EQ(box->getChildByName("gun"), first);
}

TEST(DisplayObjectContainer, BadIndexesAndChildrenThrow) {
    auto box = std::make_shared<Sprite>();
    auto a = named("a");
    box->addChild(a);
    auto stranger = named("s");
    EXPECT_THROW(box->getChildAt(1), std::out_of_range);
    EXPECT_THROW(box->getChildAt(-1), std::out_of_range);
    EXPECT_THROW(box->removeChildAt(5), std::out_of_range);
    EXPECT_THROW(box->addChildAt(stranger, 3), std::out_of_range);
    // With a single child the only index it can move to is 0.
    EXPECT_THROW(box->setChildIndex(a, 1), std::out_of_range);
    EXPECT_THROW(box->removeChild(stranger), std::invalid_argument);
    EXPECT_THROW(box->setChildIndex(stranger, 0), std::invalid_argument);
    EXPECT_THROW(box->addChild(nullptr), std::invalid_argument);
    // The failed calls must change nothing: the stranger gained no parent and the box still holds
    // just its one child.
    EXPECT_EQ(stranger->parent(), nullptr);
    EXPECT_EQ(box->numChildren(), 1);
}

TEST(DisplayObjectContainer, CannotBeAddedIntoItselfOrItsDescendants) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    outer->addChild(inner);
    // A container inside itself would make a loop, and a walk up the parents or down the children
    // would never end. The second case closes the loop through a descendant.
    EXPECT_THROW(outer->addChild(outer), std::invalid_argument);
    EXPECT_THROW(inner->addChild(outer), std::invalid_argument);
    EXPECT_TRUE(outer->contains(inner));
    // A container counts as containing itself.
    EXPECT_TRUE(outer->contains(outer.get()));
    EXPECT_FALSE(inner->contains(outer));
}

TEST(DisplayObjectContainer, AddingAChildOfAnotherParentMovesIt) {
    auto first = std::make_shared<Sprite>();
    auto second = std::make_shared<Sprite>();
    auto child = named("c");
    first->addChild(child);
    std::vector<std::string> events;
    child->addEventListener(EventType::ADDED, [&](Event&) {
        // Reads the old parent's count while the event runs. A 0 shows that the child has left the
        // first container before its listeners hear of the second.
        events.push_back(std::string("added, first has ") + std::to_string(first->numChildren()));
    });
    second->addChild(child);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(child->parent(), second.get());
    EXPECT_EQ(events, (std::vector<std::string>{"added, first has 0"}));
}

TEST(DisplayObjectContainer, StageEventsReachTheWholeSubtree) {
    Stage stage;
    auto branch = std::make_shared<Sprite>();
    auto leaf = named("leaf");
    // Done before any listener is attached, so the leaf's own "added" event is not among those
    // recorded.
    branch->addChild(leaf);
    std::vector<std::string> events;
    auto record = [&](DisplayObject& o, const char* type) {
        // The type is captured by value because the parameter is gone when the listener runs. The
        // object and the list are captured by reference and must outlive the calls.
        o.addEventListener(type, [&events, &o, type](Event&) {
            // The branch has no name, so an empty one stands for it. The "@stage" suffix tells
            // whether stage() was already set when the listener ran.
            events.push_back((o.name().empty() ? "branch" : o.name()) + ":" + type +
                             (o.stage() ? "@stage" : ""));
        });
    };
    for (const char* type : {EventType::ADDED, EventType::ADDED_TO_STAGE}) {
        record(*branch, type);
        record(*leaf, type);
    }
    stage.addChild(branch);
    // Only the branch itself was added to a parent, so the leaf gets no "added" event. Both reach
    // the stage, the parent hearing of it before its child.
    EXPECT_EQ(events, (std::vector<std::string>{"branch:added@stage", "branch:addedToStage@stage",
                                                "leaf:addedToStage@stage"}));
    events.clear();
    stage.removeChild(branch);
    EXPECT_EQ(leaf->stage(), nullptr);
    auto offStage = std::make_shared<Sprite>();
    offStage->addChild(branch);
    // Neither the removal nor a parent that is off the stage sends "addedToStage", and the missing
    // suffix shows that stage() was null again.
    EXPECT_EQ(events, std::vector<std::string>{"branch:added"});
}

TEST(DisplayObjectContainer, ChildOutlivesItsDestroyedParent) {
    auto child = named("c");
    {
        // The box dies at the end of this scope while the test still owns the child. The child's
        // parent link does not keep the box alive, so it has to be cleared then or it would
        // dangle.
        auto box = std::make_shared<Sprite>();
        box->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->stage(), nullptr);
}

}  // namespace
