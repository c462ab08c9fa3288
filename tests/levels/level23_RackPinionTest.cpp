// Level 23's rack and pinion as the import builds them: every shape where the level puts it
// (offsets cut to whole pixels, polygon points turned by their shape's angle), the gaps
// between the rack, its neighbours and the pinion at the start, and the two joints to
// ground leaving the rack free to slide and the pinion free to turn.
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

// The point p of a shape turned by `degrees` (clockwise on screen) and moved to `at`.
b2Vec2 placed(b2Vec2 p, double degrees, b2Vec2 at) {
    const double a = degrees * std::numbers::pi / 180;
    return {static_cast<float>(at.x + p.x * std::cos(a) - p.y * std::sin(a)),
            static_cast<float>(at.y + p.x * std::sin(a) + p.y * std::cos(a))};
}

Outline outline(const std::vector<b2Vec2>& points, double degrees, b2Vec2 at) {
    Outline out;
    for (const b2Vec2 p : points) out.push_back(placed(p, degrees, at));
    return out;
}

const std::vector<b2Vec2> kRackTooth = {{-8.5f, 16.6f}, {13, -8.4f}, {-9, -8.9f}};
const std::vector<b2Vec2> kPinionTooth = {{-11.2f, 9.5f}, {-5.33f, -9.5f}, {4.94f, -9.5f}, {10.8f, 9.5f}};

// The rack in document order: eight teeth at y 5 and x cut from -99.5 ... 129, then the bar.
std::vector<Outline> rackShapes() {
    std::vector<Outline> shapes;
    for (const float x : {-99.f, -66.f, -34.f, -1.f, 30.f, 63.f, 96.f, 129.f})
        shapes.push_back(outline(kRackTooth, 0, {x, 5}));
    shapes.push_back({{-142.5f, -21.5f}, {142.5f, -21.5f}, {142.5f, -2.5f}, {-142.5f, -2.5f}});
    return shapes;
}

// The pinion's teeth in document order, each with its tip turned away from the hub.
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
    for (int k = 0; k < polygon.m_count; ++k)
        points.push_back(static_cast<float>(LevelWorld::kScale) * polygon.m_vertices[k]);
    return points;
}

// The screen box of a polygon's own corners, pixels (the engine's boxes add a skin).
b2AABB screenBox(const b2Fixture* fixture) {
    const auto& polygon = static_cast<const b2PolygonShape&>(*fixture->GetShape());
    const b2Transform& frame = fixture->GetBody()->GetTransform();
    const float scale = static_cast<float>(LevelWorld::kScale);
    b2AABB box;
    box.lowerBound = box.upperBound = scale * b2Mul(frame, polygon.m_vertices[0]);
    for (int k = 1; k < polygon.m_count; ++k) {
        const b2Vec2 p = scale * b2Mul(frame, polygon.m_vertices[k]);
        box.lowerBound = b2Min(box.lowerBound, p);
        box.upperBound = b2Max(box.upperBound, p);
    }
    return box;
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

// Nearest distance between two fixtures of the world, pixels (0 when they overlap).
double gapPx(const b2Fixture* a, const b2Fixture* b) {
    b2DistanceInput input;
    input.proxyA.Set(a->GetShape(), 0);
    input.proxyB.Set(b->GetShape(), 0);
    input.transformA = a->GetBody()->GetTransform();
    input.transformB = b->GetBody()->GetTransform();
    input.useRadii = false;  // the outlines themselves, without the engine's skin
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance * LevelWorld::kScale;
}

double nearestGapPx(const b2Body* a, const b2Body* b) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const b2Fixture* fa = a->GetFixtureList(); fa; fa = fa->GetNext())
        for (const b2Fixture* fb = b->GetFixtureList(); fb; fb = fb->GetNext())
            nearest = std::min(nearest, gapPx(fa, fb));
    return nearest;
}

class Level23E : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(level_.built());
        rack_ = level_.body("g1");
        pinion_ = level_.body("g2");
        ASSERT_NE(rack_, nullptr);
        ASSERT_NE(pinion_, nullptr);
    }
    LevelWorld level_{23};
    b2Body* rack_ = nullptr;
    b2Body* pinion_ = nullptr;
};

