// Every level document with a facts row, built by the real import: what play finds in it.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "levels/LevelFacts.h"
#include "levels/Levels.h"
#include "parser/Simulator.h"
#include "parser/display/Layer.h"
#include "parser/display/LayerManager.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/utils/Importer.h"
#include "parser/utils/ImporterTrace.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/Sprite.h"
#include "platform/display/SymbolLookup.h"
#include "script/constants/ID.h"
#include "script/constants/Names.h"
#include "TestNames.h"

namespace {

using parser::objects::BodyLink;
using script::constants::ID;
using script::constants::Names;

// Box2D works in its own lengths; multiplied by this, a position is back in the document's units,
// in which the facts are written.
constexpr double kScale = parser::utils::PhysicWorld::physScale;

// Stands in for the program's picture library while none is installed, so that the import
// reports only faults of the documents themselves.
class AnyPicture : public platform::display::SymbolLookup {
public:
    // Every name gets the same grey square of 20 by 20 units, centred on its origin because it
    // runs from -10 to 10 on both axes.
    std::shared_ptr<platform::display::DisplayObject> create(std::string_view) const override {
        auto picture = std::make_shared<platform::display::Sprite>();
        picture->graphics().beginFill(0x808080);
        picture->graphics().drawRect(-10, -10, 20, 20);
        picture->graphics().endFill();
        return picture;
    }
    // Claims every name, so that no picture is taken for missing.
    bool has(std::string_view) const override { return true; }
    std::vector<std::string> names() const override { return {}; }
};

class LevelImport : public testing::TestWithParam<LevelFacts> {
protected:
    void SetUp() override {
        const pugi::xml_document* document = levels::Levels::level(GetParam().level);
        // A fatal failure here skips the test body, but TearDown() still runs, which is why it
        // checks simulator_ first.
        ASSERT_NE(document, nullptr);
        // A library that is already installed stays in use. standIn_ remembers that this fixture
        // put its own in, so that TearDown() removes only that one.
        if (platform::display::programLibrary() == nullptr) {
            platform::display::setProgramLibrary(&anyPicture_);
            standIn_ = true;
        }
        // The sink has to be in place before start(), since the import runs there. Each line is
        // copied into a string because a string_view does not own its text.
        previousSink_ = parser::utils::setImportTraceSink(
            [this](std::string_view line) { traced_.emplace_back(line); });
        simulator_ = std::make_shared<parser::Simulator>();
        simulator_->start(*document, levels::Levels::instances());
        ASSERT_TRUE(simulator_->world);
    }
    // The simulator goes first, while sink and pictures are still in place. Both must then be
    // taken back: the sink holds this fixture's address and the library pointer may lead to its
    // member, and neither may outlive the fixture.
    void TearDown() override {
        if (simulator_) simulator_->destroy();
        parser::utils::setImportTraceSink(previousSink_);
        if (standIn_) platform::display::setProgramLibrary(nullptr);
    }

    b2World& world() { return *simulator_->world->world; }
    const parser::display::LayerManager& layers() { return *simulator_->layers; }

    b2Body* body(const std::string& alias) { return parser::utils::Importer::findBody(alias); }

    std::shared_ptr<parser::Simulator> simulator_;
    parser::utils::TraceSink previousSink_;
    std::vector<std::string> traced_;  // what the import had to mend or refuse
    AnyPicture anyPicture_;
    bool standIn_ = false;
};

b2Body* otherBody(const b2JointEdge* edge) { return edge->other; }

}  // namespace

// Any line traced during SetUp() is a fault of the document, even if the import could carry on
// after it.
TEST_P(LevelImport, NeedsNothingMended) {
    for (const auto& line : traced_) ADD_FAILURE() << line;
}

