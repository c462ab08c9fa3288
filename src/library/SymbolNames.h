#pragma once
// Names of the symbols that the game creates by name in code.
#include <string_view>

namespace library::symbols {

// The laser bolt: four still frames.
inline constexpr std::string_view LASER_BOLT = "LaserBolt";
// The layouts of the help and promotion pop-ups, each with a "closeBtn".
inline constexpr std::string_view HELP_PANEL = "HelpPanel";
inline constexpr std::string_view PROMO_PANEL = "PromoPanel";

inline constexpr std::string_view CURSOR = "CursorSprite";
inline constexpr std::string_view ARROWS = "ArrowsShow";
inline constexpr std::string_view ROLL = "Roll";
inline constexpr std::string_view MAIN_MENU = "MainMenuScreen";
inline constexpr std::string_view LEVELS_SCREEN = "LevelsScreen";
inline constexpr std::string_view LEVEL_NUMBER = "LevelNumber";
inline constexpr std::string_view INTERFACE = "InterfaceSprite";
inline constexpr std::string_view WIN_PANEL = "nextlevelmenu";
inline constexpr std::string_view SPARKS = "Sparks";
inline constexpr std::string_view WOODS = "Woods";
inline constexpr std::string_view STONES = "Stones";
inline constexpr std::string_view STONES_INNER = "Stones_3";

}  // namespace library::symbols
