// Level 15's stone box: one GROUND body of three rectangles whose offsets count in whole
// pixels, so the box stands symmetric about its centre and the lid closes it exactly.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "levels/Levels.h"
#include "parser/Simulator.h"
#include "parser/objects/BodyLink.h"
#include "parser/utils/PhysicWorld.h"
#include "script/constants/ID.h"

namespace {

constexpr double kScale = parser::utils::PhysicWorld::physScale;
constexpr double kTolerancePx = 1e-3;

struct Extent {
    double left, top, right, bottom;  // pixels
};

// A polygon shape's extent in the level with the engine's skin around it, pixels.
Extent worldExtent(const b2Body& body, const b2Fixture& fixture) {
    const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    Extent extent{1e9, 1e9, -1e9, -1e9};
    for (int k = 0; k < polygon.m_count; ++k) {
        const b2Vec2 point = body.GetWorldPoint(polygon.m_vertices[k]);
        extent.left = std::min(extent.left, point.x * kScale);
        extent.right = std::max(extent.right, point.x * kScale);
        extent.top = std::min(extent.top, point.y * kScale);
        extent.bottom = std::max(extent.bottom, point.y * kScale);
    }
    const double skin = polygon.m_radius * kScale;
    return {extent.left - skin, extent.top - skin, extent.right + skin, extent.bottom + skin};
}

void expectExtent(const Extent& actual, const Extent& expected) {
    EXPECT_NEAR(actual.left, expected.left, kTolerancePx);
    EXPECT_NEAR(actual.top, expected.top, kTolerancePx);
    EXPECT_NEAR(actual.right, expected.right, kTolerancePx);
    EXPECT_NEAR(actual.bottom, expected.bottom, kTolerancePx);
}

class Level15 : public testing::Test {
protected:
    void SetUp() override {
        simulator_ = std::make_shared<parser::Simulator>();
        simulator_->start(*levels::Levels::level(15), levels::Levels::instances());
        ASSERT_TRUE(simulator_->world);
    }
    void TearDown() override { simulator_->destroy(); }

    b2Body* body(const std::string& alias) {
        const auto found = simulator_->getBodies().find(alias);
        return found == simulator_->getBodies().end() ? nullptr : found->second;
    }

private:
    std::shared_ptr<parser::Simulator> simulator_;
};

TEST_F(Level15, StoneBoxIsOneGroundBodyWithShapesAtWholePixelOffsets) {
    b2Body* box = body("g1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetType(), b2_dynamicBody);
    // The group's own material; its shapes are written with METAL, which nothing reads.
    const auto* link = parser::objects::BodyLink::of(box);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->id, script::constants::ID::GROUND);
    EXPECT_NEAR(box->GetPosition().x * kScale, 112, kTolerancePx);
    EXPECT_NEAR(box->GetPosition().y * kScale, 279, kTolerancePx);

    // The engine lists a body's shapes newest first; the document lists right wall, floor, left wall.
    std::vector<const b2Fixture*> shapes;
    for (const b2Fixture* fixture = box->GetFixtureList(); fixture; fixture = fixture->GetNext())
        shapes.insert(shapes.begin(), fixture);
    ASSERT_EQ(shapes.size(), 3u);
    const Extent expected[] = {
        {181, 231, 197, 327},       // right wall: written at 77.1, placed at 77
        {43, 309.5, 181, 326.5},    // floor: its top face at y 309.5
        {27, 231, 43, 327},         // left wall at -77
    };
    for (size_t k = 0; k < shapes.size(); ++k) {
        SCOPED_TRACE("shape " + std::to_string(k));
        ASSERT_EQ(shapes[k]->GetType(), b2Shape::e_polygon);
        EXPECT_FALSE(shapes[k]->IsSensor());
        EXPECT_FLOAT_EQ(shapes[k]->GetDensity(), 0.001f);
        EXPECT_FLOAT_EQ(shapes[k]->GetFriction(), 0.3f);
        EXPECT_FLOAT_EQ(shapes[k]->GetRestitution(), 0.2f);
        expectExtent(worldExtent(*box, *shapes[k]), expected[k]);
    }
}

TEST_F(Level15, LidFillsTheBoxOpeningAndMonstersStandOnItsFloor) {
    b2Body* lid = body("b25");
    ASSERT_NE(lid, nullptr);
    expectExtent(worldExtent(*lid, *lid->GetFixtureList()), {43, 231.4, 181, 248.4});

    // Each monster's body circle reaches y 310, half a pixel into the box's floor.
    int monsters = 0;
    for (const b2Body* each = lid->GetWorld()->GetBodyList(); each; each = each->GetNext()) {
        const auto* link = parser::objects::BodyLink::of(each);
        if (link == nullptr || link->id != script::constants::ID::MONSTER) continue;
        const b2Fixture* circle = each->GetFixtureList();
        ASSERT_EQ(circle->GetType(), b2Shape::e_circle);
        const b2Vec2 centre = each->GetWorldPoint(static_cast<const b2CircleShape*>(circle->GetShape())->m_p);
        EXPECT_NEAR((centre.y + circle->GetShape()->m_radius) * kScale, 310, kTolerancePx);
        ++monsters;
    }
    EXPECT_EQ(monsters, 2);
}

}  // namespace
