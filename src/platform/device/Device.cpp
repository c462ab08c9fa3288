/*
 * Holds the screen size in the current runtime and derives the language code and tag from the
 * locale variables. The leading letters of the locale text give the language;
 * languageTagOfLocale() builds on that result and appends a region when a well-formed one follows.
 */
#include "platform/device/Device.h"

#include <cctype>
#include <cstdlib>

#include "platform/runtime/Runtime.h"

namespace platform::device {
namespace {

struct Screen {
    Resolution resolution;
};

Resolution& currentResolution() { return runtime::Runtime::current().part<Screen>().resolution; }

constexpr std::string_view kFallbackLanguage = "en";

// The first locale variable that is set, else empty.
std::string_view localeText() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, so the next one is tried.
        if (value != nullptr && value[0] != '\0') return value;
    }
    return {};
}

// The cast matters: std::isalpha is undefined for negative char values.
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

Resolution screenResolution() { return currentResolution(); }

void setScreenResolution(Resolution resolution) {
    // A refused size leaves the previous one in place.
    if (resolution.width < 1 || resolution.height < 1) return;
    currentResolution() = resolution;
}

std::string languageOfLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "de_DE.UTF-8" stops at the underscore and gives "de"; a name of four or more letters falls
    // back.
    if (code.size() < 2 || code.size() > 3 || code == "c" || code == "posix") return std::string(kFallbackLanguage);
    return code;
}

std::string language() { return languageOfLocale(localeText()); }

std::string languageTagOfLocale(std::string_view locale) {
    std::string tag = languageOfLocale(locale);
    // Counts the leading letters to tell whether the tag came from them: "POSIX" has 5 against 2
    // in "en".
    std::size_t at = 0;
    while (at < locale.size() && isLetter(locale[at])) ++at;
    // The fallback (no language named) has no region.
    if (at != tag.size() || at >= locale.size() || (locale[at] != '_' && locale[at] != '-')) return tag;
    // In "zh_TW.UTF-8" the region starts at 3 and ends at the dot, 5, giving "TW".
    std::size_t end = ++at;
    while (end < locale.size() && (isLetter(locale[end]) || isDigit(locale[end]))) ++end;
    const std::string_view region = locale.substr(at, end - at);
    // Two letters or three digits make a region; "zh-Hant" has neither and stays "zh".
    const bool letters = region.size() == 2 && isLetter(region[0]) && isLetter(region[1]);
    const bool digits = region.size() == 3 && isDigit(region[0]) && isDigit(region[1]) && isDigit(region[2]);
    if (!letters && !digits) return tag;
    tag += '-';
    for (char c : region) tag += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return tag;
}

std::string languageTag() { return languageTagOfLocale(localeText()); }

}  // namespace platform::device
