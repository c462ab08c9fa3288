// The instance catalogue and placements: copies carried to their position and angle.
#include <cmath>

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "parser/display/LayerManager.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/objects/JointObject.h"
#include "parser/support/ImportFixture.h"
#include "parser/utils/Importer.h"
#include "parser/utils/PhysicWorld.h"

namespace parser::utils {
namespace {

using testing::BodyXml;
using testing::JointXml;
using testing::catalogue;
using testing::layer;
using testing::placement;
using testing::templateXml;
using testing::world;

// Name and alias are set apart because they serve different lookups: joints refer to bodies by
// alias, while bodyNamed searches by name.
BodyXml part(const std::string& name, const std::string& alias, double x, double y, double angle = 0) {
    BodyXml b;
    b.name = name;
    b.alias = alias;
    b.x = x;
    b.y = y;
    b.angle = angle;
    return b;
}

// "Chain_2": one link body; "Rod": two bodies at (40, 0) and (0, 0) pinned together, with
// vars of its own; "Monster": a body and four sensors, the last listed last.
std::string gear() {
    JointXml rodPin;
    rodPin.body1 = "ib1";
    rodPin.body2 = "ib2";
    rodPin.x = 20;
    rodPin.y = 0;
    JointXml rodLink;
    rodLink.type = "Link";
    rodLink.body1 = "ib1";
    rodLink.body2 = "ib2";
    rodLink.x = 40;
    rodLink.y = 0;
    rodLink.anchor2 = R"(body2_x="0" body2_y="10")";
    std::string monster;
    // The parts lie on the same spot, so only names and aliases tell them apart. The order matters
    // too: rightWall comes last and is the one the placement's alias will stand for.
    for (const char* name : {"Body", "leftFloor", "rightFloor", "leftWall", "rightWall"}) {
        monster += part(name, std::string("im_") + name, 0, 0).str();
    }
    // The var "length" belongs to the Rod template itself, so a test can tell whether placements
    // inherit it.
    return catalogue(templateXml("Chain_2", part("Rectangle1", "ib9", 0, 0).str()) +
                     templateXml("Rod", part("Far", "ib1", 40, 0).str() + part("Near", "ib2", 0, 0).str(),
                                 rodPin.str() + rodLink.str(), testing::extensions({{"length", "90"}})) +
                     templateXml("Monster", monster));
}

// Levels here are built from placements, and the tests follow each copy from the catalogue into
// its content layer, the body lookup and the Box2D world.
class ImporterTemplates : public testing::ImportFixture {
protected:
    void place(const std::string& placements, const std::string& joints = "") {
        start(world(layer("Active_Items", placements, joints)), gear());
    }

    // Looks among the placements filed directly in the level's layers. One nested inside another
    // placement is not counted, which the nesting tests rely on.
    std::shared_ptr<objects::InstanceObject> only(const std::string& templateName) {
        const auto found = simulator->layers->getInstancesByType(templateName);
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.front();
    }