TEST_F(Level23E, RackShapesStandWhereTheirOffsetsCutToWholePixelsPutThem) {
    EXPECT_NEAR(LevelWorld::pixels(rack_).x, 254, kPx);
    EXPECT_NEAR(LevelWorld::pixels(rack_).y, 146, kPx);
    const auto fixtures = shapesInDocumentOrder(rack_);
    const auto expected = rackShapes();
    ASSERT_EQ(fixtures.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("rack shape " + std::to_string(k + 1));
        ASSERT_EQ(fixtures[k]->GetType(), b2Shape::e_polygon);
        expectSameCorners(polygonPixels(fixtures[k]), expected[k]);
        EXPECT_FLOAT_EQ(fixtures[k]->GetDensity(), 0.002f);
    }
    // On screen: the bar covers x 111.5 to 396.5, y 124.5 to 143.5; the tooth points reach y 167.6.
    const b2AABB bar = screenBox(fixtures.back());
    EXPECT_NEAR(bar.lowerBound.x, 111.5, kPx);
    EXPECT_NEAR(bar.upperBound.x, 396.5, kPx);
    EXPECT_NEAR(bar.lowerBound.y, 124.5, kPx);
    EXPECT_NEAR(bar.upperBound.y, 143.5, kPx);
    float lowestPoint = 0;
    for (size_t k = 0; k + 1 < fixtures.size(); ++k) lowestPoint = std::max(lowestPoint, screenBox(fixtures[k]).upperBound.y);
    EXPECT_NEAR(lowestPoint, 167.6, kPx);
}

TEST_F(Level23E, PinionHubSitsOnItsCentreAndEveryToothPointsAwayFromIt) {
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
        ASSERT_EQ(fixtures[k + 1]->GetType(), b2Shape::e_polygon);
        expectSameCorners(polygonPixels(fixtures[k + 1]), teeth[k]);
        // The two tip corners lie farther out than the two base corners.
        const Outline& tooth = teeth[k];
        EXPECT_GT(std::min(tooth[1].Length(), tooth[2].Length()), std::max(tooth[0].Length(), tooth[3].Length()));
    }
    // The top tooth: x 350.8 to 372.8 on screen, its tip at y 153.5.
    const b2AABB top = screenBox(fixtures.back());
    EXPECT_NEAR(top.lowerBound.x, 350.75, kPx);
    EXPECT_NEAR(top.upperBound.x, 372.75, kPx);
    EXPECT_NEAR(top.lowerBound.y, 153.5, kPx);
}

// Nothing touches the rack at the start; the pinion's top tooth stands between the rack's
// seventh and eighth teeth, nearest the seventh.
TEST_F(Level23E, RackStartsClearOfTheLedgeThePostAndThePinion) {
    struct Gap {
        const char* what;
        const b2Body* other;
        double px;
    };
    const Gap gaps[] = {{"top-left ledge", level_.body("b2"), 0.8},
                        {"post from the top wall", level_.body("b3"), 2},
                        {"pinion", pinion_, 2.3}};
    for (const Gap& gap : gaps) {
        SCOPED_TRACE(gap.what);
        ASSERT_NE(gap.other, nullptr);
        EXPECT_NEAR(nearestGapPx(rack_, gap.other), gap.px, 0.05);
    }
    const auto rack = shapesInDocumentOrder(rack_);
    const b2Fixture* topTooth = shapesInDocumentOrder(pinion_).back();
    EXPECT_NEAR(gapPx(rack[6], topTooth), 2.3, 0.05);
    EXPECT_GT(gapPx(rack[7], topTooth), 2.3);
    const b2AABB seventh = screenBox(rack[6]), eighth = screenBox(rack[7]), tooth = screenBox(topTooth);
    EXPECT_GT(tooth.lowerBound.x, seventh.lowerBound.x);
    EXPECT_LT(tooth.upperBound.x, eighth.upperBound.x);
}

// The rail's and the pin's limits are off: driven to the right, the rack slides on without
// turning or rising, and its teeth turn the pinion clockwise about its pin.
TEST_F(Level23E, DrivenRackSlidesAlongItsRailAndTurnsThePinion) {
    const b2Vec2 rackStart = LevelWorld::pixels(rack_);
    const b2Vec2 pinionStart = LevelWorld::pixels(pinion_);
    const float pinionAngle = pinion_->GetAngle();
    for (int frame = 0; frame < 20; ++frame) {
        rack_->SetLinearVelocity({1.5f, 0});  // 1.5 px a frame
        level_.step(1);
    }
    const b2Vec2 rackNow = LevelWorld::pixels(rack_);
    EXPECT_GT(rackNow.x - rackStart.x, 20);
    EXPECT_NEAR(rackNow.y, rackStart.y, 0.05);
    EXPECT_NEAR(rack_->GetAngle(), 0, 1e-4);
    EXPECT_GT((pinion_->GetAngle() - pinionAngle) * 180 / std::numbers::pi, 10);
    EXPECT_NEAR(LevelWorld::pixels(pinion_).x, pinionStart.x, 0.6);
    EXPECT_NEAR(LevelWorld::pixels(pinion_).y, pinionStart.y, 0.6);
}

}  // namespace
