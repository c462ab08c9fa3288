// The typing rule of extension vars: exactly "true" and "false" are flags; a text that reads
// as a number as a whole is the value of its leading decimal number; any other text stays text.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "parser/objects/BasicObject.h"

namespace parser::objects {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view t) {
    while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
    return t;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The length of the decimal number at the start of t (optional sign, digits with an optional
// point and fraction, optional exponent), or 0 when there is none.
std::size_t decimalPrefix(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    std::size_t mantissaEnd = i;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < t.size() && isDigit(t[j])) ++j, ++expDigits;
        if (expDigits > 0) return j;
    }
    return mantissaEnd;
}

bool isWholeNumber(std::string_view t) {
    if (t.empty()) return true;
    if (decimalPrefix(t) == t.size()) return true;
    std::string_view unsignedPart = (t.front() == '+' || t.front() == '-') ? t.substr(1) : t;
    if (unsignedPart == "Infinity") return true;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        for (std::size_t i = 2; i < t.size(); ++i)
            if (!isHexDigit(t[i])) return false;
        return true;
    }
    return false;
}

}  // namespace

VarValue parseVar(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    if (!isWholeNumber(trimmed(text))) return std::string(text);
    std::string_view t = text;
    while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
    std::size_t length = decimalPrefix(t);
    if (length == 0) return std::numeric_limits<double>::quiet_NaN();
    // strtod reads the same grammar; the prefix is copied so that it stops where we do.
    std::string number(t.substr(0, length));
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace parser::objects
