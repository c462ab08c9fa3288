// Our diagnostics in a run of the game: quiet unless BW_DIAGNOSTICS=1 asks for them; the game's
// own debug lines go out either way.
#include <gtest/gtest.h>

#include <string>

#include "app/ChildProcess.h"
#include "app/RunBoltworks.h"
#include "app/Solutions.h"

namespace app::testing {
namespace {

struct Asked {
    const char* label;
    const char* value;
    bool written;
};

void PrintTo(const Asked& c, std::ostream* out) { *out << c.label; }

class DiagnosticsRunTest : public ::testing::TestWithParam<Asked> {};

// Level 1's solution throws pieces out of the world box, which is a diagnostic.
TEST_P(DiagnosticsRunTest, AreWrittenOnlyWhenAskedFor) {
    ScratchFolder folder;
    const Ran ran = runToEnd(BW_EXECUTABLE,
                             {"--headless", "--frames", "400", "--level", "1", "--script", solutionFile("level_01.script"),
                              "--save-dir", (folder / "saves").string()},
                             {{"BW_DIAGNOSTICS", GetParam().value}}, 60);
    ASSERT_EQ(ran.status, 0) << ran.output;
    EXPECT_EQ(ran.output.find("PhysicWorld: body") != std::string::npos, GetParam().written) << ran.output;
    EXPECT_NE(ran.output.find("PlatformSize.width:640"), std::string::npos) << "the game's own debug line";
}

INSTANTIATE_TEST_SUITE_P(Environment, DiagnosticsRunTest,
                         ::testing::Values(Asked{"asked", "1", true}, Asked{"empty", "", false},
                                           Asked{"zero", "0", false}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace app::testing
