// A monster takes over its placement's five template bodies: the clip of its type replaces the
// template's picture on top of the layer, the sensors report to it by name, and its vars choose
// whether it waits and which way it faces.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "library/Library.h"
#include "parser/display/Layer.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/objects/BodyLink.h"
#include "platform/display/SymbolLookup.h"
#include "script/gear/GearTest.h"

namespace {

using gear_doc::box;
using gear_doc::placement;
using parser::objects::BodyLink;
using script::gear::Monster;

// The game's picture library, with every made picture named after its symbol.
class NamingLibrary : public platform::display::SymbolLookup {
public:
    // The name lets a test tell which symbol a clip was made from. A symbol that yields no picture
    // stays null, so callers see the same result as with the game's library.
    std::shared_ptr<platform::display::DisplayObject> create(std::string_view name) const override {
        auto made = library::pictures().create(name);
        if (made) made->setName(std::string(name));
        return made;
    }
    bool has(std::string_view name) const override { return library::pictures().has(name); }
    std::vector<std::string> names() const override { return library::pictures().names(); }
};

class MonsterSetUp : public GearTest {
protected:
    // The naming library must be in place before a level is started: the level takes its art from
    // the library installed at that moment, and puts in the game's own only when there is none.
    void SetUp() override {
        GearTest::SetUp();
        previous_ = platform::display::programLibrary();
        platform::display::setProgramLibrary(&naming_);
    }
    void TearDown() override {
        // The level is destroyed first, while its library is still installed. The earlier library
        // is then put back before `naming_` goes away with the fixture, so no dangling pointer
        // stays behind for the next test.
        GearTest::TearDown();
        platform::display::setProgramLibrary(previous_);
    }
    // Layer 4 is where the test document puts its items, and so where the monsters' pictures are
    // looked for.
    std::shared_ptr<parser::display::Layer> items() const { return level->layers->getLayerByIndex(4); }

private:
    NamingLibrary naming_;
    const platform::display::SymbolLookup* previous_ = nullptr;
};

const std::string kFloor = box("b1", "0002", 320, 420, 600, 40);

struct TypeCase {
    const char* name;
    std::optional<std::string> type;   // the var, or none
    std::optional<std::string> clip;   // the symbol shown, or none: the template's picture stays
};

void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.name; }

// Only whole numbers 1 to 4 choose a clip. A fraction is cut first, so "2.9" counts as 2, while 0,
// 5, plain text and a missing var all leave the template's picture in place.
const TypeCase kTypes[] = {
    {"One", "1", "MonsterSprite_1"},     {"Two", "2", "MonsterSprite_2"},
    {"Three", "3", "MonsterSprite_3"},   {"Four", "4", "MonsterSprite_4"},
    {"CutTowardZero", "2.9", "MonsterSprite_2"},
    {"Zero", "0", std::nullopt},         {"Five", "5", std::nullopt},
    {"Text", "green", std::nullopt},     {"Absent", std::nullopt, std::nullopt},
};

class MonsterType : public MonsterSetUp, public testing::WithParamInterface<TypeCase> {};

TEST_P(MonsterType, ItsClipReplacesTheTemplatePictureOnTopOfTheLayer) {
    const TypeCase& c = GetParam();
    gear_doc::Vars vars;
    // A case without a type leaves the var out altogether, which is not the same as giving it an
    // empty text.
    if (c.type) vars.push_back({"type", *c.type});
    start(kFloor + placement("Monster", "m", "i1", 320.7, 374.6, vars) + box("b9", "0000", 100, 100, 10, 10));
    const Monster& m = monster();
    ASSERT_NE(m.body, nullptr);
    const BodyLink& link = *BodyLink::of(m.body);
    // The link leads back to this very monster, which is how a contact rule that has only the body
    // can find it.
    EXPECT_EQ(link.object.get(), &m);
    // Without a clip of its own the monster still has a working body, but `clip` is null and the
    // label is empty, so code that uses the clip must check it first.
    if (!c.clip) {
        EXPECT_EQ(m.clip, nullptr);
        ASSERT_NE(link.sprite, nullptr);
        EXPECT_EQ(link.sprite->parent(), items().get());  // the template's picture stays
        EXPECT_EQ(m.label(), "");
        return;
    }
    ASSERT_NE(m.clip, nullptr);
    EXPECT_EQ(m.clip->name(), *c.clip);
    EXPECT_EQ(link.sprite, m.clip);
    EXPECT_EQ(m.clip->parent(), items().get());
    // Children are drawn in index order, so the last index is the top of the layer.
    EXPECT_EQ(items()->getChildIndex(m.clip), items()->numChildren() - 1);
    // The template's picture, on the body at (320.6, 373.6), leaves; the clip stands on its
    // position cut to whole pixels.
    const auto templateBody = level->layers->getInstancesByType("Monster").at(0)->content->getObjectsByName("Body");
    ASSERT_EQ(templateBody.size(), 1u);
    // The placement's body object still holds the old picture; having no parent shows that it is
    // no longer drawn.
    EXPECT_EQ(templateBody[0]->sprite->parent(), nullptr);
    // Rounding would give 321 and 374 here, so 320 and 373 prove that the fractions are dropped.
    EXPECT_EQ(m.clip->x(), 320);
    EXPECT_EQ(m.clip->y(), 373);
    EXPECT_EQ(m.label(), "Run");
}

INSTANTIATE_TEST_SUITE_P(Vars, MonsterType, testing::ValuesIn(kTypes), [](const auto& info) { return info.param.name; });

