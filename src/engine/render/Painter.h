#pragma once
// The software painter: draws quads, shapes and text runs into an RGBA image.
// The window and the headless screenshots both show what it paints, so a PNG
// written headless is what a person sees.
//
// Rules every caller can count on:
//  - A pixel is covered when its centre lies inside the shape; edges through
//    a centre belong to the left/top side (u, v in [0, 1)), so quads sharing
//    an edge neither overlap nor leave a gap. No anti-aliasing.
//  - Images are sampled nearest-texel (crisp art, cheap inner loop).
//  - Blending is source-over with straight (not premultiplied) alpha; a
//    colour or tint multiplies the texel's colour and alpha first.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

// 2D affine map: screen = [a c; b d] * p + (tx, ty). Screen pixels here have
// their origin at the top left, y down (the image's rows).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  static Affine2 Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  bool Invert(Affine2& out) const;
  // The axis-aligned box around the image of the unit square (a renderer's
  // quad), whatever the map's rotation or mirroring.
  Rect UnitSquareBounds() const;
};

// A rendered line of text: an alpha mask plus where its baseline sits.
struct TextBitmap {
  Image mask;  // white, alpha = coverage
  int baseline = 0;
};

// Glyph rasterising is a back end (SDL_ttf); the painter only blends masks.
class FontRasterizer {
 public:
  virtual ~FontRasterizer() = default;
  // Renders one line (no line breaks) at a pixel size; bold/italic as asked.
  virtual TextBitmap RenderLine(const std::string& utf8, int pixelSize, bool bold, bool italic) = 0;
  // Width in pixels of the line at that size, without rendering it.
  virtual int MeasureLine(const std::string& utf8, int pixelSize, bool bold, bool italic) = 0;
  virtual int LineHeight(int pixelSize) = 0;
  // How far below a line's top its baseline sits at that size, for the line's
  // first face: every line is set on it, whichever face draws its glyphs, so
  // a script whose face rises higher (Arabic) stands where a Latin line
  // would instead of sinking by the difference. -1 when the rasteriser does
  // not know: each line's tallest glyph then starts at the line's top.
  virtual int Ascent(int pixelSize) { return -1; }
};

class Painter {
 public:
  explicit Painter(Image& target);

  Image& target() { return target_; }
  int width() const { return target_.width(); }
  int height() const { return target_.height(); }

  // Everything drawn goes through this map first (e.g. world units to pixels).
  void SetTransform(const Affine2& t) { transform_ = t; }
  const Affine2& transform() const { return transform_; }
  // Limits drawing to a rectangle in pixels (top-left origin); empty = none.
  void SetClip(Rect r) { clip_ = r; }
  Rect clip() const { return clip_; }

  // Writes c (no blending) into the clip rect, or the whole image; ignores
  // the transform.
  void Clear(Color c);
  // The unit square (0,0)-(1,1) mapped by `local` and then the painter's
  // transform, filled with a colour or textured with `image` (src in the
  // image's pixels, top-left origin; an empty src means the whole image).
  // The square's (0, 0) corner shows the src's top-left texel.
  void FillQuad(const Affine2& local, Color c);
  void DrawImage(const Affine2& local, const Image& image, Rect src, Color tint);
  // Filled ellipse and diamond inside the unit square under `local`.
  void FillEllipse(const Affine2& local, Color c);
  void FillDiamond(const Affine2& local, Color c);
  // A quad's outline of `thickness` pixels.
  void StrokeQuad(const Affine2& local, Color c, float thickness);
  // A text mask drawn with its top-left at `local`'s origin, scaled by it.
  void DrawMask(const Affine2& local, const Image& mask, Color tint);

  // The placeholder for a sprite without art: shape (rectangle with a border,
  // ellipse or diamond) and colour from an FNV-1a hash of the name, the
  // colour multiplied by the tint; with a font rasterizer installed, the first
  // ten characters of the name on top in black or white, shrunk to fit.
  void DrawPlaceholder(const Affine2& local, const std::string& name, Color tint);

  // Process-wide (the text back end); null removes it. Also drops the cached
  // placeholder labels.
  static void SetFontRasterizer(std::shared_ptr<FontRasterizer> f);
  static FontRasterizer* fontRasterizer();

 private:
  template <class Shade>
  void Rasterize(const Affine2& local, Shade&& shade);

  Image& target_;
  Affine2 transform_;
  Rect clip_{};
};

// Colour from a name: stable across runs and builds (FNV-1a, never
// std::hash), bright enough to read labels on.
Color PlaceholderColor(const std::string& name);

}  // namespace engine
