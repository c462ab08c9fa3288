/*
 * Checks the geometry of display objects: their bounds with and without line widths, the scaling
 * done by setting width or height, and the mapping of points between nested spaces. Expected
 * numbers are worked out by hand from small shapes, often centred on the origin so that a turn or
 * flip is easy to follow. The last tests take the matrix, rectangle and colour transform on their
 * own. Results that pass through sines and cosines are compared with a tolerance, since a quarter
 * turn does not give exact zeros.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform::display;

namespace {

// A failure is reported at these lines, not at the caller's, so the values in the message have to
// tell which rectangle was wrong.
void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

std::shared_ptr<Shape> outlinedSquare() {
    // A 20 x 20 square at (-10, -10) with a line 4 wide.
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(4, 0);
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(-10, -10, 20, 20);
    s->graphics().endFill();
    return s;
}

TEST(Bounds, OwnSpaceWithAndWithoutLines) {
    auto s = outlinedSquare();
    // Half of the 4 wide line lies outside the edge, adding 2 on each side: 20 + 2 + 2 = 24.
    // getRect leaves the line out.
    expectRect(s->getBounds(s.get()), -12, -12, 24, 24);
    expectRect(s->getRect(s.get()), -10, -10, 20, 20);
    expectRect(s->getRect(nullptr), -10, -10, 20, 20);
}

TEST(Bounds, RotatedAndScaledSubtreeInTheParentsSpace) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto s = outlinedSquare();
    inner->addChild(s);
    inner->setScaleX(2);  // 40 x 20 without lines
    // The turn comes after the scale, so the stretched side ends up upright. The other way round,
    // the square would be 40 wide and 20 tall.
    inner->setRotation(90);
    inner->setX(100);
    inner->setY(50);
    outer->addChild(inner);
    // Turned a quarter: 20 wide and 40 tall about (100, 50); the line adds 2 x 2 across and
    // 2 x 2 x 2 along the stretched side.
    expectRect(inner->getRect(outer.get()), 90, 30, 20, 40);
    expectRect(inner->getBounds(outer.get()), 88, 26, 24, 48);
    // An object's own width and height are those of getBounds in its parent's space, lines
    // included: 24 and not 20.
    EXPECT_NEAR(inner->width(), 24, 1e-9);
    EXPECT_NEAR(inner->height(), 48, 1e-9);
}

TEST(Bounds, RotatedCircleStaysTight) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0);
    s->graphics().drawCircle(0, 0, 10);
    s->setRotation(30);
    auto parent = std::make_shared<Sprite>();
    parent->addChild(s);
    Rect r = s->getRect(parent.get());
    // Turning the circle's 20 x 20 box instead of its outline would give 20 * (cos 30 + sin 30),
    // about 27.3. The tolerance leaves room for a circle that is only approximated.
    EXPECT_NEAR(r.width, 20, 0.05);
    EXPECT_NEAR(r.x, -10, 0.05);
}

TEST(Bounds, CurvesCountByTheirExtremesNotTheirControlPoints) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(1, 0);
    s->graphics().moveTo(0, 0);
    // At the middle of the curve y is 3/4 of the control points' 66.7, which is 50; a box around
    // the control points would be 66.7 tall.
    s->graphics().cubicCurveTo(100.0 / 3, 200.0 / 3, 200.0 / 3, 200.0 / 3, 100, 0);  // peaks at y = 50
    expectRect(s->getRect(nullptr), 0, 0, 100, 50);
}

TEST(Bounds, InvisibleChildrenAndEmptyContainers) {
    auto box = std::make_shared<Sprite>();
    expectRect(box->getBounds(nullptr), 0, 0, 0, 0);
    auto a = outlinedSquare();
    auto b = outlinedSquare();
    b->setX(100);
    box->addChild(a);
    box->addChild(b);
    // The squares cover -10..10 and 90..110, so together they span 120. Hiding the second leaves
    // 20, as if it were not there.
    EXPECT_NEAR(box->getRect(box.get()).width, 120, 1e-9);
    b->setVisible(false);
    EXPECT_NEAR(box->getRect(box.get()).width, 20, 1e-9);
}

TEST(Bounds, SetWidthAndHeightScaleTheObject) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0);
    s->graphics().drawRect(-5, 0, 10, 20);
    s->setScaleX(-1);  // a flipped picture keeps its flip
    // 30 over the unscaled width of 10 gives 3, and the sign of the old scale is kept: -3. The
    // height gives 5 / 20 = 0.25.
    s->setWidth(30);
    s->setHeight(5);
    EXPECT_DOUBLE_EQ(s->scaleX(), -3);
    EXPECT_DOUBLE_EQ(s->scaleY(), 0.25);
    EXPECT_DOUBLE_EQ(s->width(), 30);
    s->setWidth(0);  // shrunk to nothing
    EXPECT_DOUBLE_EQ(s->width(), 0);
    // The current width is 0 here, so a new scale worked out as a ratio to it would divide by
    // zero; the unscaled width has to be used.
    s->setWidth(10);  // and back again
    EXPECT_DOUBLE_EQ(s->width(), 10);
    auto empty = std::make_shared<Shape>();
    // Nothing is drawn, so no scale could give a width of 50, and the old scale stays.
    empty->setWidth(50);
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
}

TEST(Bounds, RotationIsKeptWithinHalfATurn) {
    auto s = std::make_shared<Shape>();
    // Whole turns are added or taken away until the angle fits: 270 - 360 = -90, -190 + 360 = 170.
    // Half a turn comes out as 180, not -180.
    for (auto [set, get] : {std::pair{270.0, -90.0}, {-190.0, 170.0}, {540.0, 180.0}, {45.0, 45.0}}) {
        s->setRotation(set);
        EXPECT_DOUBLE_EQ(s->rotation(), get) << set;
    }
}

TEST(Bounds, LocalToGlobalAndBackThroughNestedTransforms) {
    Stage stage;
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    outer->setX(100);
    outer->setRotation(90);
    inner->setScaleX(2);
    inner->setY(10);
    stage.addChild(outer);
    outer->addChild(inner);
    Point g = inner->localToGlobal({5, 0});
    // inner: (10, 10); outer turned 90 degrees clockwise: (-10, 10); then moved: (90, 10)
    EXPECT_NEAR(g.x, 90, 1e-9);
    EXPECT_NEAR(g.y, 10, 1e-9);
    // Undoes the steps from the outside in: (90, 10) less the move is (-10, 10), turned back (10,
    // 10), less inner's y (10, 0), and halved (5, 0).
    Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(Geometry, MatrixConcatAppliesTheSecondAfterTheFirst) {
    Matrix m;
    m.scale(2, 3);
    m.translate(10, 0);
    // (1, 1) is scaled to (2, 3) and then moved to (12, 3). Moving first would give x = 22.
    Point p = m.transformPoint({1, 1});
    EXPECT_DOUBLE_EQ(p.x, 12);
    EXPECT_DOUBLE_EQ(p.y, 3);
    Matrix r;
    r.rotate(M_PI / 2);
    Point q = r.transformPoint({1, 0});
    EXPECT_NEAR(q.x, 0, 1e-12);
    EXPECT_NEAR(q.y, 1, 1e-12);  // clockwise on a y-down screen
    Point back = m.inverted().transformPoint(p);
    EXPECT_NEAR(back.x, 1, 1e-12);
    EXPECT_NEAR(back.y, 1, 1e-12);
    // The determinant is 0, so dividing by it would give infinities or NaN. inverted() must still
    // return a matrix with usable numbers.
    Matrix singular{0, 0, 0, 0, 5, 5};
    EXPECT_FALSE(singular.isInvertible());
    Point s = singular.inverted().transformPoint({1, 2});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

TEST(Geometry, RectUnionAndContainment) {
    Rect a{0, 0, 10, 10};
    Rect b{20, -5, 5, 5};
    // The union runs from 0 to 25 across and from -5 to 10 down, hence 25 x 15.
    Rect u = a.united(b);
    expectRect(u, 0, -5, 25, 15);
    expectRect(a.united(Rect{}), 0, 0, 10, 10);
    EXPECT_TRUE(a.contains({0, 0}));
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so
    // rectangles side by side never share a point.
    EXPECT_FALSE(a.contains({10, 5}));
    EXPECT_TRUE(Rect{}.isEmpty());
}

TEST(Geometry, ColourTransformConcatAndApply) {
    ColorTransform first;
    first.redMultiplier = 0.5;
    first.redOffset = 10;
    ColorTransform then;
    then.redMultiplier = 2;
    then.redOffset = -30;
    first.concat(then);
    // (v * 0.5 + 10) * 2 - 30
    EXPECT_EQ((first.apply(0xFF640000) >> 16) & 0xFF, 90u);
    // 0 comes to -10, which would read as 246 if it wrapped.
    EXPECT_EQ(first.apply(0xFF000000) >> 16 & 0xFF, 0u);  // clamped, not wrapped
    EXPECT_FALSE(first.isIdentity());
    EXPECT_TRUE(ColorTransform{}.isIdentity());
}

}  // namespace
