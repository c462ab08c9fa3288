#include "script/gameplay/Slicer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <functional>

#include "parser/joints/TorsionSpring.h"
#include "parser/joints/TorsionSpringDef.h"
#include "parser/math/Geom.h"
#include "parser/objects/JointLink.h"
#include "platform/display/BitmapData.h"
#include "platform/random/Random.h"
#include "script/gameplay/SlicerPieces.h"
#include "script/gameplay/SlicerWorld.h"

namespace script::gameplay {
namespace {

using parser::math::Geom;
using parser::objects::BodyLink;
using parser::utils::PolySlicer;
using parser::math::Line;
using parser::math::Vertex;
using parser::utils::ContactPoint;
using testing::OnAdded;
using platform::display::BitmapData;

// A vertical line through local x, in physics units.
Line across(double x) { return Geom::getLine(Vertex(x, -5), Vertex(x, 5)); }

class SlicerTest : public testing::SlicerWorld {
protected:
    SlicerTest() { platform::random::generator().seed(7); }

    std::vector<b2Body*> piecesAfter(const std::function<void()>& cut) {
        const std::vector<b2Body*> before = woodBodies();
        cut();
        std::vector<b2Body*> made;
        for (b2Body* b : woodBodies())
            if (std::find(before.begin(), before.end(), b) == before.end()) made.push_back(b);
        return made;
    }

