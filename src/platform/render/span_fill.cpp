#include "platform/render/span_fill.h"

#include <algorithm>
#include <array>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

constexpr std::uint32_t kLanes = 0x00FF00FFu;

// x * f / 255, rounded, for each of the four bytes of x (f in 0..255).
inline std::uint32_t scaleBytes(std::uint32_t x, std::uint32_t f) {
    std::uint32_t rb = (x & kLanes) * f + 0x00800080u;
    std::uint32_t ag = ((x >> 8) & kLanes) * f + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kLanes)) >> 8) & kLanes;
    ag = (ag + ((ag >> 8) & kLanes)) & ~kLanes;
    return rb | ag;
}

// A source colour ready to blend: premultiplied and packed in the target's layout (alpha byte
// = alpha), with 255 - alpha.
struct Source {
    std::uint32_t packed = 0;
    std::uint32_t inverse = 255;
};

inline std::uint32_t over(std::uint32_t dst, const Source& s) {
    return s.packed + scaleBytes(dst, s.inverse);
}

// `n` pixels from `p` on, all under the same source: four at a time where the processor can.
void overRun(std::uint32_t* p, int n, const Source& s) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i inverse = _mm_set1_epi16(static_cast<short>(s.inverse));
    const __m128i source = _mm_set1_epi32(static_cast<int>(s.packed));
    auto scaled = [&](__m128i x) {
        x = _mm_add_epi16(_mm_mullo_epi16(x, inverse), half);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    for (; i + 4 <= n; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        d = _mm_packus_epi16(scaled(_mm_unpacklo_epi8(d, zero)),
                             scaled(_mm_unpackhi_epi8(d, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_add_epi8(d, source));
    }
#endif
    for (; i < n; ++i) p[i] = over(p[i], s);
}

// The source at a coverage of c / 255.
inline Source covered(const Source& s, std::uint32_t c, int aShift) {
    std::uint32_t p = scaleBytes(s.packed, c);
    return {p, 255u - ((p >> aShift) & 0xFFu)};
}

inline int byte(float v) {
    return static_cast<int>(std::lround(clamp01(v) * 255.0f));
}

Source sourceOf(const PixelTarget& t, Color c) {
    const float a = clamp01(c.a);
    const int alpha = byte(a);
    return {t.pack(byte(c.r * a), byte(c.g * a), byte(c.b * a), alpha),
            static_cast<std::uint32_t>(255 - alpha)};
}

inline std::uint32_t coverageByte(float c) {
    return static_cast<std::uint32_t>(clamp01(c) * 255.0f + 0.5f);
}

// The rows and columns a drawing may touch.
struct Clip {
    int x0, y0, x1, y1;
    explicit Clip(const PixelTarget& t)
        : x0(std::max(t.clipX0, 0)),
          y0(std::max(t.clipY0, 0)),
          x1(std::min(t.clipX1, t.width)),
          y1(std::min(t.clipY1, t.height)) {}
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    // A float column bound turned into a column index inside [x0, x1].
    int column(float x) const {
        return static_cast<int>(std::clamp(x, static_cast<float>(x0), static_cast<float>(x1)));
    }
};

// An edge of a convex polygon as a signed distance, positive inside: d(p) = n . p + k.
struct Edge {
    float nx, ny, k;
    float at(float x, float y) const { return nx * x + ny * y + k; }
};

std::vector<Edge> inwardEdges(const std::vector<Vec2>& p) {
    std::vector<Edge> edges;
    const std::size_t n = p.size();
    if (n < 3) return edges;
    float twiceArea = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    if (!(std::fabs(twiceArea) > 1e-6f)) return edges;
    const float sign = twiceArea > 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n];
        float ex = b.x - a.x, ey = b.y - a.y;
        float len = std::sqrt(ex * ex + ey * ey);
        if (!(len > 1e-6f)) continue;
        float nx = -ey * sign / len, ny = ex * sign / len;
        edges.push_back({nx, ny, -(nx * a.x + ny * a.y)});
    }
    return edges;
}

float coverageAt(const std::vector<Edge>& edges, float x, float y) {
    float c = 1;
    for (const Edge& e : edges) c *= clamp01(e.at(x, y) + 0.5f);
    return c;
}

// The gradient as 256 ready sources from `from` to `to`.
std::array<Source, 256> gradientTable(const PixelTarget& t, const LinearPaint& paint) {
    std::array<Source, 256> table{};
    for (int i = 0; i < 256; ++i) {
        float s = static_cast<float>(i) / 255.0f;
        table[static_cast<std::size_t>(i)] =
            sourceOf(t, {lerp(paint.from.r, paint.to.r, s), lerp(paint.from.g, paint.to.g, s),
                         lerp(paint.from.b, paint.to.b, s), lerp(paint.from.a, paint.to.a, s)});
    }
    return table;
}

// For each level of a gradient table, the first and last level of the run of neighbours that
// pack to the same pixel.
struct SameColourRuns {
    std::array<std::uint8_t, 256> first, last;
};

SameColourRuns sameColourRuns(const std::array<Source, 256>& table) {
    SameColourRuns runs{};
    for (std::size_t i = 0; i < 256; ++i)
        runs.first[i] = i > 0 && table[i].packed == table[i - 1].packed
                            ? runs.first[i - 1]
                            : static_cast<std::uint8_t>(i);
    for (std::size_t i = 256; i-- > 0;)
        runs.last[i] = i < 255 && table[i].packed == table[i + 1].packed
                           ? runs.last[i + 1]
                           : static_cast<std::uint8_t>(i);
    return runs;
}

