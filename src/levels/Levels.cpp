/*
 * Answers level and catalogue queries from one LevelTable, which table() builds from the embedded
 * files on the first query. find() turns a name into a number and goes through level(), so both
 * lookups share one range check.
 */
#include "levels/Levels.h"

#include <charconv>

#include "levels/LevelTable.h"
#include "levels/Levels_Instances.h"
#include "platform/embed/Embedded.h"

BW_EMBEDDED_TABLE(level_documents)

namespace levels {
namespace {

// The embedded file of level n is level_NN.xml.
std::optional<std::string_view> embeddedLevel(int n) {
    char name[] = "level_00.xml";
    // Overwrites the two zeros: 7 gives level_07.xml and 25 gives level_25.xml. Two digits cover 0
    // to 99.
    name[6] = static_cast<char>('0' + n / 10);
    name[7] = static_cast<char>('0' + n % 10);
    return platform::embed::find(platform::embed::tables::level_documents(), name);
}

const LevelTable& table() {
    static const LevelTable registry(Levels_Instances::data(), embeddedLevel);
    return registry;
}

}  // namespace

const pugi::xml_document& Levels::instances() { return table().instances(); }

const pugi::xml_document* Levels::level(int n) { return table().level(n); }

const pugi::xml_document* Levels::find(std::string_view name) {
    constexpr std::string_view prefix = "level_";
    if (!name.starts_with(prefix)) return nullptr;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.empty() || digits.front() == '0') return nullptr;
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The number must fit an int and fill the rest of the name: for "level_7x" parsing ends before
    // the x, so the answer is nullptr.
    if (error != std::errc{} || end != digits.data() + digits.size()) return nullptr;
    return level(n);
}

}  // namespace levels
