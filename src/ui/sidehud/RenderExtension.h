#pragma once
// Visibility of a UI rectangle on the screen: how many of its four world
// corners, projected by a camera (null: a screen-space overlay), fall inside a
// screen rectangle. No game code calls these; they are kept for layout checks.

#include "engine/core/Math.h"

namespace engine {
class Camera;
namespace ui {
class RectTransform;
}
}  // namespace engine

class RenderExtension {
 public:
  RenderExtension() = delete;
  // Corners with x in [view.xMin(), view.xMin() + width) and y likewise; 0 without a rectangle.
  static int CountCornersVisibleFrom(const engine::ui::RectTransform* rectTransform, const engine::Camera* camera,
                                     engine::Rect view);
  static bool IsFullyVisibleFrom(const engine::ui::RectTransform* rectTransform, const engine::Camera* camera,
                                 engine::Rect view);
  static bool IsVisibleFrom(const engine::ui::RectTransform* rectTransform, const engine::Camera* camera,
                            engine::Rect view);
};
