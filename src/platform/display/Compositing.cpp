#include "platform/display/Compositing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::display {

namespace {

// The target's pixels: the surface's pixel (x + ox, y + oy) is device pixel (x, y).
struct Target {
    cairo_surface_t* surface = nullptr;
    unsigned char* data = nullptr;
    int stride = 0;
    int ox = 0;
    int oy = 0;
    // The clip, in device pixels, inside the surface: mostly one box, kept without an
    // allocation of its own.
    struct Clip {
        PixelBox first[2];
        std::vector<PixelBox> more;
        std::size_t count = 0;
        void push_back(const PixelBox& box) {
            if (count < 2) {
                first[count] = box;
            } else {
                if (more.empty()) more.assign(first, first + 2);
                more.push_back(box);
            }
            ++count;
        }
        const PixelBox* begin() const { return count <= 2 ? first : more.data(); }
        const PixelBox* end() const { return begin() + count; }
    } clip;

    std::uint32_t* row(int y) const {
        return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y + oy) * stride) + ox;
    }
    void markChanged(const PixelBox& box) const {
        cairo_surface_mark_dirty_rectangle(surface, box.left, box.top, box.width(), box.height());
    }
};

bool whole(double v) { return v == std::floor(v) && std::abs(v) < 1e7; }

bool targetOf(cairo_t* cr, Target& t) {
    cairo_surface_t* s = cairo_get_group_target(cr);
    if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE || cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
        return false;
    double ox = 0, oy = 0, sx = 1, sy = 1;
    cairo_surface_get_device_offset(s, &ox, &oy);
    cairo_surface_get_device_scale(s, &sx, &sy);
    if (!whole(ox) || !whole(oy) || sx != 1 || sy != 1) return false;
    cairo_surface_flush(s);
    t.surface = s;
    t.data = cairo_image_surface_get_data(s);
    t.stride = cairo_image_surface_get_stride(s);
    t.ox = static_cast<int>(ox);
    t.oy = static_cast<int>(oy);
    if (!t.data) return false;
    const PixelBox surface{-t.ox, -t.oy, cairo_image_surface_get_width(s) - t.ox,
                           cairo_image_surface_get_height(s) - t.oy};
    // The clip in device pixels: read through no transform (setting the matrix back costs less
    // than saving and restoring the whole state).
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cr, &userToDevice);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_set_matrix(cr, &userToDevice);
    bool ok = list->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; ok && i < list->num_rectangles; ++i) {
        const cairo_rectangle_t& r = list->rectangles[i];
        if (!whole(r.x) || !whole(r.y) || !whole(r.width) || !whole(r.height)) {
            ok = false;
            break;
        }
        const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
        const PixelBox box = PixelBox{x, y, x + static_cast<int>(r.width), y + static_cast<int>(r.height)}.intersected(surface);
        if (!box.empty()) t.clip.push_back(box);
    }
    cairo_rectangle_list_destroy(list);
    return ok;
}

// Each channel of `x` times a / 255, rounded.
inline std::uint32_t times(std::uint32_t x, std::uint32_t a) {
    std::uint32_t rb = (x & 0x00ff00ffu) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    std::uint32_t ag = ((x >> 8) & 0x00ff00ffu) * a + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

// A premultiplied pixel over another.
inline void over(std::uint32_t& d, std::uint32_t s) {
    const std::uint32_t a = s >> 24;
    if (a == 255) {
        d = s;
    } else if (s != 0) {
        d = s + times(d, 255 - a);
    }
}

// The pixel between four, painted over `d` at opacity a8 / 255: `top` holds the top-left
// pixel in its low half and the top-right one in its high half, `bottom` the two below; fx,
// fy (0 to 127) are the sample's place between them in 128ths, as pixman weighs them.
inline void overBetween(std::uint32_t& d, std::uint64_t top, std::uint64_t bottom, int fx, int fy, std::uint32_t a8) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i t = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
    // Down, then across: each step a + (b - a) * f / 128.
    const __m128i v = _mm_add_epi16(t, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(b, t), _mm_set1_epi16(static_cast<short>(fy))), 7));
    __m128i s = _mm_add_epi16(v, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(_mm_srli_si128(v, 8), v),
                                                                   _mm_set1_epi16(static_cast<short>(fx))), 7));
    const __m128i half = _mm_set1_epi16(0x80);
    if (a8 < 255) {
        const __m128i m = _mm_add_epi16(_mm_mullo_epi16(s, _mm_set1_epi16(static_cast<short>(a8))), half);
        s = _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_epi16(m, 8)), 8);
    }
    const auto pixel = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(s, s)));
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255) {
        d = pixel;
    } else if (pixel != 0) {
        const __m128i under = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d)), zero);
        __m128i m = _mm_add_epi16(_mm_mullo_epi16(under, _mm_set1_epi16(static_cast<short>(255 - alpha))), half);
        m = _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_epi16(m, 8)), 8);
        d = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_add_epi16(s, m), zero)));
    }
