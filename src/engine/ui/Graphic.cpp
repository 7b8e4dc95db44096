#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return RectTransform::Ensure(gameObject()); }

Canvas* Graphic::canvas() const { return UiModule::NearestCanvas(gameObject()); }

void Graphic::Awake() { rectTransform(); }

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
  transition_ = useAlpha ? target : Color(target.r, target.g, target.b, transition_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { transition_.a = alpha; }

Color Graphic::DrawColor(float groupAlpha) const {
  return {color_.r * transition_.r, color_.g * transition_.g, color_.b * transition_.b,
          color_.a * transition_.a * groupAlpha};
}

void Graphic::SetLayoutDirty() {
  if (!gameObject()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// The rule: walk up from the graphic, asking every raycast filter
// on the way; a group that ignores its parents ends the groups' say, and a
// canvas that overrides sorting ends the walk after its own object.
bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  bool ignoreParentGroups = false;
  for (const GameObject* go = gameObject(); go; go = go->parentObject()) {
    bool continueTraversal = true;
    for (auto& c : go->components()) {
      if (!c->alive()) continue;
      if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->enabled() && cv->overrideSorting())
        continueTraversal = false;
      auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.get());
      if (!filter) continue;
      if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
        if (!group->enabled()) continue;
        if (ignoreParentGroups) continue;
        if (group->ignoreParentGroups()) ignoreParentGroups = true;
      }
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
    if (!continueTraversal) break;
  }
  return true;
}

Affine2 Graphic::RectToPixels(const UiDrawContext& ctx, Rect r) const {
  Affine2 world = WorldAffine(*transform());
  // Unit square, v down, onto the rect (local space has y up).
  Affine2 rect{r.width, 0, 0, -r.height, r.x, r.y + r.height};
  return ctx.toPixels * world * rect;
}

}  // namespace engine::ui
