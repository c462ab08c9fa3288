// Bodies and body groups: links, shapes, mass, filters and the display that follows them.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "parser/display/LayerManager.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/support/ImportFixture.h"
#include "parser/support/SkinOutline.h"
#include "parser/utils/Importer.h"
#include "parser/utils/PhysicWorld.h"

namespace parser::utils {
namespace {

using testing::BodyXml;
using testing::layer;
using testing::world;

// Each test writes its bodies as XML, starts a simulator on them and then compares the engine's
// bodies with the written values. Documents are in pixels and degrees, the engine in its own units
// and radians, at 30 pixels to a unit.
class ImporterBodies : public testing::ImportFixture {
protected:
    // All bodies go into one layer in the order given, which matters to tests about repeated
    // aliases.
    void startWith(const std::vector<BodyXml>& bodies, const std::string& mode = "Sprites") {
        std::string xml;
        for (const BodyXml& b : bodies) xml += b.str();
        start(world(layer("Active_Items", xml)), "", mode);
    }

    // Keeps the engine's own list order, so index 0 is the shape added last and back() the one
    // added first.
    static std::vector<b2Fixture*> fixtures(b2Body* body) {
        std::vector<b2Fixture*> all;
        for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) all.push_back(f);
        return all;
    }

    // The distance in pixels from (x, y), in their body's frame, to the nearest polygon of the
    // fixtures, skin left out.
    static double nearestCorePx(const std::vector<b2Fixture*>& parts, double x, double y) {
        // The point is handed over by address below, so it has to live until b2Distance has run.
        const b2Vec2 point(static_cast<float>(x / 30), static_cast<float>(y / 30));
        double nearest = 1e9;
        for (const b2Fixture* part : parts) {
            b2DistanceInput input;
            input.proxyA.Set(part->GetShape(), 0);
            input.proxyB.Set(&point, 1, 0);
            input.transformA = part->GetBody()->GetTransform();
            input.transformB = part->GetBody()->GetTransform();  // (x, y) lies in the body's frame
            // With radii on, the skin would be taken off the result. The callers compare the bare
            // distance with the skin's depth themselves.
            input.useRadii = false;
            b2SimplexCache cache;
            // A count of 0 tells b2Distance that there is no earlier simplex to start from; the
            // rest of the cache may then stay unset.
            cache.count = 0;
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            // A point inside a polygon has distance 0, so the minimum over the parts is 0 wherever
            // any of them covers the point.
            nearest = std::min(nearest, static_cast<double>(output.distance) * 30);
        }
        return nearest;
    }

    static BodyXml circle(const std::string& radius, const std::string& centerX = "0.5") {
        BodyXml c;
        c.type = "Circle";
        c.radius = radius;
        c.centerX = centerX;
        return c;
    }
};

TEST_F(ImporterBodies, LinkFieldsComeFromTheElement) {
    BodyXml spoke;
    spoke.name = "Circle7";
    spoke.alias = "b7";
    // The id is read as hexadecimal: "000b" is 11.
    spoke.id = "000b";
    spoke.flags = R"(fixedSprite="true" bullet="true" fixed="true" sleep="false")";
    spoke.x = 120;
    spoke.y = 80;
    spoke.angle = 90;
    startWith({spoke});
    const objects::BodyLink& l = link("b7");
    EXPECT_EQ(l.id, 11u);
    EXPECT_EQ(l.bodyName, "Circle7");
    EXPECT_EQ(l.alias, "b7");
    EXPECT_TRUE(l.fixedSprite);
    EXPECT_TRUE(l.isDynamic);
    b2Body* b = body("b7");
    EXPECT_TRUE(b->IsBullet());
    EXPECT_TRUE(b->IsFixedRotation());
    // A level body may sleep once it rests, although its document says "false".
    EXPECT_TRUE(b->IsSleepingAllowed());
    // 120 pixels / 30 = 4 units, and the written 90 degrees become pi / 2 radians. The display
    // checked further down keeps pixels and degrees.
    EXPECT_FLOAT_EQ(b->GetPosition().x, 4);
    EXPECT_FLOAT_EQ(b->GetAngle(), b2_pi / 2);
    EXPECT_FLOAT_EQ(b->GetLinearDamping(), 0.01f);
    // The object and its body point at each other and share one display.
    const auto object = std::dynamic_pointer_cast<objects::BodyObject>(l.object);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->body, b);
    EXPECT_EQ(object->sprite, l.sprite);
    EXPECT_EQ(object->objectName, "Circle7");
    EXPECT_EQ(l.sprite->x(), 120);
    EXPECT_EQ(l.sprite->rotation(), 90);
    EXPECT_FALSE(l.sprite->mouseEnabled());
}