#else
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int tl = static_cast<int>((top >> shift) & 0xff), tr = static_cast<int>((top >> (shift + 32)) & 0xff);
        const int bl = static_cast<int>((bottom >> shift) & 0xff), br = static_cast<int>((bottom >> (shift + 32)) & 0xff);
        const int l = tl + (((bl - tl) * fy) >> 7), r = tr + (((br - tr) * fy) >> 7);
        out |= static_cast<std::uint32_t>(l + (((r - l) * fx) >> 7)) << shift;
    }
    if (a8 < 255) out = times(out, a8);
    over(d, out);
#endif
}

#if defined(__SSE2__)
// Four premultiplied pixels over four others, as over() paints each.
inline __m128i over4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(0xff);
    const __m128i half = _mm_set1_epi16(0x80);
    auto half4 = [&](__m128i s2, __m128i d2) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s2, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(d2, _mm_xor_si128(a, full)), half);
        t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        return _mm_add_epi16(s2, t);
    };
    const __m128i lo = half4(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = half4(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    return _mm_packus_epi16(lo, hi);
}

// Four premultiplied pixels painted over the four at `to`: nothing where all are clear, a plain
// store where all are opaque.
inline void paintFour(std::uint32_t* to, __m128i s) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff) return;
    auto* at = reinterpret_cast<__m128i*>(to);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, opaque), opaque)) == 0xffff) {
        _mm_storeu_si128(at, s);
    } else {
        _mm_storeu_si128(at, over4(s, _mm_loadu_si128(at)));
    }
}
#endif

#if defined(__SSE2__)
// Two neighbouring pixels between four each, painted over d[0] and d[1] as overBetween()
// paints each, with the same arithmetic, in one pass.
// Each pair is two pixels side by side in the low half of a register.
inline void overBetweenTwo(std::uint32_t* d, __m128i top0, __m128i bottom0, int fx0, int fy0, __m128i top1,
                           __m128i bottom1, int fx1, int fy1, std::uint32_t a8) {
    const __m128i zero = _mm_setzero_si128();
    auto down = [&](__m128i top, __m128i bottom, int fy) {
        const __m128i t = _mm_unpacklo_epi8(top, zero);
        const __m128i b = _mm_unpacklo_epi8(bottom, zero);
        return _mm_add_epi16(t, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(b, t), _mm_set1_epi16(static_cast<short>(fy))), 7));
    };
    const __m128i v0 = down(top0, bottom0, fy0), v1 = down(top1, bottom1, fy1);
    const __m128i left = _mm_unpacklo_epi64(v0, v1), right = _mm_unpackhi_epi64(v0, v1);
    const __m128i fx = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(fx0)), _mm_set1_epi16(static_cast<short>(fx1)));
    __m128i s = _mm_add_epi16(left, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, left), fx), 7));
    const __m128i half = _mm_set1_epi16(0x80);
    if (a8 < 255) {
        const __m128i m = _mm_add_epi16(_mm_mullo_epi16(s, _mm_set1_epi16(static_cast<short>(a8))), half);
        s = _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_epi16(m, 8)), 8);
    }
    // Each sample's alpha as it is stored (a sample over 255 is stored as 255).
    s = _mm_unpacklo_epi8(_mm_packus_epi16(s, s), zero);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i under = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(d)), zero);
    __m128i m = _mm_add_epi16(_mm_mullo_epi16(under, _mm_xor_si128(alpha, _mm_set1_epi16(0xff))), half);
    m = _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_epi16(m, 8)), 8);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(_mm_add_epi16(s, m), zero));
}
#endif

// A step along a row of device pixels through the image, with its inverse. A step too small
// to move a sample by a pixel along a row of a million pixels counts as none.
struct Step {
    double inverse = 0;
    bool flat = true;
    explicit Step(double step) {
        if (std::abs(step) >= 1e-9) {
            inverse = 1 / step;
            flat = false;
        }
    }
};

