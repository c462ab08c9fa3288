// Each catalogue template placed once in a small world by the real import.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/Levels.h"
#include "parser/Simulator.h"
#include "parser/display/Layer.h"
#include "parser/display/LayerManager.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/utils/PhysicWorld.h"
#include "script/constants/ID.h"

namespace {

using parser::objects::BodyLink;
using parser::objects::BodyObject;
using script::constants::ID;

// The smallest document these tests feed to the import: one layer, one slot for the placement and
// no joints of its own. Any joint found in the world therefore comes from the template.
std::string worldWith(const std::string& placement) {
    return R"(<world><options gravity="9.8" iterations="10" timestep="30"/>)"
           R"(<bounds worldWh="1400" worldHt="1024" cameraWh="640" cameraHt="480"/>)"
           R"(<layers><layer><basic name="Active_Items"/><bodies>)" +
           placement + R"(</bodies><joints/></layer></layers></world>)";
}

// The alias "i1" is fixed because the first test looks it up again in getBodies().
std::string placementOf(const std::string& templateName) {
    return R"(<instance name=")" + templateName +
           R"("><basic type="instance" name="placed" alias="i1"/><position x="300" y="200" angle="0"/></instance>)";
}

class PlacedTemplate : public testing::Test {
protected:
    // An ASSERT returns only from place() itself, which is why the loop over the templates checks
    // HasFatalFailure() before it touches simulator_ or instance_.
    void place(const std::string& templateName) {
        ASSERT_TRUE(document_.load_string(worldWith(placementOf(templateName)).c_str()));
        simulator_ = std::make_shared<parser::Simulator>();
        simulator_->start(document_, levels::Levels::instances());
        ASSERT_TRUE(simulator_->world);
        const auto placed = simulator_->layers->getInstancesByType(templateName);
        ASSERT_EQ(placed.size(), 1u);
        instance_ = placed[0];
    }
    void TearDown() override {
        if (simulator_) simulator_->destroy();
    }

    // The ground body stands in the same world list but belongs to no template, so it is left out:
    // a placed Monster counts as 5.
    int bodyCount() const {
        int count = 0;
        for (const b2Body* b = simulator_->world->world->GetBodyList(); b; b = b->GetNext())
            count += b != simulator_->world->groundBody();
        return count;
    }
    // The head of bodyList is the body that the template lists last. The table below shows it: for
    // Monster the head is a sensor, not its Body. The result is null when the list is empty or its
    // head is not a BodyObject.
    b2Body* lastListedBody() const {
        auto object = std::dynamic_pointer_cast<BodyObject>(instance_->content->bodyList);
        return object ? object->body : nullptr;
    }
    b2Body* bodyNamed(const std::string& name) const {
        const auto found = instance_->content->getObjectsByName(name);
        return found.empty() ? nullptr : found.front()->body;
    }

    pugi::xml_document document_;
    std::shared_ptr<parser::Simulator> simulator_;
    std::shared_ptr<parser::objects::InstanceObject> instance_;
};