TEST_F(ImporterBodies, StaticFlagDecidesDensityAndTheEngineType) {
    struct Case {
        std::string flag;
        bool dynamic;
    };
    // Only the exact text "true" makes a body static. "True" and "1" count as not static, so both
    // give a dynamic body.
    for (const Case& c : {Case{"true", false}, Case{"True", true}, Case{"false", true}, Case{"1", true}}) {
        BodyXml plank;
        plank.density = "0.02";
        plank.flags = "";
        plank.isStatic = false;
        std::string xml = plank.str();
        // BodyXml can write only "true" or "false", so the attribute is exchanged in the finished
        // text; 14 is the length of static="false".
        xml.replace(xml.find(R"(static="false")"), 14, R"(static=")" + c.flag + R"(")");
        start(world(layer("L", xml)));
        b2Body* b = body("b1");
        EXPECT_EQ(b->GetType() == b2_dynamicBody, c.dynamic) << c.flag;
        EXPECT_EQ(link("b1").isDynamic, c.dynamic) << c.flag;
        // A static body's shape gets density 0 in place of the written 0.02.
        EXPECT_FLOAT_EQ(b->GetFixtureList()->GetDensity(), c.dynamic ? 0.02f : 0.0f) << c.flag;
        // The engine weighs its own polygon: the 20-pixel square moved in by the skin.
        const auto side = static_cast<float>((20 - 2 * skin::skinDepth(30)) / 30);
        // Mass is density times area. With Box2D's usual polygon radius of 0.01 the skin is 0.3
        // pixels, so the side is (20 - 0.6) / 30, about 0.647, and the mass about 0.0084 rather
        // than the 0.0089 of the full square.
        EXPECT_FLOAT_EQ(b->GetMass(), c.dynamic ? 0.02f * side * side : 0.0f) << c.flag;
    }
}

// Two ways to end up without mass: a shape of density 0, and a type for which the importer makes
// no shape at all. Neither body is flagged static in its document.
TEST_F(ImporterBodies, BodyWithoutMassIsStaticWhateverItsFlag) {
    BodyXml weightless;
    weightless.density = "0";
    BodyXml shapeless;
    shapeless.alias = "b2";
    shapeless.type = "Edge";
    startWith({weightless, shapeless});
    EXPECT_EQ(body("b1")->GetType(), b2_staticBody);
    EXPECT_EQ(body("b2")->GetType(), b2_staticBody);
    EXPECT_EQ(body("b2")->GetFixtureList(), nullptr);
    EXPECT_TRUE(link("b2").isDynamic);  // its display link still follows the flag
}

TEST_F(ImporterBodies, CircleCentreIsCutToWholePixels) {
    // At centre 0.5 the offset is 36.4 - 0.5 * 72.8 = 0, so only the radius keeps its fraction.
    BodyXml centred = circle("36.4");
    BodyXml offset = circle("25.5", "0.4");
    offset.alias = "b2";
    startWith({centred, offset});
    const auto* a = static_cast<const b2CircleShape*>(body("b1")->GetFixtureList()->GetShape());
    EXPECT_FLOAT_EQ(a->m_radius, 36.4f / 30);
    EXPECT_EQ(a->m_p, b2Vec2(0, 0));
    const auto* b = static_cast<const b2CircleShape*>(body("b2")->GetFixtureList()->GetShape());
    EXPECT_FLOAT_EQ(b->m_p.x, 5.0f / 30);  // 25.5 - 20.4 = 5.1, cut to 5
    EXPECT_FLOAT_EQ(b->m_p.y, 0);
}

TEST_F(ImporterBodies, ShapesTheEngineWouldRefuseAreLeftOut) {
    BodyXml zero = circle("0");
    BodyXml negative = circle("-3");
    negative.alias = "b2";
    BodyXml flat;
    flat.alias = "b3";
    // Three corners on one line enclose no area, and the two points below are too few for a
    // polygon.
    flat.points = {{0, 0}, {10, 0}, {20, 0}};
    BodyXml two;
    two.alias = "b4";
    two.points = {{0, 0}, {10, 0}};
    BodyXml notANumber = circle("nan");
    notANumber.alias = "b5";
    startWith({zero, negative, flat, two, notANumber});
    // The body itself must still exist and be found by its alias; only its shape is missing, and
    // without mass it is static.
    for (const char* alias : {"b1", "b2", "b3", "b4", "b5"}) {
        ASSERT_NE(body(alias), nullptr) << alias;
        EXPECT_EQ(body(alias)->GetFixtureList(), nullptr) << alias;
        EXPECT_EQ(body(alias)->GetType(), b2_staticBody) << alias;
    }
    // At least one line for each of the five refused shapes, so that none is dropped silently.
    EXPECT_GE(traces.size(), 5u);
}

