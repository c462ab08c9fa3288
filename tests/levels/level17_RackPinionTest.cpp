// Level 17's rack and pinion as the import builds them: every shape where the level puts it
// (offsets cut to whole pixels, polygon points turned by their shape's angle), the gaps that
// keep the rack clear of the ledges, the pillar and the pinion at the start, and the two
// joints to ground leaving the rack free to slide and the pinion free to turn.
#include <gtest/gtest.h>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "levels/LevelWorld.h"

namespace {

using Outline = std::vector<b2Vec2>;  // pixels, in the group's own frame

constexpr double kPx = 1e-3;
constexpr double kDegrees = 180 / std::numbers::pi;

// The point p of a shape turned by `degrees` (clockwise on screen) and moved to `at`.
b2Vec2 placed(b2Vec2 p, double degrees, b2Vec2 at) {
    const double a = degrees / kDegrees;
    return {static_cast<float>(at.x + p.x * std::cos(a) - p.y * std::sin(a)),
            static_cast<float>(at.y + p.x * std::sin(a) + p.y * std::cos(a))};
}

Outline outline(const Outline& points, double degrees, b2Vec2 at) {
    Outline out;
    for (const b2Vec2 p : points) out.push_back(placed(p, degrees, at));
    return out;
}

const Outline kRackTooth = {{-8.5f, 16.6f}, {13, -8.4f}, {-9, -8.9f}};
const Outline kPinionTooth = {{-11.2f, 9.5f}, {-5.33f, -9.5f}, {4.94f, -9.5f}, {10.8f, 9.5f}};

// The rack in document order: eight teeth at y 5 (5.9 cut) and x -99 ... 129, then the bar at
// y -12 (-12.5 cut).
std::vector<Outline> rackShapes() {
    std::vector<Outline> shapes;
    for (const float x : {-99.f, -66.f, -34.f, -1.f, 30.f, 63.f, 96.f, 129.f})
        shapes.push_back(outline(kRackTooth, 0, {x, 5}));
    shapes.push_back({{-142.5f, -21.5f}, {142.5f, -21.5f}, {142.5f, -2.5f}, {-142.5f, -2.5f}});
    return shapes;
}

// The pinion's teeth in document order, each turned by its bearing from the hub.
std::vector<Outline> pinionTeeth() {
    struct Tooth {
        b2Vec2 at;
        double angle;
    };
    const Tooth teeth[] = {{{-28, -28}, -45}, {{28, 28}, 135}, {{-28, 28}, -135}, {{28, -28}, 45},
                           {{-40, 0}, -90},   {{40, 0}, 90},   {{0, 40}, 180},    {{0, -40}, 0}};
    std::vector<Outline> shapes;
    for (const Tooth& tooth : teeth) shapes.push_back(outline(kPinionTooth, tooth.angle, tooth.at));
    return shapes;
}

// A body's fixtures in the order the document lists its shapes (the engine keeps them newest first).
std::vector<const b2Fixture*> shapesInDocumentOrder(const b2Body* body) {
    std::vector<const b2Fixture*> fixtures;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    std::reverse(fixtures.begin(), fixtures.end());
    return fixtures;
}

Outline polygonPixels(const b2Fixture* fixture) {
    const auto& polygon = static_cast<const b2PolygonShape&>(*fixture->GetShape());
    Outline points;
    for (int k = 0; k < polygon.m_count; ++k) points.push_back(static_cast<float>(LevelWorld::kScale) * polygon.m_vertices[k]);
    return points;
}

// Same corners, whatever order the engine keeps them in.
void expectSameCorners(const Outline& actual, const Outline& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (const b2Vec2 corner : expected) {
        const bool found = std::any_of(actual.begin(), actual.end(), [&](b2Vec2 p) {
            return std::abs(p.x - corner.x) < kPx && std::abs(p.y - corner.y) < kPx;
        });
        EXPECT_TRUE(found) << "no corner at (" << corner.x << ", " << corner.y << ")";
    }
}

// A polygon fixture's bounds on screen, pixels: its corners alone, without the engine's skin.
b2AABB screenBox(const b2Fixture* fixture) {
    const auto& polygon = static_cast<const b2PolygonShape&>(*fixture->GetShape());
    const b2Transform& at = fixture->GetBody()->GetTransform();
    const auto scale = static_cast<float>(LevelWorld::kScale);
    b2AABB box{scale * b2Mul(at, polygon.m_vertices[0]), scale * b2Mul(at, polygon.m_vertices[0])};
    for (int k = 1; k < polygon.m_count; ++k) {
        const b2Vec2 p = scale * b2Mul(at, polygon.m_vertices[k]);
        box.lowerBound = b2Min(box.lowerBound, p);
        box.upperBound = b2Max(box.upperBound, p);
    }
    return box;
}

// Nearest distance between the outlines of two fixtures, pixels (0 when they overlap).
double gapPx(const b2Fixture* a, const b2Fixture* b) {
    b2DistanceInput input;
    input.proxyA.Set(a->GetShape(), 0);
    input.proxyB.Set(b->GetShape(), 0);
    input.transformA = a->GetBody()->GetTransform();
    input.transformB = b->GetBody()->GetTransform();
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance * LevelWorld::kScale;
}

double nearestGapPx(const b2Body* a, const b2Body* b) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const b2Fixture* fa = a->GetFixtureList(); fa; fa = fa->GetNext())
        for (const b2Fixture* fb = b->GetFixtureList(); fb; fb = fb->GetNext()) nearest = std::min(nearest, gapPx(fa, fb));
    return nearest;
}

