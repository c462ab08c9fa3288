/*
 * Looks the catalogue up in its embedded table and gives an empty view when the entry is missing.
 */
#include "levels/Levels_Instances.h"

#include "platform/embed/Embedded.h"

BW_EMBEDDED_TABLE(instance_catalogue)

namespace levels {

std::string_view Levels_Instances::data() {
    return platform::embed::find(platform::embed::tables::instance_catalogue(), "instances.xml")
        .value_or(std::string_view{});
}

}  // namespace levels
