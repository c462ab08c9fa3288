#pragma once
// Vector drawing recorded as paths and drawn with cairo on every render. Fills use the even-odd
// rule; a fill closes its open subpaths, at endFill or at the next beginFill. Lines are drawn
// above the fill they were recorded with. Bounds and hit tests come from the recorded paths.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/Bounds.h"
#include "platform/display/DrawContext.h"
#include "platform/display/Geometry.h"

namespace platform::display {

class BitmapData;
class DisplayObject;

enum class LineScaleMode { NORMAL, NONE };

class Graphics {
public:
    Graphics();
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void clear();
    // thickness in pixels of the shape's space (NONE: of the screen); 0 is a hairline of 1 pixel.
    void lineStyle(double thickness, std::uint32_t rgb = 0, double alpha = 1,
                   LineScaleMode scaleMode = LineScaleMode::NORMAL);
    // No line from here on.
    void lineStyle();
    void beginFill(std::uint32_t rgb, double alpha = 1);
    // The bitmap is placed by `m` (bitmap pixels to shape coordinates). Without repeat, the
    // area beyond the bitmap takes the colour of its edge pixels.
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& m = Matrix::identity(),
                         bool repeat = true, bool smooth = false);
    void endFill();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay);
    void drawRect(double x, double y, double w, double h);
    // ellipseWidth / ellipseHeight: the size of the corner ellipse (height defaults to width).
    void drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight = -1);
    void drawCircle(double x, double y, double radius);
    // The ellipse inside the box (x, y, w, h).
    void drawEllipse(double x, double y, double w, double h);
    // Art drawn directly with cairo, in the shape's coordinates, with `bounds` as its box (also
    // its hit area). Drawn in order with the recorded paths.
    void drawCustom(Rect bounds, std::function<void(cairo_t*)> draw);

    bool empty() const;

    // --- for the display objects that own it ---
    void draw(const DrawContext& ctx, const Matrix& transform) const;
    void addBounds(const Matrix& toTarget, bool withLines, BoundsBuilder& out) const;
    bool hitTest(Point local) const;
    // Whether drawing paints at most one layer (so a group alpha may be applied directly). Art
    // that is turned on the screen may be drawn through a cached picture of itself, which also
    // paints as one layer.
    bool paintsOneLayer() const;
    // The sum of the versions of the bitmaps the fills show (see BitmapData::version).
    std::uint64_t bitmapsVersion() const;
    // Whether the art holds custom drawings, which may show something new at every draw.
    bool drawsAnewEachTime() const;

private:
    template <class Base>
    friend class WithGraphics;
    // The object that shows this art: every recording call tells it that its look changed.
    void setOwner(DisplayObject* owner);
    void releaseDisposedBitmaps() const;
    void drawDirectly(const DrawContext& ctx, const Matrix& transform) const;
    bool drawThroughRaster(const DrawContext& ctx, const Matrix& transform) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::display
