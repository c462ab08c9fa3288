// Every level document against the facts of its level (LevelFacts), counted from the XML itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "levels/DocumentCensus.h"
#include "levels/LevelFacts.h"
#include "levels/Levels.h"
#include "TestNames.h"

using levels::Levels;

namespace {

class LevelDocument : public testing::TestWithParam<LevelFacts> {
protected:
    // A level without a document yields an empty one after the failure is noted, so the census
    // still runs and the test fails instead of reading through a null pointer.
    const pugi::xml_document& document() {
        const auto* doc = Levels::level(GetParam().level);
        if (doc == nullptr) ADD_FAILURE() << "level " << GetParam().level << " has no document";
        return doc ? *doc : empty_;
    }

private:
    pugi::xml_document empty_;
};

// Keeps document order, so the last entry of the result is the newest joint that names the body at
// either end.
std::vector<JointEntry> jointsOf(const std::vector<JointEntry>& joints, const std::string& body) {
    std::vector<JointEntry> found;
    for (const auto& joint : joints)
        if (joint.body1 == body || joint.body2 == body) found.push_back(joint);
    return found;
}

}  // namespace

TEST_P(LevelDocument, HoldsTheFactsOfItsLevel) {
    const LevelFacts& facts = GetParam();
    const DocumentCensus census = takeCensus(document(), Levels::instances());

    EXPECT_EQ(census.monsters, facts.monsters) << "kill target";
    EXPECT_EQ(census.bodies, facts.bodies);
    EXPECT_EQ(census.joints, facts.joints);
    EXPECT_EQ(census.woodBodies, facts.woodBodies);
    EXPECT_EQ(census.pins, facts.pins);
    EXPECT_EQ(census.rails, facts.rails);
    // Only the fourth name differs between levels; the other four layers are the same everywhere.
    EXPECT_EQ(census.layerNames, (std::vector<std::string>{"Static_Back", "Dynamic_Back", "Static_Walls",
                                                            facts.layer3, "Active_Items"}));
    // Asserted, not expected, because the next lines read cannons[0].
    ASSERT_EQ(census.cannons.size(), 1u) << "one cannon";
    EXPECT_DOUBLE_EQ(census.cannons[0].x, facts.cannon.x);
    EXPECT_DOUBLE_EQ(census.cannons[0].y, facts.cannon.y);
    EXPECT_DOUBLE_EQ(census.cannons[0].angle, facts.cannon.angle);
    // The sizes must agree before the loop indexes both lists. Two empty lists pass: a level need
    // not have elevators.
    ASSERT_EQ(census.elevators.size(), facts.elevators.size());
    for (size_t k = 0; k < facts.elevators.size(); ++k) {
        EXPECT_EQ(census.elevators[k].left, facts.elevators[k].left);
        EXPECT_EQ(census.elevators[k].right, facts.elevators[k].right);
    }
    // Each breach of form becomes a failure of its own, so one run shows them all.
    for (const auto& problem : census.problems) ADD_FAILURE() << problem;
}

