/*
 * Checks which fields a trace record has and in what order; contributors outlive a record, so each
 * test resets them.
 */
#include "app/Trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app::trace {
namespace {

// ordered_json iterates in insertion order, where plain json would sort the keys and hide a wrong
// order.
std::vector<std::string> keysOf(const nlohmann::ordered_json& record) {
    std::vector<std::string> keys;
    for (const auto& item : record.items()) keys.push_back(item.key());
    return keys;
}

TEST(TraceTest, ContributedFieldsFollowTheFixedOrderWhateverTheOrderOfRegistration) {
    // Registered first, yet expected last, after the fields with a fixed place.
    setContributor("extra", [] { return nlohmann::json(true); });
    setContributor("kills", [] { return nlohmann::json(2); });
    setContributor("level", [] { return nlohmann::json(7); });
    setContributor("screen", [] { return nlohmann::json("level"); });
    const auto record = trace::record(12);
    resetContributors();

    EXPECT_EQ(keysOf(record), (std::vector<std::string>{"frame", "screen", "level", "kills", "extra"}));
    EXPECT_EQ(record["frame"], 12);
    EXPECT_EQ(record["screen"], "level");
    EXPECT_EQ(record["kills"], 2);
    // With no contributors left, "screen" stays and reads "none", while the others vanish.
    EXPECT_EQ(keysOf(trace::record(1)), (std::vector<std::string>{"frame", "screen"}));
    EXPECT_EQ(trace::record(1)["screen"], "none");
}

TEST(TraceTest, EmptyContributorRemovesItsField) {
    setContributor("bolts", [] { return nlohmann::json::array(); });
    // Replaces the contributor just set.
    setContributor("bolts", {});
    EXPECT_FALSE(trace::record(1).contains("bolts"));
    resetContributors();
}

}  // namespace
}  // namespace app::trace
