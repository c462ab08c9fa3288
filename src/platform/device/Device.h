#pragma once
// What the game asks of the device: its screen size and its language. Activation (the program
// going to the background and back) arrives as the stage's activate and deactivate events.
#include <string>
#include <string_view>

namespace platform::device {

struct Resolution {
    int width = 640;
    int height = 480;
};

// The screen the stage is shown on: the window's size, or 640 x 480 without a window.
Resolution screenResolution();
// The front end reports the window's size here (sizes below 1 are refused).
void setScreenResolution(Resolution resolution);

// The system language as a lower-case code ("en", "de", "zh"), from LC_ALL, LC_MESSAGES or
// LANG, the first one set; "en" when none names a language (unset, "C", "POSIX").
std::string language();
// The same rule applied to one locale text such as "de_DE.UTF-8".
std::string languageOfLocale(std::string_view locale);
// The system language with its region when the locale names one ("zh-CN", "en-US", "de"),
// from the same variable; "en" when none names a language.
std::string languageTag();
// The same rule applied to one locale text: "zh_TW.UTF-8" gives "zh-TW".
std::string languageTagOfLocale(std::string_view locale);

}  // namespace platform::device
