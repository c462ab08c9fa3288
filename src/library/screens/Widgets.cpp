/*
 * Draws plates, centred text and icons on a cairo context, and wraps such drawings into display
 * objects for the screens. The paint functions keep nothing between calls; the widget makers hand
 * them as painters to bakedShape or bakedClip under a key, then set the name and the mouse
 * behaviour. iconButton goes through button, while iconSwitch and starRow bake clips whose frame
 * number, counted from 1, picks the look. Buttons and switches share one lighting helper. They and
 * the star rows are painted around their own origin, so place can position them afterwards.
 */
#include "library/screens/Widgets.h"

#include <cmath>
#include <numbers>

#include "library/art/Paint.h"
#include "library/art/Picture.h"
#include "platform/display/Event.h"

namespace library::screens {

using namespace library::art;
using platform::display::DisplayObject;
using platform::display::Rect;

namespace {

// Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it, starting with a
// full one straight up. The star is added to the current path and neither filled nor cleared here,
// so the caller must start from an empty path and paint it.
void starPath(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * TAU / 10;
        const double rr = (i % 2) ? r * 0.45 : r;
        if (i == 0) cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        else cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

// Lights the object while the pointer is over it.
void lightUnderPointer(DisplayObject& target) {
    // The listeners hold a plain pointer because they belong to the object itself; a shared one
    // would have the object keep itself alive.
    DisplayObject* self = &target;
    target.addEventListener(platform::display::EventType::MOUSE_OVER, [self](platform::display::Event&) {
        platform::display::ColorTransform light;
        light.redOffset = light.greenOffset = light.blueOffset = 28;
        self->setColorTransform(light);
    });
    // Leaving puts back the default transform, not the one from before, so a tint set on the
    // object by other means is lost after the first pass of the pointer.
    target.addEventListener(platform::display::EventType::MOUSE_OUT, [self](platform::display::Event&) {
        self->setColorTransform({});
    });
}

// The name of an icon widget's baked art, made of everything its painting depends on.
std::string iconArtKey(const char* kind, Icon icon, std::uint32_t rgb, double size) {
    // An orange PLAY button of size 40 gives "button.0.15769648.40.000000". The kind keeps a
    // button apart from a switch with the same icon, and to_string writes six decimals, so sizes
    // that differ by less share a key.
    return std::string(kind) + "." + std::to_string(static_cast<int>(icon)) + "." + std::to_string(rgb) + "." +
           std::to_string(size);
}

}  // namespace

// Three layers from back to front: a shadow, the body and a gloss. The body ends 2 above the
// bottom of the box and the shadow reaches it, so a dark rim shows below. The gloss is inset by 8
// in width and takes 0.45 of h - 6, which needs w above 8 and h above 6; at h = 40 it runs from
// 3.5 to 18.8.
void paintPlate(cairo_t* cr, double x, double y, double w, double h, std::uint32_t rgb, double radius) {
    roundedRect(cr, x + 1, y + 2.5, w - 2, h - 2.5, radius);
    setColor(cr, 0x000000, 0.35);
    cairo_fill(cr);
    roundedRect(cr, x + 1, y + 1, w - 2, h - 3, radius);
    linearSource(cr, 0, y, 0, y + h, {{0, shade(rgb, 0.35)}, {0.5, rgb}, {1, shade(rgb, -0.3)}});
    fillOutlined(cr, 2);
    roundedRect(cr, x + 4, y + 3.5, w - 8, (h - 6) * 0.45, radius * 0.7);
    setColor(cr, 0xffffff, 0.22);
    cairo_fill(cr);
}

void paintText(cairo_t* cr, const std::string& text, double x, double y, double size, std::uint32_t rgb,
               double outlineWidth) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_new_path(cr);
    // Centres the inked box, not the baseline: the bearings lead from the text origin to that
    // box's top left corner. With width 40, height 10 and bearings 1 and -10, text centred on
    // (100, 50) starts at (79, 55) and its ink fills 80 to 120 by 45 to 55. Strings with and
    // without descenders therefore get different baselines at the same y.
    cairo_move_to(cr, x - ext.width / 2 - ext.x_bearing, y - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text.c_str());
    if (outlineWidth > 0) {
        setColor(cr, INK);
        cairo_set_line_width(cr, outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The stroke lies half inside the letters, and the fill that follows covers that half, so
        // an outline of 3 shows as 1.5. The path has to survive the stroke for this.
        cairo_stroke_preserve(cr);
    }
    setColor(cr, rgb);
    cairo_fill(cr);
}

// Works in units of s, half the icon's size, around a translated origin. Each case must end in
// fill or line, which use up the path, because the strike for `off` starts a new one. The save and
// restore pair keeps the shift, caps, joins and widths from the caller.
void paintIcon(cairo_t* cr, Icon icon, double x, double y, double size, bool off) {
    const double s = size / 2;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // cairo_save does not cover the path, so one left by the caller would otherwise be painted
    // with the icon's first shape.
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Paints a closed shape with the ink first, so that 1.5 of the 3 wide outline stays visible
    // around the light fill.
    auto fill = [&] {
        setColor(cr, INK);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        setColor(cr, TEXT_LIGHT);
        cairo_fill(cr);
    };
    // Paints an open path as a light stroke over an ink stroke 3 wider, which leaves a rim of 1.5
    // on both sides and, with the round caps, around the ends.
    auto line = [&](double width) {
        setColor(cr, INK);
        cairo_set_line_width(cr, width + 3);
        cairo_stroke_preserve(cr);
        setColor(cr, TEXT_LIGHT);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    switch (icon) {
        case Icon::PLAY:
        case Icon::NEXT:
            cairo_move_to(cr, -s * 0.55, -s * 0.8);
            cairo_line_to(cr, s * 0.85, 0);
            cairo_line_to(cr, -s * 0.55, s * 0.8);
            cairo_close_path(cr);
            fill();
            // The bar is filled after the triangle and covers its tip: it starts at 0.75 s, and
            // the tip reaches 0.85 s.
            if (icon == Icon::NEXT) {
                cairo_rectangle(cr, s * 0.75, -s * 0.8, s * 0.25, s * 1.6);
                fill();
            }
            break;
        case Icon::RESTART:
            // The arc sweeps 4.7 radians, about 269 degrees, clockwise on screen, and leaves its
            // gap at the upper right. The arrowhead sits over the arc's starting end.
            cairo_arc(cr, 0, 0, s * 0.62, -0.3, 4.4);
            line(s * 0.28);
            cairo_move_to(cr, s * 0.95, -s * 0.55);
            cairo_line_to(cr, s * 0.62, s * 0.05);
            cairo_line_to(cr, s * 0.15, -s * 0.45);
            cairo_close_path(cr);
            fill();
            break;
        case Icon::LEVELS:
            for (int r = 0; r < 3; ++r) {
                // Squares of 0.42 s at a pitch of 0.58 s leave gaps of 0.16 s. At size 40 that is
                // 3.2, of which the two neighbouring outlines take 3.
                for (int c = 0; c < 3; ++c) cairo_rectangle(cr, -s * 0.8 + c * s * 0.58, -s * 0.8 + r * s * 0.58, s * 0.42, s * 0.42);
            }
            fill();
            break;
        case Icon::MORE:
            cairo_move_to(cr, 0, -s * 0.7);
            cairo_line_to(cr, 0, s * 0.7);
            cairo_move_to(cr, -s * 0.7, 0);
            cairo_line_to(cr, s * 0.7, 0);
            // Both bars are stroked as one path, so the ink lies under both. Stroked one by one,
            // the second bar's ink would cut across the first; CLOSE does the same.
            line(s * 0.32);
            break;
        case Icon::HOME:
            cairo_move_to(cr, -s * 0.85, -s * 0.05);
            cairo_line_to(cr, 0, -s * 0.85);
            cairo_line_to(cr, s * 0.85, -s * 0.05);
            cairo_line_to(cr, s * 0.6, -s * 0.05);
            cairo_line_to(cr, s * 0.6, s * 0.8);
            cairo_line_to(cr, -s * 0.6, s * 0.8);
            cairo_line_to(cr, -s * 0.6, -s * 0.05);
            cairo_close_path(cr);
            fill();
            break;
        case Icon::TROPHY:
            cairo_move_to(cr, -s * 0.6, -s * 0.75);
            cairo_line_to(cr, s * 0.6, -s * 0.75);
            cairo_curve_to(cr, s * 0.6, s * 0.1, s * 0.2, s * 0.2, s * 0.12, s * 0.35);
            cairo_line_to(cr, s * 0.12, s * 0.55);
            cairo_line_to(cr, s * 0.45, s * 0.55);
            cairo_line_to(cr, s * 0.45, s * 0.8);
            cairo_line_to(cr, -s * 0.45, s * 0.8);
            cairo_line_to(cr, -s * 0.45, s * 0.55);
            cairo_line_to(cr, -s * 0.12, s * 0.55);
            cairo_line_to(cr, -s * 0.12, s * 0.35);
            cairo_curve_to(cr, -s * 0.2, s * 0.2, -s * 0.6, s * 0.1, -s * 0.6, -s * 0.75);
            cairo_close_path(cr);
            fill();
            break;
        case Icon::STAR:
            starPath(cr, 0, 0, s);
            fill();
            break;
        case Icon::HEART:
            cairo_move_to(cr, 0, s * 0.8);
            cairo_curve_to(cr, -s * 1.1, 0, -s * 0.7, -s * 0.95, 0, -s * 0.35);
            cairo_curve_to(cr, s * 0.7, -s * 0.95, s * 1.1, 0, 0, s * 0.8);
            cairo_close_path(cr);
            fill();
            break;
        case Icon::SOUND:
            cairo_move_to(cr, -s * 0.8, -s * 0.3);
            cairo_line_to(cr, -s * 0.4, -s * 0.3);
            cairo_line_to(cr, s * 0.1, -s * 0.75);
            cairo_line_to(cr, s * 0.1, s * 0.75);
            cairo_line_to(cr, -s * 0.4, s * 0.3);
            cairo_line_to(cr, -s * 0.8, s * 0.3);
            cairo_close_path(cr);
            fill();
            if (!off) {
                // cairo_arc draws a line to its start from a current point if there is one; the
                // fill before and the line between the waves have emptied the path, so the arcs
                // stay separate.
                cairo_arc(cr, s * 0.15, 0, s * 0.45, -0.8, 0.8);
                line(s * 0.14);
                cairo_arc(cr, s * 0.15, 0, s * 0.75, -0.8, 0.8);
                line(s * 0.14);
            }
            break;
        case Icon::MUSIC:
            cairo_move_to(cr, -s * 0.3, s * 0.5);
            cairo_line_to(cr, -s * 0.3, -s * 0.6);
            cairo_line_to(cr, s * 0.6, -s * 0.8);
            cairo_line_to(cr, s * 0.6, s * 0.35);
            // The stems and the beam come first, so that the two note heads cover the feet of the
            // stems.
            line(s * 0.18);
            cairo_arc(cr, -s * 0.48, s * 0.55, s * 0.24, 0, TAU);
            fill();
            cairo_arc(cr, s * 0.42, s * 0.4, s * 0.24, 0, TAU);
            fill();
            break;
        case Icon::CLOSE:
            cairo_move_to(cr, -s * 0.55, -s * 0.55);
            cairo_line_to(cr, s * 0.55, s * 0.55);
            cairo_move_to(cr, s * 0.55, -s * 0.55);
            cairo_line_to(cr, -s * 0.55, s * 0.55);
            line(s * 0.3);
            break;
    }
    // The strike goes over the finished icon from top left to bottom right. Its widths grow with
    // s, unlike the fixed outlines above, and leave 0.08 s of ink on either side of the red.
    if (off) {
        cairo_move_to(cr, -s * 0.85, -s * 0.85);
        cairo_line_to(cr, s * 0.85, s * 0.85);
        setColor(cr, INK);
        cairo_set_line_width(cr, s * 0.36);
        cairo_stroke_preserve(cr);
        setColor(cr, 0xff5a4a);
        cairo_set_line_width(cr, s * 0.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void place(platform::display::DisplayObjectContainer& parent, std::shared_ptr<platform::display::DisplayObject> child,
           double x, double y) {
    // The position is set before the move, after which `child` may be empty. It must not be null.
    child->setX(x);
    child->setY(y);
    parent.addChild(std::move(child));
}

std::shared_ptr<platform::display::Sprite> button(const std::string& name, const std::string& key, double w, double h,
                                                  const Painter& face) {
    auto b = std::make_shared<platform::display::Sprite>();
    b->setName(name);
    b->addChild(bakedShape(key, centred(w, h), face));
    // Pointer events then go to the sprite itself and not to the face inside it, so listeners see
    // the named button as the target.
    b->setMouseChildren(false);
    lightUnderPointer(*b);
    return b;
}

std::shared_ptr<platform::display::Sprite> iconButton(const std::string& name, Icon icon, double size,
                                                      std::uint32_t rgb) {
    // The painter copies its values, so it stays valid after this call returns. The icon takes
    // 0.55 of the size, 22 on a plate of 40, and sits 1 higher because the plate's body stops
    // short of its bottom.
    return button(name, iconArtKey("button", icon, rgb, size), size, size, [=](cairo_t* cr) {
        paintPlate(cr, -size / 2, -size / 2, size, size, rgb, size * 0.3);
        paintIcon(cr, icon, 0, -1, size * 0.55);
    });
}

std::shared_ptr<platform::display::MovieClip> iconSwitch(const std::string& name, Icon icon, double size,
                                                         std::uint32_t rgb) {
    auto clip = bakedClip(iconArtKey("switch", icon, rgb, size), centred(size, size), 2, [=](cairo_t* cr, int f) {
        const bool off = f == 2;
        paintPlate(cr, -size / 2, -size / 2, size, size, off ? 0x8a8a8a : rgb, size * 0.3);
        paintIcon(cr, icon, 0, -1, size * 0.55, off);
    });
    clip->setName(name);
    // A clip left running would flip between on and off by itself. Nothing here changes the frame
    // on a click; the caller picks it.
    clip->stop();
    clip->setMouseChildren(false);
    lightUnderPointer(*clip);
    return clip;
}

std::shared_ptr<platform::display::TextField> field(const std::string& name, double x, double y, double w, double h,
                                                    double size, std::uint32_t rgb, const std::string& text,
                                                    platform::display::TextFormat::Align align) {
    auto f = std::make_shared<platform::display::TextField>();
    f->setName(name);
    platform::display::TextFormat format;
    format.size = size;
    format.color = rgb;
    format.bold = true;
    format.align = align;
    // The format goes in before the text, since a default format applies to text set after it.
    f->setDefaultTextFormat(format);
    f->setX(x);
    f->setY(y);
    f->setWidth(w);
    f->setHeight(h);
    f->setText(text);
    return f;
}

std::shared_ptr<platform::display::MovieClip> starRow(const std::string& key, double starSize, double gap) {
    // The extra 6 leaves 3 on each side for the outline and the 1.5 shift of the stars: size 30
    // with gap 4 makes 104 x 36.
    const double w = 3 * starSize + 2 * gap + 6, h = starSize + 6;
    // The key holds neither starSize nor gap, so rows of different measures need different keys.
    auto clip = bakedClip("stars." + key, centred(w, h), 4, [=](cairo_t* cr, int f) {
        for (int i = 0; i < 3; ++i) {
            const double x = (i - 1) * (starSize + gap);
            const double y = i == 1 ? -1.5 : 1.5;
            starPath(cr, x, y, starSize / 2);
            // Frame f lights the first f - 1 stars: on frame 3, stars 0 and 1 are lit and star 2
            // stays a translucent dark shape.
            if (i < f - 1) {
                radialSource(cr, x - starSize * 0.15, y - starSize * 0.2, 0, starSize * 0.6,
                             {{0, 0xfff8c0}, {0.5, 0xffd23a}, {1, 0xe08a10}});
            } else {
                setColor(cr, 0x3a3430, 0.55);
            }
            fillOutlined(cr, 2);
        }
    });
    clip->setName("stars");
    clip->stop();
    return clip;
}

}  // namespace library::screens
