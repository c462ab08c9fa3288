#pragma once
// Shows a BitmapData with its top-left corner at the origin. A disposed or missing bitmap data
// draws nothing.
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/ContentCache.h"
#include "platform/display/DisplayObject.h"

namespace platform::display {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false)
        : data_(std::move(data)), smoothing_(smoothing) {}

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data) {
        data_ = std::move(data);
        ++version_;
        invalidate();
    }
    bool smoothing() const { return smoothing_; }

protected:
    void drawContent(const DrawContext& ctx, const Matrix& transform) const override;
    void addContentBounds(const Matrix& toTarget, bool withLines, BoundsBuilder& out) const override;
    bool hitTestContent(Point local) const override;
    bool paintsAlphaDirectly() const override { return true; }
    // A smoothed pixel reaches a little past the bitmap's edge.
    void addInkBounds(const Matrix& toTarget, BoundsBuilder& out) const override;
    std::uint64_t pixelsVersion() const override { return data_ ? data_->version() : 0; }

private:
    void paintData(const DrawContext& ctx) const;

    std::shared_ptr<BitmapData> data_;
    bool smoothing_;
    // Counts the changes of the data shown and of the smoothing, for the picture on the device.
    std::uint64_t version_ = 0;
    mutable ContentCache onDevice_;
};

}  // namespace platform::display