inline std::size_t level(float s) {
    return static_cast<std::size_t>(std::clamp(s, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A premultiplied pixel multiplied by a tint (its bytes: r, g, b and a in 0..255).
struct Tint {
    bool white;
    std::uint32_t r, g, b, a;
    explicit Tint(Color c)
        : white(clamp01(c.r) >= 1 && clamp01(c.g) >= 1 && clamp01(c.b) >= 1 && clamp01(c.a) >= 1),
          r(coverageByte(c.r)),
          g(coverageByte(c.g)),
          b(coverageByte(c.b)),
          a(coverageByte(c.a)) {}
    std::uint32_t apply(const PixelTarget& t, std::uint32_t p) const {
        if (white) return p;
        auto channel = [&](int shift, std::uint32_t f) {
            return (((p >> shift) & 0xFFu) * f + 127) / 255 << shift;
        };
        // The alpha byte scales by the tint's alpha, each colour by its channel and the alpha.
        return channel(t.rShift, r * a / 255) | channel(t.gShift, g * a / 255) |
               channel(t.bShift, b * a / 255) | channel(t.aShift, a);
    }
    // `n` pixels of `src` tinted into `out`, four at a time where the processor can, with the
    // same rounding as one at a time.
    void applyRow(const PixelTarget& t, const std::uint32_t* src, std::uint32_t* out, int n) const {
        int i = 0;
#if defined(__SSE2__)
        std::uint16_t f[4] = {};
        f[t.rShift / 8 & 3] = static_cast<std::uint16_t>(r * a / 255);
        f[t.gShift / 8 & 3] = static_cast<std::uint16_t>(g * a / 255);
        f[t.bShift / 8 & 3] = static_cast<std::uint16_t>(b * a / 255);
        f[t.aShift / 8 & 3] = static_cast<std::uint16_t>(a);
        auto lane = [&](int k) { return static_cast<short>(f[k]); };
        const __m128i factors =
            _mm_set_epi16(lane(3), lane(2), lane(1), lane(0), lane(3), lane(2), lane(1), lane(0));
        const __m128i zero = _mm_setzero_si128(), rounding = _mm_set1_epi16(127),
                      oneLane = _mm_set1_epi16(1);
        // (c * f + 127) / 255 in each 16-bit lane: x / 255 is (x + 1 + x / 256) / 256 there.
        auto scaled = [&](__m128i c) {
            const __m128i x = _mm_add_epi16(_mm_mullo_epi16(c, factors), rounding);
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, oneLane), _mm_srli_epi16(x, 8)),
                                  8);
        };
        for (; i + 4 <= n; i += 4) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            const __m128i tinted = _mm_packus_epi16(scaled(_mm_unpacklo_epi8(p, zero)),
                                                    scaled(_mm_unpackhi_epi8(p, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), tinted);
        }
#endif
        for (; i < n; ++i) out[i] = apply(t, src[i]);
    }
};

// `n` premultiplied pixels from `src` blended over `dst`, four at a time where the processor can.
void blendRow(std::uint32_t* dst, const std::uint32_t* src, int n, int aShift) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i byteMask = _mm_set1_epi32(0xFF), full = _mm_set1_epi32(255);
    const __m128i shift = _mm_cvtsi32_si128(aShift);
    auto scaled = [&](__m128i x, __m128i f) {
        x = _mm_add_epi16(_mm_mullo_epi16(x, f), half);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;
        __m128i inverse = _mm_sub_epi32(full, _mm_and_si128(_mm_srl_epi32(s, shift), byteMask));
        inverse = _mm_or_si128(inverse, _mm_slli_epi32(inverse, 16));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        d = _mm_packus_epi16(
            scaled(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(inverse, inverse)),
            scaled(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(inverse, inverse)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_add_epi8(d, s));
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t p = src[i];
        if (p == 0) continue;
        dst[i] = p + scaleBytes(dst[i], 255 - ((p >> aShift) & 0xFFu));
    }
}

// The premultiplied pixels of `n` gradient pixels from column `x` on, each the table's colour at
// the level of its centre (s = gx * centre + s0), into `out`: four at a time where the processor
// can, by the same arithmetic as one at a time.
void gradientPixels(std::uint32_t* out, int x, int n, float gx, float s0,
                    const std::array<std::uint32_t, 256>& packed) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i lanes = _mm_set_epi32(3, 2, 1, 0);
    const __m128 half = _mm_set1_ps(0.5f), scale = _mm_set1_ps(255.0f);
    const __m128 gradient = _mm_set1_ps(gx), offset = _mm_set1_ps(s0);
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
    for (; i + 4 <= n; i += 4) {
        const __m128 centre =
            _mm_add_ps(_mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x + i), lanes)), half);
        const __m128 s = _mm_add_ps(_mm_mul_ps(gradient, centre), offset);
        const __m128 clamped = _mm_min_ps(_mm_max_ps(s, zero), one);
        alignas(16) std::int32_t at[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(at),
                        _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, scale), half)));
        out[i] = packed[static_cast<std::size_t>(at[0])];
        out[i + 1] = packed[static_cast<std::size_t>(at[1])];
        out[i + 2] = packed[static_cast<std::size_t>(at[2])];
        out[i + 3] = packed[static_cast<std::size_t>(at[3])];
    }
#endif
    for (; i < n; ++i) out[i] = packed[level(gx * (static_cast<float>(x + i) + 0.5f) + s0)];
}

}  // namespace

std::uint32_t PixelTarget::pack(int r, int g, int b, int a) const {
    return static_cast<std::uint32_t>(r) << rShift | static_cast<std::uint32_t>(g) << gShift |
           static_cast<std::uint32_t>(b) << bShift | static_cast<std::uint32_t>(a) << aShift;
}

Color PixelTarget::unpack(std::uint32_t p) const {
    auto c = [p](int shift) { return static_cast<float>((p >> shift) & 0xFFu); };
    return {c(rShift), c(gShift), c(bShift), c(aShift)};
}

LinearPaint LinearPaint::between(Vec2 a, Color from, Vec2 b, Color to) {
    Vec2 d = b - a;
    float len2 = d.x * d.x + d.y * d.y;
    if (!(len2 > 1e-12f)) return flat(from);
    Vec2 g{d.x / len2, d.y / len2};
    return {from, to, g, -(g.x * a.x + g.y * a.y)};
}

