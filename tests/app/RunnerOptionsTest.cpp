// The runner's command line: every refusal is one line on standard error and exit status 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/RunBoltworks.h"

namespace app::testing {
namespace {

// One command line that must be refused. The label becomes part of the test's name, so it has to
// be unique and made of letters and digits.
struct Refusal {
    const char* label;
    std::vector<std::string> arguments;
    const char* says;  // part of the message
};

// GoogleTest finds this through the argument's namespace and shows the label when a case fails, so
// it has to stay in the namespace of Refusal.
void PrintTo(const Refusal& c, std::ostream* out) { *out << c.label; }

class RefusedCommandLineTest : public ::testing::TestWithParam<Refusal> {};

// Only the exit status and standard error are looked at. A run that ends by a signal keeps status
// -1 and so fails the first check.
TEST_P(RefusedCommandLineTest, IsOneLineOnStandardErrorAndStatusTwo) {
    const Outcome outcome = runBoltworks(GetParam().arguments);
    EXPECT_EQ(outcome.status, 2);
    // Counts line ends: a message without one gives 0, and a usage text printed after the message
    // gives more than 1.
    EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
    EXPECT_TRUE(outcome.errors.starts_with("boltworks: ")) << outcome.errors;
    // Just a part of the message is compared, so the wording around it can change without touching
    // the table.
    EXPECT_NE(outcome.errors.find(GetParam().says), std::string::npos) << outcome.errors;
}

// Rows that are not about --frames itself give it a valid count, so the option under test is the
// one thing left to refuse. Several values sit right at a limit: levels 0 and 26 lie on either
// side of 1 to 25, the huge seed is 2 to the power 64, one more than 64 unsigned bits hold, and
// frame 6 is one past a run of 5. /dev/zero never yields a line end, so that case ends only
// because the reader gives up after 4096 bytes.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusedCommandLineTest,
    ::testing::Values(
        Refusal{"unknown", {"--headless", "--frames", "1", "--fast"}, "unknown option \"--fast\""},
        Refusal{"headlessWithoutFrames", {"--headless"}, "--headless needs --frames"},
        Refusal{"missingValue", {"--headless", "--frames"}, "--frames needs a value"},
        Refusal{"negativeFrames", {"--headless", "--frames", "-1"}, "--frames"},
        Refusal{"wordFrames", {"--headless", "--frames", "ten"}, "\"ten\""},
        Refusal{"framesTwice", {"--headless", "--frames", "1", "--frames", "2"}, "--frames is given twice"},
        Refusal{"levelZero", {"--headless", "--frames", "1", "--level", "0"}, "out of range"},
        Refusal{"levelAfterLast", {"--headless", "--frames", "1", "--level", "26"}, "out of range"},
        Refusal{"levelWord", {"--headless", "--frames", "1", "--level", "one"}, "out of range"},
        Refusal{"levelFraction", {"--headless", "--frames", "1", "--level", "2.5"}, "out of range"},
        Refusal{"negativeSeed", {"--headless", "--frames", "1", "--seed", "-3"}, "--seed"},
        Refusal{"hugeSeed", {"--headless", "--frames", "1", "--seed", "18446744073709551616"}, "--seed"},
        Refusal{"screenshotWithoutFrame", {"--headless", "--frames", "1", "--screenshot", "out.png"}, "FRAME:FILE.png"},
        Refusal{"screenshotFrameZero", {"--headless", "--frames", "1", "--screenshot", "0:out.png"}, "FRAME:FILE.png"},
        Refusal{"screenshotNotPng", {"--headless", "--frames", "1", "--screenshot", "1:out.jpg"}, "FRAME:FILE.png"},
        Refusal{"screenshotAfterLastFrame", {"--headless", "--frames", "5", "--screenshot", "6:out.png"},
                "after the last frame"},
        Refusal{"dumpNotJson", {"--headless", "--frames", "1", "--dump-world", "1:world.txt"}, "FRAME:FILE.json"},
        Refusal{"dumpAfterLastFrame", {"--headless", "--frames", "2", "--dump-world", "3:w.json"}, "after the last frame"},
        Refusal{"missingScript", {"--headless", "--frames", "1", "--script", "/nonexistent/input.txt"},
                "cannot read /nonexistent/input.txt"},
        Refusal{"scriptIsAFolder", {"--headless", "--frames", "1", "--script", "/"}, "cannot read /"},
        Refusal{"scriptThatNeverEnds", {"--headless", "--frames", "1", "--script", "/dev/zero"},
                "/dev/zero:1: the line is longer than 4096 bytes"},
        Refusal{"screenshotFolderMissing", {"--headless", "--frames", "1", "--screenshot", "1:/nonexistent/a.png"},
                "no folder /nonexistent"},
        Refusal{"traceFolderMissing", {"--headless", "--frames", "1", "--trace", "/nonexistent/t.jsonl"},
                "cannot write /nonexistent/t.jsonl"},
        Refusal{"saveDirIsAFile", {"--headless", "--frames", "1", "--save-dir", "/proc/self/status"}, "not a folder"}),
    [](const auto& info) { return std::string(info.param.label); });

// One input script with a bad line. `says` begins with the number of that line, since the test
// puts the script's path and a colon in front of it.
struct BadScript {
    const char* label;
    const char* text;
    const char* says;
};

void PrintTo(const BadScript& c, std::ostream* out) { *out << c.label; }

class MalformedScriptTest : public ::testing::TestWithParam<BadScript> {};

// The scratch folder has another path on each run, so the expected text is built from the path:
// for the first row it is the path followed by :3: unknown event "tap".
TEST_P(MalformedScriptTest, NamesTheFileAndLineAndExitsWithTwo) {
    ScratchFolder folder;
    const auto script = folder.write("input.txt", GetParam().text);
    const Outcome outcome = runBoltworks({"--headless", "--frames", "3", "--script", script.string()});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
    EXPECT_NE(outcome.errors.find(script.string() + ":" + GetParam().says), std::string::npos) << outcome.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedScriptTest,
    ::testing::Values(BadScript{"unknownEvent", "1 press 10 10\n# fine\n2 tap 3 4\n", "3: unknown event \"tap\""},
                      BadScript{"frameZero", "0 click 1 1\n", "1: the frame"},
                      BadScript{"frameWord", "\n\nsoon click 1 1\n", "3: the frame"},
                      BadScript{"missingY", "2 press 10\n", "1: \"press\" takes X and Y"},
                      BadScript{"extraArgument", "2 activate now\n", "1: \"activate\" takes no arguments"},
                      BadScript{"notANumber", "2 move 10 ten\n", "1: X and Y must be numbers"},
                      BadScript{"infiniteCoordinate", "2 move inf 3\n", "1: X and Y must be numbers"},
                      BadScript{"keyWithoutCode", "1 key   # R\n", "1: \"key\" takes a key code"},
                      BadScript{"keyCodeWord", "1 key R\n", "1: the key code"},
                      BadScript{"onlyFrame", "4\n", "1: an event is missing"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace app::testing
