/*
 * Runs one test body with diagnostics off and on, and compares all that reaches standard error.
 * Both direct messages and errors reported by the tween engine must obey the same switch.
 */
#include "platform/debug/Diagnostics.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/tween/Engine.h"

namespace platform::debug {
namespace {

struct Case {
    const char* label;
    bool on;
    const char* written;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.label; }

class DiagnosticsTest : public ::testing::TestWithParam<Case> {
protected:
    // The setter returns the former state, which TearDown puts back because the switch outlives
    // the test.
    void SetUp() override { was_ = setDiagnosticsOn(GetParam().on); }
    void TearDown() override { setDiagnosticsOn(was_); }

private:
    bool was_ = false;
};

TEST_P(DiagnosticsTest, GoToStandardErrorOnlyWhenOn) {
    ::testing::internal::CaptureStderr();
    diagnostic("PhysicWorld: body \"crate\" left the world box and is no longer simulated");
    tween::reportCallbackError("a frame-delayed call", std::make_exception_ptr(std::runtime_error("boom")));
    // The comparison is exact, including the newline added to each message, so any stray output
    // fails too.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), GetParam().written);
    EXPECT_EQ(diagnosticsOn(), GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(
    Switch, DiagnosticsTest,
    ::testing::Values(Case{"off", false, ""},
                      Case{"on", true,
                           "PhysicWorld: body \"crate\" left the world box and is no longer simulated\n"
                           "tween: error in a frame-delayed call: boom\n"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace platform::debug
