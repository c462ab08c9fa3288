/*
 * Checks that a seed fixes the sequence of numbers and that the numbers spread evenly over the
 * range from 0 up to 1.
 */
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::random {
namespace {

TEST(RandomTest, SeedFixesTheSequenceOnEveryBuild) {
    Random generator(0);
    EXPECT_EQ(generator.nextBits(), 0xE220A8397B1DCDAFULL);  // pinned: saved runs depend on it
    Random a(42), b(42), c(43);
    std::vector<double> fromA, fromB, fromC;
    for (int i = 0; i < 8; ++i) {
        fromA.push_back(a.next());
        fromB.push_back(b.next());
        fromC.push_back(c.next());
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);
    a.seed(42);
    EXPECT_EQ(a.next(), fromA[0]);
}

TEST(RandomTest, NumbersFallInTheHalfOpenUnitRangeAndSpreadOverIt) {
    Random generator(7);
    int low = 0;
    for (int i = 0; i < 10000; ++i) {
        const double value = generator.next();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        if (value < 0.5) ++low;
    }
    // Of 10000 even draws about 5000 fall below one half, with a standard deviation of 50, so 300
    // is six deviations. The fixed seed makes each run count the same.
    EXPECT_NEAR(low, 5000, 300);
}

}  // namespace
}  // namespace platform::random