// A bolt breaks a link's newest joint: the last pin of the document that names the link.
// The row names every chain link that the document places, and no other.
TEST_P(LevelDocument, EveryChainLinkHasTwoPinsAndAHitBreaksTheStatedOne) {
    const DocumentCensus census = takeCensus(document(), Levels::instances());
    std::vector<std::string> stated;
    for (const auto& chain : GetParam().chains) stated.insert(stated.end(), chain.links.begin(), chain.links.end());
    std::vector<std::string> placed = census.chainLinks;
    // The row lists links chain by chain and the document in its own order, so both are sorted
    // before they are compared. They stay vectors, not sets, so that a link stated or placed twice
    // still shows.
    std::sort(stated.begin(), stated.end());
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, stated) << "the chain link placements of the document";
    for (const auto& chain : GetParam().chains) {
        for (size_t k = 0; k < chain.links.size(); ++k) {
            const std::string& link = chain.links[k];
            SCOPED_TRACE("link " + link);
            const auto pins = jointsOf(census.documentJoints, link);
            // One pin goes up and one down. With a third, the newest might no longer be the one
            // that the row's chain describes.
            ASSERT_EQ(pins.size(), 2u);
            for (const auto& pin : pins) EXPECT_EQ(pin.type, "Pin");
            const JointEntry& newest = pins.back();
            // The link must be the first body of its newest pin, which lets the checks below read
            // body2 as the far end.
            EXPECT_EQ(newest.body1, link);
            // For links i5, i6, i7 without topPinLast, the newest pins run i5 to i6, i6 to i7, and
            // i7 to the object it holds. With topPinLast only i5 changes: its newest pin goes to
            // ground.
            if (k == 0 && chain.topPinLast) {
                EXPECT_EQ(newest.body2, "ground");
            } else {
                EXPECT_NE(newest.body2, "ground");
                if (k > 0) {
                    // A newest pin to the link above would make a hit drop the link itself instead
                    // of what hangs below it.
                    EXPECT_NE(newest.body2, chain.links[k - 1]);
                }
                // The last link has no successor in the row. Its lower pin goes to the held
                // object, which the row does not name, so only ground and the link above are ruled
                // out.
                if (k + 1 < chain.links.size()) {
                    EXPECT_EQ(newest.body2, chain.links[k + 1]);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LevelDocument, testing::ValuesIn(allLevelFacts()),
                         [](const auto& info) { return testnames::level(info.param.level); });

// The common form that play relies on, for every document the registry holds.
TEST(AllLevelDocuments, HaveTheCommonForm) {
    for (int n = 1; n <= 25; ++n) {
        const auto* doc = Levels::level(n);
        SCOPED_TRACE("level " + std::to_string(n));
        if (doc == nullptr) {
            ADD_FAILURE() << "no document";
            // Goes on to the next level, so that one missing document does not hide faults in the
            // others.
            continue;
        }
        auto world = doc->child("world");
        std::vector<std::string> children;
        for (auto child : world.children()) children.push_back(child.name());
        // The exact list in this order; an extra or missing child of "world" fails.
        EXPECT_EQ(children, (std::vector<std::string>{"options", "bounds", "project", "library", "layers"}));
        EXPECT_STREQ(world.child("options").attribute("gravity").value(), "9.8");
        EXPECT_STREQ(world.child("options").attribute("iterations").value(), "10");
        EXPECT_STREQ(world.child("options").attribute("timestep").value(), "30");
        auto bounds = world.child("bounds");
        EXPECT_STREQ(bounds.attribute("worldWh").value(), "1400");
        EXPECT_STREQ(bounds.attribute("worldHt").value(), "1024");
        EXPECT_STREQ(bounds.attribute("cameraWh").value(), "640");
        EXPECT_STREQ(bounds.attribute("cameraHt").value(), "480");

        const DocumentCensus census = takeCensus(*doc, Levels::instances());
        ASSERT_EQ(census.layerNames.size(), 5u);
        EXPECT_EQ(census.cannons.size(), 1u);
        EXPECT_GE(census.monsters, 1);
        // The census leaves a side empty when its partner never turned up, so this finds a lone
        // elevator.
        for (const auto& pair : census.elevators) {
            EXPECT_FALSE(pair.left.empty());
            EXPECT_FALSE(pair.right.empty());
        }
        for (const auto& problem : census.problems) ADD_FAILURE() << problem;
    }
}

TEST(AllLevelDocuments, EveryLevelHasOneRowAndEveryRowItsDocument) {
    std::vector<int> rowLevels;
    for (const auto& facts : allLevelFacts()) {
        EXPECT_NE(Levels::level(facts.level), nullptr) << facts.level;
        rowLevels.push_back(facts.level);
    }
    std::vector<int> everyLevel(25);
    std::iota(everyLevel.begin(), everyLevel.end(), 1);
    // allLevelFacts() sorts by level, so equality with 1 to 25 rules out missing levels as well as
    // two rows for one level.
    EXPECT_EQ(rowLevels, everyLevel);
}

namespace {

// Names each missing level after a space, for example " 3 7", so that a failed comparison with the
// empty string shows which ones they are.
std::string missingLevels() {
    std::string missing;
    for (int n = 1; n <= 25; ++n)
        if (Levels::level(n) == nullptr) missing += " " + std::to_string(n);
    return missing;
}

}  // namespace

TEST(AllLevelDocuments, RegistryHoldsAllTwentyFive) {
    EXPECT_EQ(missingLevels(), "") << "levels without a document";
}

// Level 14's pins are counted with its own facts; the other 24 documents hold 311 pins and 2
// rails between them.
TEST(AllLevelDocuments, AllButLevelFourteenHold311PinsAnd2Rails) {
    // Has to come first and stop the test, because the loop dereferences each document without
    // looking.
    ASSERT_EQ(missingLevels(), "") << "levels without a document";
    int pins = 0, rails = 0;
    for (int n = 1; n <= 25; ++n) {
        if (n == 14) continue;
        const auto census = takeCensus(*Levels::level(n), Levels::instances());
        pins += census.pins;
        rails += census.rails;
    }
    // These totals do not come from the rows, so they still catch a pin that was dropped from a
    // document and its row alike.
    EXPECT_EQ(pins, 311);
    EXPECT_EQ(rails, 2);
}
