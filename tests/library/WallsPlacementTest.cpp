// A walls picture follows its document wherever and however it places the picture: turned,
// flipped and off-centre, it still lies on the document's walls.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include <pugixml.hpp>

#include "library/stage/WallsPicture.h"
#include "parser/objects/SpriteObject.h"
#include "parser/utils/Importer.h"
#include "platform/display/BitmapData.h"
#include "platform/display/SymbolLookup.h"

namespace {

using platform::display::Point;

// Two bodies here are walls to be drawn: the ground block b1 and the steel triangle b2, with
// corners at (200, 260), (240, 320) and (160, 320). The other three each differ from a wall in one
// way: b3 is a sensor, b4 is not static, b5 has a sprite of its own.
constexpr const char* DOCUMENT = R"(<world><layers>
  <layer><basic name="Static_Walls"/><bodies>
    <sprite><basic name="sprite1"/><location file="Levels.lib" image="Walls_T"/><dimension width="400" height="300"/>
      <position x="300" y="200" angle="90" centerX="0.3" centerY="0.6"/><boolean hFlip="true"/></sprite>
  </bodies></layer>
  <layer><basic name="Physic_Walls"/><bodies>
    <body><basic type="Rectangle" id="0002" alias="b1"/><position x="330" y="180" angle="30"/>
      <points><point x="-30" y="-10"/><point x="30" y="-10"/><point x="30" y="10"/><point x="-30" y="10"/></points>
      <boolean static="true"/></body>
    <body><basic type="Polygon" id="0000" alias="b2"/><position x="200" y="300" angle="0"/>
      <points><point x="0" y="-40"/><point x="40" y="20"/><point x="-40" y="20"/></points>
      <boolean static="true"/></body>
    <body><basic type="Rectangle" id="0006" alias="b3"/><position x="420" y="320" angle="0"/>
      <points><point x="-40" y="-20"/><point x="40" y="-20"/><point x="40" y="20"/><point x="-40" y="20"/></points>
      <boolean static="true" sensor="true"/></body>
    <body><basic type="Rectangle" id="0001" alias="b4"/><position x="200" y="120" angle="0"/>
      <points><point x="-30" y="-10"/><point x="30" y="-10"/><point x="30" y="10"/><point x="-30" y="10"/></points>
      <boolean static="false"/></body>
    <body><basic type="Rectangle" id="0002" alias="b5"/><position x="120" y="200" angle="0"/>
      <points><point x="-20" y="-20"/><point x="20" y="-20"/><point x="20" y="20"/><point x="-20" y="20"/></points>
      <boolean static="true"/><sprite><location image="Brick_2"/><dimension width="40" height="40"/></sprite></body>
  </bodies></layer>
</layers></world>)";

// Serves the walls picture of the fixture document to the importer.
class FixtureLibrary : public platform::display::SymbolLookup {
public:
    // A pugi node is only a handle into its document, so the document must outlive this library.
    explicit FixtureLibrary(pugi::xml_node world) : world_(world) {}
    std::shared_ptr<platform::display::DisplayObject> create(std::string_view name) const override {
        if (name != "Walls_T") return nullptr;
        return library::stage::wallsPicture(world_, "Walls_T", "test.Walls_T", 1);
    }
    bool has(std::string_view name) const override { return name == "Walls_T"; }
    std::vector<std::string> names() const override { return {"Walls_T"}; }

private:
    pugi::xml_node world_;
};