// The steps k of 0 <= k < n at which start + step * k may lie in [lo, hi), give or take one.
inline void stepsWithin(double start, const Step& along, double lo, double hi, int n, int& first, int& end) {
    if (along.flat) {
        if (start < lo - 1 || start >= hi + 1) end = first;
        return;
    }
    double a = (lo - start) * along.inverse, b = (hi - start) * along.inverse;
    if (a > b) std::swap(a, b);
    // Far outside the row either way: nothing, or all of it.
    a = std::clamp(a, -2.0, n + 2.0);
    b = std::clamp(b, -2.0, n + 2.0);
    first = std::max(first, static_cast<int>(a) - 2);
    end = std::min(end, static_cast<int>(b) + 2);
}

// Trims [first, end) to the steps k whose sample (u, v) + (k - first) * (du, dv), in 1/65536ths
// of an image pixel, falls on a pixel (i, j) with lo <= i < width and lo <= j < height, and
// moves (u, v) to the new first step. The samples along a row move in a straight line, so the
// steps on the image are one run: its ends are found by testing from either end of the span,
// which stepsWithin() found to within a step or two.
inline void trimToImage(std::int64_t& u, std::int64_t& v, std::int64_t du, std::int64_t dv, int lo, int width,
                        int height, int& first, int& end) {
    auto on = [&](int k) {
        const std::int64_t i = (u + (k - first) * du) >> 16, j = (v + (k - first) * dv) >> 16;
        return i >= lo && j >= lo && i < width && j < height;
    };
    int a = first, b = end;
    while (a < b && !on(a)) ++a;
    while (b > a && !on(b - 1)) --b;
    u += (a - first) * du;
    v += (a - first) * dv;
    first = a;
    end = b;
}

// x in 1/65536ths, rounded.
inline std::int64_t fixed(double x) {
    const double scaled = x * 65536;
    return static_cast<std::int64_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
}

struct Image {
    const unsigned char* data;
    int stride;
    int width;
    int height;

    std::uint32_t at(int x, int y) const {
        if (static_cast<unsigned>(x) >= static_cast<unsigned>(width) ||
            static_cast<unsigned>(y) >= static_cast<unsigned>(height))
            return 0;
        return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
    }
    // The two pixels from (x, y) on, the first in the low half, read as pair() reads them;
    // x and y from -1.
    std::uint64_t pair(int x, int y) const {
        if (x >= 0 && y >= 0 && x + 1 < width && y < height) {
            std::uint64_t two;
            std::memcpy(&two, data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4, 8);
            return two;
        }
        return at(x, y) | (static_cast<std::uint64_t>(at(x + 1, y)) << 32);
    }
};

// A small image has most of its pixels at its edges, where each sample would be tested: it
// keeps a copy of itself with a transparent pixel around it, so that each of a sample's four
// pixels is read without a test (the image's pixel (x, y) is the copy's (x + 1, y + 1)).
constexpr int MOST_FRAMED = 96 * 96;

struct Framed {
    std::vector<std::uint32_t> pixels;
    // The image's size; a row of the copy holds width + 2 pixels.
    int width = 0;
    int height = 0;

    // The image's pixel (x, y) in the copy; x and y from -1.
    const std::uint32_t* at(int x, int y) const {
        return &pixels[static_cast<std::size_t>(y + 1) * static_cast<std::size_t>(width + 2) + (x + 1)];
    }
    std::ptrdiff_t pitch() const { return width + 2; }
    // The two pixels from the image's (x, y) on, the first in the low half; x and y from -1.
    std::uint64_t pair(int x, int y) const {
        std::uint64_t two;
        std::memcpy(&two, at(x, y), 8);
        return two;
    }
};

cairo_user_data_key_t FRAMED_KEY;

// The framed copy of an image, made the first time and kept with it.
const Framed* framedOf(cairo_surface_t* surface, const Image& image) {
    if (auto* kept = static_cast<const Framed*>(cairo_surface_get_user_data(surface, &FRAMED_KEY))) return kept;
    auto framed = std::make_unique<Framed>();
    framed->width = image.width;
    framed->height = image.height;
    const auto pitch = static_cast<std::size_t>(image.width + 2);
    framed->pixels.assign(pitch * static_cast<std::size_t>(image.height + 2), 0);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&framed->pixels[static_cast<std::size_t>(y + 1) * pitch + 1],
                    image.data + static_cast<std::ptrdiff_t>(y) * image.stride, static_cast<std::size_t>(image.width) * 4);
    }
    if (cairo_surface_set_user_data(surface, &FRAMED_KEY, framed.get(),
                                    [](void* p) { delete static_cast<Framed*>(p); }) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    return framed.release();
}