TEST_F(PlacedTemplate, EveryTemplateBuildsItsBodiesAndJointsAndLendsItsLastBodyToTheAlias) {
    struct Case {
        const char* name;
        int bodies;
        int joints;
        // Material of the body at the head of bodyList. For Elevator_Spoke it is METAL, the
        // platform, and not SPOKE, the bar.
        unsigned lastMaterial;
    };
    const Case cases[] = {
        {"Barrel", 1, 0, ID::BARREL}, {"Barrel_2", 1, 0, ID::BARREL},  {"Box", 1, 0, ID::WOOD},
        {"Brick_1", 1, 0, ID::BRICK}, {"Brick_2", 1, 0, ID::BRICK},    {"Chain_1", 1, 0, ID::CHAIN},
        {"Chain_2", 1, 0, ID::CHAIN}, {"Elevator", 1, 0, ID::METAL},   {"Elevator_Spoke", 2, 1, ID::METAL},
        {"Laser", 1, 0, ID::METAL},   {"Metal_Door", 1, 0, ID::METAL}, {"Monster", 5, 4, ID::SENSOR},
        {"Spoke", 1, 0, ID::SPOKE},   {"Wheel", 1, 1, ID::METAL},      {"Spoke_2", 1, 0, ID::SPOKE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.name);
        if (HasFatalFailure()) return;
        EXPECT_EQ(bodyCount(), c.bodies);
        EXPECT_EQ(simulator_->world->world->GetJointCount(), c.joints);
        b2Body* last = lastListedBody();
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(BodyLink::of(last)->id, c.lastMaterial);
        // The placement's alias must lead to the very same body, since joints of a level name a
        // placement by its alias.
        EXPECT_EQ(simulator_->getBodies().at("i1"), last);
        // Each template gets a world of its own. The reset leaves TearDown() nothing to destroy a
        // second time.
        simulator_->destroy();
        simulator_.reset();
    }
}

TEST_F(PlacedTemplate, APlacementCarriesNoneOfItsTemplatesVars) {
    place("Elevator");
    for (const char* name : {"length", "maxLength"})
        EXPECT_TRUE(parser::objects::varIsNull(instance_->getVar(name))) << name;
}

TEST_F(PlacedTemplate, MonsterSensorsFollowItsBodyRigidlyAsItFalls) {
    place("Monster");
    b2Body* body = bodyNamed("Body");
    ASSERT_NE(body, nullptr);
    // Offsets are taken before the first step, while the bodies still stand where the import put
    // them.
    std::vector<std::pair<b2Body*, b2Vec2>> sensors;
    for (const char* name : {"leftFloor", "rightFloor", "leftWall", "rightWall"}) {
        b2Body* sensor = bodyNamed(name);
        ASSERT_NE(sensor, nullptr) << name;
        EXPECT_EQ(BodyLink::of(sensor)->id, ID::SENSOR);
        sensors.emplace_back(sensor, sensor->GetPosition() - body->GetPosition());
    }
    const b2Vec2 start = body->GetPosition();
    for (int frame = 0; frame < 30; ++frame) simulator_->world->worldStep();
    // Times 30 turns Box2D lengths into document units. Without a real fall the offset check below
    // would prove nothing, as bodies at rest keep their offsets anyway.
    EXPECT_GT((body->GetPosition() - start).Length() * 30, 20) << "the monster falls";
    // Offsets are compared along the world's axes, so a turn of the sensors around the body shows
    // up as well as a drift. Half a unit is left for the solver's give.
    for (const auto& [sensor, offset] : sensors)
        EXPECT_LT((sensor->GetPosition() - body->GetPosition() - offset).Length() * 30, 0.5);
}

TEST_F(PlacedTemplate, ElevatorSpokeHangsItsBarRigidlyUnderThePlatform) {
    place("Elevator_Spoke");
    b2Body* platform = lastListedBody();
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(platform->GetJointList(), nullptr);
    // The template makes a single joint, so the far end of the platform's first joint edge is the
    // bar.
    b2Body* bar = platform->GetJointList()->other;
    EXPECT_EQ(BodyLink::of(bar)->id, ID::SPOKE);
    const auto* pin = static_cast<b2RevoluteJoint*>(platform->GetJointList()->joint);
    EXPECT_TRUE(pin->IsLimitEnabled());
    // Both limits at 0 leave the revolute joint no angle to turn through, which makes it act as a
    // weld.
    EXPECT_FLOAT_EQ(pin->GetLowerLimit(), 0);
    EXPECT_FLOAT_EQ(pin->GetUpperLimit(), 0);
    // The y axis points down, so a positive difference of 14 units puts the bar below the
    // platform.
    EXPECT_NEAR(bar->GetPosition().y * 30 - platform->GetPosition().y * 30, 14, 1e-3);
}

}  // namespace
