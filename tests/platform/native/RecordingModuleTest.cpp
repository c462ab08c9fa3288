/*
 * Checks installing and removing the process-wide module, then the log that a recording module
 * keeps of calls made through its contexts.
 */
#include "platform/native/RecordingModule.h"

#include <gtest/gtest.h>

namespace platform::native {
namespace {

TEST(NativeModuleTest, AbsentUntilOneIsInstalled) {
    ASSERT_EQ(installed(), nullptr);
    EXPECT_EQ(createContext("com.example", ""), nullptr);
    auto owned = std::make_unique<RecordingModule>();
    // The plain pointer is taken before the move, since install takes over ownership and hands
    // back the module it replaces: null the first time, this one at install(nullptr).
    Module* module = owned.get();
    EXPECT_EQ(install(std::move(owned)), nullptr);
    EXPECT_EQ(installed(), module);
    EXPECT_NE(createContext("com.example", ""), nullptr);
    EXPECT_EQ(install(nullptr).get(), module);
    EXPECT_EQ(createContext("com.example", ""), nullptr);
}

TEST(NativeModuleTest, TheRecorderListsEveryCallInOrderAndAnswersWithFixedValues) {
    RecordingModule module;
    auto first = module.createContext("a", "");
    auto second = module.createContext("b", "");
    EXPECT_EQ(first->call("admob_setPosition", {320, 430, 1.0}), Value{});
    EXPECT_EQ(second->call("admob_getADRect", {}), Value(Rectangle{0, 0, 320, 50}));
    first->call("Umeng_getOnlineParam", {std::string("key")});
    const std::vector<Call> expected = {
        {"admob_setPosition", {320, 430, 1.0}},
        {"admob_getADRect", {}},
        {"Umeng_getOnlineParam", {std::string("key")}},
    };
    // Both contexts write to one log. Reading it with calls() leaves it as it is, while
    // takeCalls() empties it.
    EXPECT_EQ(module.calls(), expected);
    EXPECT_EQ(module.takeCalls(), expected);
    EXPECT_TRUE(module.takeCalls().empty());
}

}  // namespace
}  // namespace platform::native
