#pragma once
// Small value types shared by the UI toolkit.

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// A component that can veto a hit at a screen point on the graphics below it
// (masks, canvas groups).
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

// Where text sits in its rect, and where a layout group puts its children.
// Numeric values are row-major from the upper left; the art stores them.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

// Padding in canvas units, as integers.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

// Layout code indexes vectors by axis (v[0], v[1]); these keep that shape.
inline float AxisValue(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline void SetAxisValue(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace engine::ui