class Level17 : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(level_.built());
        rack_ = level_.body("g1");
        pinion_ = level_.body("g2");
        ASSERT_NE(rack_, nullptr);
        ASSERT_NE(pinion_, nullptr);
    }
    // Pushes the rack along x at pxPerFrame for the given frames.
    void drive(float pxPerFrame, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            rack_->SetLinearVelocity({pxPerFrame * 30 / static_cast<float>(LevelWorld::kScale), 0});
            level_.step(1);
        }
    }

    LevelWorld level_{17};
    b2Body* rack_ = nullptr;
    b2Body* pinion_ = nullptr;
};

TEST_F(Level17, RackShapesStandWhereTheirOffsetsCutToWholePixelsPutThem) {
    EXPECT_EQ(rack_->GetType(), b2_dynamicBody);
    EXPECT_NEAR(LevelWorld::pixels(rack_).x, 271, kPx);
    EXPECT_NEAR(LevelWorld::pixels(rack_).y, 148, kPx);
    const auto fixtures = shapesInDocumentOrder(rack_);
    const auto expected = rackShapes();
    ASSERT_EQ(fixtures.size(), expected.size());  // each three-point tooth stays one shape
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("rack shape " + std::to_string(k + 1));
        ASSERT_EQ(fixtures[k]->GetType(), b2Shape::e_polygon);
        expectSameCorners(polygonPixels(fixtures[k]), expected[k]);
        EXPECT_FLOAT_EQ(fixtures[k]->GetDensity(), 0.002f);
        EXPECT_FALSE(fixtures[k]->IsSensor());
    }
    // On screen the bar covers x 128.5 to 413.5 and y 126.5 to 145.5; the tooth points reach y 169.6.
    const b2AABB bar = screenBox(fixtures.back());
    EXPECT_NEAR(bar.lowerBound.x, 128.5, kPx);
    EXPECT_NEAR(bar.upperBound.x, 413.5, kPx);
    EXPECT_NEAR(bar.lowerBound.y, 126.5, kPx);
    EXPECT_NEAR(bar.upperBound.y, 145.5, kPx);
    float lowestPoint = 0;
    for (size_t k = 0; k + 1 < fixtures.size(); ++k) lowestPoint = std::max(lowestPoint, screenBox(fixtures[k]).upperBound.y);
    EXPECT_NEAR(lowestPoint, 169.6, kPx);
}

TEST_F(Level17, PinionHubSitsOnItsCentreAndEveryToothPointsAwayFromIt) {
    EXPECT_EQ(pinion_->GetType(), b2_dynamicBody);
    EXPECT_NEAR(LevelWorld::pixels(pinion_).x, 346.95, kPx);
    EXPECT_NEAR(LevelWorld::pixels(pinion_).y, 205, kPx);
    const auto fixtures = shapesInDocumentOrder(pinion_);
    ASSERT_EQ(fixtures.size(), 9u);
    ASSERT_EQ(fixtures[0]->GetType(), b2Shape::e_circle);
    const auto& hub = static_cast<const b2CircleShape&>(*fixtures[0]->GetShape());
    EXPECT_NEAR(hub.m_p.x * LevelWorld::kScale, 0, kPx);  // its offset x 0.1 cut to 0, its angle unused
    EXPECT_NEAR(hub.m_p.y * LevelWorld::kScale, 0, kPx);
    EXPECT_NEAR(hub.m_radius * LevelWorld::kScale, 32, kPx);

    const auto teeth = pinionTeeth();
    for (size_t k = 0; k < teeth.size(); ++k) {
        SCOPED_TRACE("pinion tooth " + std::to_string(k + 1));
        const b2Fixture* tooth = fixtures[k + 1];
        ASSERT_EQ(tooth->GetType(), b2Shape::e_polygon);
        expectSameCorners(polygonPixels(tooth), teeth[k]);
        EXPECT_FLOAT_EQ(tooth->GetDensity(), 0.015f);
        // The tip corners lie farther from the hub than the base corners: 49.5 against 30.5 on the axes.
        const Outline& expected = teeth[k];
        EXPECT_GT(std::min(expected[1].Length(), expected[2].Length()), std::max(expected[0].Length(), expected[3].Length()));
    }
    // The top tooth: base x 335.75 to 357.75 on screen, its tip at y 155.5.
    const b2AABB top = screenBox(fixtures.back());
    EXPECT_NEAR(top.lowerBound.x, 335.75, kPx);
    EXPECT_NEAR(top.upperBound.x, 357.75, kPx);
    EXPECT_NEAR(top.lowerBound.y, 155.5, kPx);
}

