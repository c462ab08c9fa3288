// Cutting the pinned planks of the game's own levels, built by the real import with the
// game's pictures, and given their textures as the level's set-up gives them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "clips/GameArt.h"
#include "levels/Levels.h"
#include "parser/Simulator.h"
#include "parser/math/Geom.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/utils/Importer.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/random/Random.h"
#include "script/constants/ID.h"
#include "script/gameplay/Slicer.h"
#include "script/gameplay/SlicerPieces.h"
#include "script/render/Render.h"
#include "TestNames.h"

namespace script::gameplay {
namespace {

using parser::math::Geom;
using parser::math::Vertex;
using parser::objects::BodyLink;
using platform::display::BitmapData;

// A level on a stage, its wood bodies textured as the level's set-up textures them.
class Level {
public:
    explicit Level(int n) {
        clips::installArt();  // before the simulator, which takes its pictures from it
        simulator_ = std::make_shared<parser::Simulator>();
        platform::random::generator().seed(5);
        stage_.addChild(simulator_);
        simulator_->start(*levels::Levels::level(n), levels::Levels::instances());
        for (b2Body* b = engine().GetBodyList(); b; b = b->GetNext()) {
            BodyLink& link = *BodyLink::of(b);
            if (link.id != constants::ID::WOOD) continue;
            link.bitmap = render::Render::renderBody(static_cast<const platform::display::Sprite&>(*link.sprite));
        }
    }
    ~Level() { simulator_->destroy(); }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    parser::utils::PhysicWorld& physics() { return *simulator_->world; }
    b2World& engine() { return *simulator_->world->world; }
    b2Body* body(const std::string& alias) { return parser::utils::Importer::findBody(alias); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) physics().worldStep();
    }
    std::vector<b2Body*> wood() {
        std::vector<b2Body*> found;
        for (b2Body* b = engine().GetBodyList(); b; b = b->GetNext())
            if (BodyLink::of(b)->id == constants::ID::WOOD) found.push_back(b);
        return found;
    }
    std::shared_ptr<BitmapData> screenshot() {
        auto shot = std::make_shared<BitmapData>(640, 480, false, 0xFF000000);
        stage_.renderTo(*shot);
        return shot;
    }

private:
    platform::display::Stage stage_{640, 480};
    std::shared_ptr<parser::Simulator> simulator_;
};

struct Pin {
    b2Body* other;
    b2Vec2 anchor;
    bool limit;
};

// The pins of a plank (revolute joints whose first body it is), and how many joints it has.
std::vector<Pin> pinsOf(b2Body* plank) {
    std::vector<Pin> pins;
    for (b2JointEdge* e = plank->GetJointList(); e; e = e->next) {
        if (e->joint->GetType() != e_revoluteJoint || e->joint->GetBodyA() != plank) continue;
        auto* r = static_cast<b2RevoluteJoint*>(e->joint);
        pins.push_back({r->GetBodyB(), r->GetAnchorA(), r->IsLimitEnabled()});
    }
    return pins;
}

std::vector<b2Vec2> outlineOf(const b2Body* body) {
    const auto& p = *static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
    return {p.m_vertices, p.m_vertices + p.m_count};
}

struct PlankCase {
    int level;
    const char* alias;
    int pins;
};

void PrintTo(const PlankCase& c, std::ostream* out) { *out << "level " << c.level << " " << c.alias; }

class SlicerLevelsTest : public ::testing::TestWithParam<PlankCase> {};

// Cut across its middle, a pinned plank keeps each pin on the piece that holds the pin's point,
// to the same body, at the same place, locked or free as before; the other pieces fall. The
// pieces are drawn in the plank's layer, below everything else there, with its texture.
TEST_P(SlicerLevelsTest, PinnedPlankCutAcrossItsMiddleKeepsItsPinsOnTheirPieces) {
    const PlankCase c = GetParam();
    Level level(c.level);
    b2Body* plank = level.body(c.alias);
    ASSERT_NE(plank, nullptr);
    const std::vector<Pin> pins = pinsOf(plank);
    ASSERT_EQ(int(pins.size()), c.pins);
    const auto texture = BodyLink::of(plank)->bitmap;
    auto* layer = BodyLink::of(plank)->sprite->parent();
    ASSERT_NE(layer, nullptr);
    const int shown = layer->numChildren();
    const std::vector<b2Body*> before = level.wood();
    const auto owner = std::dynamic_pointer_cast<parser::objects::BodyObject>(BodyLink::of(plank)->object);
    ASSERT_NE(owner, nullptr);

    Slicer::sliceAlong(Geom::getLine(Vertex(0, -5), Vertex(0, 5)), plank, level.physics());

    std::vector<b2Body*> pieces;
    for (b2Body* b : level.wood())
        if (std::find(before.begin(), before.end(), b) == before.end()) pieces.push_back(b);
    ASSERT_GE(pieces.size(), 4u);
    EXPECT_EQ(owner->body, nullptr) << "the plank's level object keeps no pointer to the body that went";
    EXPECT_EQ(layer->numChildren(), shown - 1 + int(pieces.size()));
    for (b2Body* p : pieces) {
        EXPECT_EQ(BodyLink::of(p)->bitmap, texture);
        EXPECT_LT(layer->getChildIndex(BodyLink::of(p)->sprite), int(pieces.size()));
    }

    // Each pin's point lies in one piece: a solid one holds the pin, a small one (a sensor) none.
    std::vector<b2Body*> pinned;
    for (const Pin& pin : pins) {
        b2Body* holder = nullptr;
        for (b2Body* p : pieces)
            if (Geom::pointInPoly(p->GetLocalPoint(pin.anchor), outlineOf(p))) holder = p;
        ASSERT_NE(holder, nullptr);
        const b2RevoluteJoint* found = nullptr;
        for (b2Body* p : pieces)
            for (b2JointEdge* e = p->GetJointList(); e; e = e->next)
                if (e->other == pin.other && e->joint->GetBodyA() == p)
                    found = static_cast<const b2RevoluteJoint*>(e->joint);
        if (holder->GetFixtureList()->IsSensor()) {
            EXPECT_EQ(found, nullptr) << "a small piece takes no pin";
            continue;
        }
        ASSERT_NE(found, nullptr) << "pin to " << BodyLink::of(pin.other)->alias;
        EXPECT_EQ(const_cast<b2RevoluteJoint*>(found)->GetBodyA(), holder);
        EXPECT_NEAR(found->GetAnchorA().x, pin.anchor.x, 1e-4);
        EXPECT_NEAR(found->GetAnchorA().y, pin.anchor.y, 1e-4);
        EXPECT_EQ(found->IsLimitEnabled(), pin.limit);
        pinned.push_back(holder);
    }

    std::vector<float> startY;
    for (const b2Body* p : pieces) startY.push_back(p->GetWorldCenter().y);
    level.frames(40);
    int fell = 0;
    int free = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (std::find(pinned.begin(), pinned.end(), pieces[i]) != pinned.end()) {
            EXPECT_NE(pieces[i]->GetJointList(), nullptr);
            continue;
        }
        ++free;
        fell += pieces[i]->GetWorldCenter().y - startY[i] > 1;  // 30 pixels
    }
    EXPECT_GE(fell * 2, free) << "most of the pieces between the pins fall";
}

