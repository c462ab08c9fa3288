// The level registry: lookups by number and by composed name, parsed once.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "levels/LevelTable.h"
#include "levels/Levels.h"

using levels::Levels;
using levels::LevelTable;

// A name must match exactly: a leading zero, a trailing character, a different case or a missing
// underscore each gives null. The eleven-digit number is too large for a 32-bit int, so it must
// give null too, not wrap round to some level.
TEST(Levels, AnswersByComposedNameOnlyForTheNamesOfLevels) {
    struct Case {
        const char* name;
        int level;  // 0: no document
    };
    const Case cases[] = {
        {"level_1", 1},  {"level_3", 3}, {"level_4", 4},   {"level_0", 0},    {"level_26", 0},
        {"level_01", 0}, {"level_", 0},  {"level_1x", 0},  {"level_-1", 0},   {"Level_1", 0},
        {"level1", 0},   {"", 0},        {"instances", 0}, {"level_99999999999", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.level == 0) {
            EXPECT_EQ(Levels::find(c.name), nullptr);
        } else {
            // Checked first because two null results would also compare equal below.
            ASSERT_NE(Levels::find(c.name), nullptr);
            EXPECT_EQ(Levels::find(c.name), Levels::level(c.level));
        }
    }
}

TEST(Levels, NumbersOutsideOneToTwentyFiveHaveNoDocument) {
    for (int n : {INT_MIN, -1, 0, 26, 27, INT_MAX}) EXPECT_EQ(Levels::level(n), nullptr) << n;
}

// Compares addresses, not contents, so a lookup that parsed afresh or returned a copy would fail.
TEST(Levels, HandsOutTheSameParsedDocumentEveryTime) {
    const auto* first = Levels::level(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Levels::level(1), first);
    EXPECT_STREQ(first->document_element().name(), "world");
    EXPECT_EQ(&Levels::instances(), &Levels::instances());
    EXPECT_STREQ(Levels::instances().document_element().name(), "settings");
}

TEST(LevelTable, LeavesAnEntryEmptyWhenItsTextIsNoXmlDocument) {
    // The loader returns views into these strings, so the map has to outlive the table's
    // construction.
    const std::map<int, std::string> texts{
        {1, "<world><layers/></world>"},
        {2, "<world><layers>"},  // cut off
        {3, ""},
        {4, "   <!-- only a comment -->  "},
        {5, "not xml at all"},
        {25, "<?xml version=\"1.0\"?>\n<world/>"},
    };
    const LevelTable table("<settings><instances/></settings>", [&](int n) -> std::optional<std::string_view> {
        auto found = texts.find(n);
        // No text at all, as for 6 and 24, differs from the empty text of 3, yet both end as null.
        if (found == texts.end()) return std::nullopt;
        return found->second;
    });
    ASSERT_NE(table.level(1), nullptr);
    EXPECT_TRUE(table.level(1)->child("world").child("layers"));
    for (int n : {2, 3, 4, 5, 6, 24}) EXPECT_EQ(table.level(n), nullptr) << n;
    // Entries that fail earlier do not stop a later one from loading.
    EXPECT_NE(table.level(25), nullptr);
    EXPECT_STREQ(table.instances().document_element().name(), "settings");
}

TEST(LevelTable, ACatalogueThatIsNoXmlLeavesAnEmptyDocument) {
    const LevelTable table("<settings><instances>", [](int) { return std::nullopt; });
    // instances() returns a reference, so failure shows as a document without a root element, not
    // as null.
    EXPECT_FALSE(table.instances().document_element());
    EXPECT_EQ(table.level(1), nullptr);
}
