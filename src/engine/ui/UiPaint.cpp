/*
 * Paints a transformed unit square straight into the painter's target, pixel by pixel. The quad's
 * corners, the clip and the target bounds first narrow the loop to a box of pixels. Each pixel
 * centre is then mapped back through the inverse matrix to a (u, v), which decides coverage, feeds
 * the predicate and picks the texel. Survivors are blended in 8-bit integer arithmetic.
 */
#include "engine/ui/UiPaint.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Divides by 255 to the nearest whole number without a division, for products of two bytes: 127
// gives 0, 128 gives 1.
inline int Div255(int x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

inline int ToByte(float v) {
  // Written as a negation so that NaN also ends up as 0.
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<int>(v * 255.0f + 0.5f);
}

// Source-over with straight alpha, the painter's own rule.
inline void Blend(Rgba& d, int r, int g, int b, int a) {
  if (a <= 0) return;
  if (a >= 255) {
    d = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
    return;
  }
  int ia = 255 - a;
  if (d.a == 255) {
    d.r = static_cast<uint8_t>(Div255(r * a + d.r * ia));
    d.g = static_cast<uint8_t>(Div255(g * a + d.g * ia));
    d.b = static_cast<uint8_t>(Div255(b * a + d.b * ia));
    return;
  }
  // On a translucent destination, colours are averaged by each layer's share of the resulting
  // alpha: 128 over 128 leaves da = 64 and oa = 192.
  int da = Div255(d.a * ia);
  int oa = a + da;
  if (oa <= 0) return;
  int half = oa / 2;
  d.r = static_cast<uint8_t>((r * a + d.r * da + half) / oa);
  d.g = static_cast<uint8_t>((g * a + d.g * da + half) / oa);
  d.b = static_cast<uint8_t>((b * a + d.b * da + half) / oa);
  d.a = static_cast<uint8_t>(oa);
}

}  // namespace

void FillQuadWhere(Painter& painter, const Affine2& m, Rect clip, const engine::Image* image, Rect src, Color tint,
                   const std::function<bool(float u, float v)>& inside) {
  engine::Image& target = painter.target();
  if (target.empty()) return;
  const int tr = ToByte(tint.r), tg = ToByte(tint.g), tb = ToByte(tint.b), ta = ToByte(tint.a);
  if (ta == 0) return;
  Affine2 inv;
  if (!m.Invert(inv)) return;
  float xs[4] = {m.tx, m.tx + m.a, m.tx + m.c, m.tx + m.a + m.c};
  float ys[4] = {m.ty, m.ty + m.b, m.ty + m.d, m.ty + m.b + m.d};
  float x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
  float y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
  // Must precede the integer casts below, which are undefined for infinities and NaN.
  if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return;
  if (clip.width > 0 && clip.height > 0) {
    x0 = std::max(x0, clip.xMin()), x1 = std::min(x1, clip.xMax());
    y0 = std::max(y0, clip.yMin()), y1 = std::min(y1, clip.yMax());
  }
  int px0 = std::max(0, static_cast<int>(std::floor(x0))),
      px1 = std::min(target.width(), static_cast<int>(std::ceil(x1)));
  int py0 = std::max(0, static_cast<int>(std::floor(y0))),
      py1 = std::min(target.height(), static_cast<int>(std::ceil(y1)));
  const bool textured = image && !image->empty();
  float sx0 = 0, sy0 = 0, sw = 0, sh = 0;
  if (textured) {
    sx0 = std::clamp(src.x, 0.0f, static_cast<float>(image->width()));
    sy0 = std::clamp(src.y, 0.0f, static_cast<float>(image->height()));
    sw = std::clamp(src.width, 0.0f, static_cast<float>(image->width()) - sx0);
    sh = std::clamp(src.height, 0.0f, static_cast<float>(image->height()) - sy0);
    // An empty source rect, or one wholly outside the image, selects the whole image.
    if (!(sw > 0) || !(sh > 0))
      sx0 = 0, sy0 = 0, sw = static_cast<float>(image->width()), sh = static_cast<float>(image->height());
  }
  for (int y = py0; y < py1; ++y) {
    for (int x = px0; x < px1; ++x) {
      const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
      // The box was rounded outwards, so pixels on a fractional clip edge still need their centres
      // tested.
      if (clip.width > 0 && clip.height > 0 && !clip.Contains({cx, cy})) continue;
      Vector2 uv = inv.Apply({cx, cy});
      // Half-open ranges keep a centre on an edge shared by two quads from being painted twice.
      if (!(uv.x >= 0 && uv.x < 1 && uv.y >= 0 && uv.y < 1)) continue;
      if (!inside(uv.x, 1.0f - uv.y)) continue;
      Rgba& d = target.at(x, y);
      if (!textured) {
        Blend(d, tr, tg, tb, ta);
        continue;
      }
      // With sx0 = 16 and sw = 32, u = 0.25 reads column 24; the clamp catches float rounding up
      // to the image's width.
      int col = std::clamp(static_cast<int>(sx0 + uv.x * sw), 0, image->width() - 1);
      int row = std::clamp(static_cast<int>(sy0 + uv.y * sh), 0, image->height() - 1);
      const Rgba s = image->at(col, row);
      Blend(d, Div255(s.r * tr), Div255(s.g * tg), Div255(s.b * tb), Div255(s.a * ta));
    }
  }
}

}  // namespace engine::ui
