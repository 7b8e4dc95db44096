#include "engine/render/Painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace engine {
namespace {

// Rounded a*b/255 for a, b in 0..255 (exact for every product up to 65535).
inline int Div255(int x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

inline uint8_t ToByte(float v) {
  if (!(v > 0.0f)) return 0;  // NaN too
  if (v >= 1.0f) return 255;
  return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

struct Rgba8 {
  int r, g, b, a;
};

inline Rgba8 ToRgba8(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Source-over with straight (not premultiplied) alpha on both sides. The
// pixel is read once and written once, as a whole.
inline void Blend(Rgba& dst, int r, int g, int b, int a) {
  if (a <= 0) return;
  if (a >= 255) {
    dst = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
    return;
  }
  const Rgba d = dst;
  const int ia = 255 - a;
  if (d.a == 255) {
    dst = {static_cast<uint8_t>(Div255(r * a + d.r * ia)), static_cast<uint8_t>(Div255(g * a + d.g * ia)),
           static_cast<uint8_t>(Div255(b * a + d.b * ia)), 255};
    return;
  }
  const int da = Div255(d.a * ia);  // what is left of the destination's coverage
  const int oa = a + da;
  if (oa <= 0) return;
  const int half = oa / 2;
  dst = {static_cast<uint8_t>((r * a + d.r * da + half) / oa), static_cast<uint8_t>((g * a + d.g * da + half) / oa),
         static_cast<uint8_t>((b * a + d.b * da + half) / oa), static_cast<uint8_t>(oa)};
}

// Pixels as 32-bit words (r in the low byte, as an Rgba lies in memory on
// the little-endian machines we build for), so two channels blend in one
// multiply: red and blue in the lanes of 0x00FF00FF, green and alpha above.
static_assert(sizeof(Rgba) == 4);
inline uint32_t Word(Rgba c) { return std::bit_cast<uint32_t>(c); }
inline Rgba FromWord(uint32_t w) { return std::bit_cast<Rgba>(w); }

inline void FillWords(Rgba* d, int count, const uint32_t word) {
  // Word stores (Rgba is trivially copyable); they vectorise where Rgba
  // assignments, being byte stores, do not.
  for (int i = 0; i < count; ++i) std::memcpy(static_cast<void*>(d + i), &word, 4);
}

// Two lanes of Div255(x * a + y * (255 - a)), rounded exactly as Div255.
inline uint32_t MixLanes(uint32_t x, uint32_t y, uint32_t a) {
  uint32_t t = x * a + y * (255 - a) + 0x00800080u;
  return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// `s` (straight colour) with coverage `a` over the pixel.
inline void BlendWord(Rgba& dst, uint32_t s, int a) {
  if (a <= 0) return;
  if (a >= 255) {
    dst = FromWord(s | 0xFF000000u);
    return;
  }
  const uint32_t d = Word(dst);
  if ((d >> 24) == 255) {
    const uint32_t rb = MixLanes(s & 0x00FF00FFu, d & 0x00FF00FFu, static_cast<uint32_t>(a));
    const uint32_t g = MixLanes((s >> 8) & 0xFFu, (d >> 8) & 0xFFu, static_cast<uint32_t>(a));
    dst = FromWord(rb | (g << 8) | 0xFF000000u);
    return;
  }
  const Rgba c = FromWord(s);
  Blend(dst, c.r, c.g, c.b, a);  // under a translucent pixel: the general formula
}

// What one textured quad samples. Handed to the span loops by value: the
// pixel stores are byte stores, which may alias anything reached through a
// pointer, so values read through a reference would be reloaded every pixel.
struct ImageSpan {
  const Rgba* pixels;
  int stride, minCol, maxCol, minRow, maxRow;
  float sx0, sy0, sw, sh;
  Rgba8 tint;
};

// Plain: no tint. Fade: a tint that only scales alpha (the usual fade-out).
enum class TintKind { Plain, Fade, Full };

template <TintKind Kind>
inline void PutTexel(Rgba& dst, Rgba t, int tr, int tg, int tb, int ta) {
  if constexpr (Kind == TintKind::Plain) {
    BlendWord(dst, Word(t), t.a);
  } else if constexpr (Kind == TintKind::Fade) {
    BlendWord(dst, Word(t), Div255(t.a * ta));
  } else {
    Blend(dst, Div255(t.r * tr), Div255(t.g * tg), Div255(t.b * tb), Div255(t.a * ta));
  }
}

// Texel coordinates step across a span in 32.32 fixed point: an integer add
// per pixel, where recomputing them in float each pixel makes every pixel
// wait for the one before.
inline int64_t ToFixed(double v) { return static_cast<int64_t>(std::floor(v * 4294967296.0)); }

template <TintKind Kind>
inline void SampleSpan(const ImageSpan s, Rgba* d, const int count, const float u, const float v, const float du,
                       const float dv) {
  const Rgba* const pixels = s.pixels;
  const int stride = s.stride, minCol = s.minCol, maxCol = s.maxCol;
  const int tr = s.tint.r, tg = s.tint.g, tb = s.tint.b, ta = s.tint.a;
  // Far outside the image (a huge quad mostly off screen) the fixed-point
  // values could overflow; clamp the start, the per-pixel clamp does the rest.
  const double limit = 1 << 20;
  int64_t x = ToFixed(std::clamp(s.sx0 + static_cast<double>(u) * s.sw, -limit, limit));
  int64_t y = ToFixed(std::clamp(s.sy0 + static_cast<double>(v) * s.sh, -limit, limit));
  const int64_t dx = ToFixed(std::clamp(static_cast<double>(du) * s.sw, -limit, limit));
  const int64_t dy = ToFixed(std::clamp(static_cast<double>(dv) * s.sh, -limit, limit));
  if (dy == 0) {
    // Upright quads: one source row for the whole span.
    const int row = std::clamp(static_cast<int>(y >> 32), s.minRow, s.maxRow);
    const Rgba* const src = pixels + static_cast<size_t>(row) * stride;
    for (int i = 0; i < count; ++i, x += dx) {
      const int col = std::clamp(static_cast<int>(x >> 32), minCol, maxCol);
      PutTexel<Kind>(d[i], src[col], tr, tg, tb, ta);
    }
    return;
  }
  const int minRow = s.minRow, maxRow = s.maxRow;
  for (int i = 0; i < count; ++i, x += dx, y += dy) {
    const int col = std::clamp(static_cast<int>(x >> 32), minCol, maxCol);
    const int row = std::clamp(static_cast<int>(y >> 32), minRow, maxRow);
    PutTexel<Kind>(d[i], pixels[static_cast<size_t>(row) * stride + col], tr, tg, tb, ta);
  }
}

// Indices i in [0, n) with lo <= x0 + dx*i < hi. Solved in double, then the
// ends are checked with the same float expression the callers use per pixel,
// so the range and the per-pixel values never disagree.
inline void LinearRange(double x0, double dx, double lo, double hi, int n, int& first, int& last) {
  if (n <= 0) {
    first = 0;
    last = -1;
    return;
  }
  double a, b;
  if (dx == 0.0) {
    if (x0 >= lo && x0 < hi) {
      a = 0;
      b = n - 1;
    } else {
      first = 0;
      last = -1;
      return;
    }
  } else {
    double t0 = (lo - x0) / dx, t1 = (hi - x0) / dx;
    if (t0 > t1) std::swap(t0, t1);
    a = std::max(0.0, std::floor(t0) - 1);
    b = std::min(static_cast<double>(n - 1), std::ceil(t1) + 1);
  }
  if (!(a <= b)) {  // NaN or empty
    first = 0;
    last = -1;
    return;
  }
  int i0 = static_cast<int>(a), i1 = static_cast<int>(b);
  auto in = [&](int i) {
    double x = x0 + dx * i;
    return x >= lo && x < hi;
  };
  while (i0 <= i1 && !in(i0)) ++i0;
  while (i1 >= i0 && !in(i1)) --i1;
  first = i0;
  last = i1;
}

std::shared_ptr<FontRasterizer>& FontSlot() {
  static std::shared_ptr<FontRasterizer> font;
  return font;
}

// Placeholder labels are the same few words every frame; rendering them once
// keeps a screen full of placeholders cheap.
std::unordered_map<std::string, TextBitmap>& LabelCache() {
  static std::unordered_map<std::string, TextBitmap> cache;
  return cache;
}

uint32_t Fnv1a(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char ch : s) {
    h ^= ch;
    h *= 16777619u;
  }
  return h;
}

// The first `count` characters (code points, not bytes) of UTF-8 text.
std::string Utf8Prefix(const std::string& s, int count) {
  size_t i = 0;
  int seen = 0;
  while (i < s.size()) {
    unsigned char ch = static_cast<unsigned char>(s[i]);
    if ((ch & 0xC0) != 0x80) {
      if (seen == count) break;
      ++seen;
    }
    ++i;
  }
  return s.substr(0, i);
}

Color HsvToColor(float h, float s, float v) {
  float c = v * s;
  float hp = h / 60.0f;
  float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
  float r = 0, g = 0, b = 0;
  if (hp < 1)
    r = c, g = x;
  else if (hp < 2)
    r = x, g = c;
  else if (hp < 3)
    g = c, b = x;
  else if (hp < 4)
    g = x, b = c;
  else if (hp < 5)
    r = x, b = c;
  else
    r = c, b = x;
  float m = v - c;
  return {r + m, g + m, b + m, 1.0f};
}

}  // namespace

bool Affine2::Invert(Affine2& out) const {
  double det = static_cast<double>(a) * d - static_cast<double>(b) * c;
  if (!(std::fabs(det) > 1e-20) || !std::isfinite(det)) return false;
  double id = 1.0 / det;
  double ia = d * id, ib = -b * id, ic = -c * id, idd = a * id;
  out.a = static_cast<float>(ia);
  out.b = static_cast<float>(ib);
  out.c = static_cast<float>(ic);
  out.d = static_cast<float>(idd);
  out.tx = static_cast<float>(-(ia * tx + ic * ty));
  out.ty = static_cast<float>(-(ib * tx + idd * ty));
  return true;
}

Rect Affine2::UnitSquareBounds() const {
  Vector2 c[4] = {Apply({0, 0}), Apply({1, 0}), Apply({0, 1}), Apply({1, 1})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Painter::Painter(Image& target) : target_(target) {}

void Painter::SetFontRasterizer(std::shared_ptr<FontRasterizer> f) {
  FontSlot() = std::move(f);
  LabelCache().clear();
}

FontRasterizer* Painter::fontRasterizer() { return FontSlot().get(); }

namespace {
struct PixelBox {
  int x0, y0, x1, y1;  // x1, y1 exclusive
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// Pixels whose centres lie inside the clip rect (or the whole image).
PixelBox ClipBox(const Image& img, const Rect& clip) {
  PixelBox b{0, 0, img.width(), img.height()};
  if (clip.width > 0 && clip.height > 0) {
    auto edge = [](float v) { return static_cast<int>(std::clamp(std::ceil(v - 0.5f), -1.0f, 1e8f)); };
    b.x0 = std::max(b.x0, edge(clip.xMin()));
    b.y0 = std::max(b.y0, edge(clip.yMin()));
    b.x1 = std::min(b.x1, edge(clip.xMax()));
    b.y1 = std::min(b.y1, edge(clip.yMax()));
  }
  return b;
}
}  // namespace

void Painter::Clear(Color c) {
  if (target_.empty()) return;
  PixelBox box = ClipBox(target_, clip_);
  if (box.empty()) return;
  Rgba8 k = ToRgba8(c);
  Rgba px{static_cast<uint8_t>(k.r), static_cast<uint8_t>(k.g), static_cast<uint8_t>(k.b), static_cast<uint8_t>(k.a)};
  for (int y = box.y0; y < box.y1; ++y) {
    Rgba* row = target_.data() + static_cast<size_t>(y) * target_.width();
    std::fill(row + box.x0, row + box.x1, px);
  }
}

// Walks every pixel whose centre falls inside the unit square mapped by
// transform * local (half-open: u and v in [0, 1)), one horizontal span at a
// time. shade(row pointer at the span's first pixel, pixel count, u, v at that
// pixel's centre, du, dv per pixel to the right).
template <class Shade>
void Painter::Rasterize(const Affine2& local, Shade&& shade) {
  if (target_.empty()) return;
  Affine2 m = transform_ * local;
  float xs[4] = {m.tx, m.tx + m.a, m.tx + m.c, m.tx + m.a + m.c};
  float ys[4] = {m.ty, m.ty + m.b, m.ty + m.d, m.ty + m.b + m.d};
  float minX = *std::min_element(xs, xs + 4), maxX = *std::max_element(xs, xs + 4);
  float minY = *std::min_element(ys, ys + 4), maxY = *std::max_element(ys, ys + 4);
  if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) return;
  PixelBox box = ClipBox(target_, clip_);
  box.x0 = std::max(box.x0, static_cast<int>(std::max(std::floor(minX), -1.0f)));
  box.y0 = std::max(box.y0, static_cast<int>(std::max(std::floor(minY), -1.0f)));
  box.x1 = std::min(box.x1, static_cast<int>(std::min(std::ceil(maxX), 1e8f)));
  box.y1 = std::min(box.y1, static_cast<int>(std::min(std::ceil(maxY), 1e8f)));
  if (box.empty()) return;

  // Inverse in double: pixel centre -> (u, v).
  double det = static_cast<double>(m.a) * m.d - static_cast<double>(m.b) * m.c;
  if (!(std::fabs(det) > 1e-12)) return;  // a quad squashed to a line covers no pixel centre
  double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
  double itx = -(ia * m.tx + ic * m.ty), ity = -(ib * m.tx + id * m.ty);

  const int width = target_.width();
  const int n = box.x1 - box.x0;
  for (int y = box.y0; y < box.y1; ++y) {
    double cy = y + 0.5;
    double cx0 = box.x0 + 0.5;
    double u0 = ia * cx0 + ic * cy + itx;
    double v0 = ib * cx0 + id * cy + ity;
    int ua, ub, va, vb;
    LinearRange(u0, ia, 0.0, 1.0, n, ua, ub);
    if (ua > ub) continue;
    LinearRange(v0, ib, 0.0, 1.0, n, va, vb);
    int first = std::max(ua, va), last = std::min(ub, vb);
    if (first > last) continue;
    Rgba* row = target_.data() + static_cast<size_t>(y) * width + box.x0 + first;
    shade(row, last - first + 1, static_cast<float>(u0 + ia * first), static_cast<float>(v0 + ib * first),
          static_cast<float>(ia), static_cast<float>(ib));
  }
}

void Painter::FillQuad(const Affine2& local, Color c) {
  Rgba8 k = ToRgba8(c);
  if (k.a == 0) return;
  if (k.a == 255) {
    const uint32_t word =
        static_cast<uint32_t>(k.r) | static_cast<uint32_t>(k.g) << 8 | static_cast<uint32_t>(k.b) << 16 | 0xFF000000u;
    Rasterize(local, [word](Rgba* d, int count, float, float, float, float) { FillWords(d, count, word); });
    return;
  }
  const uint32_t word = static_cast<uint32_t>(k.r) | static_cast<uint32_t>(k.g) << 8 | static_cast<uint32_t>(k.b) << 16;
  const int alpha = k.a;
  Rasterize(local, [word, alpha](Rgba* d, int count, float, float, float, float) {
    for (int i = 0; i < count; ++i) BlendWord(d[i], word, alpha);
  });
}

void Painter::DrawImage(const Affine2& local, const Image& image, Rect src, Color tint) {
  if (image.empty()) return;
  // The source region, kept inside the image.
  const float iw = static_cast<float>(image.width()), ih = static_cast<float>(image.height());
  float sx0 = std::clamp(src.xMin(), 0.0f, iw), sx1 = std::clamp(src.xMax(), 0.0f, iw);
  float sy0 = std::clamp(src.yMin(), 0.0f, ih), sy1 = std::clamp(src.yMax(), 0.0f, ih);
  if (src.width <= 0 || src.height <= 0) sx0 = 0, sy0 = 0, sx1 = iw, sy1 = ih;  // no rect: the whole image
  if (sx1 - sx0 <= 0 || sy1 - sy0 <= 0) return;
  Rgba8 t = ToRgba8(tint);
  if (t.a == 0) return;
  const int minCol = static_cast<int>(sx0), maxCol = std::max(minCol, static_cast<int>(std::ceil(sx1)) - 1);
  const int minRow = static_cast<int>(sy0), maxRow = std::max(minRow, static_cast<int>(std::ceil(sy1)) - 1);
  const float sw = sx1 - sx0, sh = sy1 - sy0;
  const Rgba* pixels = image.data();
  const int stride = image.width();

  // Nearest-texel sampling: art keeps crisp edges and the inner loop stays a
  // few integer operations a pixel.
  const ImageSpan span{pixels, stride, minCol, maxCol, minRow, maxRow, sx0, sy0, sw, sh, t};
  const bool fadeOnly = t.r == 255 && t.g == 255 && t.b == 255;
  if (fadeOnly && t.a == 255) {
    Rasterize(local, [span](Rgba* d, int count, float u, float v, float du, float dv) {
      SampleSpan<TintKind::Plain>(span, d, count, u, v, du, dv);
    });
  } else if (fadeOnly) {
    Rasterize(local, [span](Rgba* d, int count, float u, float v, float du, float dv) {
      SampleSpan<TintKind::Fade>(span, d, count, u, v, du, dv);
    });
  } else {
    Rasterize(local, [span](Rgba* d, int count, float u, float v, float du, float dv) {
      SampleSpan<TintKind::Full>(span, d, count, u, v, du, dv);
    });
  }
}

void Painter::FillEllipse(const Affine2& local, Color c) {
  Rgba8 k = ToRgba8(c);
  if (k.a == 0) return;
  Rasterize(local, [k](Rgba* d, int count, float u, float v, float du, float dv) {
    // Inside when (u - 0.5)^2 + (v - 0.5)^2 < 0.25; the span's inside part is
    // one run, found by scanning in from both ends.
    auto in = [&](int i) {
      float x = u + du * static_cast<float>(i) - 0.5f, y = v + dv * static_cast<float>(i) - 0.5f;
      return x * x + y * y < 0.25f;
    };
    int a = 0, b = count - 1;
    while (a <= b && !in(a)) ++a;
    while (b >= a && !in(b)) --b;
    for (int i = a; i <= b; ++i) Blend(d[i], k.r, k.g, k.b, k.a);
  });
}

void Painter::FillDiamond(const Affine2& local, Color c) {
  Rgba8 k = ToRgba8(c);
  if (k.a == 0) return;
  Rasterize(local, [k](Rgba* d, int count, float u, float v, float du, float dv) {
    auto in = [&](int i) {
      return std::fabs(u + du * static_cast<float>(i) - 0.5f) + std::fabs(v + dv * static_cast<float>(i) - 0.5f) < 0.5f;
    };
    int a = 0, b = count - 1;
    while (a <= b && !in(a)) ++a;
    while (b >= a && !in(b)) --b;
    for (int i = a; i <= b; ++i) Blend(d[i], k.r, k.g, k.b, k.a);
  });
}

void Painter::StrokeQuad(const Affine2& local, Color c, float thickness) {
  Rgba8 k = ToRgba8(c);
  if (k.a == 0 || !(thickness > 0)) return;
  Affine2 m = transform_ * local;
  double det = std::fabs(static_cast<double>(m.a) * m.d - static_cast<double>(m.b) * m.c);
  if (!(det > 1e-12)) return;
  // Distance in pixels from the edge u = 0 grows by det / |v edge| per unit of u.
  double lenU = std::hypot(m.a, m.b), lenV = std::hypot(m.c, m.d);
  const float tu = static_cast<float>(thickness * lenV / det), tv = static_cast<float>(thickness * lenU / det);
  if (tu >= 0.5f || tv >= 0.5f) {  // thicker than half the quad: all of it
    FillQuad(local, c);
    return;
  }
  Rasterize(local, [&](Rgba* d, int count, float u, float v, float du, float dv) {
    // The interior (no stroke) is one run of the span; paint around it.
    int ua, ub, va, vb;
    LinearRange(u, du, tu, 1.0f - tu, count, ua, ub);
    LinearRange(v, dv, tv, 1.0f - tv, count, va, vb);
    int a = std::max(ua, va), b = std::min(ub, vb);
    if (a > b) a = count, b = count - 1;  // no interior on this row
    for (int i = 0; i < a; ++i) Blend(d[i], k.r, k.g, k.b, k.a);
    for (int i = b + 1; i < count; ++i) Blend(d[i], k.r, k.g, k.b, k.a);
  });
}

void Painter::DrawMask(const Affine2& local, const Image& mask, Color tint) {
  if (mask.empty()) return;
  DrawImage(local * Affine2::Scale(static_cast<float>(mask.width()), static_cast<float>(mask.height())), mask,
            Rect(0, 0, static_cast<float>(mask.width()), static_cast<float>(mask.height())), tint);
}

Color PlaceholderColor(const std::string& name) {
  uint32_t h = Fnv1a(name);
  float hue = static_cast<float>(h & 0xFFFFu) / 65536.0f * 360.0f;
  float sat = 0.45f + static_cast<float>((h >> 16) & 0xFFu) / 255.0f * 0.3f;
  float val = 0.78f + static_cast<float>((h >> 24) & 0xFFu) / 255.0f * 0.17f;
  return HsvToColor(hue, sat, val);
}

void Painter::DrawPlaceholder(const Affine2& local, const std::string& name, Color tint) {
  uint32_t h = Fnv1a(name);
  Color base = PlaceholderColor(name);
  Color fill{base.r * tint.r, base.g * tint.g, base.b * tint.b, tint.a};
  Color edge{fill.r * 0.45f, fill.g * 0.45f, fill.b * 0.45f, tint.a};

  Affine2 m = transform_ * local;
  const float wPx = std::hypot(m.a, m.b), hPx = std::hypot(m.c, m.d);
  // Below about a dozen pixels a border would eat the shape; draw it plain.
  const float border = std::min(wPx, hPx) < 12 ? 0.0f : std::clamp(std::min(wPx, hPx) * 0.06f, 1.0f, 4.0f);
  // The same border width in unit-square terms, for the inset shapes.
  const float bu = wPx > 0 ? border / wPx : 0, bv = hPx > 0 ? border / hPx : 0;
  const Affine2 inset = local * Affine2::Translate(bu, bv) * Affine2::Scale(1 - 2 * bu, 1 - 2 * bv);
  switch (border > 0 ? h % 3 : 3 + h % 3) {
    case 3:
      FillQuad(local, fill);
      break;
    case 4:
      FillEllipse(local, fill);
      break;
    case 5:
      FillDiamond(local, fill);
      break;
    case 0:
      FillQuad(local, fill);
      StrokeQuad(local, edge, border);
      break;
    case 1:
      FillEllipse(local, edge);
      FillEllipse(inset, fill);
      break;
    default:
      FillDiamond(local, edge);
      FillDiamond(inset, fill);
      break;
  }

  FontRasterizer* font = fontRasterizer();
  if (!font || name.empty() || wPx < 12 || hPx < 8) return;
  // A pixel size from the quad's height in steps of 4, so a few cached masks
  // serve every scale; then shrunk to fit the width.
  int pixelSize = std::clamp(static_cast<int>(hPx * 0.3f) / 4 * 4, 8, 48);
  std::string label = Utf8Prefix(name, 10);
  std::string key = std::to_string(pixelSize) + '|' + label;
  auto& cache = LabelCache();
  auto it = cache.find(key);
  if (it == cache.end()) {
    if (cache.size() > 512) cache.clear();
    it = cache.emplace(key, font->RenderLine(label, pixelSize, false, false)).first;
  }
  const Image& mask = it->second.mask;
  if (mask.empty()) return;
  float scale = std::min({1.0f, 0.85f * wPx / mask.width(), 0.45f * hPx / mask.height()});
  float su = scale * mask.width() / wPx, sv = scale * mask.height() / hPx;  // label size in unit-square terms
  float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
  Color ink = luminance > 0.55f ? Color{0.08f, 0.08f, 0.08f, tint.a} : Color{1, 1, 1, tint.a};
  // Mirrored art (flipX, negative scale) would mirror the label too; keep it readable.
  bool mirrored = (static_cast<double>(m.a) * m.d - static_cast<double>(m.b) * m.c) < 0;
  Affine2 at = mirrored ? local * Affine2::Translate(0.5f + su / 2, 0.5f - sv / 2) * Affine2::Scale(-su, sv)
                        : local * Affine2::Translate(0.5f - su / 2, 0.5f - sv / 2) * Affine2::Scale(su, sv);
  DrawImage(at, mask, Rect(0, 0, static_cast<float>(mask.width()), static_cast<float>(mask.height())), ink);
}

}  // namespace engine