bool readableImage(cairo_surface_t* image, Image& out) {
    if (cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32)
        return false;
    cairo_surface_flush(image);
    out = {cairo_image_surface_get_data(image), cairo_image_surface_get_stride(image),
           cairo_image_surface_get_width(image), cairo_image_surface_get_height(image)};
    return out.data != nullptr && out.width > 0 && out.height > 0;
}

std::uint32_t alphaByte(double alpha) { return static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)); }

// Where the device pixels of a row sample the image, in 1/65536ths of an image pixel: for the
// bilinear loop, half a pixel up and left of a pixel centre's place, touching the image where
// its four pixels do (from -1); for the nearest loop, the centre's place itself, a hair up and
// left (a centre on a pixel's edge takes the pixel above and left), on an image pixel (from 0).
template <bool Bilinear>
class RowSamples {
public:
    explicit RowSamples(const Matrix& toImage)
        : toImage_(toImage), du_(fixed(toImage.a)), dv_(fixed(toImage.b)), alongU_(toImage.a), alongV_(toImage.b) {}

    std::int64_t du() const { return du_; }
    std::int64_t dv() const { return dv_; }

    // The pixels [first, end) of row y of `box` (counted from box.left) whose samples fall on an
    // image of width x height, and the sample (u, v) of the first; false when there are none.
    bool run(const PixelBox& box, int y, int width, int height, int& first, int& end, std::int64_t& u,
             std::int64_t& v) const {
        const double cx = box.left + 0.5, cy = y + 0.5;
        const double u0 = toImage_.a * cx + toImage_.c * cy + toImage_.tx + SHIFT;
        const double v0 = toImage_.b * cx + toImage_.d * cy + toImage_.ty + SHIFT;
        const int n = box.right - box.left;
        first = 0;
        end = n;
        stepsWithin(u0, alongU_, LO, width, n, first, end);
        stepsWithin(v0, alongV_, LO, height, n, first, end);
        if (first >= end) return false;
        u = fixed(u0 + toImage_.a * first) + BIAS;
        v = fixed(v0 + toImage_.b * first) + BIAS;
        trimToImage(u, v, du_, dv_, LO, width, height, first, end);
        return first < end;
    }

private:
    static constexpr double SHIFT = Bilinear ? -0.5 : 0;
    static constexpr int LO = Bilinear ? -1 : 0;
    static constexpr std::int64_t BIAS = Bilinear ? 0 : -1;

    Matrix toImage_;
    std::int64_t du_, dv_;
    Step alongU_, alongV_;
};

// Paints the rows of `within` under the target's clip from `src`, shown through the inverse of
// `toImage`, at opacity a8 / 255.
template <class Pixels>
bool paintRows(const Target& target, const Pixels& src, const Matrix& toImage, const PixelBox& within, std::uint32_t a8) {
    const RowSamples<true> samples(toImage);
    const std::int64_t du = samples.du(), dv = samples.dv();
    for (const PixelBox& clip : target.clip) {
        const PixelBox box = clip.intersected(within);
        if (box.empty()) continue;
        for (int y = box.top; y < box.bottom; ++y) {
            // Only the pixels whose sample touches the image: its four pixels lie in the copy.
            int first, end;
            std::int64_t u, v;
            if (!samples.run(box, y, src.width, src.height, first, end, u, v)) continue;
            std::uint32_t* out = target.row(y);
            int x = box.left + first;
            const int stop = box.left + end;
#if defined(__SSE2__)
            // Two pixels at a time.
            for (; x + 1 < stop; x += 2, u += 2 * du, v += 2 * dv) {
                const std::int64_t u1 = u + du, v1 = v + dv;
                const int i0 = static_cast<int>(u >> 16), j0 = static_cast<int>(v >> 16);
                const int i1 = static_cast<int>(u1 >> 16), j1 = static_cast<int>(v1 >> 16);
                __m128i top0, bottom0, top1, bottom1;
                if constexpr (std::is_same_v<Pixels, Framed>) {
                    const std::uint32_t* p0 = src.at(i0, j0);
                    const std::uint32_t* p1 = src.at(i1, j1);
                    top0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p0));
                    bottom0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p0 + src.pitch()));
                    top1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p1));
                    bottom1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p1 + src.pitch()));
                } else {
                    top0 = _mm_cvtsi64_si128(static_cast<long long>(src.pair(i0, j0)));
                    bottom0 = _mm_cvtsi64_si128(static_cast<long long>(src.pair(i0, j0 + 1)));
                    top1 = _mm_cvtsi64_si128(static_cast<long long>(src.pair(i1, j1)));
                    bottom1 = _mm_cvtsi64_si128(static_cast<long long>(src.pair(i1, j1 + 1)));
                }
                const __m128i any = _mm_or_si128(_mm_or_si128(top0, bottom0), _mm_or_si128(top1, bottom1));
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) == 0xffff) continue;
                overBetweenTwo(out + x, top0, bottom0, static_cast<int>(u >> 9) & 0x7f, static_cast<int>(v >> 9) & 0x7f,
                               top1, bottom1, static_cast<int>(u1 >> 9) & 0x7f, static_cast<int>(v1 >> 9) & 0x7f, a8);
            }
