// boltworks --help: the usage of both modes on standard output, status 0, and the same text in
// the README.
#include "app/Usage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/ChildProcess.h"
#include "app/Options.h"
#include "app/RunBoltworks.h"

namespace app::testing {
namespace {

struct Asking {
    const char* label;
    std::vector<std::string> arguments;
};

void PrintTo(const Asking& c, std::ostream* out) { *out << c.label; }

class HelpTest : public ::testing::TestWithParam<Asking> {};

TEST_P(HelpTest, PrintsTheUsageAloneAndExitsWithZero) {
    // Standard output and error together: the usage and nothing else.
    const Ran ran = runToEnd(BW_EXECUTABLE, GetParam().arguments, {}, 30);
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.output, std::string(usage()));
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, HelpTest,
    ::testing::Values(Asking{"long", {"--help"}}, Asking{"short", {"-h"}},
                      Asking{"afterOtherOptions", {"--headless", "--level", "3", "--help"}},
                      // Nothing after it is read: neither the missing --frames nor the bad level.
                      Asking{"beforeABadOption", {"--headless", "-h", "--level", "99", "--fast"}}),
    [](const auto& info) { return std::string(info.param.label); });

// The README's block that starts with "Usage:", its indent taken off.
std::string readmeUsage() {
    std::ifstream readme(std::string(BW_SOURCE_DIR) + "/README.md");
    std::string line, block, blanks;
    bool inside = false;
    while (std::getline(readme, line)) {
        if (!inside) {
            inside = line == "    Usage:";
        } else if (line.empty()) {
            blanks += "\n";
            continue;
        } else if (!line.starts_with("    ")) {
            break;
        }
        if (!inside) continue;
        block += blanks + line.substr(4) + "\n";
        blanks.clear();
    }
    return block;
}

TEST(UsageTest, TheReadmeShowsTheSameText) {
    const std::string shown = readmeUsage();
    ASSERT_FALSE(shown.empty()) << "no block starting with \"Usage:\" in README.md";
    EXPECT_EQ(shown, std::string(usage()));
}

TEST(UsageTest, EveryOptionItNamesIsOneTheCommandLineTakes) {
    const std::string text(usage());
    const std::regex option(R"(^  (?:-h, )?(--[a-z-]+)( \S+)?)");
    int named = 0;
    std::istringstream lines(text.substr(text.find("Options:")));
    for (std::string line; std::getline(lines, line);) {
        std::smatch found;
        if (!std::regex_search(line, found, option)) continue;
        ++named;
        std::vector<std::string> arguments{found[1]};
        if (found[2].matched) arguments.push_back("1");  // right or wrong, but no unknown option
        const auto parsed = parseOptions(arguments);
        if (const auto* error = std::get_if<OptionError>(&parsed)) {
            EXPECT_EQ(error->message.find("unknown option"), std::string::npos) << line << ": " << error->message;
        }
    }
    EXPECT_GT(named, 0) << "no option list in the usage";
}

}  // namespace
}  // namespace app::testing
