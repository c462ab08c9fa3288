// The instance catalogue: the structure of the templates that the gear relies on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "levels/Levels.h"
#include "script/constants/ID.h"

using levels::Levels;
using script::constants::ID;

namespace {

// An unknown name gives a null node. In pugixml a null node yields further null nodes and empty
// values, so a misspelt name ends in a failed comparison and not in a crash.
pugi::xml_node templateNamed(const char* name) {
    return Levels::instances().child("settings").child("instances").find_child_by_attribute("instance", "name",
                                                                                            name);
}

// Keeps document order, which the tests below rely on when they index the result. Every child of
// "objects" is taken, a bodyGroup as well as a body.
std::vector<pugi::xml_node> bodiesOf(const char* name) {
    std::vector<pugi::xml_node> bodies;
    for (auto object : templateNamed(name).child("objects").children()) bodies.push_back(object);
    return bodies;
}

// The id is written in hexadecimal: "a" reads as 10 and "10" as 16. A missing id reads as 0.
unsigned materialOf(pugi::xml_node body) {
    return static_cast<unsigned>(std::strtoul(body.child("basic").attribute("id").value(), nullptr, 16));
}

// Only the exact text "true" sets a flag; a missing attribute or a missing "boolean" element
// counts as false.
bool flagOf(pugi::xml_node body, const char* name) {
    return std::string(body.child("boolean").attribute(name).value()) == "true";
}

}  // namespace

TEST(Catalogue, HoldsTheFifteenTemplatesInOrder) {
    std::vector<std::string> names;
    for (auto tmpl : Levels::instances().child("settings").child("instances").children())
        names.push_back(tmpl.attribute("name").value());
    // The comparison covers order and number, so a template that is added, dropped or moved fails
    // here.
    EXPECT_EQ(names, (std::vector<std::string>{"Barrel", "Barrel_2", "Box", "Brick_1", "Brick_2", "Chain_1",
                                               "Chain_2", "Elevator", "Elevator_Spoke", "Laser", "Metal_Door",
                                               "Monster", "Spoke", "Wheel", "Spoke_2"}));
}