INSTANTIATE_TEST_SUITE_P(PinnedPlanks, SlicerLevelsTest,
                         ::testing::Values(PlankCase{1, "b19", 2}, PlankCase{2, "b6", 2}, PlankCase{2, "b8", 2},
                                           PlankCase{7, "b26", 2}, PlankCase{10, "b8", 2}, PlankCase{13, "b9", 2}),
                         [](const auto& info) {
                             return testnames::level(info.param.level) + "_" + info.param.alias;
                         });

// Level 2 with both its planks cut, a few frames later, on the screen: the pieces show the
// planks' wood and their dark outlines where the planks were.
TEST(SlicerLevelPicture, CutPlanksShowTheirWoodInPieces) {
    Level level(2);
    for (const char* alias : {"b6", "b8"})
        Slicer::sliceAlong(Geom::getLine(Vertex(0.3, -5), Vertex(-0.2, 5)), level.body(alias), level.physics());
    level.frames(8);
    const auto shot = level.screenshot();
    if (const char* dir = std::getenv("BW_SLICER_PICTURES")) shot->savePng(std::string(dir) + "/level_02_cut.png");
    int outline = 0;
    for (int y = 140; y < 260; ++y)
        for (int x = 0; x < 640; ++x) {
            const std::uint32_t p = shot->getPixel32(x, y) & 0xFFFFFF;
            outline += std::abs(int(p >> 16) - 0x42) < 12 && std::abs(int((p >> 8) & 0xFF) - 0x36) < 12 &&
                       std::abs(int(p & 0xFF) - 0x09) < 12;
        }
    EXPECT_GT(outline, 150);
}

}  // namespace
}  // namespace script::gameplay
