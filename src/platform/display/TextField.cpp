#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>

// gcc says it builds with AddressSanitizer by __SANITIZE_ADDRESS__, clang by __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BW_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(BW_ADDRESS_SANITIZER)
// What libraries keep until the process ends and never free, not leaks of ours, so the leak
// checker is told to let them be (one list for the whole program, here where every program
// that draws text links it):
//   - Fontconfig, which cairo asks for the DejaVu faces, keeps its pattern cache;
//   - libdbus keeps its global data once SDL has opened the session bus for a window: SDL
//     closes its connections on SDL_Quit but leaves dbus_shutdown to the application, and the
//     game has no other use of the bus.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
#endif

namespace platform::display {

namespace {

constexpr double GUTTER = 2;

// A cairo context kept for measuring text.
cairo_t* measuringContext() {
    struct Holder {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* cr = cairo_create(surface);
        ~Holder() {
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
        }
    };
    static Holder holder;
    return holder.cr;
}

std::shared_ptr<cairo_font_face_t> makeFace(const TextFormat& f) {
    cairo_font_face_t* face = cairo_toy_font_face_create(
        f.font.c_str(), CAIRO_FONT_SLANT_NORMAL, f.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    return {face, cairo_font_face_destroy};
}

double advanceOf(cairo_t* cr, const std::string& text) {
    if (text.empty()) return 0;
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

std::vector<std::string> splitParagraphs(const std::string& text, bool multiline) {
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (multiline) {
                out.emplace_back();
            } else {
                out.back() += ' ';
            }
        } else {
            out.back() += c;
        }
    }
    return out;
}

}  // namespace

TextField::TextField() : face_(makeFace(format_)) {}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    laidOut_ = false;
    invalidate();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    format_ = format;
    if (!(format_.size > 0) || !std::isfinite(format_.size)) format_.size = 12;
    face_ = makeFace(format_);
    laidOut_ = false;
    invalidate();
}

void TextField::setWidth(double w) {
    if (!std::isfinite(w)) return;
    boxWidth_ = std::max(0.0, w);
    laidOut_ = false;
    invalidate();
}

void TextField::setHeight(double h) {
    if (!std::isfinite(h)) return;
    boxHeight_ = std::max(0.0, h);
    invalidate();
}

void TextField::setWordWrap(bool v) {
    wordWrap_ = v;
    laidOut_ = false;
    invalidate();
}

void TextField::setMultiline(bool v) {
    multiline_ = v;
    laidOut_ = false;
    invalidate();
}

double TextField::textWidth() const {
    layout();
    return textWidth_;
}

double TextField::textHeight() const {
    layout();
    return lines_.empty() || (lines_.size() == 1 && lines_[0].text.empty()) ? 0 : lineHeight_ * lines_.size();
}

void TextField::selectFont(cairo_t* cr) const {
    cairo_set_font_face(cr, face_.get());
    cairo_set_font_size(cr, format_.size);
}

void TextField::layout() const {
    if (laidOut_) return;
    laidOut_ = true;
    cairo_t* cr = measuringContext();
    selectFont(cr);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    ascent_ = fe.ascent;
    lineHeight_ = fe.ascent + fe.descent;
    lines_.clear();
    textWidth_ = 0;
    const double room = boxWidth_ - 2 * GUTTER;
    for (const std::string& paragraph : splitParagraphs(text_, multiline_)) {
        if (!wordWrap_) {
            lines_.push_back({paragraph, advanceOf(cr, paragraph)});
            continue;
        }
        // Greedy breaking at spaces; a word wider than the box keeps a line of its own.
        std::string line;
        std::size_t pos = 0;
        bool any = false;
        while (pos <= paragraph.size()) {
            std::size_t end = paragraph.find(' ', pos);
            if (end == std::string::npos) end = paragraph.size();
            std::string word = paragraph.substr(pos, end - pos);
            std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && advanceOf(cr, candidate) > room) {
                lines_.push_back({line, advanceOf(cr, line)});
                line = word;
            } else {
                line = candidate;
            }
            any = true;
            pos = end + 1;
        }
        if (any || lines_.empty()) lines_.push_back({line, advanceOf(cr, line)});
    }
    for (const Line& l : lines_) textWidth_ = std::max(textWidth_, l.width);
}

void TextField::drawContent(const DrawContext& ctx, const Matrix&) const {
    if (text_.empty() || boxWidth_ <= 0 || boxHeight_ <= 0) return;
    layout();
    cairo_t* cr = ctx.cr;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
    cairo_clip(cr);
    selectFont(cr);
    std::uint32_t c = format_.color;
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, ctx.alpha);
    double y = GUTTER + ascent_;
    for (const Line& line : lines_) {
        double x = GUTTER;
        if (format_.align == TextFormat::Align::CENTER) x = (boxWidth_ - line.width) / 2;
        if (format_.align == TextFormat::Align::RIGHT) x = boxWidth_ - GUTTER - line.width;
        if (!line.text.empty()) {
            cairo_move_to(cr, x, y);
            cairo_show_text(cr, line.text.c_str());
        }
        y += lineHeight_;
    }
    cairo_restore(cr);
}

void TextField::addContentBounds(const Matrix& toTarget, bool, BoundsBuilder& out) const {
    out.add(Rect{0, 0, boxWidth_, boxHeight_}, toTarget);
}

bool TextField::hitTestContent(Point local) const {
    return local.x >= 0 && local.y >= 0 && local.x <= boxWidth_ && local.y <= boxHeight_;
}

}  // namespace platform::display
