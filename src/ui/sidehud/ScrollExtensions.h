#pragma once
// Where to move a horizontal list's content so that an item is in view, and
// whether an item is wholly inside a scroll view, shared by the festival's
// level map, the streak's milestone slider and the level map's auto-scroll.
// The caller moves the content to the returned position (often in a tween).
//
// Terms: vx = the viewport's local x (the scroll view's own rect without a
// viewport); cx = the item's local x; px = the local x of the item's parent;
// W = the width of the scroll view's own rect; w = the item's width.
//   GetSnapToPositionToBringChildIntoView   (-(vx + cx), -(vy + cy))
//   GetSnapToCenterPosition                 -(vx + cx + px)
//   GetSnapToRightPosition                  W/2 - w/2 - (vx + cx + px)
//   GetSnapToLeftPosition                   2w - W/2 - (vx + cx + px)
//   ...ForStreakEvent                       the same without px, the right and
//                                           left ones with the whole width w
// y is 0 except for the first. Every GetSnapTo... first brings the layout up
// to date, so a list filled this frame measures where it will be drawn. A
// missing scroll view or item gives the origin.

#include "engine/core/Math.h"

namespace engine {
class Camera;
namespace ui {
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace engine

namespace Corvane::Tarvello::RuvaneFestival {

class Extensions {
 public:
  Extensions() = delete;

  static engine::Vector2 GetSnapToPositionToBringChildIntoView(const engine::ui::ScrollRect* instance,
                                                               const engine::ui::RectTransform* child);
  static engine::Vector2 GetSnapToCenterPosition(const engine::ui::ScrollRect* scrollRect,
                                                 const engine::ui::RectTransform* child);
  static engine::Vector2 GetSnapToRightPosition(const engine::ui::ScrollRect* scrollRect,
                                                const engine::ui::RectTransform* child);
  static engine::Vector2 GetSnapToLeftPosition(const engine::ui::ScrollRect* scrollRect,
                                               const engine::ui::RectTransform* child);
  static engine::Vector2 GetSnapToCenterPositionForStreakEvent(const engine::ui::ScrollRect* scrollRect,
                                                               const engine::ui::RectTransform* child);
  static engine::Vector2 GetSnapToRightPositionForStreakEvent(const engine::ui::ScrollRect* scrollRect,
                                                              const engine::ui::RectTransform* child);
  static engine::Vector2 GetSnapToLeftPositionForStreakEvent(const engine::ui::ScrollRect* scrollRect,
                                                             const engine::ui::RectTransform* child);

  // By the item's place i among its n siblings: the first two snap left, the
  // last two (i > n - 3) right, the others to the centre.
  static engine::Vector3 GetCenterPosition(const engine::ui::ScrollRect* scrollRect,
                                           const engine::ui::RectTransform* item);
  // The streak slider's: the first three snap right, the last three
  // (i > n - 4) left, the others to the centre, all with the streak variants.
  static engine::Vector3 GetCenterPositionForStreakEvent(const engine::ui::ScrollRect* scrollRect,
                                                         const engine::ui::RectTransform* item);

  // How many of the item's four world corners, put on the screen by the
  // camera (null: a screen-space overlay), lie inside the scroll view's rect.
  static int CountCornersVisibleFrom(const engine::ui::RectTransform* rectTransform,
                                     const engine::ui::RectTransform* scrollRect, const engine::Camera* camera);
  // All four, and the item's object active in the scene: a hidden item is
  // never in view, wherever its corners are.
  static bool IsFullyVisibleFrom(const engine::ui::RectTransform* rectTransform,
                                 const engine::ui::RectTransform* scrollRect, const engine::Camera* camera);
};

}  // namespace Corvane::Tarvello::RuvaneFestival