    static bool sensor(const b2Body* b) { return b->GetFixtureList()->IsSensor(); }
    static double boxSize(const b2Body* b) {
        const b2PolygonShape& p = polygonOf(b);
        const auto box = Geom::getPolyRect(std::vector<b2Vec2>(p.m_vertices, p.m_vertices + p.m_count));
        return box.width + box.height;
    }
};

// Outside a step the plank is replaced at once. The pieces stand where it stood, at rest though
// it was moving, awake, each of one polygon of category 16 with the plank's material, and
// small exactly when their box is below 1.5 units of width plus height. They keep all of the
// plank's outline.
TEST_F(SlicerTest, PlankIsReplacedByPiecesAtRestWithItsMaterial) {
    b2Body* wood = plank(320, 200, 150, 19, 30);
    wood->SetLinearVelocity(b2Vec2(2, -3));
    wood->SetAngularVelocity(1.5f);
    const double area = areaOf(wood);
    const std::shared_ptr<BitmapData> texture = BodyLink::of(wood)->bitmap;

    const std::vector<b2Body*> pieces = piecesAfter([&] { Slicer::sliceAlong(across(0.4), wood, *physics); });

    EXPECT_FALSE(physics->contains(wood));
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_NEAR(woodArea(pieces), area, 1e-5);
    for (const b2Body* p : pieces) {
        EXPECT_EQ(p->GetType(), b2_dynamicBody);
        EXPECT_FLOAT_EQ(p->GetPosition().x, 320 / 30.f);
        EXPECT_FLOAT_EQ(p->GetPosition().y, 200 / 30.f);
        EXPECT_FLOAT_EQ(p->GetAngle(), float(30 * b2_pi / 180));
        EXPECT_TRUE(p->IsAwake());
        ASSERT_NE(p->GetFixtureList(), nullptr);
        EXPECT_EQ(p->GetFixtureList()->GetNext(), nullptr);
        const b2Fixture& f = *p->GetFixtureList();
        EXPECT_FLOAT_EQ(f.GetDensity(), 0.015f);
        EXPECT_FLOAT_EQ(f.GetFriction(), 0.3f);
        EXPECT_FLOAT_EQ(f.GetRestitution(), 0.2f);
        EXPECT_EQ(f.GetFilterData().categoryBits, 0x0010);
        EXPECT_EQ(f.GetFilterData().maskBits, 0xFFFF);
        EXPECT_EQ(f.GetFilterData().groupIndex, 0);
        EXPECT_EQ(sensor(p), boxSize(p) < Slicer::MIN_SIZE);
        if (!sensor(p)) {
            EXPECT_EQ(p->GetLinearVelocity(), b2Vec2(0, 0));
            EXPECT_EQ(p->GetAngularVelocity(), 0);
        }
        const BodyLink& link = *BodyLink::of(p);
        EXPECT_EQ(link.id, constants::ID::WOOD);
        EXPECT_TRUE(link.isDynamic);
        EXPECT_EQ(link.bitmap, texture) << "every piece holds the plank's own texture";
        EXPECT_EQ(link.object, nullptr);
    }
}

// A small piece is a sensor that falls away with a push of [-0.01, 0.007) in each direction at
// the body's origin; a solid one gets none. Small pieces take no pins.
TEST_F(SlicerTest, SmallPiecesAreSensorsWithASmallPush) {
    b2Body* ground = physics->groundBody();
    b2Body* wood = plank(100, 100, 25, 15);
    pin(wood, ground, 100, 100);
    const std::vector<b2Body*> pieces = piecesAfter([&] { Slicer::sliceAlong(across(0.1), wood, *physics); });
    ASSERT_GE(pieces.size(), 4u);
    for (const b2Body* p : pieces) {
        EXPECT_TRUE(sensor(p));
        // The push was an impulse: the speed of the centre of mass is impulse / mass.
        const b2Vec2 v = p->GetLinearVelocity();
        for (const float component : {v.x, v.y}) {
            const double impulse = component * p->GetMass();
            EXPECT_GE(impulse, SlicerPieces::PUSH_MIN - 1e-9);
            EXPECT_LT(impulse, SlicerPieces::PUSH_MAX + 1e-9);
        }
        EXPECT_NE(p->GetLinearVelocity(), b2Vec2(0, 0));
        EXPECT_EQ(p->GetJointList(), nullptr);
    }
    EXPECT_EQ(physics->world->GetJointCount(), 0);
}

// The pieces are drawn at the bottom of the plank's layer, the first piece uppermost among
// them, filled with the plank's texture where the plank showed it and outlined; the plank's
// own display goes.
TEST_F(SlicerTest, PiecesAreDrawnWithTheTextureWhereThePlankWas) {
    auto above = std::make_shared<platform::display::Sprite>();
    layer->addChild(above);
    b2Body* wood = plank(320, 240, 150, 19);
    auto plankDisplay = BodyLink::of(wood)->sprite;
    layer->addChildAt(std::make_shared<platform::display::Sprite>(), 0);

    const std::vector<b2Body*> pieces = piecesAfter([&] { Slicer::sliceAlong(across(0.2), wood, *physics); });
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(plankDisplay->parent(), nullptr);
    ASSERT_EQ(layer->numChildren(), 2 + 6);
    for (std::size_t i = 0; i < pieces.size(); ++i) {  // the newest body, made last, lies lowest
        const auto& display = BodyLink::of(pieces[i])->sprite;
        EXPECT_EQ(layer->getChildIndex(display), int(i));
        EXPECT_NEAR(display->x(), 320, 1e-4);
        EXPECT_NEAR(display->y(), 240, 1e-4);
    }

    BitmapData picture(640, 480, false, 0xFFFFFFFF);
    picture.draw(*layer);
    auto near = [](std::uint32_t argb, std::uint32_t rgb) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((argb >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) > 24) return false;
        return true;
    };
    EXPECT_TRUE(near(picture.getPixel32(260, 240), testing::kLeftColour));
    EXPECT_TRUE(near(picture.getPixel32(370, 236), testing::kRightColour));
    EXPECT_TRUE(near(picture.getPixel32(320, 200), 0xFFFFFF)) << "nothing drawn beyond the plank";
    int outline = 0;
    for (int x = 240; x < 400; ++x)
        for (int y = 225; y < 255; ++y) outline += near(picture.getPixel32(x, y), SlicerPieces::OUTLINE_COLOR);
    EXPECT_GT(outline, 60);
    if (const char* dir = std::getenv("BW_SLICER_PICTURES")) picture.savePng(std::string(dir) + "/plank_pieces.png");
}

// Inside a step the cut waits for the step's end. Two bolts (here two sensors) that touch one
// plank in the same step each ask for a cut along their own line; the plank is replaced once,
// by the first cut: its pieces cover it once, and it is destroyed once.
TEST_F(SlicerTest, TwoBoltsHittingOnePlankInOneStepCutItOnce) {
    b2Body* wood = plank(320, 200, 150, 19);
    const double area = areaOf(wood);
    b2Body* first = box(290, 200, 2, 2, b2_staticBody, "first", /*sensor=*/true);
    b2Body* second = box(360, 200, 2, 2, b2_staticBody, "second", /*sensor=*/true);
    std::vector<b2Body*> hits;
    int woodSeenInStep = -1;
    physics->setContactListener(std::make_shared<OnAdded>([&](const ContactPoint& p) {
        b2Body* bolt = p.shape1->GetBody() == wood ? p.shape2->GetBody() : p.shape1->GetBody();
        hits.push_back(bolt);
        const b2Vec2 at = wood->GetLocalPoint(bolt->GetPosition());
        Slicer::sliceAlong(Geom::getLine(Vertex(at.x, -1), Vertex(at.x + 0.1, 1)), wood, *physics);
        woodSeenInStep = int(woodBodies().size());
    }));
    const std::vector<b2Body*> pieces = piecesAfter([&] { steps(1); });
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NE(std::find(hits.begin(), hits.end(), first), hits.end());
    EXPECT_NE(std::find(hits.begin(), hits.end(), second), hits.end());
    EXPECT_EQ(woodSeenInStep, 1) << "nothing changes while the world steps";
    EXPECT_FALSE(physics->contains(wood));
    EXPECT_EQ(physics->pendingChanges(), 0u);
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_NEAR(woodArea(pieces), area, 1e-5);
    // The cut is the first hit's: its line runs through the centre, the corner all pieces share
    // (midway between its crossings of the plank's long edges, on the plank's middle line).
    const float centreX = float((hits.front()->GetPosition().x - 320 / 30.0) + 0.05);
    for (const b2Body* p : pieces) {
        const b2PolygonShape& shape = polygonOf(p);
        bool hasCentre = false;
        for (int i = 0; i < shape.m_count; ++i)
            hasCentre = hasCentre || (std::abs(shape.m_vertices[i].x - centreX) < 1e-3f && std::abs(shape.m_vertices[i].y) < 1e-3f);
        EXPECT_TRUE(hasCentre);
    }
    steps(3);
}

// The pieces start where the plank is when the cut is carried out, after the step that moved
// it, not where it was when the hit was found.
TEST_F(SlicerTest, PiecesStartWhereThePlankIsAfterTheStep) {
    b2Body* wood = plank(320, 100, 150, 19);
    wood->SetLinearVelocity(b2Vec2(0, 6));
    box(320, 140, 20, 5, b2_staticBody, "", /*sensor=*/true);
    b2Vec2 atHit;
    physics->setContactListener(std::make_shared<OnAdded>([&](const ContactPoint&) {
        if (!physics->contains(wood)) return;
        atHit = wood->GetPosition();
        Slicer::sliceAlong(across(0), wood, *physics);
    }));
    std::vector<b2Body*> pieces;
    for (int i = 0; i < 30 && pieces.empty(); ++i) pieces = piecesAfter([&] { steps(1); });
    ASSERT_FALSE(pieces.empty());
    // One step at 6 units a second moves the plank 0.2 units.
    EXPECT_GT(pieces.front()->GetPosition().y, atHit.y + 0.19f);
}

// What cannot be cut stays whole and nothing is queued: a circle, a body without a shape, one
// that is gone, no body at all.
TEST_F(SlicerTest, WhatCannotBeCutStaysWhole) {
    b2Body* ball = circle(100, 100, 20);
    BodyLink::of(ball)->id = constants::ID::WOOD;
    b2BodyDef def;
    b2Body* bare = physics->createBody(def);
    b2Body* gone = plank(200, 200, 100, 20);
    physics->destroyBody(gone);
    const int bodies = bodyCount();
    for (b2Body* body : {ball, bare, gone, static_cast<b2Body*>(nullptr)}) Slicer::sliceAlong(across(0), body, *physics);
    EXPECT_EQ(bodyCount(), bodies);
    EXPECT_TRUE(physics->contains(ball));
    EXPECT_EQ(physics->pendingChanges(), 0u);
}

// A plank pinned at each end: the pin whose first body is the plank moves to the piece that
// holds its anchor, at the same place, to the same body, with its limit switch and limits 0 and
// 0 from the angles of the moment; torsion springs count as pins. Joints in which the plank is
// the second body, and joints that are no pins, go with it.
TEST_F(SlicerTest, PinsMoveToThePieceThatHoldsTheirAnchor) {
    b2Body* left = box(240, 200, 10, 10, b2_staticBody);
    b2Body* right = box(400, 200, 10, 10);
    right->SetTransform(right->GetPosition(), 0.25f);
    b2Body* hanger = box(320, 260, 10, 10);
    b2Body* wood = plank(320, 200, 180, 20, 10);
    const b2Vec2 leftAnchor = wood->GetWorldPoint(b2Vec2(-2.3f, 0));
    const b2Vec2 rightAnchor = wood->GetWorldPoint(b2Vec2(2.4f, 0.1f));

    b2RevoluteJointDef locked;
    locked.Initialize(wood, left, leftAnchor);
    locked.enableLimit = true;
    physics->createJoint(locked);
    parser::joints::TorsionSpringDef spring;
    spring.Initialize(wood, right, rightAnchor);
    spring.springConstant = 5;
    auto springLink = std::make_unique<parser::objects::JointLink>();
    springLink->spring = std::make_shared<parser::joints::TorsionSpring>(spring);
    physics->createJoint(spring, std::move(springLink));
    pin(hanger, wood, 320, 205);
    b2DistanceJointDef rope;
    rope.Initialize(wood, hanger, wood->GetPosition(), hanger->GetPosition());
    physics->createJoint(rope);
    const float woodAngle = wood->GetAngle();

    Slicer::sliceAlong(across(0.1), wood, *physics);
    ASSERT_FALSE(physics->contains(wood));

    struct Expected {
        b2Body* other;
        b2Vec2 anchor;
        bool limit;
    };
    const Expected expected[] = {{left, leftAnchor, true}, {right, rightAnchor, false}};
    EXPECT_EQ(physics->world->GetJointCount(), 2);
    for (const Expected& e : expected) {
        b2RevoluteJoint* found = nullptr;
        for (b2Joint* j = physics->world->GetJointList(); j; j = j->GetNext())
            if (j->GetBodyB() == e.other) found = static_cast<b2RevoluteJoint*>(j);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetType(), e_revoluteJoint);
        const b2Body* piece = found->GetBodyA();
        EXPECT_EQ(BodyLink::of(piece)->id, constants::ID::WOOD);
        EXPECT_FALSE(sensor(piece));
        EXPECT_TRUE(Geom::pointInPoly(found->GetLocalAnchorA(),
                                      std::vector<b2Vec2>(polygonOf(piece).m_vertices,
                                                          polygonOf(piece).m_vertices + polygonOf(piece).m_count)));
        EXPECT_NEAR(found->GetAnchorA().x, e.anchor.x, 1e-5);
        EXPECT_NEAR(found->GetAnchorA().y, e.anchor.y, 1e-5);
        EXPECT_NEAR(found->GetAnchorB().x, e.anchor.x, 1e-5);
        EXPECT_EQ(found->IsLimitEnabled(), e.limit);
        EXPECT_EQ(found->GetLowerLimit(), 0);
        EXPECT_EQ(found->GetUpperLimit(), 0);
        EXPECT_FALSE(found->IsMotorEnabled());
        EXPECT_FALSE(found->GetCollideConnected());
        EXPECT_FLOAT_EQ(found->GetReferenceAngle(), e.other->GetAngle() - woodAngle);
        EXPECT_EQ(parser::objects::JointLink::of(found)->spring, nullptr) << "a plain pin now";
    }
}

