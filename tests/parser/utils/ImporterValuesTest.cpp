/*
 * Checks how attribute text becomes flags, decimals, hex numbers and whole ints. Tests build small
 * XML nodes in memory and hand them to the reader functions, while TraceCapture redirects the
 * import trace so that complaints can be counted. Malformed numeric text reads as zero with one
 * trace line; an absent attribute reads as zero without one.
 */
#include "parser/utils/ImporterValues.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "parser/utils/ImporterTrace.h"

namespace parser::utils {
namespace {

// Collects trace lines for the life of one test.
class TraceCapture {
public:
    TraceCapture() {
        // The view is copied into a string, as it may not outlive the call. The lambda holds this,
        // so the destructor must put the old sink back before the object dies.
        previous_ = setImportTraceSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~TraceCapture() { setImportTraceSink(previous_); }
    std::vector<std::string> lines;

private:
    TraceSink previous_;
};

// The returned node is a handle into doc's tree, so doc must outlive it.
pugi::xml_node element(pugi::xml_document& doc, const char* xml) {
    EXPECT_TRUE(doc.load_string(xml));
    return doc.document_element();
}

TEST(ImporterValues, FlagIsExactlyLowerCaseTrue) {
    pugi::xml_document doc;
    const auto node = element(doc, R"(<b a="true" b="True" c="TRUE" d="1" e="" f="false" g=" true"/>)");
    EXPECT_TRUE(flag(node, "a"));
    for (const char* name : {"b", "c", "d", "e", "f", "g", "absent"}) EXPECT_FALSE(flag(node, name)) << name;
}

TEST(ImporterValues, DecimalForms) {
    struct Case {
        const char* text;
        double value;
        bool traced;
    };
    // "2.5e1" would be 25 if exponents were allowed, and "5000000000" fits a double, yet both are
    // refused and traced.
    const std::vector<Case> cases = {
        {"9.8", 9.8, false},     {"-92.5", -92.5, false}, {"0.015", 0.015, false},
        {"0.10", 0.1, false},    {"30", 30, false},       {"+4", 4, false},
        {"-0", 0, false},        {"", 0, true},           {"abc", 0, true},
        {"12abc", 0, true},      {"nan", 0, true},        {"inf", 0, true},
        {"2.5e1", 0, true},      {"1e400", 0, true},      {"5000000000", 0, true},
        {" 7", 0, true},
    };
    for (const Case& c : cases) {
        // A fresh capture per text keeps the line counts apart.
        TraceCapture trace;
        pugi::xml_document doc;
        pugi::xml_node node = doc.append_child("position");
        node.append_attribute("x") = c.text;
        EXPECT_DOUBLE_EQ(number(node, "x"), c.value) << '"' << c.text << '"';
        EXPECT_EQ(trace.lines.size(), c.traced ? 1u : 0u) << '"' << c.text << '"';
    }
}

TEST(ImporterValues, AbsentNumberReadsZeroSilently) {
    TraceCapture trace;
    pugi::xml_document doc;
    EXPECT_EQ(number(element(doc, "<physic/>"), "density"), 0);
    EXPECT_EQ(hex(doc.document_element(), "id"), 0u);
    EXPECT_TRUE(trace.lines.empty());
}

TEST(ImporterValues, HexForms) {
    pugi::xml_document doc;
    const auto node = element(doc, R"(<mask c="0001" m="FFFF" b="000b" a="000A" x="0x10" n="-1" e="" g="zz"/>)");
    EXPECT_EQ(hex(node, "c"), 1u);
    EXPECT_EQ(hex(node, "m"), 65535u);
    EXPECT_EQ(hex(node, "b"), 11u);
    EXPECT_EQ(hex(node, "a"), 10u);
    // Starts after the valid reads, so the count below covers just the four refused texts.
    TraceCapture trace;
    for (const char* name : {"x", "n", "e", "g"}) EXPECT_EQ(hex(node, name), 0u) << name;
    EXPECT_EQ(trace.lines.size(), 4u);
}

TEST(ImporterValues, WholePartCutsTowardZeroAndStaysInRange) {
    EXPECT_EQ(wholePart(0.85), 0);
    // Flooring would give -100 here.
    EXPECT_EQ(wholePart(-99.5), -99);
    EXPECT_EQ(wholePart(5.9), 5);
    EXPECT_EQ(wholePart(12.7), 12);
    EXPECT_EQ(wholePart(std::nan("")), 0);
    // A plain cast of an out-of-range double to int is undefined, so the limits are expected
    // instead.
    EXPECT_EQ(wholePart(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(wholePart(-1e300), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace parser::utils