// Places the fixture document's picture through the real importer and draws it once for each test.
// The importer's library and render type are static, so they are replaced in SetUp and restored in
// TearDown.
class WallsPlacement : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(document_.load_string(DOCUMENT));
        library_ = std::make_unique<FixtureLibrary>(document_.child("world"));
        // Both old values are read before the lines below overwrite them.
        previousDomain_ = parser::utils::Importer::domain;
        previousMode_ = parser::utils::Importer::renderType;
        parser::utils::Importer::domain = library_.get();
        parser::utils::Importer::renderType = std::string(parser::utils::Importer::SPRITES);
        const pugi::xml_node element = document_.select_node("//sprite[location/@image='Walls_T']").node();
        const auto picture = parser::utils::Importer::parseSprite(element)->sprite;
        ASSERT_NE(picture, nullptr);
        // The drawing gets the picture's own matrix, with the turn, flip and offset the importer
        // gave it, plus a margin of 100 pixels, so that parts left of or above the origin would
        // show too.
        platform::display::Matrix m = picture->matrix();
        m.translate(100, 100);
        pixels_.draw(*picture, &m);
    }
    void TearDown() override {
        // library_ dies with the fixture, so the importer must not go on pointing to it.
        parser::utils::Importer::domain = previousDomain_;
        parser::utils::Importer::renderType = previousMode_;
    }
    int alpha(Point p) const {
        // Adds the same margin of 100 that SetUp drew with: document point (200, 295) is pixel
        // (300, 395). The top byte of the pixel is its alpha.
        return static_cast<int>(pixels_.getPixel32(static_cast<int>(p.x + 100), static_cast<int>(p.y + 100)) >> 24);
    }

    pugi::xml_document document_;
    // Declared after document_ and so destroyed before it, which keeps the node inside it valid
    // for as long as the library lives.
    std::unique_ptr<FixtureLibrary> library_;
    const platform::display::SymbolLookup* previousDomain_ = nullptr;
    std::string previousMode_;
    platform::display::BitmapData pixels_{800, 700, true, 0};
};

TEST_F(WallsPlacement, LiesOnTheWallsOfATurnedAndFlippedPicture) {
    // Along the turned ground block's long axis, and beside it.
    const double a = 30 * std::numbers::pi / 180;
    // The block reaches 30 to each side of its centre along its axis, so 24 is still 6 inside its
    // ends.
    for (double along : {-24.0, 0.0, 24.0}) {
        const Point p{330 + along * std::cos(a), 180 + along * std::sin(a)};
        EXPECT_EQ(alpha(p), 0xFF) << along;
        // Steps 18 at right angles to the axis. The block is 10 thick on each side of it, so the
        // point lies 8 clear of the wall; for the middle it is about (321, 195.6).
        const Point beside{p.x - 18 * std::sin(a), p.y + 18 * std::cos(a)};
        EXPECT_EQ(alpha(beside), 0) << along;
    }
    // Inside the steel triangle, and just outside its slanted side.
    EXPECT_EQ(alpha({200, 295}), 0xFF);
    // 8 above the triangle's lower side at y 320.
    EXPECT_EQ(alpha({200, 312}), 0xFF);
    // At y 280 the slanted side is at x 213.3, so this point lies about 22 to the right of it.
    EXPECT_EQ(alpha({235, 280}), 0);
}

TEST_F(WallsPlacement, LeavesLavaMovingPiecesAndPicturedBodiesToTheirOwnPictures) {
    // This point and the two below are the centres of bodies b3, b4 and b5, where a wall drawn by
    // mistake would surely show.
    EXPECT_EQ(alpha({420, 320}), 0) << "a lava pool";
    EXPECT_EQ(alpha({200, 120}), 0) << "a dynamic plank";
    EXPECT_EQ(alpha({120, 200}), 0) << "a static brick with its own picture";
}

TEST(WallsPictureWithoutADocument, IsAnEmptyPictureOfTheViewsSize) {
    // An empty node stands for a level that has no document.
    const auto picture = library::stage::wallsPicture(pugi::xml_node(), "Walls_X", "test.Walls_X", 1);
    const auto box = picture->getRect(picture.get());
    // The picture paints nothing and must still have bounds, so its size cannot come from what is
    // drawn.
    EXPECT_EQ(box.width, 640);
    EXPECT_EQ(box.height, 480);
    platform::display::BitmapData pixels(640, 480, true, 0);
    pixels.draw(*picture);
    for (int y = 0; y < 480; y += 4) {
        // Every fourth pixel each way is enough to find a painted area, and ASSERT ends the test
        // at the first one instead of reporting thousands.
        for (int x = 0; x < 640; x += 4) ASSERT_EQ(pixels.getPixel32(x, y), 0u) << x << ", " << y;
    }
}

}  // namespace