TEST_F(ImporterBodies, ConcaveOutlineGivesSeveralConvexShapesOnOneBody) {
    BodyXml ground;
    ground.type = "Polygon";
    ground.isStatic = true;
    // The outline bends inwards on its upper right side, so no single convex polygon can hold it
    // and the importer has to split it.
    ground.points = {{-307.2, -116.5}, {-27, -116.5}, {60.3, -33.5}, {147.5, 9.5},
                     {332.8, 15.5},    {332.8, 116.5}, {-306.2, 116.5}};
    startWith({ground});
    const auto parts = fixtures(body("b1"));
    ASSERT_EQ(parts.size(), 3u);
    // With their skins the parts cover the outline up to its edges and not beyond: a twentieth
    // of a pixel inside any edge lies in some part's skin, a twentieth outside in none.
    const double skinPx = skin::skinDepth(30);
    // Walks every edge, including the closing one from the last corner to the first, and probes
    // three places on each, away from the corners where two skins meet.
    for (std::size_t i = 0; i < ground.points.size(); ++i) {
        const auto& [ax, ay] = ground.points[i];
        const auto& [bx, by] = ground.points[(i + 1) % ground.points.size()];
        const double length = std::hypot(bx - ax, by - ay);
        // With y pointing down, a top edge running right has direction (1, 0) and gives the normal
        // (0, 1), which points down into the shape.
        const double nx = -(by - ay) / length, ny = (bx - ax) / length;  // inward: wound clockwise on screen
        for (const double t : {0.1, 0.5, 0.9}) {
            const double x = ax + t * (bx - ax), y = ay + t * (by - ay);
            SCOPED_TRACE("edge " + std::to_string(i) + " at " + std::to_string(t));
            // A written edge lies one skin, about 0.3 pixels, outside the bare polygon. The probe
            // inside is then about 0.25 pixels from it and the one outside about 0.35, so the two
            // comparisons hold the edge to within 0.05 pixels.
            EXPECT_LT(nearestCorePx(parts, x + 0.05 * nx, y + 0.05 * ny), skinPx);
            EXPECT_GT(nearestCorePx(parts, x - 0.05 * nx, y - 0.05 * ny), skinPx);
        }
    }
    // Parts are made in split order; the engine lists a body's shapes newest first, so the
    // first part (vertices 0, 1, 2, 6) comes last, moved in by the skin on all four sides.
    const auto* first = static_cast<const b2PolygonShape*>(parts.back()->GetShape());
    skin::expectSkinOnOutline(skin::corners(*first, 30), {{-307.2f, -116.5f}, {-27, -116.5f}, {60.3f, -33.5f}, {-306.2f, 116.5f}},
                              skinPx, 1e-3);
}

TEST_F(ImporterBodies, GroupShapesSitInTheGroupsFrame) {
    BodyXml shapeA = circle("10");
    // Group offsets are cut towards zero to whole pixels: (0.85, -99.5) becomes (0, -99), and the
    // 5.9 of the second shape becomes 5. Rounding would give 1 and 6 for the x values.
    shapeA.x = 0.85;
    shapeA.y = -99.5;
    BodyXml shapeB;
    shapeB.type = "Polygon";
    shapeB.angle = 90;
    shapeB.x = 5.9;
    shapeB.y = 0;
    shapeB.points = {{10, 0}, {10, 10}, {0, 10}};
    // Sensor flag and density are set on this shape alone, to show that they are read per shape
    // and not from the group.
    shapeB.flags = R"(sensor="true")";
    shapeB.density = "2";
    BodyXml group;
    group.element = "bodyGroup";
    group.type = "bodyGroup";
    group.alias = "g1";
    group.children = "<shapes>" + shapeA.str() + shapeB.str() + "</shapes>";
    startWith({group});
    const auto parts = fixtures(body("g1"));
    ASSERT_EQ(parts.size(), 2u);
    // The circle was written first, so it is at index 1 and the polygon at index 0.
    const auto* circleShape = static_cast<const b2CircleShape*>(parts[1]->GetShape());
    EXPECT_FLOAT_EQ(circleShape->m_p.x, 0);
    EXPECT_FLOAT_EQ(circleShape->m_p.y, -99.0f / 30);
    EXPECT_FALSE(parts[1]->IsSensor());
    const auto* polygon = static_cast<const b2PolygonShape*>(parts[0]->GetShape());
    // Each point turned a quarter clockwise ((10, 0) becomes (0, 10)), then moved 5 pixels right.
    skin::expectSkinOnOutline(skin::corners(*polygon, 30), {{5, 10}, {-5, 10}, {-5, 0}}, skin::skinDepth(30), 1e-3);
    EXPECT_TRUE(parts[0]->IsSensor());
    EXPECT_FLOAT_EQ(parts[0]->GetDensity(), 2);
    EXPECT_EQ(body("g1")->GetType(), b2_dynamicBody);
}