float convexCoverage(const std::vector<Vec2>& polygon, int x, int y) {
    std::vector<Edge> edges = inwardEdges(polygon);
    if (edges.empty()) return 0;
    return coverageAt(edges, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
}

namespace {

// One row of a convex polygon: pixels [start, end) may be touched, [fullStart, fullEnd) lie
// wholly inside.
struct Span {
    int row;
    float y;  // the row's pixel centres
    int start, fullStart, fullEnd, end;
};

// Calls `fn(span)` for each row of the clip the polygon (given by its edges) touches.
template <typename Fn>
void forEachSpan(const Clip& clip, const std::vector<Edge>& edges, const std::vector<Vec2>& polygon,
                 Fn fn) {
    float minY = polygon[0].y, maxY = polygon[0].y;
    for (Vec2 p : polygon) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    if (!std::isfinite(minY) || !std::isfinite(maxY)) return;
    const int rowStart = std::max(clip.y0, static_cast<int>(std::floor(std::max(minY, -1.0f))));
    const int rowEnd = std::min(clip.y1, static_cast<int>(std::ceil(std::min(maxY, 1e8f))) + 1);
    constexpr float kFar = 1e9f;
    for (int row = rowStart; row < rowEnd; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        // Where along the row (pixel centres) any part, and all, of a pixel is inside every edge.
        float lo = -kFar, hi = kFar, fullLo = -kFar, fullHi = kFar;
        bool none = false;
        for (const Edge& e : edges) {
            const float k = e.ny * y + e.k;
            if (std::fabs(e.nx) < 1e-7f) {
                if (k <= -0.5f) none = true;
                if (k < 0.5f) fullLo = kFar;
                continue;
            }
            const float touch = (-0.5f - k) / e.nx, inside = (0.5f - k) / e.nx;
            if (e.nx > 0) {
                lo = std::max(lo, touch);
                fullLo = std::max(fullLo, inside);
            } else {
                hi = std::min(hi, touch);
                fullHi = std::min(fullHi, inside);
            }
        }
        if (none || lo >= hi) continue;
        Span span{row, y, clip.column(std::floor(lo - 0.5f)),
                  0,   0, clip.column(std::ceil(hi - 0.5f) + 1)};
        span.fullStart =
            std::clamp(clip.column(std::ceil(fullLo - 0.5f + 1e-3f)), span.start, span.end);
        span.fullEnd = std::clamp(clip.column(std::floor(fullHi - 0.5f - 1e-3f) + 1),
                                  span.fullStart, span.end);
        fn(span);
    }
}

}  // namespace

void fillConvex(const PixelTarget& t, const std::vector<Vec2>& polygon, const LinearPaint& paint) {
    const Clip clip(t);
    std::vector<Edge> edges = inwardEdges(polygon);
    if (clip.empty() || edges.empty()) return;
    const bool flat = paint.from == paint.to;
    const std::array<Source, 256> table = gradientTable(t, paint);
    const Source flatSource = table[0];
    const float gx = paint.gradient.x;
    const float inverseGx = std::fabs(gx) > 1e-9f ? 1.0f / gx : 0.0f;
    const SameColourRuns runs = sameColourRuns(table);
    std::array<std::uint32_t, 256> packed{};
    int colours = 1;
    for (std::size_t i = 0; i < 256; ++i) {
        packed[i] = table[i].packed;
        if (i > 0 && packed[i] != packed[i - 1]) ++colours;
    }
    // Short runs of one colour cost more each than the pixels they cover: a steep gradient (or
    // one of many colours) is coloured pixel by pixel into a row and blended in one pass.
    const float pixelsPerRun = std::fabs(gx) > 1e-9f
                                   ? 256.0f / (255.0f * std::fabs(gx) * static_cast<float>(colours))
                                   : 1e9f;
    const bool perPixel = !flat && pixelsPerRun < 24.0f;
    std::vector<std::uint32_t> row;

    // Fills [from, to) of a row in runs of one colour: neighbouring levels of a gentle gradient
    // often pack to the same pixel, so a run spans all of them. Each pixel shows the level at
    // its own centre.
    auto colourRuns = [&](std::uint32_t* line, int from, int to, float s0) {
        auto levelAt = [&](int x) { return level(gx * (static_cast<float>(x) + 0.5f) + s0); };
        for (int x = from; x < to;) {
            const std::size_t at = levelAt(x);
            const std::size_t lo = runs.first[at], hi = runs.last[at];
            auto inRun = [&](int px) {
                const std::size_t l = levelAt(px);
                return l >= lo && l <= hi;
            };
            int runEnd = to;
            // Where the level leaves the run: first estimated, then settled pixel by pixel.
            const float bound = gx > 0 ? (static_cast<float>(hi) + 0.5f) / 255.0f
                                       : (static_cast<float>(lo) - 0.5f) / 255.0f;
            const bool open = gx > 0 ? hi == 255 : lo == 0;
            if (std::fabs(gx) > 1e-9f && !open) {
                const float estimate =
                    std::clamp((bound - s0) * inverseGx - 0.5f, static_cast<float>(x + 1),
                               static_cast<float>(to));
                runEnd = static_cast<int>(estimate);
                while (runEnd > x + 1 && !inRun(runEnd - 1)) --runEnd;
                while (runEnd < to && inRun(runEnd)) ++runEnd;
            }
            overRun(line + x, runEnd - x, table[at]);
            x = runEnd;
        }
    };

    forEachSpan(clip, edges, polygon, [&](const Span& span) {
        std::uint32_t* line = &t.at(0, span.row);
        const float s0 = paint.gradient.y * span.y + paint.offset;
        auto sourceAt = [&](int x) -> const Source& {
            if (flat) return flatSource;
            return table[level(gx * (static_cast<float>(x) + 0.5f) + s0)];
        };
        auto edgePixel = [&](int x) {
            const std::uint32_t c =
                coverageByte(coverageAt(edges, static_cast<float>(x) + 0.5f, span.y));
            if (c == 0) return;
            line[x] = over(line[x], c >= 255 ? sourceAt(x) : covered(sourceAt(x), c, t.aShift));
        };
        for (int x = span.start; x < span.fullStart; ++x) edgePixel(x);
        if (flat) {
            overRun(line + span.fullStart, span.fullEnd - span.fullStart, flatSource);
        } else {
            if (perPixel) {
                const int n = span.fullEnd - span.fullStart;
                row.resize(static_cast<std::size_t>(std::max(n, 0)));
                gradientPixels(row.data(), span.fullStart, n, gx, s0, packed);
                blendRow(line + span.fullStart, row.data(), n, t.aShift);
            } else {
                colourRuns(line, span.fullStart, span.fullEnd, s0);
            }
        }
        for (int x = span.fullEnd; x < span.end; ++x) edgePixel(x);
    });
}

#if defined(__SSE2__)
namespace {

// A premultiplied pixel over the one at `dst`.
inline void overPixel(std::uint32_t* dst, std::uint32_t p, int aShift) {
    const std::uint32_t alpha = (p >> aShift) & 0xFFu;
    if (alpha == 255)
        *dst = p;
    else if (alpha != 0)
        *dst = p + scaleBytes(*dst, 255 - alpha);
}

// `n` pixels of an untinted image along a row where its texel rows or columns stay the same: an
// upright picture (texel y fixed, `step` along x) or one turned a quarter (texel x fixed, `step`
// along y). The blend of the two texels across the fixed direction is made once per texel the
// row passes, not once per pixel: a magnified picture (a camera's covering the screen) reuses it
// for several pixels. Upright, the weights and their order are the sampler's, so the pixels are
// the ones it gives; turned, the two blends come in the other order (within a level). For
// pictures drawn smaller than their texels across the rows (each screen row on new image
// lines), where AlignedLines would resample every line for one row only. Every texel touched
// must lie in the bordered image (the caller checks both ends).
void alignedImageRun(std::uint32_t* out, int n, const ImagePixels& image, std::int32_t tx,
                     std::int32_t ty, std::int32_t step, bool upright, int aShift) {
    const std::ptrdiff_t pitch = image.width + 2;
    const __m128i zero = _mm_setzero_si128();
    // Two pixels' channels in 16-bit lanes (low half first) mixed by f / 256 of the second.
    auto mixHalves = [&](__m128i pair, std::uint32_t f) {
        const auto g = static_cast<short>(256 - f), w = static_cast<short>(f);
        const __m128i weighted = _mm_mullo_epi16(pair, _mm_set_epi16(w, w, w, w, g, g, g, g));
        const __m128i mixed =
            _mm_srli_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), 8);
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
    };
    auto load = [&](const std::uint32_t* p) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
    };
    if (upright) {
        const std::uint32_t* top = image.pixels + static_cast<std::ptrdiff_t>(ty >> 16) * pitch;
        const auto fy = static_cast<std::uint32_t>(ty >> 8) & 0xFFu;
        const __m128i gy = _mm_set1_epi16(static_cast<short>(256 - fy)),
                      wy = _mm_set1_epi16(static_cast<short>(fy));
        std::int32_t column = -1;
        __m128i down = zero;  // texels (x0, x0 + 1) blended down their columns
        for (int i = 0; i < n; ++i, tx += step) {
            if (const std::int32_t x0 = tx >> 16; x0 != column) {
                column = x0;
                down = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(load(top + x0), gy),
                                                    _mm_mullo_epi16(load(top + x0 + pitch), wy)),
                                      8);
            }
            overPixel(out + i, mixHalves(down, static_cast<std::uint32_t>(tx >> 8) & 0xFFu),
                      aShift);
        }
        return;
    }
    const std::uint32_t* left = image.pixels + (tx >> 16);
    const auto fx = static_cast<std::uint32_t>(tx >> 8) & 0xFFu;
    std::int32_t row = -1;
    __m128i across = zero;  // rows (y0, y0 + 1), each blended across its two texels
    for (int i = 0; i < n; ++i, ty += step) {
        if (const std::int32_t y0 = ty >> 16; y0 != row) {
            row = y0;
            const std::uint32_t* p = left + static_cast<std::ptrdiff_t>(y0) * pitch;
            across = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(mixHalves(load(p), fx))),
                                       zero);
            across = _mm_unpacklo_epi64(
                across,
                _mm_unpacklo_epi8(
                    _mm_cvtsi32_si128(static_cast<int>(mixHalves(load(p + pitch), fx))), zero));
        }
        overPixel(out + i, mixHalves(across, static_cast<std::uint32_t>(ty >> 8) & 0xFFu), aShift);
    }
}

