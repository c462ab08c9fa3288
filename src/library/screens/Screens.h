#pragma once
// Shared art of the screens: the title logo, the backdrop of the menus, the panels and the
// laser beam they show.
#include <cairo.h>

namespace library::screens {

// The menus' backdrop, 640 x 480.
void paintMenuBackdrop(cairo_t* cr);
// The game's name on its plate, centred on (x, y), about w wide.
void paintLogo(cairo_t* cr, double x, double y, double w);
// A panel of riveted steel with a title band, filling (x, y, w, h).
void paintPanel(cairo_t* cr, double x, double y, double w, double h, const char* title);
// A laser beam from (x0, y) to (x1, y), `alpha` opaque, glowing `glowAlpha` where it ends.
void paintBeam(cairo_t* cr, double x0, double x1, double y, double alpha, double glowAlpha);

}  // namespace library::screens
