// Hit tests and pointer input on the stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

using namespace platform::display;

namespace {

// The art starts at the button's own (0, 0), so x, y, w and h give its area on the parent
// directly. The fill is what makes it hittable, and the name is what tests find in their logs.
std::shared_ptr<Sprite> button(const std::string& name, double x, double y, double w, double h) {
    auto b = std::make_shared<Sprite>();
    b->setName(name);
    b->graphics().beginFill(0x808080);
    b->graphics().drawRect(0, 0, w, h);
    b->setX(x);
    b->setY(y);
    return b;
}

// Tests compare the log as a whole, so it checks the order of events and the absence of extra ones
// too.
struct PointerFixture : testing::Test {
    Stage stage{200, 200};
    std::vector<std::string> log;

    // Writes entries as type:target@listener, so "mouseDown:high@stage" is a press on high heard
    // by the stage. An unnamed target is written "?", which is how the stage appears as a target.
    // The listener keeps a reference to the object and the bare type pointer, so both must outlive
    // it.
    void listen(DisplayObject& o, const char* type) {
        o.addEventListener(type, [this, &o, type](Event& e) {
            auto* target = dynamic_cast<DisplayObject*>(e.target);
            log.push_back(std::string(type) + ":" + (target && !target->name().empty() ? target->name() : "?") +
                          "@" + (o.name().empty() ? "stage" : o.name()));
        });
    }
};

TEST(HitTest, ShapesHitByTheirFillsThroughRotation) {
    Stage stage;
    auto holder = std::make_shared<Sprite>();
    auto bar = std::make_shared<Shape>();
    bar->graphics().beginFill(0);
    bar->graphics().drawRect(0, -5, 100, 10);
    holder->addChild(bar);
    holder->setX(100);
    holder->setY(100);
    holder->setRotation(90);
    stage.addChild(holder);
    // Points are given in stage coordinates. Turned by 90 degrees, the bar runs down from (100,
    // 100) to (100, 200), so the place where it lay before, (150, 100), must miss.
    EXPECT_TRUE(bar->hitTestPoint(100, 150, true));
    EXPECT_FALSE(bar->hitTestPoint(150, 100, true));
    // By bounds, a rotated diagonal bar covers its whole box; by shape only the bar.
    holder->setRotation(45);
    // From the origin this point is (65, 10), inside the turned bar's box, which reaches about 74
    // on both axes. It is about 39 away from the bar's centre line, far more than the half
    // thickness of 5.
    EXPECT_TRUE(bar->hitTestPoint(165, 110, false));
    EXPECT_FALSE(bar->hitTestPoint(165, 110, true));
    EXPECT_TRUE(bar->hitTestPoint(135, 135, true));
}

TEST(HitTest, EvenOddHoleAndLinesAndInvisibility) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0);
    s->graphics().drawRect(0, 0, 100, 100);
    // Overlaps the first rectangle in the same fill and so cuts a hole from 25 to 75, which must
    // not be hit either.
    s->graphics().drawRect(25, 25, 50, 50);
    s->graphics().endFill();
    // Width 10 around x = 200 covers 195 to 205, so 204 hits the stroke and 210 misses it.
    s->graphics().lineStyle(10, 0);
    s->graphics().moveTo(200, 0);
    s->graphics().lineTo(200, 100);
    EXPECT_TRUE(s->hitTestPoint(10, 10, true));
    EXPECT_FALSE(s->hitTestPoint(50, 50, true));
    EXPECT_TRUE(s->hitTestPoint(204, 50, true));
    EXPECT_FALSE(s->hitTestPoint(210, 50, true));
    // An invisible shape is not hit even where its fill lies; the same point was a hit above.
    s->setVisible(false);
    EXPECT_FALSE(s->hitTestPoint(10, 10, true));
}

TEST_F(PointerFixture, TopmostTargetAndBubblingToTheStage) {
    auto low = button("low", 0, 0, 100, 100);
    auto high = button("high", 50, 50, 100, 100);
    stage.addChild(low);
    stage.addChild(high);
    listen(*low, EventType::MOUSE_DOWN);
    listen(*high, EventType::MOUSE_DOWN);
    listen(stage, EventType::MOUSE_DOWN);
    // Inside both buttons, which overlap from 50 to 100. Only the upper one and its ancestors hear
    // the press; a sibling underneath does not.
    stage.pointerDown(75, 75);
    stage.pointerDown(25, 25);
    // Nothing lies here, so the stage itself becomes the target and its listener runs once.
    stage.pointerDown(190, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown:high@high", "mouseDown:high@stage", "mouseDown:low@low",
                                             "mouseDown:low@stage", "mouseDown:?@stage"}));
    EXPECT_DOUBLE_EQ(stage.mouseX(), 190);
}

