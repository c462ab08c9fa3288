// The chains of levels 6 and 9, read from their documents: links hang straight down,
// evenly spaced and alternating, the top pin is locked to the ground at the top
// link, the links are pinned freely at the upper link's centre, and the bottom link
// holds its ball or plank just below its own centre.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "levels/LevelFacts.h"
#include "levels/Levels.h"

namespace {

// A place in the level document's coordinates, where y grows downwards: a chain's bottom link has
// the larger y.
struct Point {
    double x = 0;
    double y = 0;
};

struct Link {
    std::string tmpl;
    Point at;
    double angle = 0;
};

// A joint as body1 sees it: the place is body1's anchor, and locked means that the joint's limits
// are enabled.
struct Pin {
    std::string type, body1, body2;
    Point at;
    bool locked = false;
};

// Links are looked up by alias, so a repeated alias would keep only the last placement read. Pins
// stay in a list because a pair of bodies may wrongly have two, which pinBetween must be able to
// notice.
struct Placed {
    std::map<std::string, Link> links;  // chain link placements by alias
    std::vector<Pin> pins;              // every joint, in document order
};

// Gathers links and joints from all layers into one result, so a pin is found even when its layer
// differs from that of its links. An attribute absent from the document reads as 0 or as an empty
// string, not as an error.
Placed read(const pugi::xml_document& doc) {
    Placed placed;
    for (auto layer : doc.child("world").child("layers").children()) {
        for (auto object : layer.child("bodies").children("instance")) {
            const std::string tmpl = object.attribute("name").value();
            // Other placements are left out, so an alias in kChains that names something else
            // fails the contains check instead of being measured as a link.
            if (tmpl != "Chain_1" && tmpl != "Chain_2") continue;
            auto position = object.child("position");
            placed.links[object.child("basic").attribute("alias").value()] = {
                tmpl, {position.attribute("x").as_double(), position.attribute("y").as_double()},
                position.attribute("angle").as_double()};
        }
        for (auto joint : layer.child("joints").children()) {
            placed.pins.push_back({joint.child("basic").attribute("type").value(),
                                   joint.child("bodies").attribute("body1").value(),
                                   joint.child("bodies").attribute("body2").value(),
                                   {joint.child("anchors").attribute("body1_x").as_double(),
                                    joint.child("anchors").attribute("body1_y").as_double()},
                                   std::string(joint.child("limits").attribute("enabled").value()) == "true"});
        }
    }
    return placed;
}

// The one pin from body1 to body2, or a failure.
const Pin* pinBetween(const Placed& placed, const std::string& body1, const std::string& body2) {
    // Order matters: a pin written from body2 to body1 does not count. On duplicates the failure
    // is recorded and the last match returned; with no match the result is null, so callers assert
    // on it before use. The pointer refers into placed.pins and lives only as long as placed does.
    const Pin* found = nullptr;
    for (const auto& pin : placed.pins) {
        if (pin.body1 != body1 || pin.body2 != body2) continue;
        if (found != nullptr) ADD_FAILURE() << "two pins from " << body1 << " to " << body2;
        found = &pin;
    }
    if (found == nullptr) ADD_FAILURE() << "no pin from " << body1 << " to " << body2;
    return found;
}

// The expected shape of one chain. A chain may step sideways once: the first linksAtTopX links
// share top.x and the rest hang at otherX. In level 6's second chain two links are at 252.5 and
// the other seven at 252.
struct Chain {
    int level;
    std::vector<std::string> links;  // top down
    Point top, bottom;               // centres of the top and bottom links
    double otherX;                   // x of the links below the top one(s)
    int linksAtTopX;                 // how many links share the top link's x
    double maxSpacing;
    std::string holds;               // what the bottom link holds
    Point holdPin;
};

std::vector<std::string> joined(std::vector<std::string> links, const std::vector<std::string>& more) {
    links.insert(links.end(), more.begin(), more.end());
    return links;
}

// Links must be listed in hanging order, which alias numbers do not always follow: level 9's
// second chain is i26 and then i28 to i37, and its last one is i16 to i25 and then i27.
const Chain kChains[] = {
    {6, chainLinks(7, 9), {433.5, 131}, {433.5, 196}, 433.5, 9, 8.5, "i3", {433.5, 200.5}},
    {6, chainLinks(16, 9), {252.5, 131}, {252, 196}, 252, 2, 8.5, "i2", {252, 202.5}},
    {9, chainLinks(5, 11), {184.35, 91.3}, {184.65, 173.3}, 184.65, 1, 8.7, "b21", {184, 178}},
    {9, joined({"i26"}, chainLinks(28, 10)), {295.3, 107}, {295.3, 189.65}, 295.3, 11, 8.7, "b22", {295, 194.3}},
    {9, chainLinks(38, 11), {405.3, 105.3}, {405.3, 187}, 405.3, 11, 8.7, "b23", {405.3, 192}},
    {9, joined(chainLinks(16, 10), {"i27"}), {515, 88.65}, {515.35, 169.3}, 515.35, 6, 8.7, "b25", {516, 175}},
};

// Absorbs floating-point rounding only; a coordinate changed in a document by even a hundredth of
// a pixel fails.
constexpr double kExact = 1e-9;

}  // namespace

