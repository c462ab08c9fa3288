#pragma once
// The shape that shows baked art.
//
// Art that stands still is painted as it always was, from its image at full detail with
// cairo's good filter, but only once: the display tree then keeps that painting on the device
// and copies it every frame; moves by whole pixels keep it too. Art that has once moved or
// turned otherwise is painted from then on from a second image baked at about its size on
// the screen, in steps of a quarter octave (rounded up, so that it is never enlarged there),
// with a bilinear filter and no clip: that image covers the art's box exactly. Such art keeps
// that one look when it comes to rest, instead of a new still painting each time it rests
// (a swaying chain link would make and lose one every few frames). Moves and turns too
// small to see (a resting body's solver noise, any move of less than a quarter of a pixel at
// every corner) count as standing still. The stage's redraw
// tells the art of every move (showThrough), also where the frame does not show it.
//
// Moving art is shown through its transform snapped to eighths of a pixel and to a grid of
// scale and turn finer than a 32nd of a pixel at its corners, so that a place it comes back
// to is painted to the same bit: on the screen, from the third redraw that shows it there
// on, it is copied from the painting kept of it (see MovingPaintings.h). Turned art is
// resampled by the game's own loop (platform/display/Compositing.h). A frame of an animation
// (animatedShape) is moving art from its first frame.
//
// Turned art that moved by more than a pixel at some corner since the frame before (a
// falling link, a tumbling brick or plank) is resampled in place with the nearest image
// pixel rather than four: at that speed the eye sees no edge soften or step, and such a
// raster seldom comes back to be copied. It is painted again, bilinearly, in the first frame
// it moves slower or rests. Every drawing of the art in a frame, by parts or whole, makes the
// same choice. Art that is not turned (a bolt in flight) keeps its copied paintings, and art
// inside something smooth in motion (the gun and its arrows, which the player watches while
// aiming) is always painted bilinearly.
//
// Snapshots (a level's static layers, a wood body's texture, a photograph of the screen)
// paint the art through their own transforms; they are no moves. There still art is copied
// from the painting shared by every picture of it where the bitmap is still empty (see
// SharedPainting.h): a level's static layers are painted once a run.
#include <cstdint>
#include <string>

#include "library/art/Baked.h"
#include "platform/display/ContentCache.h"

namespace library::art {

// Paints a still picture from its full image, stretched over `painted`, through the context's
// current matrix (what drawing it does; any thread may paint an image of its own so).
void paintStillImage(cairo_t* cr, const Surface& image, const platform::display::Rect& painted, double alpha);

// The images that moving art was painted from that were baked so far in this run (each image,
// at each size, once while it is kept).
std::uint64_t movingImagesBaked();

class BakedPicture final : public platform::display::Shape {
public:
    // `box`: the bounds; `painted`: the area the art is painted in (the box, or more for art
    // that bleeds past it); `detail`: the image pixels per unit of the full image.
    // `animated`: a frame of an animation, shown as moving art from the first (see Baked.h).
    BakedPicture(std::string key, platform::display::Rect box, platform::display::Rect painted, Painter paint,
                 double detail, bool animated = false);

    // The image at full detail, and the image that moving art was last painted from (null
    // until they are first needed).
    const Surface& fullImage() const { return full_; }
    // Bakes the full image now, ahead of the first drawing that needs it.
    void bakeImage() const;
    // What baking the full image paints: paintImage(painted, paint, detail, detail), kept under
    // key. Its painter is a copy.
    struct ImageOrder {
        std::string key;
        platform::display::Rect painted;
        Painter paint;
        double detail;
    };
    ImageOrder imageOrder() const { return {key_, painted_, paint_, detail_}; }
    // Bakes now the image that the art moving at one device pixel per unit (on a stage
    // that is not scaled) is painted from.
    void bakeMovingImage() const;
    // The same for the art moving as shown through `toDevice` (its scale along its axes).
    void bakeMovingImageFor(const platform::display::Matrix& toDevice) const;
    const Surface& movingImage() const { return moving_; }
    // Whether it is a frame of an animation, shown as moving art from the first.
    bool animated() const { return animated_; }

protected:
    void drawContent(const platform::display::DrawContext& ctx,
                     const platform::display::Matrix& transform) const override;
    void addContentBounds(const platform::display::Matrix& toTarget, bool withLines,
                          platform::display::BoundsBuilder& out) const override;
    bool hitTestContent(platform::display::Point local) const override;
    bool paintsAlphaDirectly() const override;
    void addInkBounds(const platform::display::Matrix& toTarget, platform::display::BoundsBuilder& out) const override;
    platform::display::Matrix showThrough(const platform::display::Matrix& toDevice) override;
    // While it is painted as fast art, it is painted again next frame (slower, it is then
    // painted bilinearly).
    bool drawsAnewEachTime() const override;

private:
    // In a snapshot, still art is copied from the painting shared by every picture of it
    // (see SharedPainting.h) where it can be; false where it is to be painted in place.
    bool paintSharedStill(const platform::display::DrawContext& ctx, const platform::display::Matrix& shown) const;
    // Notes that the art is placed through `transform` now and gives the transform it is
    // painted through.
    platform::display::Matrix place(const platform::display::Matrix& transform) const;
    // The area the art may paint, with what a filter reaches past it.
    platform::display::Rect paintedBounds() const;
    // Both paint through the context's current matrix, which is the shape's transform.
    void paintStill(const platform::display::DrawContext& ctx) const;
    void paintMoving(const platform::display::DrawContext& ctx, const platform::display::Matrix& transform) const;
    // Paints the image that moving art is painted from, clipped to its ink or not.
    void paintMovingImage(cairo_t* cr, double alpha, bool clip) const;
    // The name of the raster of moving art painted from its image at these steps of detail
    // through the snapped transform `shown`.
    std::string rasterName(int stepX, int stepY, const platform::display::Matrix& shown) const;
    // The image moving art is painted from at these steps of detail.
    Surface movingImageAt(int stepX, int stepY) const;

    std::string key_;
    platform::display::Rect box_;
    platform::display::Rect painted_;
    Painter paint_;
    double detail_;
    bool animated_;
    mutable Surface full_;
    mutable Surface moving_;
    // The steps of moving_'s detail along x and y.
    mutable int stepX_ = 0;
    mutable int stepY_ = 0;
    mutable bool placedBefore_ = false;
    // Whether it was ever shown through a transform that is not the first one moved by whole
    // pixels.
    mutable bool hasMoved_ = false;
    // The transform the art was last shown through.
    mutable platform::display::Matrix shown_;
    // Whether it is painted as fast art in the redraw numbered fastIn_ (the one that last
    // moved it).
    mutable bool fast_ = false;
    mutable std::uint64_t fastIn_ = 0;
    mutable platform::display::ContentCache onDevice_;
};

}  // namespace library::art
