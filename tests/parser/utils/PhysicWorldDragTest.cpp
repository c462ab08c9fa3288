/*
 * Covers dragging bodies with the pointer, which works through a mouse joint between the ground
 * body and the body under the pointer. The fixture feeds pointer positions straight to the world,
 * and the last test goes through a real stage with its events and frame tick. A position must be
 * known before a press can pick a body, and steps must follow a move before the body does.
 */
#include "platform/display/Stage.h"
#include "parser/utils/WorldFixture.h"

namespace parser::utils {
namespace {

class DebugDragTest : public testing::WorldTest {
protected:
    DebugDragTest() {
        crate = box(300, 300, 20, 20);
        // With no gravity the crate stays at 300, 300 unless the drag moves it.
        crate->SetGravityScale(0);
        wall = box(100, 300, 20, 20, b2_staticBody);
    }
    void pointAt(double x, double y) { physics->updatePhysXY(x, y); }
    b2Body* crate;
    b2Body* wall;
};

TEST_F(DebugDragTest, PickFindsDynamicBodyUnderPointerStaticOnlyOnRequest) {
    // The crate covers 280 to 320 on both axes, so a point off its centre must hit too.
    pointAt(305, 295);
    EXPECT_EQ(physics->getBodyAtMouse(), crate);
    pointAt(100, 300);
    EXPECT_EQ(physics->getBodyAtMouse(), nullptr);
    EXPECT_EQ(physics->getBodyAtMouse(true), wall);
    pointAt(200, 300);
    EXPECT_EQ(physics->getBodyAtMouse(true), nullptr);
}

TEST_F(DebugDragTest, PressBeforeFirstPointerFrameFindsNothing) {
    physics->mousePress();
    EXPECT_EQ(physics->mouseJoint(), nullptr);
}

TEST_F(DebugDragTest, DragPullsBodyTowardPointerAndReleaseEndsIt) {
    pointAt(300, 300);
    physics->mousePress();
    ASSERT_NE(physics->mouseJoint(), nullptr);
    EXPECT_EQ(physics->mouseJoint()->GetBodyA(), physics->groundBody());
    // The force limit grows with the mass, so heavy and light bodies follow the pointer alike.
    EXPECT_FLOAT_EQ(physics->mouseJoint()->GetMaxForce(), 300 * crate->GetMass());
    b2MouseJoint* first = physics->mouseJoint();
    physics->mousePress();  // no second drag while one runs
    EXPECT_EQ(physics->mouseJoint(), first);
    EXPECT_EQ(physics->world->GetJointCount(), 1);

    pointAt(400, 300);
    steps(30);
    EXPECT_GT(crate->GetPosition().x * 30, 350);

    physics->mouseRelease();
    EXPECT_EQ(physics->mouseJoint(), nullptr);
    EXPECT_EQ(physics->world->GetJointCount(), 0);
    // A release with no drag running must do nothing.
    physics->mouseRelease();
}

TEST_F(DebugDragTest, DestroyingDraggedBodyEndsTheDrag) {
    pointAt(300, 300);
    physics->mousePress();
    // The engine destroys a body's joints along with it, so the world has to forget its mouse
    // joint here; otherwise the release below would use a dead pointer.
    physics->destroyBody(crate);
    EXPECT_EQ(physics->mouseJoint(), nullptr);
    physics->mouseRelease();
}

// On the stage, the options switch the drag on: pointer press on the simulator starts it and
// the frame tick keeps the pointer's position.
TEST(DebugDragOnStageTest, OptionsSubscribeDragOnSimulatorOnceShown) {
    auto options = testing::gameOptions();
    options.debugMouse = true;
    options.debugDraw = true;
    auto physics = std::make_shared<PhysicWorld>(options);
    auto simulator = std::make_shared<platform::display::Sprite>();
    simulator->graphics().beginFill(0);
    simulator->graphics().drawRect(0, 0, 640, 480);
    simulator->addChild(physics);
    // The debug sprite does not exist until the simulator is put on a stage.
    EXPECT_EQ(physics->debugSprite(), nullptr);

    auto stage = std::make_shared<platform::display::Stage>();
    stage->addChild(simulator);
    ASSERT_NE(physics->debugSprite(), nullptr);
    EXPECT_EQ(physics->debugSprite()->parent(), physics.get());

    b2BodyDef def;
    def.type = b2_dynamicBody;
    // 10 m is 300 px at 30 px per metre, which is where the pointer goes below.
    def.position.Set(10, 10);
    b2Body* crate = physics->createBody(def);
    b2PolygonShape shape;
    shape.SetAsBox(1, 1);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 1;
    physics->createFixture(crate, fd);

    stage->pointerMove(300, 300);
    // The frame tick hands the pointer position to the world, so it must come before the press.
    stage->enterFrame();
    EXPECT_DOUBLE_EQ(physics->xPhys(), 10);
    EXPECT_DOUBLE_EQ(physics->yPhys(), 10);
    stage->pointerDown(300, 300);
    EXPECT_NE(physics->mouseJoint(), nullptr);
    physics->worldStep();
    EXPECT_FALSE(physics->debugSprite()->graphics().empty());
    stage->pointerUp(300, 300);
    EXPECT_EQ(physics->mouseJoint(), nullptr);

    physics->destroy();
    stage->pointerDown(300, 300);  // unsubscribed: nothing happens
}

}  // namespace
}  // namespace parser::utils
