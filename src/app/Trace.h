#pragma once
// The per-frame trace of headless runs: one JSON object a line. Each field comes from a
// contributor that the part of the program which knows the answer registers; fields without
// a contributor are left out. The fields, in the order they are written:
//   frame    the frame number (the runner's own)
//   screen   what is shown ("none" until the game registers its contributor); panel: the
//            view open on top
//   level    the running level, shoots, kills, target, gun: its counters and its aim
//   monsters position, label, dead; bolts: position, ended; stars: the win panel's
//   music    the track playing; sounds: sounds played in the frame
//   bridge   native calls made in the frame
//   saves    stores written in the frame (the runner's own)
// Fields of other names follow in the order they were first registered. The contributors are
// the current runtime's: each session starts with the runner's own.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace app::trace {

inline constexpr std::array<std::string_view, 15> kFields = {
    "frame", "screen", "panel", "level",  "shoots", "kills",  "target", "gun",
    "monsters", "bolts", "stars", "music", "sounds", "bridge", "saves"};

// Gives a field's value at the end of a frame.
using Contributor = std::function<nlohmann::json()>;

// Registers (or replaces) the contributor of a field; an empty function removes it.
void setContributor(const std::string& field, Contributor contributor);
// Removes every contributor but the runner's own.
void resetContributors();

// The record of one frame, the fields in their order.
nlohmann::ordered_json record(int frame);

}  // namespace app::trace
