#pragma once
// A box of text drawn with cairo in a DejaVu font. The box (width, height) is set directly;
// the text starts 2 pixels inside it. Lines break at '\n' when multiline, and at word ends
// that would pass the box's right edge when wordWrap.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform::display {

struct TextFormat {
    enum class Align { LEFT, CENTER, RIGHT };
    std::string font = "DejaVu Sans";
    double size = 12;
    std::uint32_t color = 0;
    bool bold = false;
    Align align = Align::LEFT;
};

class TextField : public DisplayObject {
public:
    TextField();

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextFormat& defaultTextFormat() const { return format_; }
    void setDefaultTextFormat(const TextFormat& format);

    // The box size (100 x 100 at first), changed directly rather than through the scale.
    void setWidth(double w) override;
    void setHeight(double h) override;
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }

    // Size of the laid-out text, without the 2-pixel gutters.
    double textWidth() const;
    double textHeight() const;

    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v);

    bool isInteractive() const override { return true; }

protected:
    void drawContent(const DrawContext& ctx, const Matrix& transform) const override;
    void addContentBounds(const Matrix& toTarget, bool withLines, BoundsBuilder& out) const override;
    bool hitTestContent(Point local) const override;
    bool paintsAlphaDirectly() const override { return true; }

private:
    struct Line {
        std::string text;
        double width = 0;
    };
    void layout() const;
    void selectFont(cairo_t* cr) const;

    std::string text_;
    TextFormat format_;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    bool wordWrap_ = false;
    bool multiline_ = false;

    std::shared_ptr<cairo_font_face_t> face_;
    mutable bool laidOut_ = false;
    mutable std::vector<Line> lines_;
    mutable double lineHeight_ = 0;
    mutable double ascent_ = 0;
    mutable double textWidth_ = 0;
};

}  // namespace platform::display
