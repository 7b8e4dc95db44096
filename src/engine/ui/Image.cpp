/*
 * Draws a sprite or a flat quad into its rect, whole, nine-sliced, tiled or partly filled, and
 * gives layout the size it wants. Draw settles the tint and the drawing rect, then hands over to
 * DrawFilled or DrawSliced, or paints one quad itself. Sprite pixels become canvas units through
 * pixelsPerUnit, for layout and for borders alike. Local rects have y up while image rows run
 * down, so the slicing and filling code turns one into the other. FillContains decides radial
 * fills point by point; straight fills are cut as rectangles in DrawFilled.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPaint.h"

namespace engine::ui {
namespace {

// Angle of (dx, dy) in degrees, 0..360, counter-clockwise from +x.
float AngleOf(float dx, float dy) {
  // atan2 gives -180..180, so the lower half comes out negative and is moved up by a full turn:
  // straight down is -90, returned as 270.
  float a = std::atan2(dy, dx) * Mathf::Rad2Deg;
  return a < 0 ? a + 360.0f : a;
}

float Wrap360(float a) {
  // fmod keeps the sign of its input, so -45 stays -45 and needs the added turn to become 315.
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

// Inside a sweep of `sweep` degrees that starts at `start` and turns
// clockwise or counter-clockwise.
bool InSweep(float angle, float start, float sweep, bool clockwise) {
  // The distance is measured from the start in the turning direction, which lets a sweep cross 0
  // degrees without a special case. The start is inside and the end is not, so a zero sweep holds
  // nothing.
  float d = clockwise ? Wrap360(start - angle) : Wrap360(angle - start);
  return d < sweep;
}

}  // namespace

void Image::set_sprite(SpritePtr s) {
  // Preferred size comes from the sprite, so a change must reach the layout; setting the same
  // sprite again costs no rebuild.
  if (SetIfChanged(sprite_, std::move(s))) SetLayoutDirty();
}

// A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels span 32
// canvas units. With no sprite or no canvas, 100 stands in for the missing value.
float Image::pixelsPerUnit() const {
  float spritePpu = sprite_ ? sprite_->pixelsPerUnit() : 100.0f;
  Canvas* c = canvas();
  float reference = c ? c->referencePixelsPerUnit() : 100.0f;
  return reference > 0 ? spritePpu / reference : 1.0f;
}

float Image::preferredWidth() const {
  if (!sprite_) return 0;
  float ppu = pixelsPerUnit();
  // Written as a negated comparison so that NaN is refused along with zero and negatives before
  // the division.
  if (!(ppu > 0)) return 0;
  // A sliced picture can lose its whole middle, so it asks only for room for its borders: 10 and
  // 10 pixels at a ratio of 2 ask for 10 units.
  if (type_ == Type::Sliced || type_ == Type::Tiled) return (sprite_->border().left + sprite_->border().right) / ppu;
  return static_cast<float>(sprite_->widthPx()) / ppu;
}

float Image::preferredHeight() const {
  if (!sprite_) return 0;
  float ppu = pixelsPerUnit();
  if (!(ppu > 0)) return 0;
  if (type_ == Type::Sliced || type_ == Type::Tiled) return (sprite_->border().top + sprite_->border().bottom) / ppu;
  return static_cast<float>(sprite_->heightPx()) / ppu;
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  float ppu = pixelsPerUnit();
  if (!(ppu > 0)) return;
  RectTransform* rt = rectTransform();
  // The anchors are brought together first, so that the size delta stands for the whole size. Full
  // sprite pixels are used for every type, unlike the preferred size of sliced images.
  rt->set_anchorMax(rt->anchorMin());
  rt->set_sizeDelta({static_cast<float>(sprite_->widthPx()) / ppu, static_cast<float>(sprite_->heightPx()) / ppu});
}

Rect Image::DrawingRect() const {
  RectTransform* rt = rectTransform();
  Rect r = rt->rect();
  if (!preserveAspect_ || !sprite_ || (type_ != Type::Simple && type_ != Type::Filled)) return r;
  // Guards both ratios below against a division by zero.
  if (sprite_->widthPx() <= 0 || sprite_->heightPx() <= 0 || !(r.height != 0)) return r;
  const float spriteRatio = static_cast<float>(sprite_->widthPx()) / static_cast<float>(sprite_->heightPx());
  const float rectRatio = r.width / r.height;
  const Vector2 pivot = rt->pivot();
  // The sprite is relatively wider than the rect, so width stays and height shrinks. A 200x100
  // sprite in a 100x100 rect becomes 100x50; the spare 50 is shared out by the pivot, and pivot.y
  // 0.5 raises the bottom edge by 25.
  if (spriteRatio > rectRatio) {
    float oldHeight = r.height;
    r.height = r.width / spriteRatio;
    r.y += (oldHeight - r.height) * pivot.y;
  } else {
    float oldWidth = r.width;
    r.width = r.height * spriteRatio;
    r.x += (oldWidth - r.width) * pivot.x;
  }
  return r;
}

bool Image::FillContains(float u, float v) const {
  const float f = fillAmount_;
  // Full is answered before any sweep test, because a sweep leaves out its end angle and would
  // drop points on the closing edge.
  if (f >= 1.0f) return true;
  if (f <= 0.0f) return false;
  switch (fillMethod_) {
    case FillMethod::Horizontal:
      return fillOrigin_ == 1 ? u >= 1.0f - f : u < f;
    case FillMethod::Vertical:
      return fillOrigin_ == 1 ? v >= 1.0f - f : v < f;
    case FillMethod::Radial360: {
      static constexpr float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
      // Bottom origin, clockwise, a quarter filled: the sweep runs from 270 to 180. Point (0.25,
      // 0.25) lies at 225, 45 degrees in, and is covered; (0.75, 0.25) lies at 315, which is 315
      // degrees in, and is not. The mask keeps the index within the table for any stored origin.
      return InSweep(AngleOf(u - 0.5f, v - 0.5f), kStart[fillOrigin_ & 3], f * 360.0f, fillClockwise_);
    }
    case FillMethod::Radial180: {
      // Centre on the origin edge; the angle is measured in the rect squeezed
      // to a half disc.
      float dx = 0, dy = 0, interior = 0;
      switch (fillOrigin_ & 3) {
        case 0:
          dx = (u - 0.5f) * 2, dy = v, interior = 90;
          break;  // bottom
        case 1:
          dx = u, dy = (v - 0.5f) * 2, interior = 0;
          break;  // left
        case 2:
          dx = (u - 0.5f) * 2, dy = v - 1, interior = 270;
          break;  // top
        default:
          dx = u - 1, dy = (v - 0.5f) * 2, interior = 180;
          break;  // right
      }
      // interior is the direction from the origin edge straight into the rect, and the sweep
      // begins a quarter turn to one side of it. Bottom, clockwise, starts at 180 and passes 90,
      // so half filled covers the left half.
      float start = fillClockwise_ ? interior + 90 : interior - 90;
      return InSweep(AngleOf(dx, dy), Wrap360(start), f * 180.0f, fillClockwise_);
    }
    case FillMethod::Radial90: {
      float dx = 0, dy = 0, interior = 0;
      switch (fillOrigin_ & 3) {
        case 0:
          dx = u, dy = v, interior = 45;
          break;  // bottom left
        case 1:
          dx = u, dy = v - 1, interior = 315;
          break;  // top left
        case 2:
          dx = u - 1, dy = v - 1, interior = 225;
          break;  // top right
        default:
          dx = u - 1, dy = v, interior = 135;
          break;  // bottom right
      }
      // Here interior is the diagonal out of the corner, with 45 degrees to each side. Bottom
      // left, clockwise, starts at 90, along the left edge, and ends at 0. Wrapping matters for
      // top left, where 315 + 45 becomes 0.
      float start = fillClockwise_ ? interior + 45 : interior - 45;
      return InSweep(AngleOf(dx, dy), Wrap360(start), f * 90.0f, fillClockwise_);
    }
  }
  return true;
}

void Image::Draw(UiDrawContext& ctx) const {
  const Color c = DrawColor(ctx.alpha);
  if (!(c.a > 0)) return;
  const Rect r = DrawingRect();
  if (!(r.width != 0) || !(r.height != 0)) return;
  ctx.painter.SetTransform({});
  ctx.painter.SetClip(ctx.clip);
  // Filled comes first because it handles a missing sprite and a placeholder itself. Sliced and
  // tiled images without borders or a real picture fall through to the single quad.
  if (type_ == Type::Filled) {
    DrawFilled(ctx, r, c);
    return;
  }
  if ((type_ == Type::Sliced || type_ == Type::Tiled) && sprite_ && !sprite_->isPlaceholder() &&
      sprite_->border() != SpriteBorder{}) {
    DrawSliced(ctx, r, c, type_ == Type::Tiled);
    return;
  }
  const Affine2 m = RectToPixels(ctx, r);
  if (!sprite_) {
    ctx.painter.FillQuad(m, c);
  } else if (sprite_->isPlaceholder()) {
    ctx.painter.DrawPlaceholder(m, sprite_->name(), c);
  } else {
    ctx.painter.DrawImage(m, *sprite_->image(), sprite_->rect(), c);
  }
}

void Image::DrawSliced(UiDrawContext& ctx, Rect r, Color c, bool tiled) const {
  const Sprite& s = *sprite_;
  const SpriteBorder& b = s.border();
  const float ppu = pixelsPerUnit() > 0 ? pixelsPerUnit() : 1.0f;
  // Borders in canvas units; where the rect is smaller than two borders they
  // shrink in proportion.
  float l = b.left / ppu, rr = b.right / ppu, t = b.top / ppu, bo = b.bottom / ppu;
  const float w = std::fabs(r.width), h = std::fabs(r.height);
  // Two borders of 30 in a width of 40 are scaled by 40/60 to 20 each, which leaves the middle
  // column empty.
  if (l + rr > w && l + rr > 0) {
    float k = w / (l + rr);
    l *= k, rr *= k;
  }
  if (t + bo > h && t + bo > 0) {
    float k = h / (t + bo);
    t *= k, bo *= k;
  }
  const Rect src = s.rect();
  // x from the left, y from the top (rows of the image run down).
  const float dx[4] = {0, l, w - rr, w}, dy[4] = {0, t, h - bo, h};
  // Source cuts keep the full border pixels even when the drawn borders shrank, so corners are
  // squeezed, not cropped.
  const float sx[4] = {src.x, src.x + b.left, src.x + src.width - b.right, src.x + src.width};
  const float sy[4] = {src.y, src.y + b.top, src.y + src.height - b.bottom, src.y + src.height};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter_) continue;
      float cw = dx[col + 1] - dx[col], ch = dy[row + 1] - dy[row];
      float sw = sx[col + 1] - sx[col], sh = sy[row + 1] - sy[row];
      // Dropping empty cells also keeps the tile steps below above zero, without which the loops
      // would not end.
      if (cw <= 0 || ch <= 0 || sw <= 0 || sh <= 0) continue;
      if (!tiled || (col != 1 && row != 1)) {
        Rect cell{r.x + dx[col], r.y + r.height - dy[row + 1], cw, ch};
        ctx.painter.DrawImage(RectToPixels(ctx, cell), *s.image(), Rect(sx[col], sy[row], sw, sh), c);
        continue;
      }
      // The middle parts repeat at the sprite's own size along the axis they
      // span (the borders' axis keeps the cell's size); the last copy is cut.
      const float tileW = col == 1 ? sw / ppu : cw, tileH = row == 1 ? sh / ppu : ch;
      // The small margin stops rounding error from adding a sliver of a copy at the end. A 20-unit
      // tile in a 50-unit cell lands at 0, 20 and 40, the last one 10 wide with half the source
      // width.
      for (float y = 0; y < ch - 0.001f; y += tileH)
        for (float x = 0; x < cw - 0.001f; x += tileW) {
          const float pw = std::min(tileW, cw - x), ph = std::min(tileH, ch - y);
          // Copies are laid from the top down, but a rect's y is its bottom edge, hence the
          // subtraction of ph.
          Rect cell{r.x + dx[col] + x, r.y + r.height - dy[row] - y - ph, pw, ph};
          ctx.painter.DrawImage(RectToPixels(ctx, cell), *s.image(),
                                Rect(sx[col], sy[row], sw * pw / tileW, sh * ph / tileH), c);
        }
    }
}

void Image::DrawFilled(UiDrawContext& ctx, Rect r, Color c) const {
  const float f = fillAmount_;
  if (f <= 0) return;
  const bool placeholder = sprite_ && sprite_->isPlaceholder();
  Color tint = c;
  if (placeholder) {
    Color p = PlaceholderColor(sprite_->name());
    // A placeholder has no image to cut, so its own colour, tinted, fills the shape.
    tint = {p.r * c.r, p.g * c.g, p.b * c.b, c.a};
  }
  const bool textured = sprite_ && !placeholder;
  const Rect src = textured ? sprite_->rect() : Rect{};

  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    // A straight cut: a smaller quad with the matching part of the sprite.
    Rect part = r, srcPart = src;
    if (fillMethod_ == FillMethod::Horizontal) {
      part.width = r.width * f;
      srcPart.width = src.width * f;
      if (fillOrigin_ == 1) {
        part.x = r.x + r.width - part.width;
        srcPart.x = src.x + src.width - srcPart.width;
      }
    } else {
      part.height = r.height * f;
      srcPart.height = src.height * f;
      // The fill's start picks which rect moves: from the top the quad moves up and the source
      // stays at its first rows; from the bottom the quad stays and the source moves down.
      if (fillOrigin_ == 1) {
        part.y = r.y + r.height - part.height;  // from the top: the image's first rows
      } else {
        srcPart.y = src.y + src.height - srcPart.height;  // from the bottom: its last rows
      }
    }
    const Affine2 m = RectToPixels(ctx, part);
    if (textured) {
      ctx.painter.DrawImage(m, *sprite_->image(), srcPart, c);
    } else {
      ctx.painter.FillQuad(m, tint);
    }
    return;
  }
  // Radial shapes are not rectangles, so the full quad is painted only where FillContains agrees.
  // A null image means flat colour.
  FillQuadWhere(ctx.painter, RectToPixels(ctx, r), ctx.clip, textured ? sprite_->image().get() : nullptr, src,
                textured ? c : tint, [this](float u, float v) { return FillContains(u, v); });
}

}  // namespace engine::ui