TEST_P(LevelImport, BuildsTheStatedBodiesJointsAndGear) {
    const LevelFacts& facts = GetParam();
    const b2Body* ground = simulator_->world->groundBody();
    int bodies = 0, wood = 0;
    for (const b2Body* b = world().GetBodyList(); b; b = b->GetNext()) {
        // The facts count only what the document asks for, and the ground body is the world's own.
        if (b == ground) continue;
        ++bodies;
        const BodyLink* link = BodyLink::of(b);
        // Stops here on a body without a link, since the next line reads its id.
        ASSERT_NE(link, nullptr);
        wood += link->id == ID::WOOD;
    }
    EXPECT_EQ(bodies, facts.bodies);
    // Includes the joints inside templates: each Monster brings 4 pins on top of those the
    // document states.
    EXPECT_EQ(world().GetJointCount(), facts.joints);
    EXPECT_EQ(wood, facts.woodBodies);
    EXPECT_EQ(static_cast<int>(layers().getInstancesByType(std::string(Names::MONSTER)).size()), facts.monsters);

    std::vector<std::string> names;
    for (const auto& layer : layers().layersArray) names.push_back(layer->layerName);
    EXPECT_EQ(names, (std::vector<std::string>{"Static_Back", "Dynamic_Back", "Static_Walls", facts.layer3,
                                               "Active_Items"}));

    const auto cannons = layers().getInstancesByType(std::string(Names::LASER));
    ASSERT_EQ(cannons.size(), 1u);
    // The Laser template has a single body, so the head of bodyList is the cannon itself.
    const auto cannon = std::dynamic_pointer_cast<parser::objects::BodyObject>(cannons[0]->content->bodyList);
    ASSERT_TRUE(cannon && cannon->body);
    // A tolerance is needed here, though the document test compares exactly: the position has been
    // scaled down, stored as a float and scaled up again.
    EXPECT_NEAR(cannon->body->GetPosition().x * kScale, facts.cannon.x, 1e-3);
    EXPECT_NEAR(cannon->body->GetPosition().y * kScale, facts.cannon.y, 1e-3);
    // Box2D keeps angles in radians, while the facts give degrees.
    EXPECT_NEAR(cannon->body->GetAngle() * 180 / std::numbers::pi, facts.cannon.angle, 1e-3);
    EXPECT_EQ(cannon->body->GetType(), b2_staticBody);

    const auto lefts = layers().getInstancesByName(std::string(Names::ELEVATOR_L));
    const auto rights = layers().getInstancesByName(std::string(Names::ELEVATOR_R));
    // A row holds either no elevators or one pair, so index 0 is enough below, and a level without
    // them must have neither side.
    if (facts.elevators.empty()) {
        EXPECT_TRUE(lefts.empty() && rights.empty());
    } else {
        ASSERT_EQ(lefts.size(), 1u);
        ASSERT_EQ(rights.size(), 1u);
        EXPECT_EQ(lefts[0]->instanceName, facts.elevators[0].left);
        EXPECT_EQ(rights[0]->instanceName, facts.elevators[0].right);
    }
}

// A bolt breaks the head of a link's joint list: the joint made last. Every body of chain
// material in the world is a link that the row names.
TEST_P(LevelImport, AHitOnAChainLinkBreaksTheStatedPin) {
    const b2Body* ground = simulator_->world->groundBody();
    // A set of bodies, not aliases, so that the world's own list can be checked against it.
    std::set<const b2Body*> stated;
    for (const auto& chain : GetParam().chains)
        for (const auto& alias : chain.links) stated.insert(body(alias));
    std::size_t chainBodies = 0;
    for (const b2Body* b = world().GetBodyList(); b; b = b->GetNext()) {
        const BodyLink* link = BodyLink::of(b);
        // The ground and all other materials are passed over; only chain bodies have to appear in
        // the row.
        if (!link || link->id != ID::CHAIN) continue;
        ++chainBodies;
        EXPECT_TRUE(stated.contains(b)) << "the row does not name the chain link at (" << b->GetPosition().x * kScale
                                        << ", " << b->GetPosition().y * kScale << ")";
    }
    // Every chain body was found in the set, so equal counts mean that the set holds nothing else,
    // and no link is named that the world lacks.
    EXPECT_EQ(chainBodies, stated.size());
    for (const auto& chain : GetParam().chains) {
        for (size_t k = 0; k < chain.links.size(); ++k) {
            SCOPED_TRACE("link " + chain.links[k]);
            b2Body* link = body(chain.links[k]);
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(BodyLink::of(link)->id, ID::CHAIN);
            int pins = 0;
            for (const b2JointEdge* edge = link->GetJointList(); edge; edge = edge->next) {
                // Box2D has no "Pin" type of its own; the import makes a pin a revolute joint.
                EXPECT_EQ(edge->joint->GetType(), e_revoluteJoint);
                ++pins;
            }
            ASSERT_EQ(pins, 2);
            // Box2D puts a new joint at the head of both bodies' lists, so the head is the joint
            // made last and its other end tells which pin a hit breaks.
            const b2Body* broken = otherBody(link->GetJointList());
            // For links i5, i6, i7 with topPinLast, a hit on i5 breaks its pin to ground and the
            // whole chain falls. Without it the pin from i5 to i6 breaks, and i5 stays hanging.
            if (k == 0 && chain.topPinLast) {
                EXPECT_EQ(broken, ground);
            } else {
                EXPECT_NE(broken, ground);
                if (k > 0) {
                    EXPECT_NE(broken, body(chain.links[k - 1]));
                }
                // For the last link no next body is named, so it is enough that its newest joint
                // leads neither to ground nor back up the chain.
                if (k + 1 < chain.links.size()) {
                    EXPECT_EQ(broken, body(chain.links[k + 1]));
                }
            }
        }
    }
}

// Uses the same rows as the document test, so a row that passes there and fails here points to the
// import and not to the XML.
INSTANTIATE_TEST_SUITE_P(Rows, LevelImport, testing::ValuesIn(allLevelFacts()),
                         [](const auto& info) { return testnames::level(info.param.level); });
