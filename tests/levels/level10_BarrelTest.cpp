// Level 10's barrel stands on the lower floor out of blast reach of every monster: at the
// start no monster's body lies within the 68 px explosion radius of the barrel's centre.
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
constexpr double kBlastRadiusPx = 68;

TEST(Level10, NoMonsterStartsWithinTheBarrelsBlast) {
    auto simulator = std::make_shared<parser::Simulator>();
    simulator->start(*levels::Levels::level(10), levels::Levels::instances());
    ASSERT_TRUE(simulator->world);

    const b2Body* barrel = simulator->getBodies().at("i5");
    const auto* barrelLink = parser::objects::BodyLink::of(barrel);
    ASSERT_NE(barrelLink, nullptr);
    ASSERT_EQ(barrelLink->id, script::constants::ID::BARREL);

    // Distance from the barrel's centre to the nearest point of each monster's body circle.
    std::vector<double> gaps;
    for (const b2Body* body = barrel->GetWorld()->GetBodyList(); body; body = body->GetNext()) {
        const auto* link = parser::objects::BodyLink::of(body);
        if (link == nullptr || link->id != script::constants::ID::MONSTER) continue;
        const b2Shape& circle = *body->GetFixtureList()->GetShape();
        const b2Vec2 centre = body->GetWorldPoint(static_cast<const b2CircleShape&>(circle).m_p);
        gaps.push_back(((centre - barrel->GetPosition()).Length() - circle.m_radius) * kScale);
    }
    std::sort(gaps.begin(), gaps.end());
    ASSERT_EQ(gaps.size(), 3u);
    EXPECT_NEAR(gaps[0], 85.26, 0.01);   // the monster on the lower floor
    EXPECT_NEAR(gaps[1], 118.12, 0.01);  // the one on the floor block
    EXPECT_NEAR(gaps[2], 285.13, 0.01);  // the one on the metal ledge
    EXPECT_GT(gaps[0], kBlastRadiusPx);
    simulator->destroy();
}

}  // namespace