// The wholly covered middle of the rows of an untinted picture whose texel rows or columns stay
// the same along a screen row: upright (texel y fixed, texel x stepping along the row) or turned
// a quarter (texel x fixed, texel y stepping). Each image line (a row, or a column when turned)
// is resampled once along the screen row's pixels and kept while the rows below still need it;
// a screen row is then the mix of its two lines, four pixels at a time. A magnified picture (a
// camera's covering the screen) resamples each line once instead of once per screen row. The
// texel pairs are mixed in the other order than the sampler's (within a level).
class AlignedLines {
  public:
    AlignedLines(const ImagePixels& image, int aShift) : image_(image), aShift_(aShift) {}

    // `n` pixels from `out`: the first samples texel (tx, ty) (16.16, on the bordered image),
    // each next one `step` further along the row's direction. Every texel touched must lie in
    // the bordered image (the caller checks both ends).
    void run(std::uint32_t* out, int n, std::int32_t tx, std::int32_t ty, std::int32_t step,
             bool upright) {
        const std::int32_t origin = upright ? tx : ty, cross = upright ? ty : tx;
        if (origin != origin_ || step != step_ || n != n_ || upright != upright_) {
            origin_ = origin, step_ = step, n_ = n, upright_ = upright;
            index_[0] = index_[1] = -1;
        }
        const std::int32_t i0 = cross >> 16;
        const std::uint32_t* first = line(i0, i0 + 1);
        const std::uint32_t* second = line(i0 + 1, i0);
        const auto f = static_cast<short>((cross >> 8) & 0xFF);
        const __m128i zero = _mm_setzero_si128(), g = _mm_set1_epi16(static_cast<short>(256 - f)),
                      w = _mm_set1_epi16(f);
        const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFFu << aShift_));
        int i = 0;
        for (; i + 4 <= n; i += 4) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(second + i));
            auto mix = [&](__m128i x, __m128i y) {
                return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(x, g), _mm_mullo_epi16(y, w)),
                                      8);
            };
            const __m128i mixed =
                _mm_packus_epi16(mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)),
                                 mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero)));
            // Four opaque pixels (a camera's) replace what is there.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(mixed, alphas), alphas)) ==
                0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), mixed);
                continue;
            }
            alignas(16) std::uint32_t four[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(four), mixed);
            for (int k = 0; k < 4; ++k) overPixel(out + i + k, four[k], aShift_);
        }
        for (; i < n; ++i) {
            const std::uint32_t a = first[i], b = second[i], fu = static_cast<std::uint32_t>(f);
            overPixel(out + i, mixBytes(a, b, fu), aShift_);
        }
    }

  private:
    // (256 - f) / 256 of a and f / 256 of b, for each byte.
    static std::uint32_t mixBytes(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
        const std::uint32_t g = 256 - f;
        const std::uint32_t rb = (((a & kLanes) * g + (b & kLanes) * f) >> 8) & kLanes;
        const std::uint32_t ag =
            ((((a >> 8) & kLanes) * g + ((b >> 8) & kLanes) * f) >> 8) & kLanes;
        return rb | ag << 8;
    }

    // Image line `index` resampled along the row, keeping the one kept for `other`.
    const std::uint32_t* line(std::int32_t index, std::int32_t other) {
        for (int k = 0; k < 2; ++k)
            if (index_[k] == index) return lines_[k].data();
        const int k = index_[0] == other ? 1 : 0;
        index_[k] = index;
        std::vector<std::uint32_t>& out = lines_[k];
        out.resize(static_cast<std::size_t>(n_));
        const std::ptrdiff_t pitch = image_.width + 2;
        // Along a row of the image, or down a column.
        const std::uint32_t* base = upright_
                                        ? image_.pixels + static_cast<std::ptrdiff_t>(index) * pitch
                                        : image_.pixels + index;
        const std::ptrdiff_t next = upright_ ? 1 : pitch;
        std::int32_t t = origin_;
        for (int i = 0; i < n_; ++i, t += step_) {
            const std::uint32_t* p = base + static_cast<std::ptrdiff_t>(t >> 16) * next;
            out[static_cast<std::size_t>(i)] =
                mixBytes(p[0], p[next], static_cast<std::uint32_t>(t >> 8) & 0xFFu);
        }
        return out.data();
    }

    const ImagePixels& image_;
    int aShift_;
    std::int32_t origin_ = 0, step_ = 0;
    int n_ = -1;
    bool upright_ = true;
    std::int32_t index_[2] = {-1, -1};
    std::vector<std::uint32_t> lines_[2];
};

}  // namespace
#endif