TEST_F(ImporterBodies, FilterBitsReadAsHexAndGroupAsDecimal) {
    BodyXml masked;
    masked.mask = R"(categoryBits="0004" maskBits="FFFB" groupIndex="-3")";
    BodyXml wide;
    wide.alias = "b2";
    // Values out of range or unreadable: hexadecimal 10000 is 65536, one more than 16 bits hold,
    // and is limited to FFFF instead of wrapping to 0; "zz" has no hexadecimal digits and reads as
    // 0; 99999 is limited to the largest signed 16-bit number, 32767.
    wide.mask = R"(categoryBits="10000" maskBits="zz" groupIndex="99999")";
    startWith({masked, wide});
    const b2Filter a = body("b1")->GetFixtureList()->GetFilterData();
    EXPECT_EQ(a.categoryBits, 4);
    EXPECT_EQ(a.maskBits, 0xFFFB);
    EXPECT_EQ(a.groupIndex, -3);
    const b2Filter b = body("b2")->GetFixtureList()->GetFilterData();
    EXPECT_EQ(b.categoryBits, 0xFFFF);
    EXPECT_EQ(b.maskBits, 0);
    EXPECT_EQ(b.groupIndex, 32767);
}

TEST_F(ImporterBodies, NegativeEngineValuesReadAsZero) {
    BodyXml odd;
    odd.density = "-1";
    odd.friction = "-0.5";
    std::string xml = odd.str();
    // The damping is fixed text in BodyXml::str, so it can be changed only in the result; 20 is
    // the length of linearDamping="0.01".
    xml.replace(xml.find(R"(linearDamping="0.01")"), 20, R"(linearDamping="-4")");
    start(world(layer("L", xml)));
    b2Body* b = body("b1");
    EXPECT_EQ(b->GetLinearDamping(), 0);
    EXPECT_EQ(b->GetFixtureList()->GetFriction(), 0);
    // The density of -1 counts as 0, which leaves the body without mass and therefore static.
    EXPECT_EQ(b->GetType(), b2_staticBody);
    // One step shows that the engine runs with the values as they were taken over.
    simulator->world->worldStep();
}

TEST_F(ImporterBodies, OnlyTheFirstPictureChildIsShownAndEngineModeShowsNone) {
    testing::SpriteXml first;
    first.image = "Box_40x20";
    testing::SpriteXml second;
    second.image = "Box_10x10";
    BodyXml plank;
    plank.children = first.str() + second.str();
    startWith({plank});
    const auto container = std::dynamic_pointer_cast<platform::display::Sprite>(link("b1").sprite);
    ASSERT_TRUE(container);
    // The picture, then the shape's own (empty) display.
    ASSERT_EQ(container->numChildren(), 2);
    EXPECT_EQ(container->getChildAt(0)->name(), "Box_40x20");
    // The library records each symbol it makes, so a single entry proves that the second picture
    // was never created, not merely hidden.
    EXPECT_EQ(library.created, std::vector<std::string>{"Box_40x20"});

    startWith({plank}, "Engine");
    const auto bare = std::dynamic_pointer_cast<platform::display::Sprite>(link("b1").sprite);
    EXPECT_EQ(bare->numChildren(), 1);
    // The library outlives both starts and its record is not cleared, so a count still at 1 means
    // that the second start created no picture.
    EXPECT_EQ(library.created.size(), 1u);
}

TEST_F(ImporterBodies, LaterBodyOfTheSameAliasTakesTheEntry) {
    BodyXml first;
    BodyXml second;
    second.x = 300;
    startWith({first, second});
    // 300 / 30 = 10 is the second body's place; the first one stands at 100 / 30.
    EXPECT_FLOAT_EQ(body("b1")->GetPosition().x, 10);
    // Both bodies and the ground: the first loses its alias entry but stays in the world.
    EXPECT_EQ(simulator->world->world->GetBodyCount(), 3);
}

