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

}  // namespace

Resolution screenResolution() { return currentResolution(); }

void setScreenResolution(Resolution resolution) {
    if (resolution.width < 1 || resolution.height < 1) return;
    currentResolution() = resolution;
}

std::string languageOfLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.size() < 2 || code.size() > 3 || code == "c" || code == "posix") return std::string(kFallbackLanguage);
    return code;
}

std::string language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') return languageOfLocale(value);
    }
    return std::string(kFallbackLanguage);
}

}  // namespace platform::device
