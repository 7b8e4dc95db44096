#pragma once
// Something a canvas draws: images and texts. A graphic fills its
// RectTransform's rect, in hierarchy order within its canvas, tinted by its
// colour, by the colour a selectable's transition gives it, and by the
// alpha of the canvas groups above it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;
class RectTransform;

// What a graphic needs to draw itself.
struct UiDrawContext {
  Painter& painter;
  Affine2 toPixels;  // world units to painter pixels
  Rect clip;         // painter pixels; an empty rect means no clip
  float alpha = 1;   // product of the canvas groups above
};

class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void set_raycastTarget(bool on) {
    if (raycastTarget_ != on) NoteUiChange();
    raycastTarget_ = on;
  }

  // The object's RectTransform (added when missing, so a graphic always has one).
  RectTransform* rectTransform() const;
  // The nearest enabled canvas above (or on) the object.
  Canvas* canvas() const;
  // Place in its canvas batch's drawing order in the last pass; -1 if not drawn.
  int depth() const { return depth_; }

  // The tint of a selectable's transition; instant here (no fade over
  // time). Alpha-only fades keep the tint's colour.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  Color transitionColor() const { return transition_; }

  // The colour drawn: colour x transition x group alpha.
  Color DrawColor(float groupAlpha) const;

  // The canvas raycast filters between this graphic and its canvas allow a
  // hit at the point (masks contain it, no group blocks raycasts).
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

  // Marks the layout around this graphic for a rebuild (its preferred size
  // changed).
  void SetLayoutDirty();

  void Awake() override;
  void OnEnable() override { SetLayoutDirty(); }
  void OnDisable() override { SetLayoutDirty(); }

  // --- for the UI system ---
  virtual void Draw(UiDrawContext& ctx) const = 0;
  void set_depth(int d) { depth_ = d; }

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  // The rect mapped to painter pixels: the unit square (0,0)-(1,1), v down,
  // onto local rect r of this graphic.
  Affine2 RectToPixels(const UiDrawContext& ctx, Rect r) const;

  Color color_ = Color::white();
  bool raycastTarget_ = true;
  Color transition_ = Color::white();
  int depth_ = -1;
};

}  // namespace engine::ui
