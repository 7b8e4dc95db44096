#pragma once
// Clipping of a subtree to a rect. Mask clips to its graphic's rect (the
// shape of the sprite is not used; every mask in the game is a rectangle or
// is used as one) and can hide its own graphic; RectMask2D clips to its rect
// without a graphic. Both also stop touches outside the rect from reaching
// the graphics below them.

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Mask : public Behaviour, public ICanvasRaycastFilter {
  TRV_COMPONENT(Mask, "Mask")
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void set_showMaskGraphic(bool on) { showMaskGraphic_ = on; }
  Graphic* graphic() const { return GetComponent<Graphic>(); }
  // Clipping needs a graphic on the same object: the graphic is the clip shape.
  bool MaskEnabled() const { return isActiveAndEnabled() && graphic() != nullptr; }
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

 private:
  bool showMaskGraphic_ = true;
};

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
  TRV_COMPONENT(RectMask2D, "RectMask2D")
 public:
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace engine::ui
