#pragma once
// The parts every screen layout is built of: plates, push buttons, two-state switches, text
// fields and the icons on them. Buttons and switches are centred on their origin.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

#include "library/art/Baked.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace library::screens {

using art::Painter;

// Colours of the menus.
inline constexpr std::uint32_t BUTTON = 0xf0a030;
inline constexpr std::uint32_t BUTTON_BLUE = 0x3a9ad8;
inline constexpr std::uint32_t BUTTON_GREEN = 0x5cbf3a;
inline constexpr std::uint32_t BUTTON_RED = 0xe0503a;
inline constexpr std::uint32_t TEXT_LIGHT = 0xfff6e0;

// A rounded steel-rimmed plate filling (x, y, w, h) in the colour.
void paintPlate(cairo_t* cr, double x, double y, double w, double h, std::uint32_t rgb, double radius = 10);
// Bold text centred on (x, y), with a dark outline.
void paintText(cairo_t* cr, const std::string& text, double x, double y, double size, std::uint32_t rgb,
               double outlineWidth = 3);

enum class Icon { PLAY, RESTART, LEVELS, MORE, HOME, TROPHY, STAR, SOUND, MUSIC, CLOSE, NEXT, HEART };
// An icon of about `size` across, centred on (x, y); `off` crosses it out.
void paintIcon(cairo_t* cr, Icon icon, double x, double y, double size, bool off = false);

// Puts `child` at (x, y) on top of `parent`'s children.
void place(platform::display::DisplayObjectContainer& parent, std::shared_ptr<platform::display::DisplayObject> child,
           double x, double y);

// A push button: a sprite named `name`, w x h, that lights up under the pointer.
std::shared_ptr<platform::display::Sprite> button(const std::string& name, const std::string& key, double w, double h,
                                                  const Painter& face);
// A round icon button of the colour.
std::shared_ptr<platform::display::Sprite> iconButton(const std::string& name, Icon icon, double size,
                                                      std::uint32_t rgb);
// A two-frame switch: frame 1 on, frame 2 off, stopped on frame 1.
std::shared_ptr<platform::display::MovieClip> iconSwitch(const std::string& name, Icon icon, double size,
                                                         std::uint32_t rgb);

// A text field named `name` with its box at (x, y, w, h).
std::shared_ptr<platform::display::TextField> field(const std::string& name, double x, double y, double w, double h,
                                                    double size, std::uint32_t rgb, const std::string& text = "",
                                                    platform::display::TextFormat::Align align =
                                                        platform::display::TextFormat::Align::CENTER);

// The star row of a win panel or a level tile: frames 1 to 4 show no, one, two and three
// stars; stopped on frame 1.
std::shared_ptr<platform::display::MovieClip> starRow(const std::string& key, double starSize, double gap);

}  // namespace library::screens