#endif
            for (; x < stop; ++x, u += du, v += dv) {
                const int i = static_cast<int>(u >> 16), j = static_cast<int>(v >> 16);
                const std::uint64_t top = src.pair(i, j), bottom = src.pair(i, j + 1);
                if ((top | bottom) == 0) continue;
                overBetween(out[x], top, bottom, static_cast<int>(u >> 9) & 0x7f, static_cast<int>(v >> 9) & 0x7f, a8);
            }
        }
        target.markChanged(box);
    }
    return true;
}

// The same, each device pixel taking the one image pixel its centre falls in, as cairo's
// nearest filter takes it (a centre on a pixel's edge takes the pixel above and left).
template <class Pixels>
bool paintRowsNearest(const Target& target, const Pixels& src, const Matrix& toImage, const PixelBox& within,
                      std::uint32_t a8) {
    const RowSamples<false> samples(toImage);
    const std::int64_t du = samples.du(), dv = samples.dv();
    for (const PixelBox& clip : target.clip) {
        const PixelBox box = clip.intersected(within);
        if (box.empty()) continue;
        for (int y = box.top; y < box.bottom; ++y) {
            // Only the pixels whose sample falls on an image pixel.
            int first, end;
            std::int64_t u, v;
            if (!samples.run(box, y, src.width, src.height, first, end, u, v)) continue;
            std::uint32_t* out = target.row(y);
            auto sample = [&](std::int64_t pu, std::int64_t pv) -> std::uint32_t {
                const int i = static_cast<int>(pu >> 16), j = static_cast<int>(pv >> 16);
                return reinterpret_cast<const std::uint32_t*>(src.data + static_cast<std::ptrdiff_t>(j) * src.stride)[i];
            };
            int x = box.left + first;
            const int stop = box.left + end;
#if defined(__SSE2__)
            // Four pixels at a time.
            if (a8 == 255) {
                for (; x + 4 <= stop; x += 4, u += 4 * du, v += 4 * dv) {
                    paintFour(out + x, _mm_set_epi32(static_cast<int>(sample(u + 3 * du, v + 3 * dv)),
                                                     static_cast<int>(sample(u + 2 * du, v + 2 * dv)),
                                                     static_cast<int>(sample(u + du, v + dv)), static_cast<int>(sample(u, v))));
                }
            }
#endif
            for (; x < stop; ++x, u += du, v += dv) {
                const std::uint32_t s = sample(u, v);
                if (s == 0) continue;
                over(out[x], a8 < 255 ? times(s, a8) : s);
            }
        }
        target.markChanged(box);
    }
    return true;
}

// Device -> image pixels for `image` stretched over `area` and shown through `toDevice`;
// false where the loops cannot follow it.
bool imageTransform(const Image& src, const Rect& area, const Matrix& toDevice, Matrix& toImage) {
    if (!(area.width > 0 && area.height > 0)) return false;
    if (!(static_cast<double>(src.width) * src.height < (1 << 26))) return false;
    toImage = Matrix::identity()
                  .scale(area.width / src.width, area.height / src.height)
                  .translate(area.x, area.y)
                  .concat(toDevice);
    const double det = toImage.a * toImage.d - toImage.b * toImage.c;
    if (!(det != 0 && std::isfinite(det))) return false;
    toImage = toImage.inverted();
    constexpr double FAR = 1 << 14;
    const double steps[] = {toImage.a, toImage.b, toImage.c, toImage.d, toImage.tx / FAR, toImage.ty / FAR};
    for (double v : steps) {
        if (!(std::abs(v) < FAR)) return false;
    }
    return true;
}

