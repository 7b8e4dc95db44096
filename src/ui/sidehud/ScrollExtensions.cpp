/*
 * Turns the local positions and widths of a scroll view and an item into a place for the list's
 * content. Each GetSnapTo... method takes its numbers from Take and applies its own formula to
 * them. The two GetCenterPosition... methods choose among those formulas by the item's sibling
 * index, which Place reads. The corner tests are a separate path: they project world corners and
 * do not bring the layout up to date first. No state is kept between calls, and moving the content
 * is left to the caller.
 */
#include "ui/sidehud/ScrollExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Corvane::Tarvello::RuvaneFestival {

namespace {

using engine::ui::RectTransform;
using engine::ui::ScrollRect;

// What every snap reads, measured after the layout is brought up to date.
struct Measure {
  // Stays false when the scroll view or the item is missing; each snap then returns the origin
  // instead of running its formula on zeros, which could give a non-zero place.
  bool ok = false;
  float vx = 0, vy = 0, cx = 0, cy = 0, px = 0;
  float W = 0, w = 0;
};

Measure Take(const ScrollRect* scroll, const RectTransform* child) {
  Measure m;
  if (!engine::IsAlive(scroll) || !engine::IsAlive(child)) return m;
  // Has to come before the reads below: positions and widths of a list filled this frame may still
  // be the old ones until the canvases are updated.
  engine::ui::Canvas::ForceUpdateCanvases();
  const RectTransform* view = scroll->viewRect();
  if (view) {
    const engine::Vector3 v = view->transform()->localPosition();
    m.vx = v.x;
    m.vy = v.y;
  }
  const engine::Vector3 c = child->transform()->localPosition();
  m.cx = c.x;
  m.cy = c.y;
  // An item without a parent leaves px at 0, so the formulas that add it still hold.
  if (const engine::Transform* parent = child->transform()->parent()) m.px = parent->localPosition().x;
  if (const RectTransform* own = RectTransform::Of(scroll)) m.W = own->rect().width;
  m.w = child->rect().width;
  m.ok = true;
  return m;
}

// The item's place among its siblings and their number.
void Place(const RectTransform* item, int& index, int& count) {
  index = item->transform()->GetSiblingIndex();
  const engine::Transform* parent = item->transform()->parent();
  // An item without a parent counts as its own only sibling.
  count = parent ? parent->childCount() : 1;
}

engine::Vector3 Flat(engine::Vector2 p) { return {p.x, p.y, 0}; }

}  // namespace

engine::Vector2 Extensions::GetSnapToPositionToBringChildIntoView(const ScrollRect* instance,
                                                                  const RectTransform* child) {
  const Measure m = Take(instance, child);
  if (!m.ok) return {0, 0};
  return {-(m.vx + m.cx), -(m.vy + m.cy)};
}

engine::Vector2 Extensions::GetSnapToCenterPosition(const ScrollRect* scrollRect, const RectTransform* child) {
  const Measure m = Take(scrollRect, child);
  if (!m.ok) return {0, 0};
  return {-(m.vx + m.cx + m.px), 0};
}

engine::Vector2 Extensions::GetSnapToRightPosition(const ScrollRect* scrollRect, const RectTransform* child) {
  const Measure m = Take(scrollRect, child);
  if (!m.ok) return {0, 0};
  // With W = 600, w = 100 and vx + cx + px = 200 this gives 300 - 50 - 200 = 50.
  return {m.W / 2 - m.w / 2 - (m.vx + m.cx + m.px), 0};
}

engine::Vector2 Extensions::GetSnapToLeftPosition(const ScrollRect* scrollRect, const RectTransform* child) {
  const Measure m = Take(scrollRect, child);
  if (!m.ok) return {0, 0};
  // With the same numbers as for the right snap: 200 - 300 - 200 = -300.
  return {2 * m.w - m.W / 2 - (m.vx + m.cx + m.px), 0};
}