TEST(ChainsOfLevels6And9, HangStraightDownEvenlySpacedAndAlternating) {
    for (const auto& chain : kChains) {
        SCOPED_TRACE("level " + std::to_string(chain.level) + " chain from " + chain.links.front());
        const auto* doc = levels::Levels::level(chain.level);
        ASSERT_NE(doc, nullptr);
        const Placed placed = read(*doc);
        for (size_t k = 0; k < chain.links.size(); ++k) {
            SCOPED_TRACE("link " + chain.links[k]);
            ASSERT_TRUE(placed.links.contains(chain.links[k]));
            const Link& link = placed.links.at(chain.links[k]);
            // Counting from 0 at the top, even links are Chain_2. With nine or eleven links, both
            // ends of a chain are therefore Chain_2.
            EXPECT_EQ(link.tmpl, k % 2 == 0 ? "Chain_2" : "Chain_1");
            EXPECT_EQ(link.angle, 0);
            const double x = static_cast<int>(k) < chain.linksAtTopX ? chain.top.x : chain.otherX;
            EXPECT_NEAR(link.at.x, x, kExact);
            if (k > 0) {
                // The link above is sure to be in the map, since the previous round asserted it.
                // Nine links from y 131 to 196 make eight gaps averaging 8.125, between the 8.0
                // floor and the 8.5 limit.
                const double spacing = link.at.y - placed.links.at(chain.links[k - 1]).at.y;
                EXPECT_GE(spacing, 8.0);
                EXPECT_LE(spacing, chain.maxSpacing);
            }
        }
        const Link& top = placed.links.at(chain.links.front());
        const Link& bottom = placed.links.at(chain.links.back());
        EXPECT_NEAR(top.at.y, chain.top.y, kExact);
        EXPECT_NEAR(bottom.at.x, chain.bottom.x, kExact);
        EXPECT_NEAR(bottom.at.y, chain.bottom.y, kExact);
    }
}

TEST(ChainsOfLevels6And9, TopIsLockedToGroundAndEveryOtherPinTurnsFreely) {
    for (const auto& chain : kChains) {
        SCOPED_TRACE("level " + std::to_string(chain.level) + " chain from " + chain.links.front());
        const auto* doc = levels::Levels::level(chain.level);
        ASSERT_NE(doc, nullptr);
        const Placed placed = read(*doc);
        ASSERT_TRUE(placed.links.contains(chain.links.front()));

        // The link has to be body1 here and the ground body2, as pinBetween does not try the pair
        // the other way round.
        const Pin* top = pinBetween(placed, chain.links.front(), "ground");
        ASSERT_NE(top, nullptr);
        EXPECT_TRUE(top->locked);
        EXPECT_NEAR(top->at.x, chain.top.x, kExact);
        EXPECT_NEAR(top->at.y, chain.top.y, kExact);

        // Writing k + 1 < size keeps the unsigned arithmetic from wrapping on an empty list, and
        // stops one short of the end: nine links have eight pins between them.
        for (size_t k = 0; k + 1 < chain.links.size(); ++k) {
            SCOPED_TRACE("pin below " + chain.links[k]);
            const Pin* pin = pinBetween(placed, chain.links[k], chain.links[k + 1]);
            ASSERT_NE(pin, nullptr);
            EXPECT_EQ(pin->type, "Pin");
            EXPECT_FALSE(pin->locked);
            ASSERT_TRUE(placed.links.contains(chain.links[k]));
            EXPECT_NEAR(pin->at.x, placed.links.at(chain.links[k]).at.x, kExact);
            EXPECT_NEAR(pin->at.y, placed.links.at(chain.links[k]).at.y, kExact);
        }

        const Pin* hold = pinBetween(placed, chain.links.back(), chain.holds);
        ASSERT_NE(hold, nullptr);
        EXPECT_FALSE(hold->locked);
        EXPECT_NEAR(hold->at.x, chain.holdPin.x, kExact);
        EXPECT_NEAR(hold->at.y, chain.holdPin.y, kExact);
        // Within a pixel of the bottom link's x and at most 6.5 px below its centre.
        EXPECT_LE(std::abs(hold->at.x - chain.bottom.x), 1.0);
        // The limit is inclusive because level 6's second chain reaches it exactly: 202.5 - 196 =
        // 6.5.
        EXPECT_GE(hold->at.y - chain.bottom.y, 0.0);
        EXPECT_LE(hold->at.y - chain.bottom.y, 6.5);
    }
}