// With its pins on the end pieces, the plank's ends hang from their pins and the pieces
// between them fall.
TEST_F(SlicerTest, PinnedEndsHangAndTheRestFalls) {
    b2Body* ground = physics->groundBody();
    b2Body* wood = plank(320, 200, 180, 20);
    pin(wood, ground, 240, 200);
    pin(wood, ground, 400, 200);
    const std::vector<b2Body*> pieces = piecesAfter([&] { Slicer::sliceAlong(across(0), wood, *physics); });
    ASSERT_EQ(pieces.size(), 6u);
    steps(60);
    int pinned = 0;
    for (const b2Body* p : pieces) {
        const b2Vec2 centre = 30 * p->GetWorldCenter();
        if (p->GetJointList() != nullptr) {
            ++pinned;
            const b2Vec2 anchor = 30 * p->GetJointList()->joint->GetAnchorA();
            EXPECT_LT(std::hypot(centre.x - anchor.x, centre.y - anchor.y), 90) << "held by its pin";
            EXPECT_NEAR(anchor.y, 200, 1);
        } else {
            EXPECT_GT(centre.y, 260) << "fell";
        }
    }
    EXPECT_EQ(pinned, 2);
}

// What was pinned to the plank or rested on it, asleep, wakes when the plank goes.
TEST_F(SlicerTest, NeighboursWakeWhenThePlankGoes) {
    box(320, 400, 300, 10, b2_staticBody);
    b2Body* wood = plank(320, 381, 150, 19);
    b2Body* crate = box(300, 361, 10, 10);
    b2Body* hanger = box(380, 381, 5, 5);
    pin(hanger, wood, 380, 381);
    steps(2);
    for (b2Body* b : {wood, crate, hanger}) b->SetAwake(false);
    Slicer::sliceAlong(across(0), wood, *physics);
    ASSERT_FALSE(physics->contains(wood));
    EXPECT_TRUE(crate->IsAwake());
    EXPECT_TRUE(hanger->IsAwake());
}

