/*
 * Gathers an entry for each location element, first from the instance catalogue and then from
 * levels 1 to 25, tagged with its source. A level without a document records a failure but does
 * not stop the others from being gathered.
 */
#include "library/support/DocumentImages.h"

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "levels/Levels.h"

namespace library::testing {

namespace {

void collect(const pugi::xml_node root, const std::string& where, std::vector<ImageUse>& out) {
    // The leading slashes search the whole document, whichever node is passed in.
    for (const pugi::xpath_node found : root.select_nodes("//location")) {
        const pugi::xml_node location = found.node();
        // The size sits in a sibling of the location; where it is missing, both numbers come out
        // as 0.
        const pugi::xml_node dimension = location.parent().child("dimension");
        out.push_back({location.attribute("image").value(), std::atof(dimension.attribute("width").value()),
                       std::atof(dimension.attribute("height").value()), where});
    }
}

}  // namespace

std::vector<ImageUse> documentImages() {
    std::vector<ImageUse> out;
    collect(levels::Levels::instances(), "catalogue", out);
    for (int level = 1; level <= 25; ++level) {
        char where[16];
        std::snprintf(where, sizeof where, "level_%02d", level);
        if (const pugi::xml_document* document = levels::Levels::level(level)) {
            collect(*document, where, out);
        } else {
            ADD_FAILURE() << where << " has no document: its pictures go unchecked";
        }
    }
    return out;
}

}  // namespace library::testing
