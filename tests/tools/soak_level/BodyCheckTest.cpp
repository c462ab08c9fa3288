// The soak's check after every frame: a body with any value that is not a finite number is
// found, and the report names it.
#include "BodyCheck.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "parser/objects/BodyLink.h"

namespace soak {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// One way to break a healthy body. Each entry spoils a single value, so a check that overlooks
// that value fails the case with its name.
struct Spoil {
    const char* name;
    std::function<void(b2Body&)> spoil;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside Spoil. Without it a
// failure would print the raw bytes of the struct.
void PrintTo(const Spoil& s, std::ostream* out) { *out << s.name; }

class NonFiniteBody : public testing::TestWithParam<Spoil> {};

TEST_P(NonFiniteBody, IsFoundAndNamed) {
    b2World world({0, 9.8f});
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {3, 4};
    world.CreateBody(&def);
    b2Body* spoiled = world.CreateBody(&def);
    // Box2D puts new bodies at the head of its list, so the newest is body 0, the spoiled one body
    // 1 and the oldest body 2.
    world.CreateBody(&def);
    parser::objects::BodyLink link;
    link.alias = "b7";
    link.bodyName = "plank";
    // The body keeps only the address as an integer, so the link must outlive the checks that read
    // it.
    spoiled->GetUserData().pointer = reinterpret_cast<uintptr_t>(&link);
    ASSERT_EQ(parser::objects::BodyLink::of(spoiled), &link) << "the link sits where the runtime puts it";

    // Shows that the world is sound beforehand, so the fault found below comes from the spoiled
    // value alone.
    EXPECT_EQ(nonFiniteBody(world), std::nullopt);
    GetParam().spoil(*spoiled);
    const auto fault = nonFiniteBody(world);
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find("body 1 (newest first)"), std::string::npos) << *fault;
    EXPECT_NE(fault->find("alias \"b7\" name \"plank\""), std::string::npos) << *fault;
}

INSTANTIATE_TEST_SUITE_P(
    Values, NonFiniteBody,
    testing::Values(Spoil{"position_x", [](b2Body& b) { b.SetTransform({kNaN, 1}, 0); }},
                    Spoil{"position_y", [](b2Body& b) { b.SetTransform({1, kInfinity}, 0); }},
                    Spoil{"angle", [](b2Body& b) { b.SetTransform({1, 1}, -kInfinity); }},
                    Spoil{"velocity_x", [](b2Body& b) { b.SetLinearVelocity({kInfinity, 0}); }},
                    Spoil{"velocity_y", [](b2Body& b) { b.SetLinearVelocity({0, kNaN}); }},
                    Spoil{"spin", [](b2Body& b) { b.SetAngularVelocity(kNaN); }}),
    [](const testing::TestParamInfo<Spoil>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace soak