TEST(Catalogue, OneBodyTemplatesCarryTheirMaterialAndPicture) {
    struct Case {
        const char* name;
        unsigned material;
        const char* picture;
        bool sensor;
        bool isStatic;
    };
    // Twelve of the fifteen templates. Monster, Elevator_Spoke and Wheel have joints and get tests
    // of their own below. Here only the chain links are sensors and only the Laser is static.
    const Case cases[] = {
        {"Barrel", ID::BARREL, "BarrelSprite", false, false},  {"Barrel_2", ID::BARREL, "BarrelSprite_2", false, false},
        {"Box", ID::WOOD, "Wood_Box", false, false},           {"Brick_1", ID::BRICK, "Brick_1", false, false},
        {"Brick_2", ID::BRICK, "Brick_2", false, false},       {"Chain_1", ID::CHAIN, "Chain_1", true, false},
        {"Chain_2", ID::CHAIN, "Chain_2", true, false},        {"Elevator", ID::METAL, "Elevator_Simple", false, false},
        {"Laser", ID::METAL, "LaserSprite", false, true},      {"Metal_Door", ID::METAL, "Metal_Door", false, false},
        {"Spoke", ID::SPOKE, "Spoke", false, false},           {"Spoke_2", ID::SPOKE, "Spoke", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bodies = bodiesOf(c.name);
        // Must stop the test on a mismatch, because the lines below read bodies[0].
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(materialOf(bodies[0]), c.material);
        EXPECT_STREQ(bodies[0].child("sprite").child("location").attribute("image").value(), c.picture);
        EXPECT_EQ(flagOf(bodies[0], "sensor"), c.sensor);
        EXPECT_EQ(flagOf(bodies[0], "static"), c.isStatic);
        // first_child() of a missing "joints" element is null too, so a template passes with an
        // empty element or with none.
        EXPECT_FALSE(templateNamed(c.name).child("joints").first_child());
    }
}

TEST(Catalogue, MonsterHasItsBodyAndFourSensorsPinnedRigidlyToIt) {
    const auto bodies = bodiesOf("Monster");
    std::vector<std::string> names;
    for (auto body : bodies) names.push_back(body.child("basic").attribute("name").value());
    EXPECT_EQ(names, (std::vector<std::string>{"Body", "leftFloor", "rightFloor", "leftWall", "rightWall"}));
    // The EXPECT on the names lets the test run on, so the size is asserted before the bodies are
    // indexed.
    ASSERT_EQ(bodies.size(), 5u);
    EXPECT_EQ(materialOf(bodies[0]), ID::MONSTER);
    EXPECT_STREQ(bodies[0].child("basic").attribute("type").value(), "Circle");
    EXPECT_TRUE(bodies[0].child("sprite"));
    // Joints refer to bodies by alias and not by name, so the alias of "Body" is what each pin's
    // body2 must hold.
    const std::string body = bodies[0].child("basic").attribute("alias").value();
    std::set<std::string> sensors;
    // Starts at 1 because index 0 is the monster's own body; the rest must all be sensors.
    for (size_t k = 1; k < bodies.size(); ++k) {
        EXPECT_EQ(materialOf(bodies[k]), ID::SENSOR);
        EXPECT_TRUE(flagOf(bodies[k], "sensor"));
        sensors.insert(bodies[k].child("basic").attribute("alias").value());
    }
    std::set<std::string> pinned;
    for (auto joint : templateNamed("Monster").child("joints").children()) {
        EXPECT_STREQ(joint.child("basic").attribute("type").value(), "Pin");
        EXPECT_EQ(joint.child("bodies").attribute("body2").value(), body);
        // An enabled limit from 0 to 0 is what makes the pin rigid. Were it off, a sensor could
        // swing around the body and report a floor or wall on the wrong side.
        EXPECT_STREQ(joint.child("limits").attribute("enabled").value(), "true");
        EXPECT_STREQ(joint.child("limits").attribute("lower").value(), "0");
        EXPECT_STREQ(joint.child("limits").attribute("upper").value(), "0");
        pinned.insert(joint.child("bodies").attribute("body1").value());
    }
    // Equal sets mean that every sensor is pinned to the body and that no pin holds anything else.
    EXPECT_EQ(pinned, sensors);
}

// The elevator pulls on a template's last-listed body: for Elevator_Spoke the platform.
TEST(Catalogue, ElevatorSpokeListsItsPlatformLastAndLocksTheBarToIt) {
    const auto bodies = bodiesOf("Elevator_Spoke");
    ASSERT_EQ(bodies.size(), 2u);
    // The bar comes first and the platform second. Swapping them would hand the bar to whatever
    // takes the last-listed body.
    EXPECT_EQ(materialOf(bodies[0]), ID::SPOKE);
    EXPECT_EQ(materialOf(bodies[1]), ID::METAL);
    EXPECT_TRUE(flagOf(bodies[1], "fixed"));
    EXPECT_STREQ(bodies[1].child("sprite").child("location").attribute("image").value(), "Elevator_Thorns");
    auto joint = templateNamed("Elevator_Spoke").child("joints").child("joint");
    // One side is made a std::string so that the texts are compared; EXPECT_EQ on two char
    // pointers would compare addresses.
    EXPECT_EQ(joint.child("bodies").attribute("body1").value(),
              std::string(bodies[0].child("basic").attribute("alias").value()));
    EXPECT_EQ(joint.child("bodies").attribute("body2").value(),
              std::string(bodies[1].child("basic").attribute("alias").value()));
    EXPECT_STREQ(joint.child("limits").attribute("enabled").value(), "true");
    // No sibling after the first joint means that there is exactly one.
    EXPECT_FALSE(joint.next_sibling());
}

TEST(Catalogue, WheelIsACrossThatTurnsFreelyOnTheGround) {
    const auto bodies = bodiesOf("Wheel");
    ASSERT_EQ(bodies.size(), 1u);
    // A bodyGroup makes one body out of several shapes, so the two arms turn as one piece.
    EXPECT_STREQ(bodies[0].name(), "bodyGroup");
    std::vector<std::string> angles;
    for (auto shape : bodies[0].child("shapes").children()) angles.push_back(shape.child("position").attribute("angle").value());
    // Two shapes at right angles to each other form the cross.
    EXPECT_EQ(angles, (std::vector<std::string>{"90", "0"}));
    auto joint = templateNamed("Wheel").child("joints").child("joint");
    // "ground" is no body of the template but the world's fixed one. With the limits off, the
    // joint holds the wheel in place and leaves its angle free.
    EXPECT_STREQ(joint.child("bodies").attribute("body2").value(), "ground");
    EXPECT_STREQ(joint.child("limits").attribute("enabled").value(), "false");
}

// The bolt is made in code; no template may carry its material.
TEST(Catalogue, NoTemplateBodyIsABolt) {
    // The template named "Laser" passes because its body, the cannon, is of METAL; the LASER
    // material is another id.
    for (auto tmpl : Levels::instances().child("settings").child("instances").children())
        for (auto object : tmpl.child("objects").children())
            EXPECT_NE(materialOf(object), ID::LASER) << tmpl.attribute("name").value();
}

TEST(Catalogue, TemplateJointsNameOnlyTheirOwnBodiesOrTheGround) {
    for (auto tmpl : Levels::instances().child("settings").child("instances").children()) {
        // Built afresh for each template, so a joint that names a body of some other template
        // fails. "ground" is allowed from the start because no template lists it.
        std::set<std::string> aliases{"ground"};
        for (auto object : tmpl.child("objects").children()) aliases.insert(object.child("basic").attribute("alias").value());
        for (auto joint : tmpl.child("joints").children()) {
            // A joint that lacks the attribute gives an empty name, which fails unless a body of
            // the template has an empty alias too.
            EXPECT_TRUE(aliases.contains(joint.child("bodies").attribute("body1").value())) << tmpl.attribute("name").value();
            EXPECT_TRUE(aliases.contains(joint.child("bodies").attribute("body2").value())) << tmpl.attribute("name").value();
        }
    }
}