#if defined(__SSE2__)
namespace {

// Four bilinear samples of a bordered picture, at texel (tx, ty) and three more steps along
// (16.16 fixed point), into `out`: each by the same arithmetic as fillImage's single sampler
// (down each texel column, then across), two pixels side by side in a register. False (nothing
// written) when any of them falls beyond the border, where the single sampler decides.
bool sampleFour(const ImagePixels& image, std::int32_t tx, std::int32_t ty, std::int32_t stepX,
                std::int32_t stepY, std::uint32_t* out) {
    // The four pixels' positions, as stepping one at a time reaches them.
    auto spread = [](std::int32_t v, std::int32_t step) {
        const std::int32_t v1 = v + step, v2 = v1 + step, v3 = v2 + step;
        return _mm_set_epi32(v3, v2, v1, v);
    };
    const __m128i x = spread(tx, stepX), y = spread(ty, stepY);
    alignas(16) std::int32_t xs[4], ys[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(xs), x);
    _mm_store_si128(reinterpret_cast<__m128i*>(ys), y);
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    const std::ptrdiff_t pitch = image.width + 2;
    const std::uint32_t* at[4];
    for (int k = 0; k < 4; ++k) {
        if (xs[k] < 0 || ys[k] < 0 || static_cast<std::uint32_t>(xs[k] >> 16) > width ||
            static_cast<std::uint32_t>(ys[k] >> 16) > height)
            return false;
        at[k] = image.pixels + static_cast<std::ptrdiff_t>(ys[k] >> 16) * pitch + (xs[k] >> 16);
    }
    const __m128i zero = _mm_setzero_si128(), byte = _mm_set1_epi32(0xFF);
    const __m128i full = _mm_set1_epi16(256);
    // The weights of the second texel across and down, each pixel's in its four channel lanes:
    // pixels 0 and 1 in the first register, 2 and 3 in the second.
    auto weights = [&](__m128i f, __m128i& first, __m128i& second) {
        const __m128i f16 = _mm_packs_epi32(f, f);
        const __m128i doubled = _mm_unpacklo_epi16(f16, f16);
        first = _mm_unpacklo_epi32(doubled, doubled);
        second = _mm_unpackhi_epi32(doubled, doubled);
    };
    __m128i wx0, wx1, wy0, wy1;
    weights(_mm_and_si128(_mm_srli_epi32(x, 8), byte), wx0, wx1);
    weights(_mm_and_si128(_mm_srli_epi32(y, 8), byte), wy0, wy1);
    // Two pixels' sample: the texels of u and v, the left ones of both widened into `left` and
    // the right ones into `right`.
    auto samplePair = [&](const std::uint32_t* u, const std::uint32_t* v, __m128i wx, __m128i wy) {
        auto texels = [&](const std::uint32_t* p, const std::uint32_t* q, __m128i& left,
                          __m128i& right) {
            const __m128i both =
                _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                   _mm_loadl_epi64(reinterpret_cast<const __m128i*>(q)));
            const __m128i order = _mm_shuffle_epi32(both, _MM_SHUFFLE(3, 1, 2, 0));
            left = _mm_unpacklo_epi8(order, zero);
            right = _mm_unpackhi_epi8(order, zero);
        };
        __m128i topLeft, topRight, bottomLeft, bottomRight;
        texels(u, v, topLeft, topRight);
        texels(u + pitch, v + pitch, bottomLeft, bottomRight);
        const __m128i gy = _mm_sub_epi16(full, wy), gx = _mm_sub_epi16(full, wx);
        auto down = [&](__m128i upper, __m128i lower) {
            return _mm_srli_epi16(
                _mm_add_epi16(_mm_mullo_epi16(upper, gy), _mm_mullo_epi16(lower, wy)), 8);
        };
        const __m128i left = down(topLeft, bottomLeft), right = down(topRight, bottomRight);
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(left, gx), _mm_mullo_epi16(right, wx)),
                              8);
    };
    const __m128i first = samplePair(at[0], at[1], wx0, wy0);
    const __m128i second = samplePair(at[2], at[3], wx1, wy1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(first, second));
    return true;
}

}  // namespace
#endif

