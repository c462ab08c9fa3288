// Level 9's bridge: four planks, turned nearly level, run end to end from the left
// ledge's face to the right ledge's face, and each plank pin joins two neighbouring
// planks at their facing ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <pugixml.hpp>

#include "levels/Levels.h"

namespace {

struct Point {
    double x = 0, y = 0;
};

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

pugi::xml_node byAlias(const pugi::xml_document& doc, const std::string& alias, const char* list) {
    for (auto layer : doc.child("world").child("layers").children())
        for (auto node : layer.child(list).children())
            if (alias == node.child("basic").attribute("alias").value()) return node;
    return {};
}

// A body's point (px, py), given relative to its position, in the level: turned by
// the body's angle, clockwise on the screen.
Point inLevel(pugi::xml_node body, double px, double py) {
    auto position = body.child("position");
    const double angle = position.attribute("angle").as_double() * std::numbers::pi / 180;
    return {position.attribute("x").as_double() + px * std::cos(angle) - py * std::sin(angle),
            position.attribute("y").as_double() + px * std::sin(angle) + py * std::cos(angle)};
}

struct Plank {
    Point left, right;  // the centres of its two short sides, in the level
};

// A plank is an upright 23 x 111 rectangle turned about 90 degrees onto its side.
Plank plank(pugi::xml_node body) {
    const Point a = inLevel(body, 0, -55.5), b = inLevel(body, 0, 55.5);
    return a.x < b.x ? Plank{a, b} : Plank{b, a};
}

// The x of a ledge's right face (its largest x) or left face (its smallest x).
double ledgeFace(pugi::xml_node ledge, bool rightFace) {
    double face = rightFace ? -1e9 : 1e9;
    for (auto point : ledge.child("points").children("point")) {
        const double x = inLevel(ledge, point.attribute("x").as_double(), point.attribute("y").as_double()).x;
        face = rightFace ? std::max(face, x) : std::min(face, x);
    }
    return face;
}

}  // namespace

TEST(Level9Bridge, RunsFromLedgeToLedgeWithEachPlankPinAtTheFacingEnds) {
    const auto* doc = levels::Levels::level(9);
    ASSERT_NE(doc, nullptr);
    const char* planks[] = {"b21", "b22", "b23", "b25"};
    Plank bridge[4];
    for (int k = 0; k < 4; ++k) {
        auto body = byAlias(*doc, planks[k], "bodies");
        ASSERT_TRUE(body) << planks[k];
        EXPECT_STREQ(body.child("physic").attribute("density").value(), "0.003") << planks[k];
        bridge[k] = plank(body);
    }

    // Its two ends, against the ledge faces, with no overlap and less than a pixel of gap.
    EXPECT_LT(distance(bridge[0].left, {128.8, 176.5}), 0.05);
    EXPECT_LT(distance(bridge[3].right, {571.4, 169.6}), 0.05);
    const double leftFace = ledgeFace(byAlias(*doc, "b1", "bodies"), true);
    const double rightFace = ledgeFace(byAlias(*doc, "b2", "bodies"), false);
    EXPECT_NEAR(leftFace, 128.34, 1e-9);
    EXPECT_NEAR(rightFace, 572.2, 1e-9);
    EXPECT_GE(bridge[0].left.x - leftFace, 0.0);
    EXPECT_LT(bridge[0].left.x - leftFace, 1.0);
    EXPECT_GE(rightFace - bridge[3].right.x, 0.0);
    EXPECT_LT(rightFace - bridge[3].right.x, 1.0);

    // Plank pins: body 1 is the right-hand plank of the two it joins.
    const struct {
        const char* joint;
        int leftPlank;
    } pins[] = {{"j13", 0}, {"j14", 1}, {"j15", 2}};
    for (const auto& pin : pins) {
        SCOPED_TRACE(pin.joint);
        auto joint = byAlias(*doc, pin.joint, "joints");
        ASSERT_TRUE(joint);
        EXPECT_STREQ(joint.child("bodies").attribute("body1").value(), planks[pin.leftPlank + 1]);
        EXPECT_STREQ(joint.child("bodies").attribute("body2").value(), planks[pin.leftPlank]);
        EXPECT_STREQ(joint.child("limits").attribute("enabled").value(), "false");
        const Point anchor{joint.child("anchors").attribute("body1_x").as_double(),
                           joint.child("anchors").attribute("body1_y").as_double()};
        EXPECT_LT(distance(anchor, bridge[pin.leftPlank].right), 2.5);
        EXPECT_LT(distance(anchor, bridge[pin.leftPlank + 1].left), 2.5);
    }
}
