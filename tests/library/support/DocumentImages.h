#pragma once
// The picture names that the level documents and the instance catalogue ask the library for,
// with the sizes they give them.
#include <string>
#include <vector>

namespace library::testing {

struct ImageUse {
    std::string image;
    double width;
    double height;
    std::string where;  // "level_07" or "catalogue"
};

// A level without a document fails the calling test.
std::vector<ImageUse> documentImages();

}  // namespace library::testing