bool fillImage(const PixelTarget& t, const std::array<Vec2, 4>& corners,
               const std::array<Vec2, 4>& uvs, const ImagePixels& image, Color tint) {
    if (!image.pixels || image.width <= 0 || image.height <= 0) return false;
    const Vec2 e1 = corners[1] - corners[0], e3 = corners[3] - corners[0];
    const float det = e1.x * e3.y - e1.y * e3.x;
    const float size = e1.length() + e3.length();
    if (!(std::fabs(det) > 1e-6f) || distance(corners[0] + e1 + e3, corners[2]) > 0.01f * size)
        return false;  // not a parallelogram: the caller draws it another way
    const Clip clip(t);
    const std::vector<Vec2> polygon(corners.begin(), corners.end());
    std::vector<Edge> edges = inwardEdges(polygon);
    if (clip.empty() || edges.empty() || tint.a <= 0) return true;

    // Pixel -> (a, b) along the two sides -> texel coordinates (centres at + 0.5).
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const Vec2 du = (uvs[1] - uvs[0]), dv = (uvs[3] - uvs[0]);
    const Vec2 da{e3.y / det, -e3.x / det}, db{-e1.y / det, e1.x / det};
    // Texel steps from one pixel to the next along a row.
    const float txX = (du.x * da.x + dv.x * db.x) * w, tyX = (du.y * da.x + dv.y * db.x) * h;
    auto texelAt = [&](float px, float py) {
        const float ox = px - corners[0].x, oy = py - corners[0].y;
        const float a = da.x * ox + da.y * oy, b = db.x * ox + db.y * oy;
        return Vec2{(uvs[0].x + du.x * a + dv.x * b) * w - 0.5f,
                    (uvs[0].y + du.y * a + dv.y * b) * h - 0.5f};
    };

    // Texel positions in 16.16 fixed point on the bordered image (its first pixel at 1, 1).
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    const std::ptrdiff_t pitch = image.width + 2;
    auto fixed = [](float v) {
        return static_cast<std::int32_t>(std::clamp((v + 1) * 65536.0f, -1.0e9f, 1.0e9f));
    };
    // Bilinear sample of premultiplied texels; beyond the border all is transparent (the shape's
    // edges cut there anyway).
    auto sample = [&](std::int32_t x, std::int32_t y) -> std::uint32_t {
        const auto x0 = static_cast<std::uint32_t>(x >> 16),
                   y0 = static_cast<std::uint32_t>(y >> 16);
        if (x < 0 || y < 0 || x0 > width || y0 > height) return 0;
        const std::uint32_t* p = image.pixels + static_cast<std::ptrdiff_t>(y0) * pitch + x0;
        const std::uint32_t a = p[0], b = p[1], c = p[pitch], d = p[pitch + 1];
        if ((a | b | c | d) == 0) return 0;
        const auto fx = static_cast<std::uint32_t>(x >> 8) & 0xFFu;
        const auto fy = static_cast<std::uint32_t>(y >> 8) & 0xFFu;
#if defined(__SSE2__)
        // The same weighting with the channels side by side: down the two columns, then across.
        const __m128i zero = _mm_setzero_si128();
        const __m128i top =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
        const __m128i bottom =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + pitch)), zero);
        const auto gy = static_cast<short>(256 - fy), wy = static_cast<short>(fy);
        const __m128i down =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(gy)),
                                         _mm_mullo_epi16(bottom, _mm_set1_epi16(wy))),
                           8);
        const auto gx = static_cast<short>(256 - fx), wx = static_cast<short>(fx);
        const __m128i weighted =
            _mm_mullo_epi16(down, _mm_set_epi16(wx, wx, wx, wx, gx, gx, gx, gx));
        const __m128i across =
            _mm_srli_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), 8);
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(across, zero)));
#else
        auto mix = [](std::uint32_t u, std::uint32_t v, std::uint32_t f) {
            const std::uint32_t g = 256 - f;
            const std::uint32_t rb = ((u & kLanes) * g + (v & kLanes) * f) >> 8;
            const std::uint32_t ag = ((u >> 8) & kLanes) * g + ((v >> 8) & kLanes) * f;
            return (rb & kLanes) | (ag & ~kLanes);
        };
        return mix(mix(a, b, fx), mix(c, d, fx), fy);
#endif
    };
    const Tint tinted(tint);

    const auto stepX = static_cast<std::int32_t>(txX * 65536.0f),
               stepY = static_cast<std::int32_t>(tyX * 65536.0f);
    auto inside = [&](std::int32_t x, std::int32_t y) {
        return x >= 0 && y >= 0 && static_cast<std::uint32_t>(x >> 16) <= width &&
               static_cast<std::uint32_t>(y >> 16) <= height;
    };
    (void)inside;