TEST_F(ImporterBodies, ExtensionVarsAreTypedByGetVar) {
    BodyXml monster;
    // Values are written as text and getVar chooses the type: exactly "true" or "false" gives a
    // bool, text that reads wholly as a number gives a double, and other text stays a string.
    // Hence "TRUE" and "12abc" are strings, while " 7 " is 7 despite its spaces.
    monster.children = testing::extensions({{"orient", "true"},
                                            {"wait", "false"},
                                            {"type", "1"},
                                            {"type", "3"},
                                            {"offset", "-20"},
                                            {"spaced", " 7 "},
                                            {"exp", "2.5e1"},
                                            {"blank", ""},
                                            {"hex", "0x10"},
                                            {"mixed", "12abc"},
                                            {"shout", "TRUE"},
                                            {"side", "left"}});
    startWith({monster});
    const auto object = simulator->layers->getAllObjects().front();
    using objects::VarValue;
    EXPECT_EQ(object->getVar("orient"), VarValue(true));
    EXPECT_EQ(object->getVar("wait"), VarValue(false));
    EXPECT_EQ(object->getVar("type"), VarValue(3.0));  // the later var of a name wins
    EXPECT_EQ(object->getVar("offset"), VarValue(-20.0));
    EXPECT_EQ(object->getVar("spaced"), VarValue(7.0));
    EXPECT_EQ(object->getVar("exp"), VarValue(25.0));
    // A blank value reads as NaN, which is unequal even to itself, so it needs isnan instead of a
    // comparison. std::get also throws if the value is not a double.
    EXPECT_TRUE(std::isnan(std::get<double>(object->getVar("blank"))));
    // Hexadecimal is not converted to 16, nor kept as text: it gives the number 0.
    EXPECT_EQ(object->getVar("hex"), VarValue(0.0));
    EXPECT_EQ(object->getVar("mixed"), VarValue(std::string("12abc")));
    EXPECT_EQ(object->getVar("shout"), VarValue(std::string("TRUE")));
    EXPECT_EQ(object->getVar("side"), VarValue(std::string("left")));
    EXPECT_TRUE(objects::varIsNull(object->getVar("absent")));
}

// A document of thousands of bodies would stall its level: the import makes no more than its
// limit, whether the document lists them or its placements bring them.
TEST_F(ImporterBodies, TheImportMakesNoMoreBodiesThanItsLimit) {
    const int limit = Importer::MAX_BODIES;
    std::string listed;
    // Five more than the limit, each with its own alias, so that the lookup can tell exactly where
    // the import stopped.
    for (int i = 0; i < limit + 5; ++i) {
        BodyXml b;
        b.alias = "b" + std::to_string(i);
        listed += b.str();
    }
    BodyXml first;
    first.alias = "t1";
    BodyXml second;
    second.alias = "t2";
    std::string placed;
    // Each placement brings two bodies, so half the limit in placements fills it. With a limit of
    // 10, i0 to i4 make all ten bodies and i5 is the first refused. This count works out only for
    // an even limit.
    for (int i = 0; i < limit / 2 + 5; ++i) placed += testing::placement("Pair", "pair", "i" + std::to_string(i), 100, 100, 0);
    const std::string pairs = testing::catalogue(testing::templateXml("Pair", first.str() + second.str()));

    struct Case {
        const char* name;
        std::string bodies;
        std::string catalogue;
        const char* lastMade;
        const char* firstRefused;
    };
    // These strings stay in named variables because the cases below keep only pointers to their
    // characters.
    const std::string lastListed = "b" + std::to_string(limit - 1);
    const std::string firstUnlisted = "b" + std::to_string(limit);
    const std::string lastPlaced = "i" + std::to_string(limit / 2 - 1);
    const std::string firstUnplaced = "i" + std::to_string(limit / 2);
    const Case cases[] = {
        {"listed", listed, "", lastListed.c_str(), firstUnlisted.c_str()},
        {"placed", placed, pairs, lastPlaced.c_str(), firstUnplaced.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case could pass on the message traced by the first.
        traces.clear();
        start(world(layer("Active_Items", c.bodies)), c.catalogue);
        // The ground is not counted against the limit, hence one body more.
        EXPECT_EQ(simulator->world->world->GetBodyCount(), limit + 1) << "the ground besides";
        EXPECT_NE(body(c.lastMade), nullptr);
        EXPECT_EQ(body(c.firstRefused), nullptr);
        EXPECT_TRUE(traced("no more are made"));
        simulator->world->worldStep();
    }
}

}  // namespace
}  // namespace parser::utils