// Nothing touches the rack at the start: 1.8 px right of the top-left ledge, 1 px below the
// pillar and the middle ledge, 2.1 px from the pinion.
TEST_F(Level17, RackStartsClearOfTheLedgesThePillarAndThePinion) {
    struct Gap {
        const char* what;
        const b2Body* other;
        double px;
    };
    const Gap gaps[] = {{"top-left ledge", level_.body("b2"), 1.8},
                        {"pillar", level_.body("b4"), 1},
                        {"middle ledge", level_.body("b5"), 1},
                        {"pinion", pinion_, 2.1}};
    for (const Gap& gap : gaps) {
        SCOPED_TRACE(gap.what);
        ASSERT_NE(gap.other, nullptr);
        EXPECT_NEAR(nearestGapPx(rack_, gap.other), gap.px, 0.05);
    }
}

// The pinion's top tooth stands between the rack's sixth and seventh teeth (their top edges
// x 325 to 347 and 358 to 380); the narrowest gap lies between its tooth at -45 degrees and the
// rack's sixth tooth.
TEST_F(Level17, PinionTopToothStandsBetweenTheRacksSixthAndSeventhTeeth) {
    const auto rack = shapesInDocumentOrder(rack_);
    const auto pinion = shapesInDocumentOrder(pinion_);
    const b2AABB sixth = screenBox(rack[5]), seventh = screenBox(rack[6]), top = screenBox(pinion.back());
    EXPECT_NEAR(sixth.lowerBound.x, 325, kPx);
    EXPECT_NEAR(sixth.upperBound.x, 347, kPx);
    EXPECT_NEAR(seventh.lowerBound.x, 358, kPx);
    EXPECT_NEAR(seventh.upperBound.x, 380, kPx);
    EXPECT_GT(top.lowerBound.x, sixth.lowerBound.x);
    EXPECT_LT(top.upperBound.x, seventh.upperBound.x);
    EXPECT_LT(top.lowerBound.y, sixth.upperBound.y) << "the tip reaches up between the teeth";

    double nearest = std::numeric_limits<double>::infinity();
    const b2Fixture* nearestRack = nullptr;
    const b2Fixture* nearestPinion = nullptr;
    for (const b2Fixture* r : rack)
        for (const b2Fixture* p : pinion)
            if (const double gap = gapPx(r, p); gap < nearest) {
                nearest = gap;
                nearestRack = r;
                nearestPinion = p;
            }
    EXPECT_NEAR(nearest, 2.1, 0.05);
    EXPECT_EQ(nearestRack, rack[5]);
    EXPECT_EQ(nearestPinion, pinion[1]);  // the first tooth, at -45 degrees
}

// The rail's and the pin's limits are off (their zeros are not applied): driven to the right,
// the rack slides on its line without turning, and its teeth turn the pinion clockwise about
// its pin.
TEST_F(Level17, RackDrivenRightSlidesAlongItsRailAndTurnsThePinion) {
    const b2Vec2 rackStart = LevelWorld::pixels(rack_);
    const b2Vec2 pinionStart = LevelWorld::pixels(pinion_);
    const float pinionAngle = pinion_->GetAngle();
    drive(1.5f, 20);
    const b2Vec2 rackNow = LevelWorld::pixels(rack_);
    EXPECT_GT(rackNow.x - rackStart.x, 20);
    EXPECT_NEAR(rackNow.y, rackStart.y, 0.05);
    EXPECT_NEAR(rack_->GetAngle(), 0, 1e-4);
    EXPECT_GT((pinion_->GetAngle() - pinionAngle) * kDegrees, 10);
    EXPECT_NEAR(LevelWorld::pixels(pinion_).x, pinionStart.x, 0.6);
    EXPECT_NEAR(LevelWorld::pixels(pinion_).y, pinionStart.y, 0.6);
}

// To the left the rack has only its 1.8 px to the top-left ledge: it stops there, on its line.
TEST_F(Level17, RackDrivenLeftStopsAgainstTheTopLeftLedge) {
    const b2Vec2 rackStart = LevelWorld::pixels(rack_);
    drive(-1.5f, 20);
    const b2Vec2 rackNow = LevelWorld::pixels(rack_);
    EXPECT_LT(rackStart.x - rackNow.x, 1.8);
    EXPECT_GT(rackStart.x - rackNow.x, 0.5);
    EXPECT_NEAR(rackNow.y, rackStart.y, 0.05);
    EXPECT_NEAR(rack_->GetAngle(), 0, 1e-4);
}

}  // namespace