TEST_F(PointerFixture, HitsThroughARotatedAndScaledContainer) {
    auto group = std::make_shared<Sprite>();
    group->setName("group");
    auto target = button("target", 0, 0, 20, 10);
    group->addChild(target);
    group->setX(100);
    group->setY(100);
    group->setRotation(90);
    // The scale applies along the group's own axis, before the rotation, so a child point (x, y)
    // lands at (100 - y, 100 + 2x). The press at (95, 135) maps back to (17.5, 5), inside the 20 x
    // 10 target; (110, 105) gives y = -10 and misses.
    group->setScaleX(2);  // the 20-long side becomes 40 pixels downward
    stage.addChild(group);
    listen(stage, EventType::MOUSE_DOWN);
    stage.pointerDown(95, 135);
    stage.pointerDown(110, 105);
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown:target@stage", "mouseDown:?@stage"}));
}

TEST_F(PointerFixture, ShapesGiveTheirHitsToTheirContainer) {
    auto holder = std::make_shared<Sprite>();
    holder->setName("holder");
    auto art = std::make_shared<Shape>();
    art->setName("art");
    art->graphics().beginFill(0);
    art->graphics().drawRect(0, 0, 50, 50);
    holder->addChild(art);
    stage.addChild(holder);
    listen(stage, EventType::MOUSE_DOWN);
    stage.pointerDown(10, 10);
    // The shape is what the pointer touches, but the nearest Sprite above it is reported as the
    // target, so "art" does not appear.
    EXPECT_EQ(log, std::vector<std::string>{"mouseDown:holder@stage"});
}

TEST_F(PointerFixture, MouseEnabledAndMouseChildren) {
    struct Case {
        const char* name;
        bool parentEnabled, parentChildren, childEnabled;
        const char* expected;  // the target of a press on the child
    };
    // The press at (25, 25) lies in all three objects: under fills the stage, tile spans 10 to
    // 110, and child, placed inside tile, spans 20 to 40. The flags alone decide the target.
    for (const Case& c : {Case{"all on", true, true, true, "child"},
                          Case{"children off: the container takes it", true, false, true, "tile"},
                          Case{"child blind: the tile's own fill below", true, true, false, "tile"},
                          Case{"both blind: passes to the object below", false, false, true, "under"}}) {
        // Each case builds its own stage, so no object or press carries over from the one before.
        Stage s(200, 200);
        auto under = button("under", 0, 0, 200, 200);
        auto tile = button("tile", 10, 10, 100, 100);
        auto child = button("child", 10, 10, 20, 20);
        tile->addChild(child);
        s.addChild(under);
        s.addChild(tile);
        tile->setMouseEnabled(c.parentEnabled);
        tile->setMouseChildren(c.parentChildren);
        child->setMouseEnabled(c.childEnabled);
        std::string got;
        s.addEventListener(EventType::MOUSE_DOWN, [&](Event& e) {
            got = static_cast<DisplayObject*>(e.target)->name();
        });
        s.pointerDown(25, 25);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST_F(PointerFixture, InvisibleObjectsAreNotHit) {
    auto under = button("under", 0, 0, 100, 100);
    auto over = button("over", 0, 0, 100, 100);
    stage.addChild(under);
    stage.addChild(over);
    over->setVisible(false);
    listen(stage, EventType::MOUSE_DOWN);
    stage.pointerDown(50, 50);
    // The hidden button lies on top, so this also shows that it does not block the one below.
    EXPECT_EQ(log, std::vector<std::string>{"mouseDown:under@stage"});
}

TEST_F(PointerFixture, TextFieldBlindToThePointerLetsTheTileTakeIt) {
    auto tile = button("tile", 0, 0, 100, 100);
    auto label = std::make_shared<TextField>();
    label->setName("num");
    // The label's size is left at its default, which has to cover (10, 10) for the first click to
    // name it.
    label->setText("12");
    tile->addChild(label);
    stage.addChild(tile);
    listen(stage, EventType::CLICK);
    stage.pointerDown(10, 10);
    stage.pointerUp(10, 10);
    // With the label out of play the same point falls through to the tile's fill, and so the tile
    // gets the click instead of nobody.
    label->setMouseEnabled(false);
    stage.pointerDown(10, 10);
    stage.pointerUp(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"click:num@stage", "click:tile@stage"}));
}