TEST_F(MonsterSetUp, SensorsReportToTheMonsterUnderTheirNames) {
    start(kFloor + placement("Monster", "m", "i1", 320, 374, {{"type", "1"}}));
    const Monster& m = monster();
    ASSERT_EQ(m.sensors.size(), 4u);
    const char* names[] = {"leftWall", "rightWall", "leftFloor", "rightFloor"};
    // The order of the sensors is part of the check. They share one id, so the body name is the
    // only thing in the link that tells one sensor from another.
    for (std::size_t i = 0; i < 4; ++i) {
        const BodyLink& link = *BodyLink::of(m.sensors[i]);
        EXPECT_EQ(link.bodyName, names[i]);
        EXPECT_EQ(link.object.get(), &m);
        EXPECT_EQ(link.id, script::constants::ID::SENSOR);
    }
    // The body ignores cut wood pieces (category 0x0010) and nothing else.
    EXPECT_EQ(m.body->GetFixtureList()->GetFilterData().maskBits, 0xFF0F);
    EXPECT_EQ(BodyLink::of(m.body)->id, script::constants::ID::MONSTER);
}

TEST_F(MonsterSetUp, FlagsAreSetByTheirNamesOnly) {
    start(kFloor + placement("Monster", "m", "i1", 320, 374));
    Monster& m = monster();
    // No frame has run yet, so these are the starting values: floor on both sides and no wall,
    // which gives the monster no reason to turn before its sensors report.
    EXPECT_TRUE(m.leftFloor && m.rightFloor);
    EXPECT_FALSE(m.leftWall || m.rightWall);
    EXPECT_TRUE(m.setSensorFlag("leftWall", true));
    EXPECT_TRUE(m.setSensorFlag("rightFloor", false));
    EXPECT_TRUE(m.leftWall);
    EXPECT_FALSE(m.rightFloor);
    // A name that is not exactly one of the four sensors is refused with false. The match is
    // case-sensitive, so "leftwall" fails although "leftWall" was accepted above.
    EXPECT_FALSE(m.setSensorFlag("Body", true));
    EXPECT_FALSE(m.setSensorFlag("leftwall", true));
    EXPECT_FALSE(m.setSensorFlag("", true));
    // The refused calls must not have switched on a flag by accident.
    EXPECT_FALSE(m.rightWall);
}

struct VarsCase {
    const char* name;
    gear_doc::Vars vars;
    bool wait, orient;
};

void PrintTo(const VarsCase& c, std::ostream* out) { *out << c.name; }

// Only the exact text "true" counts: "yes" and "1" give false, just as a missing var does. The
// last case shows that the two vars do not affect each other.
const VarsCase kVars[] = {
    {"None", {}, false, false},
    {"WaitTrue", {{"wait", "true"}}, true, false},
    {"WaitFalse", {{"wait", "false"}}, false, false},
    {"WaitOtherText", {{"wait", "yes"}}, false, false},
    {"WaitOne", {{"wait", "1"}}, false, false},
    {"OrientTrue", {{"orient", "true"}}, false, true},
    {"OrientTrueWaiting", {{"orient", "true"}, {"wait", "true"}}, true, true},
};

class MonsterVars : public MonsterSetUp, public testing::WithParamInterface<VarsCase> {};

TEST_P(MonsterVars, WaitAndOrientAreTrueOnlyForTheTextTrue) {
    gear_doc::Vars vars = GetParam().vars;
    // A valid type is added to every case because the checks below use the clip, which would be
    // null without one.
    vars.push_back({"type", "1"});
    start(kFloor + placement("Monster", "m", "i1", 320, 374, vars));
    const Monster& m = monster();
    EXPECT_EQ(m.wait, GetParam().wait);
    EXPECT_EQ(m.orient, GetParam().orient);
    // Facing is shown by mirroring the clip: a horizontal scale of -1 when `orient` is true, and 1
    // otherwise.
    EXPECT_EQ(m.clip->scaleX(), GetParam().orient ? -1 : 1);
    // The status and the clip's label are checked separately, as the monster's state and its
    // picture have to start out in agreement.
    EXPECT_EQ(m.status, GetParam().wait ? "Stand" : "Run");
    EXPECT_EQ(m.label(), GetParam().wait ? "Stand" : "Run");
}

INSTANTIATE_TEST_SUITE_P(Placement, MonsterVars, testing::ValuesIn(kVars), [](const auto& info) { return info.param.name; });

// The set-up makes the last-listed placement first; each clip goes on top, so the first-listed
// monster is drawn above the others.
TEST_F(MonsterSetUp, TheFirstListedMonsterEndsOnTop) {
    // The two types differ so that the clip names tell the monsters apart in the layer.
    start(kFloor + placement("Monster", "first", "i1", 200, 374, {{"type", "1"}}) +
          placement("Monster", "second", "i2", 400, 374, {{"type", "2"}}));
    ASSERT_EQ(level->monsters.size(), 2u);
    // The second monster is made first and its clip goes on top; the first monster's clip then
    // goes above it, leaving MonsterSprite_1 at the last index and MonsterSprite_2 just below.
    const auto& top = items()->getChildAt(items()->numChildren() - 1);
    EXPECT_EQ(top->name(), "MonsterSprite_1");
    EXPECT_EQ(items()->getChildAt(items()->numChildren() - 2)->name(), "MonsterSprite_2");
}

}  // namespace