    // Searches the content of this placement alone, so two copies of one template give different
    // bodies for the same name. Null means that no object has the name.
    static b2Body* bodyNamed(const objects::InstanceObject& placement, const std::string& name) {
        const auto found = placement.content->getObjectsByName(name);
        return found.empty() ? nullptr : found.front()->body;
    }
};

TEST_F(ImporterTemplates, PlacementPutsTheTemplateBodyAtItsPositionUnderItsAlias) {
    place(placement("Chain_2", "instance3", "i3", 237, 57.5, 0));
    const auto chain = only("Chain_2");
    b2Body* link = body("i3");
    ASSERT_NE(link, nullptr);
    EXPECT_FLOAT_EQ(link->GetPosition().x * 30, 237);
    EXPECT_FLOAT_EQ(link->GetPosition().y * 30, 57.5);
    // instanceName holds the name of the template, objectName the name of the placement.
    EXPECT_EQ(chain->instanceName, "Chain_2");
    EXPECT_EQ(chain->objectName, "instance3");
    EXPECT_EQ(chain->sprite, nullptr);
    EXPECT_EQ(chain->content->layerName, "Content");
    // The body's link refers to its placement through a weak pointer, so it has to be locked
    // before the two can be compared.
    EXPECT_EQ(objects::BodyLink::of(link)->instance.lock(), chain);
    // The display sits in the level layer, at its exact position; the object in the content.
    const auto shown = objects::BodyLink::of(link)->sprite;
    EXPECT_GE(simulator->layers->getLayerByIndex(0)->getChildIndex(shown.get()), 0);
    // The half pixel is kept here, whereas a plain picture may be rounded to whole pixels.
    EXPECT_EQ(shown->y(), 57.5);
    // A placed body is filed in its placement's content and not in the level's own list, so code
    // that walks the level's objects won't come across it.
    EXPECT_TRUE(simulator->layers->getAllObjects().empty());
    EXPECT_EQ(chain->content->getAllObjects().size(), 1u);
}

TEST_F(ImporterTemplates, PlacementAnglesTurnPositionsAndAddWholeDegrees) {
    struct Case {
        double angle;
        double x;
        double y;
        double turned;
    };
    const double a = 22.5 * std::numbers::pi / 180;
    // The far body starts 40 pixels right of the template's origin. With y pointing down, a turn
    // of -90 carries (40, 0) to (0, -40), so it lands on (100, 60). At 22.5 the position uses the
    // full angle, giving about (136.96, 115.31), but the body itself turns by the whole 22
    // degrees.
    for (const Case& c : {Case{0, 140, 100, 0}, Case{-90, 100, 60, -90},
                          Case{22.5, 100 + 40 * std::cos(a), 100 + 40 * std::sin(a), 22}}) {
        place(placement("Rod", "rod", "i1", 100, 100, c.angle));
        const auto rod = only("Rod");
        b2Body* far = bodyNamed(*rod, "Far");
        ASSERT_NE(far, nullptr);
        EXPECT_NEAR(far->GetPosition().x * 30, c.x, 1e-3) << c.angle;
        EXPECT_NEAR(far->GetPosition().y * 30, c.y, 1e-3) << c.angle;
        EXPECT_NEAR(far->GetAngle() * 180 / b2_pi, c.turned, 1e-4) << c.angle;
        // The picture has to show the same whole degrees as the body, or the two would drift apart
        // on screen.
        EXPECT_NEAR(objects::BodyLink::of(far)->sprite->rotation(), c.turned, 1e-9) << c.angle;
    }
}

TEST_F(ImporterTemplates, TemplateJointsFollowThePlacement) {
    place(placement("Rod", "rod", "i1", 100, 100, -90));
    const auto rod = only("Rod");
    const auto joints = rod->content->getAllJoints();
    ASSERT_EQ(joints.size(), 2u);
    b2Joint* pin = joints[1]->joint;  // newest first: the pin was written first
    ASSERT_NE(pin, nullptr);
    // The pin's anchor (20, 0) turns to (0, -20), which from (100, 100) gives (100, 80).
    EXPECT_NEAR(pin->GetAnchorA().x * 30, 100, 1e-3);
    EXPECT_NEAR(pin->GetAnchorA().y * 30, 80, 1e-3);
    // The link's second anchor (0, 10) is carried through the turn too: to (110, 100).
    b2Joint* link = joints[0]->joint;
    ASSERT_NE(link, nullptr);
    EXPECT_NEAR(link->GetAnchorB().x * 30, 110, 1e-3);
    EXPECT_NEAR(link->GetAnchorB().y * 30, 100, 1e-3);
    // Inside the copy, ib1 has to mean this placement's own far body.
    EXPECT_EQ(pin->GetBodyA(), bodyNamed(*rod, "Far"));
    // Joints from a template are filed in the content, just as its bodies are.
    EXPECT_TRUE(simulator->layers->getAllJoints().empty());
}

TEST_F(ImporterTemplates, TemplateJointWithoutSecondAnchorLeavesItUnmapped) {
    JointXml oneAnchor;
    oneAnchor.type = "Link";
    oneAnchor.body1 = "ib1";
    oneAnchor.body2 = "ground";
    oneAnchor.x = 0;
    oneAnchor.y = 0;
    // A catalogue of its own, because the joints of the shared one have both anchors or, for the
    // pin, need just one.
    const std::string cat = catalogue(templateXml("Hook", part("Hook", "ib1", 30, 0).str(), oneAnchor.str()));
    start(world(layer("Active_Items", placement("Hook", "hook", "i1", 200, 100, 0))), cat);
    const auto hook = only("Hook");
    b2Joint* link = hook->content->getAllJoints().front()->joint;
    ASSERT_NE(link, nullptr);
    // The anchor that was written, (0, 0), is carried to the placement's position at x = 200.
    EXPECT_NEAR(link->GetAnchorA().x * 30, 200, 1e-3);
    EXPECT_NEAR(link->GetAnchorB().x * 30, 0, 1e-3);  // read as 0, never carried
}

TEST_F(ImporterTemplates, AliasStandsForTheLastListedBodyAndNamesFindTheRest) {
    place(placement("Monster", "instance5", "i5", 300, 200, 0), JointXml{}.str());
    const auto monster = only("Monster");
    // The five bodies compete for one alias, and the body listed last keeps it.
    EXPECT_EQ(body("i5"), bodyNamed(*monster, "rightWall"));
    for (const char* name : {"Body", "leftFloor", "rightFloor", "leftWall", "rightWall"}) {
        EXPECT_NE(bodyNamed(*monster, name), nullptr) << name;
    }
    // bodyList is the head of the content's list, where the newest object stands, so it has to be
    // the same body that the alias finds.
    const auto last = std::dynamic_pointer_cast<objects::BodyObject>(monster->content->bodyList);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->body, body("i5"));
}

TEST_F(ImporterTemplates, LevelJointNamesAPlacementByItsAlias) {
    JointXml hold;
    // The alias of the placement, not the one the template gives its body. It resolves because the
    // placement's body already exists when the layer's joints are made.
    hold.body1 = "i3";
    hold.body2 = "ground";
    place(placement("Chain_2", "instance3", "i3", 237, 57.5, 0), hold.str());
    const auto joints = simulator->layers->getAllJoints();
    ASSERT_EQ(joints.size(), 1u);
    ASSERT_NE(joints[0]->joint, nullptr);
    EXPECT_EQ(joints[0]->joint->GetBodyA(), body("i3"));
}

TEST_F(ImporterTemplates, VarsAreThePlacementsOwnOnly) {
    place(placement("Rod", "bare", "i1", 100, 100, 0) +
          placement("Rod", "dressed", "i2", 300, 100, 0, testing::extensions({{"maxLength", "120"}})));
    const auto bare = simulator->layers->getInstancesByName("bare");
    const auto dressed = simulator->layers->getInstancesByName("dressed");
    ASSERT_EQ(bare.size(), 1u);
    ASSERT_EQ(dressed.size(), 1u);
    // The template's own value of 90 does not reach its placements, not even one that has no vars.
    EXPECT_TRUE(objects::varIsNull(bare[0]->getVar("length")));
    EXPECT_TRUE(objects::varIsNull(dressed[0]->getVar("length")));
    // The text "120" comes back as a number.
    EXPECT_EQ(dressed[0]->getVar("maxLength"), objects::VarValue(120.0));
}

TEST_F(ImporterTemplates, PlacementsShareNothingAndLeaveTheTemplateUnchanged) {
    // The turned placement is written first. If it altered the template in passing, the changed
    // values would still be in the table afterwards and would spoil the second copy.
    place(placement("Rod", "a", "i1", 100, 100, 90) + placement("Rod", "b", "i2", 400, 300, 0));
    const auto rods = simulator->layers->getInstancesByType("Rod");
    ASSERT_EQ(rods.size(), 2u);
    EXPECT_NE(bodyNamed(*rods[0], "Far"), bodyNamed(*rods[1], "Far"));
    const auto& entry = objects::InstanceObject::contentList.at("Rod");
    // The table keeps the XML as written: 40 has not become a position in the level, and the angle
    // and the pin's anchor are untouched too.
    EXPECT_STREQ(entry.objects[0].child("position").attribute("x").value(), "40");
    EXPECT_STREQ(entry.objects[0].child("position").attribute("angle").value(), "0");
    EXPECT_STREQ(entry.joints[0].child("anchors").attribute("body1_x").value(), "20");
    // The template's own aliases end on the most recent placement's bodies.
    EXPECT_EQ(body("ib1"), bodyNamed(*rods[0], "Far"));
}

TEST_F(ImporterTemplates, NewCatalogueReplacesTheTemplateTable) {
    // A missing catalogue arrives as an empty node and must be accepted without a crash.
    Importer::parseInstanceContent(pugi::xml_node());
    pugi::xml_document first;
    ASSERT_TRUE(first.load_string(gear().c_str()));
    Importer::parseInstanceContent(first.document_element().child("instances"));
    EXPECT_EQ(objects::InstanceObject::contentList.size(), 3u);
    pugi::xml_document second;
    ASSERT_TRUE(second.load_string(
        catalogue(templateXml("Box", BodyXml().str()) + templateXml("Box", BodyXml().str() + BodyXml().str()))
            .c_str()));
    Importer::parseInstanceContent(second.document_element().child("instances"));
    // The three templates of the first catalogue are gone, since the table is replaced and not
    // added to.
    ASSERT_EQ(objects::InstanceObject::contentList.size(), 1u);
    EXPECT_EQ(objects::InstanceObject::contentList.at("Box").objects.size(), 2u);  // the later one
}

TEST_F(ImporterTemplates, UnknownOrSelfPlacingTemplatesAreCutOff) {
    // Nest places itself, so without a cut-off copying it would never end.
    const std::string nested = placement("Nest", "inner", "", 10, 0, 0);
    const std::string cat = catalogue(templateXml("Nest", part("Egg", "ie", 0, 0).str() + nested));
    start(world(layer("Active_Items", placement("Missing", "x", "i1", 0, 0, 0) +
                                           placement("Nest", "outer", "i2", 100, 100, 0))),
          cat);
    EXPECT_TRUE(simulator->layers->getInstancesByType("Missing").empty());
    EXPECT_TRUE(traced("Missing"));
    const auto outer = only("Nest");
    ASSERT_TRUE(outer);
    // Each level of nesting is filed in the content of the one around it.
    EXPECT_EQ(outer->content->getAllInstances().size(), 1u);
    EXPECT_TRUE(traced("nest too deep"));
    // Each level of Nest adds one Egg, so the number of bodies bounds the depth that was reached.
    EXPECT_LE(simulator->world->world->GetBodyCount(), 20);
}

// All placements filed below a placement, at any depth.
int nestedPlacements(const objects::InstanceObject& placement) {
    int count = 0;
    // Counts each inner placement and then whatever lies below it. The recursion ends only because
    // the importer cuts the nesting off.
    for (const auto& inner : placement.content->getAllInstances()) count += 1 + nestedPlacements(*inner);
    return count;
}

TEST_F(ImporterTemplates, TemplatePlacingItselfTwiceIsCutOffBeforeItMultiplies) {
    // Two copies at each level double the work every time: ten levels would already make 2 + 4 +
    // ... + 1024 = 2046 placements. A limit on depth alone would not hold that back, so the total
    // is limited as well.
    const std::string twice = placement("Twice", "a", "", 0, 0, 0) + placement("Twice", "b", "", 10, 0, 0);
    start(world(layer("Active_Items", placement("Twice", "outer", "i1", 100, 100, 0))),
          catalogue(templateXml("Twice", twice)));
    const auto outer = only("Twice");
    ASSERT_TRUE(outer);
    EXPECT_LE(nestedPlacements(*outer), 256);
    // A different message from the one for depth, which shows that the limit on the total did the
    // cutting.
    EXPECT_TRUE(traced("too many"));
}

}  // namespace
}  // namespace parser::utils