// What painting a turned image takes: its pixels, the device-to-image transform, the target
// and the opacity as a byte. False when our loops cannot paint it (cairo paints it instead).
struct TurnedPaint {
    Image src{};
    Matrix toImage;
    Target target;
    std::uint32_t a8 = 0;
};

bool setUpTurned(cairo_t* cr, cairo_surface_t* image, const Rect& area, const Matrix& toDevice, double alpha,
                 TurnedPaint& out) {
    if (!readableImage(image, out.src) || !imageTransform(out.src, area, toDevice, out.toImage)) return false;
    if (!targetOf(cr, out.target)) return false;
    out.a8 = alphaByte(alpha);
    return true;
}

}  // namespace

bool paintImageNearest(cairo_t* cr, cairo_surface_t* image, const Rect& area, const Matrix& toDevice,
                       const PixelBox& within, double alpha) {
    TurnedPaint p;
    if (!setUpTurned(cr, image, area, toDevice, alpha, p)) return false;
    if (p.a8 == 0) return true;
    return paintRowsNearest(p.target, p.src, p.toImage, within, p.a8);
}

bool paintImageBilinear(cairo_t* cr, cairo_surface_t* image, const Rect& area, const Matrix& toDevice,
                        const PixelBox& within, double alpha) {
    TurnedPaint p;
    if (!setUpTurned(cr, image, area, toDevice, alpha, p)) return false;
    if (p.a8 == 0) return true;
    const Framed* framed = p.src.width * p.src.height <= MOST_FRAMED ? framedOf(image, p.src) : nullptr;
    if (framed) return paintRows(p.target, *framed, p.toImage, within, p.a8);
    return paintRows(p.target, p.src, p.toImage, within, p.a8);
}

bool paintPictureAt(cairo_t* cr, cairo_surface_t* picture, int left, int top, double alpha) {
    Image src{};
    if (!readableImage(picture, src)) return false;
    if (!(std::abs(left) < (1 << 28) && std::abs(top) < (1 << 28))) return false;
    Target target;
    if (!targetOf(cr, target)) return false;
    const std::uint32_t a8 = alphaByte(alpha);
    if (a8 == 0) return true;
    const PixelBox held{left, top, left + src.width, top + src.height};
    for (const PixelBox& clip : target.clip) {
        const PixelBox box = clip.intersected(held);
        if (box.empty()) continue;
        for (int y = box.top; y < box.bottom; ++y) {
            const auto* from = reinterpret_cast<const std::uint32_t*>(src.data + static_cast<std::ptrdiff_t>(y - top) * src.stride);
            std::uint32_t* out = target.row(y);
            int x = box.left;
#if defined(__SSE2__)
            if (a8 == 255) {
                for (; x + 4 <= box.right; x += 4) {
                    paintFour(out + x, _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + (x - left))));
                }
            }
#endif
            for (; x < box.right; ++x) {
                const std::uint32_t s = from[x - left];
                if (s == 0) continue;
                over(out[x], a8 < 255 ? times(s, a8) : s);
            }
        }
        target.markChanged(box);
    }
    return true;
}

bool copyPixelsAt(cairo_t* cr, cairo_surface_t* picture, int left, int top) {
    Image src{};
    if (!readableImage(picture, src)) return false;
    if (!(std::abs(left) < (1 << 28) && std::abs(top) < (1 << 28))) return false;
    Target target;
    if (!targetOf(cr, target)) return false;
    const PixelBox held{left, top, left + src.width, top + src.height};
    for (const PixelBox& clip : target.clip) {
        const PixelBox box = clip.intersected(held);
        if (box.empty()) continue;
        const auto bytes = static_cast<std::size_t>(box.width()) * sizeof(std::uint32_t);
        for (int y = box.top; y < box.bottom; ++y) {
            const auto* from = reinterpret_cast<const std::uint32_t*>(src.data + static_cast<std::ptrdiff_t>(y - top) * src.stride);
            std::memcpy(target.row(y) + box.left, from + (box.left - left), bytes);
        }
        target.markChanged(box);
    }
    return true;
}

}  // namespace platform::display
