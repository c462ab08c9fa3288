/*
 * Checks how locale names turn into language codes and tags, which environment variable decides
 * the language, and which screen sizes are accepted.
 */
#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include "platform/support/EnvironmentVariable.h"

namespace platform::device {
namespace {

TEST(DeviceTest, LanguageIsTheLocalesLanguageCode) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Case is lowered ("FR" gives "fr"), three-letter codes are kept, and names without a usable
    // code, such as "C" or "x", fall back to "en".
    for (const Case& c : {Case{"en_US.UTF-8", "en"}, Case{"de_DE", "de"}, Case{"zh_CN.GB2312", "zh"},
                          Case{"FR", "fr"}, Case{"fil_PH", "fil"}, Case{"pt", "pt"}, Case{"C", "en"},
                          Case{"C.UTF-8", "en"}, Case{"POSIX", "en"}, Case{"", "en"}, Case{"x", "en"}}) {
        EXPECT_EQ(languageOfLocale(c.locale), c.language) << c.locale;
    }
}

TEST(DeviceTest, LanguageTagKeepsTheRegionOfTheLocale) {
    struct Case {
        const char* locale;
        const char* tag;
    };
    // A region is two letters, raised to upper case, or three digits; "DEU" is neither, so only
    // "de" remains. Suffixes after "." or "@" are cut.
    for (const Case& c : {Case{"zh_CN.UTF-8", "zh-CN"}, Case{"zh_tw", "zh-TW"}, Case{"zh-HK", "zh-HK"},
                          Case{"en_US@euro", "en-US"}, Case{"es_419.UTF-8", "es-419"}, Case{"zh", "zh"},
                          Case{"de_DEU", "de"}, Case{"fr_", "fr"}, Case{"C.UTF-8", "en"}, Case{"POSIX", "en"},
                          Case{"", "en"}}) {
        EXPECT_EQ(languageTagOfLocale(c.locale), c.tag) << c.locale;
    }
}

// The locale variables are put back afterwards, whatever the test set.
TEST(DeviceTest, LanguageTakesTheFirstLocaleVariableThatIsSet) {
    const platform_test::EnvironmentVariable all("LC_ALL", "");
    const platform_test::EnvironmentVariable messages("LC_MESSAGES", "ja_JP.UTF-8");
    const platform_test::EnvironmentVariable lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(language(), "ja");
    ::setenv("LC_ALL", "it_IT", 1);
    // LC_ALL wins although LC_MESSAGES still says Japanese; LANG counts only once both are gone.
    EXPECT_EQ(language(), "it");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    EXPECT_EQ(language(), "de");
    ::unsetenv("LANG");
    EXPECT_EQ(language(), "en");
}

TEST(DeviceTest, ScreenResolutionKeepsTheLastValidSize) {
    const Resolution before = screenResolution();
    setScreenResolution({1280, 720});
    // One bad side rejects the whole size, so neither call changes the stored 1280 by 720.
    setScreenResolution({0, 720});
    setScreenResolution({1280, -1});
    EXPECT_EQ(screenResolution().width, 1280);
    EXPECT_EQ(screenResolution().height, 720);
    // The size is kept beyond this test, so the former value is put back for the others.
    setScreenResolution(before);
}

}  // namespace
}  // namespace platform::device
