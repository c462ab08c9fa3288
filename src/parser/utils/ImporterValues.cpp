/*
 * Turns attribute texts into flags, numbers and strings. The numeric readers answer a missing
 * attribute with a silent 0, and a present but malformed one with 0 plus a trace line, so callers
 * can't tell either from a real 0. Code that must know uses parseDecimal, which reports failure.
 */
#include "parser/utils/ImporterValues.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "parser/utils/ImporterTrace.h"

namespace parser::utils {

namespace {

// Beyond this, a document number would only overflow the engine's float arithmetic.
constexpr double kLargestValue = 1e9;

void traceBadValue(pugi::xml_node element, const char* attribute, const char* value,
                   const char* form) {
    std::string line = "<";
    line += element.name();
    line += "> ";
    line += attribute;
    line += "=\"";
    line += value;
    line += "\" is not a ";
    line += form;
    line += "; read as 0";
    importTrace(line);
}

}  // namespace

bool flag(const char* text) { return text != nullptr && std::strcmp(text, "true") == 0; }

bool flag(pugi::xml_node element, const char* attribute) {
    return flag(element.attribute(attribute).value());
}

// The text must not be null. The value is written only after every check has passed.
bool parseDecimal(const char* text, double& value) {
    std::string_view view(text);
    // from_chars takes a leading minus but no plus, so the plus is cut off first.
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    if (view.empty()) return false;
    double parsed = 0;
    // The fixed format reads no exponent: "1e5" stops at the "e", short of the end, and is
    // refused.
    const auto [end, error] =
        std::from_chars(view.data(), view.data() + view.size(), parsed, std::chars_format::fixed);
    if (error != std::errc() || end != view.data() + view.size()) return false;
    // from_chars also accepts "inf" and "nan", hence the finiteness test.
    if (!std::isfinite(parsed) || std::fabs(parsed) > kLargestValue) return false;
    value = parsed;
    return true;
}

double number(pugi::xml_node element, const char* attribute) {
    const pugi::xml_attribute found = element.attribute(attribute);
    if (!found) return 0;
    double value = 0;
    if (!parseDecimal(found.value(), value)) {
        traceBadValue(element, attribute, found.value(), "decimal");
        return 0;
    }
    return value;
}

std::uint32_t hex(pugi::xml_node element, const char* attribute) {
    const pugi::xml_attribute found = element.attribute(attribute);
    if (!found) return 0;
    const std::string_view view(found.value());
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value, 16);
    // "1F" gives 31; "0x1F" stops at the "x" and nine significant digits overflow, so both are
    // refused.
    if (view.empty() || error != std::errc() || end != view.data() + view.size()) {
        traceBadValue(element, attribute, found.value(), "hexadecimal number");
        return 0;
    }
    return value;
}

std::string text(pugi::xml_node element, const char* attribute) {
    return element.attribute(attribute).value();
}

// Casting a double outside the int range is undefined, so the limits are tested first: 3e9 gives
// the highest int, -2.7 gives -2.
int wholePart(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (value <= lowest) return std::numeric_limits<int>::min();
    if (value >= highest) return std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(value));
}

}  // namespace parser::utils
