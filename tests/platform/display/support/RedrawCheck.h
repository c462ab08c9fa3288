#pragma once
// Checks that a stage redrawn by parts (Stage::redraw) shows, frame after frame, what the
// same stage drawn whole shows.
//
// Feed it any stage and any way of playing a frame: the check calls `play(frame)` (input,
// frame tick, whatever the game does in a frame), then redraws the stage, draws it whole into
// a picture of its own and compares the two, pixel by pixel, within `tolerance` levels per
// channel. For a scripted run, play a frame as the runner does, for example
//     [&](int frame) { script.deliver(frame, stage); stage.enterFrame(); }   (app::InputScript)
//     [&](int frame) { session.runFrame(frame); }                             (app::Session)
// On a mismatch both pictures are written as PNG files into BW_BINARY_DIR/redraw-check/.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"

namespace redraw_check {

struct Options {
    // Levels of 255 that a channel may differ by (rounding of antialiased edges).
    int tolerance = 2;
    // The name of the PNG files written on a mismatch.
    std::string name = "redraw";
};

class RedrawCheck {
public:
    explicit RedrawCheck(platform::display::Stage& stage, Options options = {})
        : stage_(stage),
          options_(std::move(options)),
          whole_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, stage.stageWidth(), stage.stageHeight()),
                 cairo_surface_destroy) {}

    // Redraws the stage, draws it whole and compares the two.
    ::testing::AssertionResult compare(int frame) {
        const platform::display::BitmapData& redrawn = stage_.redraw();
        redrawnPixels_ = stage_.redrawnPixels();
        cairo_t* cr = cairo_create(whole_.get());
        stage_.render(cr);
        cairo_destroy(cr);
        cairo_surface_flush(whole_.get());
        return same(frame, redrawn.surface());
    }

    // Plays `frames` frames from `first` on, comparing after each; stops at the first
    // mismatch.
    ::testing::AssertionResult play(int frames, const std::function<void(int frame)>& playFrame, int first = 1) {
        for (int frame = first; frame < first + frames; ++frame) {
            playFrame(frame);
            auto result = compare(frame);
            if (!result) return result;
        }
        return ::testing::AssertionSuccess();
    }

    // The pixels that the last redraw drew.
    long redrawnPixels() const { return redrawnPixels_; }

private:
    ::testing::AssertionResult same(int frame, cairo_surface_t* redrawn) {
        const int w = stage_.stageWidth(), h = stage_.stageHeight();
        const unsigned char* a = cairo_image_surface_get_data(redrawn);
        const unsigned char* b = cairo_image_surface_get_data(whole_.get());
        const int strideA = cairo_image_surface_get_stride(redrawn);
        const int strideB = cairo_image_surface_get_stride(whole_.get());
        long off = 0;
        int firstX = -1, firstY = -1, worst = 0;
        for (int y = 0; y < h; ++y) {
            const auto* rowA = reinterpret_cast<const std::uint32_t*>(a + static_cast<std::ptrdiff_t>(y) * strideA);
            const auto* rowB = reinterpret_cast<const std::uint32_t*>(b + static_cast<std::ptrdiff_t>(y) * strideB);
            for (int x = 0; x < w; ++x) {
                const int d = channelDistance(rowA[x], rowB[x]);
                if (d <= options_.tolerance) continue;
                if (off++ == 0) {
                    firstX = x;
                    firstY = y;
                }
                if (d > worst) worst = d;
            }
        }
        if (off == 0) return ::testing::AssertionSuccess();
        std::ostringstream out;
        out << "frame " << frame << ": " << off << " pixels differ by more than " << options_.tolerance
            << " (at most " << worst << "), the first at (" << firstX << ", " << firstY << ")";
        out << keepPictures(frame, redrawn);
        return ::testing::AssertionFailure() << out.str();
    }

    static int channelDistance(std::uint32_t p, std::uint32_t q) {
        int most = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const int d = std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF));
            if (d > most) most = d;
        }
        return most;
    }

    std::string keepPictures(int frame, cairo_surface_t* redrawn) const {
#ifdef BW_BINARY_DIR
        namespace fs = std::filesystem;
        const fs::path folder = fs::path(BW_BINARY_DIR) / "redraw-check";
        std::error_code error;
        fs::create_directories(folder, error);
        const std::string stem = (folder / (options_.name + "_" + std::to_string(frame))).string();
        cairo_surface_write_to_png(redrawn, (stem + "_redrawn.png").c_str());
        cairo_surface_write_to_png(whole_.get(), (stem + "_whole.png").c_str());
        return "; pictures in " + stem + "_{redrawn,whole}.png";
#else
        (void)frame;
        (void)redrawn;
        return "";
#endif
    }

    platform::display::Stage& stage_;
    Options options_;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> whole_;
    long redrawnPixels_ = 0;
};

}  // namespace redraw_check
