// The pinned planks and beams of levels 2 and 7: every pin sits where its level puts
// it along its first body, inside that body's thickness, so that a cut piece that
// holds the anchor is pinned again to the same second body.
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "levels/Levels.h"

namespace {

// A level element by its alias, searched in every layer.
pugi::xml_node byAlias(const pugi::xml_document& doc, const std::string& alias, const char* kind) {
    for (auto layer : doc.child("world").child("layers").children()) {
        const char* list = std::string(kind) == "joint" ? "joints" : "bodies";
        for (auto node : layer.child(list).children(kind))
            if (alias == node.child("basic").attribute("alias").value()) return node;
    }
    return {};
}

struct Extent {
    double left = 0, right = 0, top = 0, bottom = 0;
};

// An unturned rectangle's extent in the level.
Extent extentOf(pugi::xml_node body) {
    auto position = body.child("position");
    const double x = position.attribute("x").as_double(), y = position.attribute("y").as_double();
    Extent e{x, x, y, y};
    bool first = true;
    for (auto point : body.child("points").children("point")) {
        const double px = x + point.attribute("x").as_double(), py = y + point.attribute("y").as_double();
        if (first || px < e.left) e.left = px;
        if (first || px > e.right) e.right = px;
        if (first || py < e.top) e.top = py;
        if (first || py > e.bottom) e.bottom = py;
        first = false;
    }
    return e;
}

enum class End { Left, Right };

struct PinCase {
    int level;
    const char* joint;
    const char* body1;
    const char* body2;
    bool locked;
    End end;           // the end of body 1 the pin is measured from
    double inFromEnd;  // px
};

const PinCase kPins[] = {
    // Level 2: each plank on free pins near both its ends, to a ledge and the middle block.
    {2, "j1", "b8", "b4", false, End::Left, 5.65},
    {2, "j2", "b6", "b4", false, End::Right, 6.05},
    {2, "j3", "b8", "b7", false, End::Right, 5.3},
    {2, "j4", "b6", "b5", false, End::Left, 4.85},
    // Level 7: the beams turn on ground pins; the wooden piece is locked to both.
    {7, "j17", "b19", "ground", false, End::Left, 10.55},
    {7, "j18", "b20", "ground", false, End::Right, 9.45},
    {7, "j19", "b26", "b19", true, End::Left, 3.8},
    {7, "j20", "b26", "b20", true, End::Right, 3.3},
};

}  // namespace

TEST(PinnedPlanksOfLevels2And7, EveryPinSitsInsideItsFirstBodyWhereTheLevelPutsIt) {
    for (const auto& c : kPins) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " " + c.joint);
        const auto* doc = levels::Levels::level(c.level);
        ASSERT_NE(doc, nullptr);
        auto joint = byAlias(*doc, c.joint, "joint");
        ASSERT_TRUE(joint);
        EXPECT_STREQ(joint.child("basic").attribute("type").value(), "Pin");
        EXPECT_STREQ(joint.child("bodies").attribute("body1").value(), c.body1);
        EXPECT_STREQ(joint.child("bodies").attribute("body2").value(), c.body2);
        EXPECT_STREQ(joint.child("limits").attribute("enabled").value(), c.locked ? "true" : "false");
        EXPECT_STREQ(joint.child("boolean").attribute("collide").value(), "false");

        auto body = byAlias(*doc, c.body1, "body");
        ASSERT_TRUE(body);
        EXPECT_STREQ(body.child("boolean").attribute("static").value(), "false");
        EXPECT_STREQ(body.child("position").attribute("angle").value(), "0");
        const Extent e = extentOf(body);
        const double x = joint.child("anchors").attribute("body1_x").as_double();
        const double y = joint.child("anchors").attribute("body1_y").as_double();
        EXPECT_NEAR(c.end == End::Left ? x - e.left : e.right - x, c.inFromEnd, 1e-9);
        EXPECT_GT(y, e.top);
        EXPECT_LT(y, e.bottom);
    }
}
