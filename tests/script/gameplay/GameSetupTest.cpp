// The level's set-up: the layers' roles and snapshots, the bolt container, the gear found in
// its lookup order, the wood textures and the solver iterations.
#include <gtest/gtest.h>

#include "parser/display/Layer.h"
#include "parser/display/LayerManager.h"
#include "parser/objects/BodyLink.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/BitmapData.h"
#include "script/constants/ID.h"
#include "script/gameplay/support/LevelText.h"
#include "script/gameplay/support/PlayField.h"
#include "script/gear/Cannon.h"
#include "script/render/CachedBitmap.h"

namespace script::gameplay::testing {
namespace {

using constants::ID;

// The document must contain iterations="10" exactly: without it find returns npos and replace
// throws std::out_of_range. Only the first occurrence changes, so asking for "5" turns it into
// iterations="5".
std::string withIterations(std::string document, const std::string& iterations) {
    const std::string from = "iterations=\"10\"";
    document.replace(document.find(from), from.size(), "iterations=\"" + iterations + "\"");
    return document;
}

TEST(GameSetup, FreezesLayersZeroAndTwoAndPutsTheBoltContainerUnderTheCannon) {
    PlayField field(1);
    Game& game = field.game();
    auto& manager = *game.layers;
    ASSERT_TRUE(game.staticBack() && game.staticWalls() && game.activeItems());
    EXPECT_EQ(game.staticBack()->parent(), nullptr) << "its snapshot stands in its place";
    EXPECT_EQ(game.staticWalls()->parent(), nullptr);
    ASSERT_TRUE(game.backBitmap() && game.wallsBitmap());
    // Each snapshot has to take the child index of the layer it stands for, 0 and 2, or the layers
    // left live would be drawn in the wrong order around them.
    EXPECT_EQ(manager.getChildIndex(game.backBitmap().get()), 0);
    EXPECT_EQ(manager.getChildIndex(game.wallsBitmap().get()), 2);
    // The back lies lowest, so it can be opaque. The walls' snapshot is drawn over the layers
    // below it and needs transparency, or it would cover them.
    EXPECT_FALSE(game.backBitmap()->bitmap()->transparent());
    EXPECT_TRUE(game.wallsBitmap()->bitmap()->transparent());
    EXPECT_EQ(game.dynamicBack()->parent(), &manager);
    EXPECT_EQ(game.physicWalls()->parent(), &manager);

    ASSERT_NE(game.laserSprite(), nullptr);
    EXPECT_EQ(game.laserSprite()->parent(), game.activeItems().get());
    ASSERT_NE(game.cannon, nullptr);
    EXPECT_EQ(game.cannon->sprite->parent(), game.activeItems().get());
    EXPECT_EQ(game.activeItems()->getChildIndex(game.cannon->sprite.get()), game.activeItems()->numChildren() - 1)
        << "the cannon lies on top of its layer";
    // Children with a lower index are drawn first, so bolts in this container pass beneath the
    // cannon.
    EXPECT_LT(game.activeItems()->getChildIndex(game.laserSprite().get()),
              game.activeItems()->getChildIndex(game.cannon->sprite.get()));
    ASSERT_NE(game.cannon->gun, nullptr);
    EXPECT_EQ(game.cannon->gun->name(), "gun");
    EXPECT_EQ(game.cannon->gun->currentFrame(), 1);
    EXPECT_EQ(game.target(), 2);
}

// The two values lie on either side of ten, so a mere upper or lower limit on the document's
// number would fail one of them.
TEST(GameSetup, SolvesWithTenIterationsWhateverTheDocumentAsks) {
    for (const char* asked : {"5", "20"}) {
        PlayField field(withIterations(levelXml("", placementXml("Laser", "cannon", 60, 240)), asked));
        EXPECT_EQ(field.world().iterations, Game::ITERATIONS) << asked;
    }
}

TEST(GameSetup, TheFirstLaserPlacementInLookupOrderIsTheCannon) {
    // Layer 3 comes first; within a layer the placement read last comes first.
    const auto cannonAt = [](const std::string& walls, const std::string& items) {
        PlayField field(levelXml(walls, items));
        // The -1 stands for a level without a cannon. It is far from the expected positions, so a
        // missing cannon fails the comparison instead of crashing the test.
        return field.game().cannon ? field.game().cannonPos().x : -1;
    };
    // Both placements share a layer: b at 300 is read after a at 100 and so is found first.
    EXPECT_NEAR(cannonAt("", placementXml("Laser", "a", 100, 100) + placementXml("Laser", "b", 300, 100)), 300, 0.5);
    // Here the placement at 500 wins by its layer alone, whatever the order within the other one.
    EXPECT_NEAR(cannonAt(placementXml("Laser", "c", 500, 100), placementXml("Laser", "a", 100, 100)), 500, 0.5);
}

TEST(GameSetup, MakesOneElevatorOfExactlyTwoSidePlacements) {
    // The x is put into the instance name to keep names distinct: two left sides become
    // Elevator_L200 and Elevator_L400, while both pass Elevator_L as the last argument.
    const auto side = [](const std::string& name, double x) {
        return placementXml("Elevator", name + std::to_string(int(x)), x, 200, 0,
                            {{"length", "50"}, {"maxLength", "100"}}, name);
    };
    const auto elevators = [](const std::string& items) {
        PlayField field(levelXml("", placementXml("Laser", "cannon", 60, 240) + items));
        return field.game().elevators.size();
    };
    EXPECT_EQ(elevators(side("Elevator_L", 200) + side("Elevator_R", 400)), 1u);
    EXPECT_EQ(elevators(side("Elevator_L", 200) + side("Elevator_L", 400)), 1u) << "two left sides make one too";
    EXPECT_EQ(elevators(side("Elevator_L", 200)), 0u);
    // Three sides give no elevator at all, not one pair with a side left over.
    EXPECT_EQ(elevators(side("Elevator_L", 200) + side("Elevator_R", 300) + side("Elevator_R", 400)), 0u);
}

TEST(GameSetup, EveryMonsterPlacementIsAMonsterToKill) {
    std::string items = placementXml("Laser", "cannon", 60, 240);
    // The monsters stand at x 200, 300 and 400, within the floor, which reaches from x 20 to 620.
    for (int i = 0; i < 3; ++i) items += placementXml("Monster", "m" + std::to_string(i), 200 + 100 * i, 300);
    PlayField field(levelXml(bodyXml(block("floor", ID::GROUND, 320, 360, 600, 20)), items));
    EXPECT_EQ(field.game().target(), 3);
    EXPECT_EQ(field.game().kills, 0);
    EXPECT_FALSE(field.game().finished);
}

TEST(GameSetup, EveryWoodBodyGetsATextureOfItsPicture) {
    // Plank and plate name the same picture and differ in their ID, so the plate's missing bitmap
    // shows that the ID decides who gets a texture.
    Piece plank = block("plank", ID::WOOD, 300, 200, 100, 20);
    plank.picture = "Wood_100";
    Piece plate = block("plate", ID::METAL, 300, 300, 100, 20);
    plate.picture = "Wood_100";
    PlayField field(levelXml(bodyXml(plank) + bodyXml(plate), placementXml("Laser", "cannon", 60, 240)));
    const auto* wood = parser::objects::BodyLink::of(field.body("plank"));
    ASSERT_NE(wood->bitmap, nullptr);
    EXPECT_NEAR(wood->bitmap->width(), 100, 2);
    EXPECT_NEAR(wood->bitmap->height(), 20, 2);
    EXPECT_EQ(parser::objects::BodyLink::of(field.body("plate"))->bitmap, nullptr);
}

}  // namespace
}  // namespace script::gameplay::testing
