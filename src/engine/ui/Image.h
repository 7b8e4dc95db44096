#pragma once
// A sprite (or a plain tinted quad) filling its rect: stretched, nine-slice,
// or partly filled (progress bars and radial timers).

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

class Image : public Graphic, public ContentSizedLayoutElement, public ICanvasRaycastFilter {
  TRV_COMPONENT(Image, "Image")
 public:
  // Tiled keeps a sprite's borders as Sliced does and repeats the parts
  // between them at the sprite's own size (a dotted trail keeps round dots
  // however long it is drawn); a sprite without borders draws as Simple.
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // fillOrigin values per method; the numbers are stored in the art and must not change.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  const SpritePtr& sprite() const { return sprite_; }
  void set_sprite(SpritePtr s);
  Type type() const { return type_; }
  void set_type(Type t) { type_ = t; }
  bool preserveAspect() const { return preserveAspect_; }
  void set_preserveAspect(bool on) { preserveAspect_ = on; }
  bool fillCenter() const { return fillCenter_; }
  void set_fillCenter(bool on) { fillCenter_ = on; }
  FillMethod fillMethod() const { return fillMethod_; }
  void set_fillMethod(FillMethod m) { fillMethod_ = m; }
  // 0..1 (clamped).
  float fillAmount() const { return fillAmount_; }
  void set_fillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }
  bool fillClockwise() const { return fillClockwise_; }
  void set_fillClockwise(bool on) { fillClockwise_ = on; }
  int fillOrigin() const { return fillOrigin_; }
  void set_fillOrigin(int o) { fillOrigin_ = o; }
  float alphaHitTestMinimumThreshold = 0;  // hits ignore the sprite's alpha at 0

  // Sprite pixels per canvas unit: the sprite's density over the canvas's
  // reference density (1 for the usual 100 and 100).
  float pixelsPerUnit() const;
  // Sizes the rect to the sprite's own size.
  void SetNativeSize();

  // The part of the rect the picture covers (preserveAspect shrinks it).
  Rect DrawingRect() const;
  // Whether the filled picture covers a point given in 0..1 of the drawing
  // rect (x right, y up); for Filled images, used for drawing and tests.
  bool FillContains(float u, float v) const;

  // Layout: the sprite's size.
  float preferredWidth() const override;
  float preferredHeight() const override;

  bool IsRaycastLocationValid(Vector2, const Camera*) const override { return true; }

  void Draw(UiDrawContext& ctx) const override;

 private:
  void DrawSliced(UiDrawContext& ctx, Rect r, Color c, bool tiled) const;
  void DrawFilled(UiDrawContext& ctx, Rect r, Color c) const;

  SpritePtr sprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
};

}  // namespace engine::ui