TEST_F(PointerFixture, ClickOnlyWhenTheUpLandsOnTheDownTarget) {
    auto a = button("a", 0, 0, 50, 50);
    auto b = button("b", 100, 0, 50, 50);
    stage.addChild(a);
    stage.addChild(b);
    // Each button listens to its own events, so the log shows which one received an up and whether
    // a click came with it.
    for (auto* o : {a.get(), b.get()}) {
        listen(*o, EventType::CLICK);
        listen(*o, EventType::MOUSE_UP);
    }
    stage.pointerDown(10, 10);
    // The up still goes to b, the object under the pointer, though the press began on a.
    stage.pointerUp(110, 10);  // released elsewhere: no click
    stage.pointerDown(10, 10);
    // Leaving the button does not cancel the press; what counts is where the pointer is released.
    // The mouseUp comes before the click.
    stage.pointerMove(110, 10);
    stage.pointerMove(10, 10);
    stage.pointerUp(20, 20);  // back on the pressed button: a click
    // The release before this one used up the press, so a mouseUp is reported alone.
    stage.pointerUp(20, 20);  // an up without a down: no click
    EXPECT_EQ(log, (std::vector<std::string>{"mouseUp:b@b", "mouseUp:a@a", "click:a@a", "mouseUp:a@a"}));
}

TEST_F(PointerFixture, OverAndOutWhenTheObjectUnderThePointerChanges) {
    auto a = button("a", 0, 0, 50, 50);
    stage.addChild(a);
    listen(*a, EventType::MOUSE_OVER);
    listen(*a, EventType::MOUSE_OUT);
    stage.pointerMove(10, 10);
    // Still on the same object, so nothing is sent: over and out mark a change of object, not each
    // move.
    stage.pointerMove(20, 20);
    stage.pointerMove(100, 100);
    stage.pointerDown(10, 10);  // a press without a move also counts
    EXPECT_EQ(log, (std::vector<std::string>{"mouseOver:a@a", "mouseOut:a@a", "mouseOver:a@a"}));
}

TEST_F(PointerFixture, HandlerThatDestroysItsTargetIsSafe) {
    auto a = button("a", 0, 0, 50, 50);
    stage.addChild(a);
    std::weak_ptr<Sprite> watch = a;
    int later = 0;
    a->addEventListener(EventType::MOUSE_DOWN, [&](Event&) {
        // Takes the button from the stage, and the next line drops the test's own pointer. After
        // that only the running dispatch keeps the button alive.
        a->removeFromParent();
        a.reset();
    });
    watch.lock()->addEventListener(EventType::MOUSE_DOWN, [&](Event&) { later++; });
    stage.addEventListener(EventType::MOUSE_DOWN, [&](Event&) { later += 10; });
    stage.pointerDown(10, 10);
    EXPECT_TRUE(watch.expired());
    // 1 from the button's second listener and 10 from the stage, which is still reached although
    // the button has been detached from it.
    EXPECT_EQ(later, 11);  // the rest of the dispatch still ran, on a living object
    // The pressed object is gone by now. An up and a move after its death check that whatever the
    // stage remembers of it is not used as if it were alive.
    stage.pointerUp(10, 10);
    stage.pointerMove(20, 20);
}

TEST_F(PointerFixture, KeysAndActivationGoToTheStage) {
    int code = 0;
    stage.addEventListener(EventType::KEY_DOWN, [&](Event& e) { code = static_cast<KeyboardEvent&>(e).keyCode; });
    listen(stage, EventType::DEACTIVATE);
    listen(stage, EventType::ACTIVATE);
    stage.keyDown(82);
    stage.deactivate();
    stage.activate();
    EXPECT_EQ(code, 82);
    // Activation events have the stage as their target, hence the "?".
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate:?@stage", "activate:?@stage"}));
}

TEST_F(PointerFixture, LocalCoordinatesOfTheTarget) {
    auto a = button("a", 40, 40, 50, 50);
    a->setScaleX(2);
    stage.addChild(a);
    MouseEvent seen("none", 0, 0);
    // Copies the event, since the one passed in belongs to the dispatch. The cast holds because a
    // MOUSE_DOWN sent by the stage is a MouseEvent.
    a->addEventListener(EventType::MOUSE_DOWN, [&](Event& e) { seen = static_cast<MouseEvent&>(e); });
    stage.pointerDown(60, 50);
    EXPECT_DOUBLE_EQ(seen.stageX, 60);
    // (60 - 40) / 2 = 10: the horizontal scale is undone. Vertically there is no scale and 50 - 40
    // gives 10 as well.
    EXPECT_DOUBLE_EQ(seen.localX, 10);
    EXPECT_DOUBLE_EQ(seen.localY, 10);
}

}  // namespace
