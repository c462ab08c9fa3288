/*
 * Checks who hears an event, in what order, and what happens when listeners change the dispatcher
 * or destroy objects while a dispatch is running. Listeners record their calls in local variables,
 * which are compared after dispatchEvent returns, so delivery has to be synchronous. The later
 * tests cover ownership: a plain dispatcher may die in mid-dispatch, while display objects held by
 * shared_ptr are kept alive to its end, along with the ancestors an event bubbles through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"

using namespace platform::display;

namespace {

TEST(EventDispatcher, ListenersRunInOrderAddedAndOnlyForTheirType) {
    EventDispatcher d;
    std::vector<std::string> calls;
    d.addEventListener("a", [&](Event&) { calls.push_back("a1"); });
    d.addEventListener("b", [&](Event&) { calls.push_back("b"); });
    d.addEventListener("a", [&](Event& e) {
        calls.push_back("a2");
        EXPECT_EQ(e.target, &d);
        EXPECT_EQ(e.currentTarget, &d);
    });
    Event e("a");
    d.dispatchEvent(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2"}));
}

TEST(EventDispatcher, RemovingByIdAndByType) {
    EventDispatcher d;
    int calls = 0;
    ListenerId a = d.addEventListener("x", [&](Event&) { calls++; });
    // Adds 10 rather than 1, so the total tells which of the two listeners ran.
    d.addEventListener("x", [&](Event&) { calls += 10; });
    EXPECT_TRUE(d.removeEventListener(a));
    EXPECT_FALSE(d.removeEventListener(a));
    // 0 is not the id of any listener, which lets other tests use it as the value for "not
    // registered yet".
    EXPECT_FALSE(d.removeEventListener(0));
    Event e("x");
    d.dispatchEvent(e);
    EXPECT_EQ(calls, 10);
}

TEST(EventDispatcher, ListenerRemovedDuringDispatchIsNotCalledAfterwards) {
    EventDispatcher d;
    std::vector<int> calls;
    // Captured by reference and filled in after the first listener is registered; that listener
    // reads it only once the dispatch runs.
    ListenerId second = 0;
    d.addEventListener("x", [&](Event&) {
        calls.push_back(1);
        d.removeEventListener(second);
    });
    second = d.addEventListener("x", [&](Event&) { calls.push_back(2); });
    Event e("x");
    d.dispatchEvent(e);
    EXPECT_EQ(calls, std::vector<int>{1});
}

TEST(EventDispatcher, ListenerAddedDuringDispatchHearsOnlyTheNextOne) {
    EventDispatcher d;
    int late = 0;
    ListenerId self = 0;
    self = d.addEventListener("x", [&](Event&) {
        // This registration may grow the listener list while it is being walked, and the next line
        // removes the entry that is running; neither may upset the current dispatch.
        d.addEventListener("x", [&](Event&) { late++; });
        d.removeEventListener(self);  // removes itself while running
    });
    Event e("x");
    d.dispatchEvent(e);
    EXPECT_EQ(late, 0);
    Event again("x");
    d.dispatchEvent(again);
    EXPECT_EQ(late, 1);
}

TEST(EventDispatcher, PlainDispatcherDestroyedByItsListenerStopsTheDispatch) {
    auto d = std::make_unique<EventDispatcher>();
    int after = 0;
    // Frees the dispatcher while its own dispatchEvent is still on the call stack. After this
    // listener returns, the dispatch must notice and touch no member, so the second listener is
    // not reached.
    d->addEventListener("x", [&](Event&) { d.reset(); });
    d->addEventListener("x", [&](Event&) { after++; });
    Event e("x");
    d->dispatchEvent(e);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(EventDispatcher, DisplayObjectDroppedByItsListenerLivesUntilTheDispatchEnds) {
    auto sprite = std::make_shared<Sprite>();
    std::weak_ptr<Sprite> watch = sprite;
    bool laterListenerSawIt = false;
    sprite->addEventListener("x", [&](Event&) { sprite.reset(); });
    sprite->addEventListener("x", [&](Event& e) { laterListenerSawIt = e.currentTarget != nullptr && !watch.expired(); });
    Event e("x");
    // The first listener empties sprite, so the call is made through a plain pointer. From then on
    // only the dispatch itself owns the object, and it lets go on returning, hence the expired
    // watch below.
    Sprite* raw = sprite.get();
    raw->dispatchEvent(e);
    EXPECT_TRUE(laterListenerSawIt);
    EXPECT_TRUE(watch.expired());
}

TEST(EventDispatcher, BubblingReachesAncestorsUntilStopped) {
    auto root = std::make_shared<Sprite>();
    auto mid = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Sprite>();
    root->addChild(mid);
    mid->addChild(leaf);
    std::vector<std::string> seen;
    for (auto [obj, name] : {std::pair{root.get(), "root"}, {mid.get(), "mid"}, {leaf.get(), "leaf"}}) {
        // The target stays the leaf for every listener on the path, whichever object is hearing
        // the event.
        obj->addEventListener("b", [&seen, name = std::string(name), leafTarget = leaf.get()](Event& e) {
            EXPECT_EQ(e.target, leafTarget);
            seen.push_back(name);
        });
    }
    // The second argument makes the event bubble; without it, as further down, only the leaf hears
    // it.
    Event bubbling("b", true);
    leaf->dispatchEvent(bubbling);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf", "mid", "root"}));

    seen.clear();
    Event plain("b");
    leaf->dispatchEvent(plain);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf"}));
}

TEST(EventDispatcher, BubblingSurvivesAnAncestorDroppedOnTheWay) {
    auto root = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Sprite>();
    root->addChild(leaf);
    std::weak_ptr<Sprite> watch = root;
    bool rootHeard = false;
    leaf->addEventListener("b", [&](Event&) {
        // Cuts the leaf's link to its parent, and the next line gives up the last owner outside
        // the dispatch. The root can still be called only if the path holds owning references.
        leaf->removeFromParent();
        root.reset();
    });
    watch.lock()->addEventListener("b", [&](Event&) { rootHeard = true; });
    Event e("b", true);
    leaf->dispatchEvent(e);
    EXPECT_TRUE(rootHeard);  // the path was fixed when the dispatch began
    EXPECT_TRUE(watch.expired());
}

}  // namespace