engine::Vector2 Extensions::GetSnapToCenterPositionForStreakEvent(const ScrollRect* scrollRect,
                                                                  const RectTransform* child) {
  const Measure m = Take(scrollRect, child);
  if (!m.ok) return {0, 0};
  return {-(m.vx + m.cx), 0};
}

engine::Vector2 Extensions::GetSnapToRightPositionForStreakEvent(const ScrollRect* scrollRect,
                                                                 const RectTransform* child) {
  const Measure m = Take(scrollRect, child);
  if (!m.ok) return {0, 0};
  // Takes off the whole width: W = 600, w = 100 and vx + cx = 200 give 300 - 100 - 200 = 0.
  return {m.W / 2 - m.w - (m.vx + m.cx), 0};
}

engine::Vector2 Extensions::GetSnapToLeftPositionForStreakEvent(const ScrollRect* scrollRect,
                                                                const RectTransform* child) {
  const Measure m = Take(scrollRect, child);
  if (!m.ok) return {0, 0};
  return {m.w - m.W / 2 - (m.vx + m.cx), 0};
}

engine::Vector3 Extensions::GetCenterPosition(const ScrollRect* scrollRect, const RectTransform* item) {
  // Place reads the item's transform without a check of its own, so a missing item must be turned
  // away here; a missing scroll view is caught later, in Take.
  if (!engine::IsAlive(item)) return {0, 0, 0};
  int i = 0, n = 0;
  Place(item, i, n);
  // The left test runs first and wins in short lists. With n = 5, items 0 and 1 snap left, 2 to
  // the centre, 3 and 4 right; with n = 3, item 1 passes both tests and snaps left.
  if (i < 2) return Flat(GetSnapToLeftPosition(scrollRect, item));
  if (i > n - 3) return Flat(GetSnapToRightPosition(scrollRect, item));
  return Flat(GetSnapToCenterPosition(scrollRect, item));
}

engine::Vector3 Extensions::GetCenterPositionForStreakEvent(const ScrollRect* scrollRect, const RectTransform* item) {
  if (!engine::IsAlive(item)) return {0, 0, 0};
  int i = 0, n = 0;
  Place(item, i, n);
  // The sides are swapped compared with GetCenterPosition. With n = 7, items 0 to 2 snap right, 3
  // to the centre and 4 to 6 left; with n = 4, items 1 and 2 pass both tests and snap right.
  if (i < 3) return Flat(GetSnapToRightPositionForStreakEvent(scrollRect, item));
  if (i > n - 4) return Flat(GetSnapToLeftPositionForStreakEvent(scrollRect, item));
  return Flat(GetSnapToCenterPositionForStreakEvent(scrollRect, item));
}

int Extensions::CountCornersVisibleFrom(const RectTransform* rectTransform, const RectTransform* scrollRect,
                                        const engine::Camera* camera) {
  if (!engine::IsAlive(rectTransform) || !engine::IsAlive(scrollRect)) return 0;
  int visible = 0;
  for (const engine::Vector3& corner : rectTransform->GetWorldCorners()) {
    const engine::Vector2 p = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, corner);
    // The same camera must serve the projection and the containment test, or the point and the
    // rectangle would be compared in different screen terms.
    if (engine::ui::RectTransformUtility::RectangleContainsScreenPoint(scrollRect, p, camera)) ++visible;
  }
  return visible;
}

bool Extensions::IsFullyVisibleFrom(const RectTransform* rectTransform, const RectTransform* scrollRect,
                                    const engine::Camera* camera) {
  // The corner count does not look at the active state, so a hidden item has to be ruled out
  // before it.
  if (!engine::IsAlive(rectTransform) || !engine::ShownInHierarchy(rectTransform->gameObject())) return false;
  return CountCornersVisibleFrom(rectTransform, scrollRect, camera) == 4;
}

}  // namespace Corvane::Tarvello::RuvaneFestival
