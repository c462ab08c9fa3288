/*
 * Renders arbitrary bytes as a short quoted ASCII text, escaping byte by byte.
 */
#include "platform/debug/Quoted.h"

namespace platform::debug {

std::string quoted(std::string_view text, std::size_t most) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < most; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Quotes and backslashes are escaped too, so the closing quote stays unambiguous. A
        // newline becomes \x0a, four characters that count as one towards `most`.
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\') {
            out += static_cast<char>(byte);
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    out += '"';
    if (text.size() > most) out += "...";
    return out;
}

}  // namespace platform::debug