#if defined(__SSE2__)
    AlignedLines aligned(image, t.aShift);
    // Whether the next screen row moves less than a texel across the image lines, so that
    // resampled lines serve several rows.
    const float crossStep =
        stepY == 0 ? (du.y * da.y + dv.y * db.y) * h : (du.x * da.y + dv.x * db.y) * w;
    const bool linesShared = std::fabs(crossStep) < 1.0f;
#endif

    std::vector<std::uint32_t> row;
    forEachSpan(clip, edges, polygon, [&](const Span& span) {
        std::uint32_t* line = &t.at(0, span.row);
        const Vec2 tex = texelAt(static_cast<float>(span.start) + 0.5f, span.y);
        const std::int32_t tx0 = fixed(tex.x), ty0 = fixed(tex.y);
        // Where pixel x of the row samples: as stepping from the span's start gives it.
        auto along = [&](int x, std::int32_t origin, std::int32_t step) {
            return static_cast<std::int32_t>(origin +
                                             static_cast<std::int64_t>(x - span.start) * step);
        };
        auto pixels = [&](int from, int to) {
            std::int32_t tx = along(from, tx0, stepX), ty = along(from, ty0, stepY);
            for (int x = from; x < to; ++x, tx += stepX, ty += stepY) {
                std::uint32_t p = sample(tx, ty);
                if (p == 0) continue;
                p = tinted.apply(t, p);
                if (x < span.fullStart || x >= span.fullEnd) {
                    const std::uint32_t c =
                        coverageByte(coverageAt(edges, static_cast<float>(x) + 0.5f, span.y));
                    if (c == 0) continue;
                    if (c < 255) p = scaleBytes(p, c);
                }
                const std::uint32_t alpha = (p >> t.aShift) & 0xFFu;
                if (alpha == 0) continue;
                line[x] = alpha == 255 ? p : p + scaleBytes(line[x], 255 - alpha);
            }
        };
        const int a = std::max(span.start, span.fullStart), b = std::min(span.end, span.fullEnd);
#if defined(__SSE2__)
        // The wholly covered middle of an upright or quarter-turned untinted picture.
        if (tinted.white && b - a >= 8 && (stepX == 0 || stepY == 0) &&
            inside(along(a, tx0, stepX), along(a, ty0, stepY)) &&
            inside(along(b - 1, tx0, stepX), along(b - 1, ty0, stepY))) {
            pixels(span.start, a);
            const std::int32_t txA = along(a, tx0, stepX), tyA = along(a, ty0, stepY);
            const std::int32_t step = stepY == 0 ? stepX : stepY;
            if (linesShared)
                aligned.run(line + a, b - a, txA, tyA, step, stepY == 0);
            else
                alignedImageRun(line + a, b - a, image, txA, tyA, step, stepY == 0, t.aShift);
            pixels(b, span.end);
            return;
        }
#endif
        // The wholly covered middle of any other: sampled into a row, then tinted and blended
        // four pixels at a time.
        if (b - a >= 4) {
            pixels(span.start, a);
            const int n = b - a;
            row.resize(static_cast<std::size_t>(n));
            std::int32_t tx = along(a, tx0, stepX), ty = along(a, ty0, stepY);
            int i = 0;
#if defined(__SSE2__)
            for (; i + 4 <= n && sampleFour(image, tx, ty, stepX, stepY, &row[std::size_t(i)]);
                 i += 4, tx += 4 * stepX, ty += 4 * stepY) {
            }
#endif
            for (; i < n; ++i, tx += stepX, ty += stepY)
                row[static_cast<std::size_t>(i)] = sample(tx, ty);
            if (!tinted.white) tinted.applyRow(t, row.data(), row.data(), n);
            blendRow(line + a, row.data(), n, t.aShift);
            pixels(b, span.end);
            return;
        }
        pixels(span.start, span.end);
    });
    return true;
}

namespace {

// Runs `shade(x, y, dx, dy)` -> Color for every pixel of the square around a centre; the colour
// is blended over the pixel.
template <typename Shade>
void shadeSquare(const PixelTarget& t, Vec2 center, float half, Shade shade) {
    const Clip clip(t);
    if (clip.empty() || !(half > 0) || !std::isfinite(center.x) || !std::isfinite(center.y)) return;
    auto bound = [](float v, int lo, int hi) {
        return static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
    };
    const int x0 = bound(std::floor(center.x - half - 1), clip.x0, clip.x1);
    const int x1 = bound(std::ceil(center.x + half + 1), clip.x0, clip.x1);
    const int y0 = bound(std::floor(center.y - half - 1), clip.y0, clip.y1);
    const int y1 = bound(std::ceil(center.y + half + 1), clip.y0, clip.y1);
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* line = &t.at(0, y);
        const float dy = static_cast<float>(y) + 0.5f - center.y;
        for (int x = x0; x < x1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - center.x;
            Color c = shade(dx, dy);
            if (c.a <= 0.5f / 255.0f) continue;
            line[x] = over(line[x], sourceOf(t, c));
        }
    }
}

}  // namespace

void fillDisc(const PixelTarget& t, Vec2 center, float radius, Color color) {
    if (!(radius > 0) || color.a <= 0) return;
    shadeSquare(t, center, radius, [&](float dx, float dy) {
        Color c = color;
        c.a *= clamp01(radius + 0.5f - std::sqrt(dx * dx + dy * dy));
        return c;
    });
}

void repeatEdges(std::uint32_t* pixels, int width, int height) {
    if (!pixels || width <= 0 || height <= 0) return;
    const std::ptrdiff_t pitch = width + 2;
    for (int y = 1; y <= height; ++y) {
        std::uint32_t* row = pixels + y * pitch;
        row[0] = row[1];
        row[width + 1] = row[width];
    }
    std::copy(pixels + pitch, pixels + 2 * pitch, pixels);
    std::copy(pixels + height * pitch, pixels + (height + 1) * pitch,
              pixels + (height + 1) * pitch);
}

