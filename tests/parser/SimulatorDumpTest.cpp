/*
 * Follows the JSON dump through a level's life: running, destroyed, and with its simulator
 * released. The dump call takes no simulator, so it has to find the running one itself and still
 * answer when there is none.
 */
#include "parser/SimulatorDump.h"

#include <gtest/gtest.h>

#include "parser/support/ImportFixture.h"

namespace parser {
namespace {

using testing::BodyXml;
using testing::JointXml;
using testing::layer;
using testing::world;

class SimulatorDumpTest : public testing::ImportFixture {};

TEST_F(SimulatorDumpTest, DumpsTheRunningLevelAndNothingOnceItIsGone) {
    BodyXml plank;
    JointXml pin;
    start(world(layer("Active_Items", plank.str(), pin.str())));
    const nlohmann::json dump = dumpRunningWorld();
    ASSERT_EQ(dump["bodies"].size(), 2u);  // the plank, then the ground made first
    EXPECT_EQ(dump["bodies"][0]["alias"], "b1");
    EXPECT_EQ(dump["bodies"][0]["type"], "dynamic");
    ASSERT_EQ(dump["joints"].size(), 1u);
    EXPECT_EQ(dump["joints"][0]["body1"], "b1");
    EXPECT_EQ(dump["joints"][0]["body2"], "ground");
    EXPECT_EQ(dump["layers"][0]["name"], "Active_Items");

    // Destroying and releasing are checked apart: after the first the simulator object still
    // exists without bodies, after the second the test holds none.
    simulator->destroy();
    EXPECT_TRUE(dumpRunningWorld()["bodies"].empty());
    simulator.reset();
    const nlohmann::json none = dumpRunningWorld();
    EXPECT_TRUE(none["bodies"].empty());
    EXPECT_TRUE(none["layers"].empty());
}

}  // namespace
}  // namespace parser
