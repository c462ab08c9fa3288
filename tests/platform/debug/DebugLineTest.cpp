/*
 * Checks how numbers are spelled for debug output and how a sink receives lines.
 */
#include "platform/debug/DebugLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace platform::debug {
namespace {

TEST(DebugLineTest, NumbersAreWrittenWholeWhereTheyAreWhole) {
    EXPECT_EQ(number(320), "320");
    EXPECT_EQ(number(-9), "-9");
    // Negative zero loses its sign.
    EXPECT_EQ(number(-0.0), "0");
    EXPECT_EQ(number(0.5), "0.5");
    EXPECT_EQ(number(21420), "21420");
    EXPECT_EQ(number(NAN), "NaN");
    EXPECT_EQ(number(INFINITY), "Infinity");
    EXPECT_EQ(number(-INFINITY), "-Infinity");
}

TEST(DebugLineTest, ASinkCatchesTheLinesUntilItIsRemoved) {
    std::vector<std::string> caught;
    setSink([&](const std::string& text) { caught.push_back(text); });
    line("show GameList");
    line("没有这个广告位置");
    // The sink refers to the local vector, so it must be removed before the test returns.
    setSink({});
    EXPECT_EQ(caught, (std::vector<std::string>{"show GameList", "没有这个广告位置"}));
}

}  // namespace
}  // namespace platform::debug
