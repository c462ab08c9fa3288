#pragma once
// Reading the value forms of level documents: every value is an attribute text.
// An absent attribute reads as 0, false or empty; a text that is not of its form reads
// the same way, with a trace line, so no document value can reach the physics engine
// as NaN, infinity or an out-of-range integer.
#include <cstdint>
#include <string>

#include <pugixml.hpp>

namespace parser::utils {

// Flag: exactly "true" (lower case) is true; any other text and an absent attribute are false.
bool flag(const char* text);
bool flag(pugi::xml_node element, const char* attribute);

// Decimal (also integer): optional sign, digits, optional point and fraction, at most 1e9
// either way (a larger one is refused like any other bad text). Absent: 0.
double number(pugi::xml_node element, const char* attribute);

// Hexadecimal digits, either case, without sign or prefix, read as an unsigned 32-bit number
// (the documents write four). Absent: 0.
std::uint32_t hex(pugi::xml_node element, const char* attribute);

// Free text; absent: empty.
std::string text(pugi::xml_node element, const char* attribute);

// Cut toward zero to a whole number; NaN gives 0 and the int range bounds the result.
int wholePart(double value);

// Parses a whole text as a decimal. False (and value untouched) when it is not one.
bool parseDecimal(const char* text, double& value);

}  // namespace parser::utils
