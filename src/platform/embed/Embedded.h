#pragma once
// Data files compiled into the program (level documents, the gear catalogue).
// A library that embeds files with bw_embed(target NAME ...) declares its table with
// BW_EMBEDDED_TABLE(NAME) and reads it through platform::embed::tables::NAME().
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::embed {

// File name (without folders) -> the file's bytes.
using Table = std::map<std::string, std::string_view, std::less<>>;

inline std::optional<std::string_view> find(const Table& table, std::string_view name) {
    auto it = table.find(name);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform::embed

#define BW_EMBEDDED_TABLE(NAME)                   \
    namespace platform::embed::tables {           \
    const ::platform::embed::Table& NAME();       \
    }
