/*
 * Checks how level objects turn their extension texts into typed values, which type tag each kind
 * starts with, and how they leave their linked list. Objects form a chain in which next owns the
 * following object and prev is a plain pointer back. Whatever takes an object out must therefore
 * mend prev as well as next, or a neighbour is left pointing at freed memory. destroy also takes
 * the object's picture off its parent and drops its extensions.
 */
#include "parser/objects/BasicObject.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/objects/JointObject.h"
#include "parser/objects/SpriteObject.h"
#include "platform/display/Sprite.h"

namespace parser::objects {
namespace {

TEST(VarTest, TextsAreTypedByTheDocumentRule) {
    struct Case {
        const char* text;
        VarValue expected;
    };
    // Only lower-case true and false become flags. Empty or blank text becomes a NaN number, not a
    // string, and 0x10 is a number that reads as 0. Unfinished numbers such as "1e" stay text.
    const Case cases[] = {
        {"true", true},
        {"false", false},
        {"1", 1.0},
        {"150", 150.0},
        {"-20", -20.0},
        {" 7 ", 7.0},
        {"2.5e1", 25.0},
        {"+.5", 0.5},
        {"0x10", 0.0},
        {"-Infinity", std::numeric_limits<double>::quiet_NaN()},
        {"", std::numeric_limits<double>::quiet_NaN()},
        {"   ", std::numeric_limits<double>::quiet_NaN()},
        {"12abc", std::string("12abc")},
        {"TRUE", std::string("TRUE")},
        {"True", std::string("True")},
        {"left", std::string("left")},
        {"1e", std::string("1e")},
        {".", std::string(".")},
        {"0x1g", std::string("0x1g")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        VarValue got = parseVar(c.text);
        // Stops the case on a wrong type, since std::get<double> below would throw. NaN needs its
        // own branch because it is not equal to itself.
        ASSERT_EQ(got.index(), c.expected.index());
        if (auto* n = std::get_if<double>(&c.expected)) {
            if (std::isnan(*n))
                EXPECT_TRUE(std::isnan(std::get<double>(got)));
            else
                EXPECT_DOUBLE_EQ(std::get<double>(got), *n);
        } else {
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST(VarTest, GetVarReadsLaterValueAndNullWhenAbsentOrDestroyed) {
    BasicObject o;
    (*o.extensions)["walk"] = "1";
    (*o.extensions)["walk"] = "0";  // the importer fills in document order: the later one stays
    // The text "0" is the number 0, which is not the same as the null of a missing name.
    EXPECT_EQ(o.getVar("walk"), VarValue(0.0));
    EXPECT_TRUE(varIsNull(o.getVar("missing")));
    o.destroy();
    EXPECT_TRUE(varIsNull(o.getVar("walk")));
}

// The second argument is the fallback for null, text, NaN and infinity. Finite numbers are cut
// toward zero, so -2.7 gives -2, and 1e300 is held at the largest int.
TEST(VarTest, ConversionsToWholeNumbersAndFlagsAreSafe) {
    EXPECT_EQ(varToInt(VarValue{}), 0);
    EXPECT_EQ(varToInt(VarValue{std::string("left")}, 4), 4);
    EXPECT_EQ(varToInt(parseVar(""), 3), 3);  // NaN
    EXPECT_EQ(varToInt(VarValue{-2.7}), -2);
    EXPECT_EQ(varToInt(VarValue{1e300}), std::numeric_limits<int>::max());
    EXPECT_EQ(varToInt(VarValue{std::numeric_limits<double>::infinity()}, 5), 5);
    EXPECT_FALSE(varToBool(VarValue{}));
    // Only a real true counts as a flag, so a document that says "1" does not switch one on.
    EXPECT_FALSE(varToBool(VarValue{1.0}));
    EXPECT_TRUE(varToBool(VarValue{true}));
}

TEST(LevelObjectTest, ConstructorsSetTypeTagAndNothingElse) {
    EXPECT_FALSE(BasicObject().type.has_value());
    EXPECT_EQ(BodyObject().type, "body");
    EXPECT_EQ(SpriteObject().type, "sprite");
    EXPECT_EQ(JointObject().type, "joint");
    EXPECT_EQ(InstanceObject().type, "instance");
    JointObject j;
    EXPECT_FALSE(j.objectName.has_value());
    EXPECT_EQ(j.joint, nullptr);
    // A new object has an extension map that is empty but present; destroy is what removes the map
    // itself.
    EXPECT_TRUE(j.extensions->empty());
    EXPECT_EQ(InstanceObject().content, nullptr);
}

TEST(LevelObjectTest, DestroyTakesDisplayOffItsParentAndDropsLinks) {
    auto parent = std::make_shared<platform::display::Sprite>();
    auto picture = std::make_shared<platform::display::Sprite>();
    parent->addChild(picture);
    auto a = std::make_shared<SpriteObject>();
    auto b = std::make_shared<SpriteObject>();
    a->sprite = picture;
    a->next = b;
    b->prev = a.get();
    // b outlives this call and holds a bare pointer to a, so destroy has to clear b->prev too.
    a->destroy();
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_EQ(a->sprite, nullptr);
    EXPECT_EQ(a->next, nullptr);
    EXPECT_FALSE(a->extensions.has_value());
    EXPECT_EQ(b->prev, nullptr);
    a->destroy();  // twice: nothing left to do
}

TEST(LevelObjectTest, RemoveLinksJoinsNeighboursEvenWhenTheyHeldTheLastReference) {
    auto a = std::make_shared<BasicObject>();
    auto c = std::make_shared<BasicObject>();
    std::weak_ptr<BasicObject> middle;
    {
        auto b = std::make_shared<BasicObject>();
        a->next = b;
        b->prev = a.get();
        b->next = c;
        c->prev = b.get();
        middle = b;
    }
    // Once the block ends, a->next is the only owner of the middle object, and joining a to c
    // gives that up. The temporary from lock() keeps the object alive until the statement ends,
    // after which middle has expired.
    middle.lock()->removeLinks();
    EXPECT_EQ(a->next, c);
    EXPECT_EQ(c->prev, a.get());
    EXPECT_TRUE(middle.expired());
}

// Each node owns the next, so plain member destruction would nest one call per node, and 200000 of
// them could exhaust the stack. Passing means that the reset returns.
TEST(LevelObjectTest, LongListIsFreedWithoutDeepRecursion) {
    auto head = std::make_shared<BasicObject>();
    BasicObject* tail = head.get();
    for (int i = 0; i < 200000; ++i) {
        auto n = std::make_shared<BasicObject>();
        n->prev = tail;
        tail->next = n;
        tail = n.get();
    }
    head.reset();
}

}  // namespace
}  // namespace parser::objects
