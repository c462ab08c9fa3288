#pragma once
// Painting an image over the pixels of a cairo context's target by loops of our own, where
// cairo's way costs most: every call through cairo sets up a composite of its own (a few
// microseconds), and an image shown turned goes through pixman's general path, which fetches,
// converts and combines every pixel of the box in separate passes. Art that moves is drawn
// this way frame after frame.
//
// Both paint premultiplied ARGB32 images over an ARGB32 target, under the context's clip, and
// change no pixel where the image is transparent. They paint only where the target is an
// image whose pixels are the device's whole pixels and the clip is a set of whole-pixel boxes
// (the stage's redraw draws so); elsewhere they paint nothing and answer false, and the
// caller paints through cairo.
#include <cairo.h>

#include "platform/display/Geometry.h"
#include "platform/display/PixelRegion.h"

namespace platform::display {

// Paints `image` stretched over `area` (in the units of the transform `toDevice`) and shown
// through `toDevice`, sampled bilinearly as cairo's bilinear filter samples it (each device
// pixel takes the image at its centre, the image being transparent past its edges), at
// `alpha`, over the device pixels of `within` only. The image keeps a copy of itself for this
// (freed with it): it is an image that no longer changes, as baked art is.
bool paintImageBilinear(cairo_t* cr, cairo_surface_t* image, const Rect& area, const Matrix& toDevice,
                        const PixelBox& within, double alpha);

// The same, each device pixel taking the image pixel under its centre as cairo's nearest
// filter takes it: a quarter of the work, for art that moves too fast for the eye to see
// its edges soften.
bool paintImageNearest(cairo_t* cr, cairo_surface_t* image, const Rect& area, const Matrix& toDevice,
                       const PixelBox& within, double alpha);

// Paints `picture` by whole pixels, its top-left pixel on device pixel (left, top), at `alpha`.
bool paintPictureAt(cairo_t* cr, cairo_surface_t* picture, int left, int top, double alpha);

// Puts the pixels of `picture` in place of the target's, by whole pixels, its top-left pixel on
// device pixel (left, top).
bool copyPixelsAt(cairo_t* cr, cairo_surface_t* picture, int left, int top);

}  // namespace platform::display
