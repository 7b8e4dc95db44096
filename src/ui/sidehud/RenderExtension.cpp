/*
 * Projects the rectangle's world corners to the screen and counts those inside the view; the two
 * yes-or-no tests only compare that count with 4 and 0.
 */
#include "ui/sidehud/RenderExtension.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

int RenderExtension::CountCornersVisibleFrom(const engine::ui::RectTransform* rectTransform,
                                             const engine::Camera* camera, engine::Rect view) {
  if (!engine::IsAlive(rectTransform)) return 0;
  const float left = view.xMin(), bottom = view.yMin();
  int visible = 0;
  for (const engine::Vector3& corner : rectTransform->GetWorldCorners()) {
    const engine::Vector2 p = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, corner);
    // The left and bottom edges count as inside, the right and top ones do not. With left 0 and
    // width 100, x = 0 counts and x = 100 does not, so a rectangle that matches the view exactly
    // has one visible corner.
    if (p.x >= left && p.x < left + view.width && p.y >= bottom && p.y < bottom + view.height) ++visible;
  }
  return visible;
}

bool RenderExtension::IsFullyVisibleFrom(const engine::ui::RectTransform* rectTransform, const engine::Camera* camera,
                                         engine::Rect view) {
  return CountCornersVisibleFrom(rectTransform, camera, view) == 4;
}

bool RenderExtension::IsVisibleFrom(const engine::ui::RectTransform* rectTransform, const engine::Camera* camera,
                                    engine::Rect view) {
  return CountCornersVisibleFrom(rectTransform, camera, view) > 0;
}
