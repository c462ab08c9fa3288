#pragma once
// How parameterised test cases are named, so that gtest and ctest show them readably: a level
// as "level_07", a case by its own words ("square from another corner" as
// "square_from_another_corner"). A case's type also gets a PrintTo beside it, so that gtest
// prints its name, not the bytes of the value.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace testnames {

inline std::string level(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "level_%02d", n);
    return text;
}

// Letters and digits kept, each run of anything else one underscore (a test name may hold no
// other characters).
inline std::string words(std::string_view text) {
    std::string name;
    bool gap = false;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap && !name.empty()) name += '_';
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

// Name generators for INSTANTIATE_TEST_SUITE_P: a level number; a case with a `name`.
inline std::string levelParam(const testing::TestParamInfo<int>& info) { return level(info.param); }

struct ByName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return words(info.param.name);
    }
};

}  // namespace testnames
