/*
 * Looks names up in a small table: a listed name gives its contents, another gives nothing.
 */
#include "platform/embed/Embedded.h"

#include <gtest/gtest.h>

TEST(Embedded, FindsByFileNameOnly) {
    const platform::embed::Table table{{"level_1.xml", "<world/>"}};
    EXPECT_EQ(platform::embed::find(table, "level_1.xml").value(), "<world/>");
    EXPECT_FALSE(platform::embed::find(table, "level_2.xml").has_value());
}