void premultipliedImage(const std::uint8_t* rgba, int width, int height, int strideBytes,
                        const PixelTarget& layout, std::vector<std::uint32_t>& bordered) {
    if (!rgba || width <= 0 || height <= 0) return bordered.clear();
    const std::size_t pitch = static_cast<std::size_t>(width) + 2;
    bordered.resize(pitch * (static_cast<std::size_t>(height) + 2));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* p = rgba + static_cast<std::ptrdiff_t>(y) * strideBytes;
        std::uint32_t* out = bordered.data() + (static_cast<std::size_t>(y) + 1) * pitch + 1;
        int x = 0;
#if defined(__SSE2__)
        // Four pixels at a time: each channel times its alpha in 16-bit lanes, rounded as one at
        // a time ((c * a + 127) / 255, and x / 255 is (x + 1 + x / 256) / 256 there), then each
        // byte moved to its place.
        const __m128i zero = _mm_setzero_si128(), rounding = _mm_set1_epi16(127),
                      oneLane = _mm_set1_epi16(1), byte = _mm_set1_epi32(0xFF),
                      alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
        auto premultiplied = [&](__m128i c) {
            // Each pixel's alpha in its four lanes; the alpha lane keeps its own value.
            __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, 0xFF), 0xFF);
            a = _mm_or_si128(_mm_andnot_si128(alphaLanes, a),
                             _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
            const __m128i m = _mm_add_epi16(_mm_mullo_epi16(c, a), rounding);
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(m, oneLane), _mm_srli_epi16(m, 8)),
                                  8);
        };
        auto moved = [&](__m128i v, int from, int to) {
            const __m128i c = _mm_and_si128(_mm_srli_epi32(v, from), byte);
            return _mm_sll_epi32(c, _mm_cvtsi32_si128(to));
        };
        for (; x + 4 <= width; x += 4, p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i pre = _mm_packus_epi16(premultiplied(_mm_unpacklo_epi8(v, zero)),
                                                 premultiplied(_mm_unpackhi_epi8(v, zero)));
            const __m128i packed = _mm_or_si128(
                _mm_or_si128(moved(pre, 0, layout.rShift), moved(pre, 8, layout.gShift)),
                _mm_or_si128(moved(pre, 16, layout.bShift), moved(pre, 24, layout.aShift)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), packed);
        }
#endif
        for (; x < width; ++x, p += 4) {
            const std::uint32_t a = p[3];
            // Opaque pixels (all of a camera's) need no scaling.
            auto pre = [a](std::uint32_t c) { return a == 255 ? c : (c * a + 127) / 255; };
            out[x] = pre(p[0]) << layout.rShift | pre(p[1]) << layout.gShift |
                     pre(p[2]) << layout.bShift | a << layout.aShift;
        }
    }
    repeatEdges(bordered.data(), width, height);
}

ImageRuns imageRuns(const std::uint32_t* pixels, int width, int height) {
    // Transparent gaps shorter than this are blended through: a run costs more than its pixels.
    constexpr int kGap = 32;
    ImageRuns runs;
    if (!pixels || width <= 0 || height <= 0) return runs;
    const std::ptrdiff_t pitch = width + 2;
    runs.starts.reserve(static_cast<std::size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        runs.starts.push_back(static_cast<std::uint32_t>(runs.spans.size()));
        const std::uint32_t* row = pixels + (y + 1) * pitch + 1;
        for (int x = 0; x < width;) {
            while (x < width && row[x] == 0) ++x;
            if (x == width) break;
            const int begin = x;
            int end = x;
            // Up to the last visible pixel before a gap of kGap transparent ones or the end.
            for (int gap = 0; x < width && gap < kGap; ++x) {
                if (row[x] != 0) {
                    end = x + 1;
                    gap = 0;
                } else {
                    ++gap;
                }
            }
            runs.spans.push_back({begin, end});
        }
    }
    runs.starts.push_back(static_cast<std::uint32_t>(runs.spans.size()));
    return runs;
}

void blitImage(const PixelTarget& t, int x, int y, const ImagePixels& image, Color tint) {
    const Clip clip(t);
    if (!image.pixels || image.width <= 0 || image.height <= 0 || clip.empty() || tint.a <= 0)
        return;
    const int x0 = std::max(x, clip.x0), x1 = std::min(x + image.width, clip.x1);
    const int y0 = std::max(y, clip.y0), y1 = std::min(y + image.height, clip.y1);
    if (x0 >= x1 || y0 >= y1) return;
    const Tint tinted(tint);
    const std::ptrdiff_t pitch = image.width + 2;
    const ImageRuns* runs =
        image.runs && image.runs->starts.size() == static_cast<std::size_t>(image.height) + 1
            ? image.runs
            : nullptr;
    std::vector<std::uint32_t> row;
    // Columns [from, to) of the picture's row r (in the target's columns).
    auto blend = [&](int r, int from, int to) {
        const std::uint32_t* src = image.pixels + (r - y + 1) * pitch + (from - x + 1);
        if (!tinted.white) {
            row.resize(static_cast<std::size_t>(to - from));
            tinted.applyRow(t, src, row.data(), to - from);
            src = row.data();
        }
        blendRow(&t.at(from, r), src, to - from, t.aShift);
    };
    for (int r = y0; r < y1; ++r) {
        if (!runs) {
            blend(r, x0, x1);
            continue;
        }
        const auto line = static_cast<std::size_t>(r - y);
        for (std::uint32_t k = runs->starts[line]; k < runs->starts[line + 1]; ++k) {
            const int from = std::max(x0, x + runs->spans[k].begin),
                      to = std::min(x1, x + runs->spans[k].end);
            if (from < to) blend(r, from, to);
        }
    }
}

}  // namespace engine