// Solid pieces (those that bolts still cut) are cut whenever they begin to touch something,
// inside the steps, several in one step, again and again; then whatever is still solid is cut
// until no cut gives anything. No fault, every shape as the engine takes it, all of the wood
// kept, one texture for all, released with the last piece.
TEST_F(SlicerTest, PiecesCutAgainAndAgainUntilTooSmall) {
    box(320, 460, 400, 10, b2_staticBody);
    b2Body* wood = plank(320, 300, 200, 40);
    const double area = areaOf(wood);
    std::weak_ptr<BitmapData> texture = BodyLink::of(wood)->bitmap;
    platform::random::Random bolts(99);
    auto cut = [&](b2Body* body) {
        const b2PolygonShape& shape = polygonOf(body);
        const auto box = Geom::getPolyRect(std::vector<b2Vec2>(shape.m_vertices, shape.m_vertices + shape.m_count));
        const Vertex through(box.x + bolts.next() * box.width, box.y + bolts.next() * box.height);
        const double turn = bolts.next() * 3.14159;
        const Vertex ahead(through.x + std::cos(turn), through.y + std::sin(turn));
        Slicer::sliceAlong(Geom::getLine(through, ahead), body, *physics);
    };
    int cutsInSteps = 0;
    physics->setContactListener(std::make_shared<OnAdded>([&](const ContactPoint& p) {
        for (b2Fixture* f : {p.shape1, p.shape2}) {
            if (BodyLink::of(f->GetBody())->id != constants::ID::WOOD || f->IsSensor()) continue;
            cut(f->GetBody());
            ++cutsInSteps;
        }
    }));
    for (int frame = 0; frame < 200; ++frame) {
        steps(1);
        for (b2Body* b : woodBodies())  // solid pieces on the floor bounce back up
            if (!sensor(b) && b->GetWorldCenter().y > 14.5f && b->GetLinearVelocity().y >= 0)
                b->SetLinearVelocity(b2Vec2(0, -4));
    }
    physics->setContactListener(nullptr);
    for (bool more = true; more;) {
        more = false;
        for (b2Body* b : woodBodies()) {
            if (sensor(b)) continue;
            const int before = bodyCount();
            cut(b);
            more = more || bodyCount() != before;
        }
    }

    const std::vector<b2Body*> left = woodBodies();
    EXPECT_GT(cutsInSteps, 10);
    EXPECT_GT(left.size(), 30u);
    EXPECT_NEAR(woodArea(left), area, 1e-4);
    int solid = 0;
    for (const b2Body* b : left) {
        const b2PolygonShape& p = polygonOf(b);
        EXPECT_TRUE(PolySlicer::fitsEngine(std::span<const b2Vec2>(p.m_vertices, p.m_count)));
        EXPECT_EQ(BodyLink::of(b)->bitmap, texture.lock());
        solid += !sensor(b);
    }
    EXPECT_LE(solid * 10, int(left.size())) << "nearly all pieces end too small to be cut";
    physics->destroy();
    layer->removeChildren();
    EXPECT_TRUE(texture.expired());
}

}  // namespace
}  // namespace script::gameplay
