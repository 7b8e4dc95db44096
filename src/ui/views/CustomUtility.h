#pragma once
// The static text helpers of the store, the events and the popups, and the
// scroll helper that centres an element in a vertical scroll view.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace engine

class CustomUtility {
 public:
  static constexpr std::string_view colorData = "<color={0}>{1}</color>";

  // A price label: the value rounded to two places, halves away from zero, on
  // its decimal digits (a price is written in decimals, so 2.675 is 2.68, not
  // the 2.67 its nearest binary value would give). A whole result is written
  // without places ("5"), any other with exactly two ("4.50").
  static std::string ConvertToTwoDecimalPlaces(double data);
  static std::string ConvertToTwoDecimalPlaces(float data);

  // "<color=" + clr + ">" + data + "</color>".
  static std::string ToColor(std::string_view data, std::string_view clr);

  // Puts the text on the system clipboard.
  static void CopyToAndroidClipboard(const std::string& stringToCopy);
};

// An axis-aligned box in some transform's local space.
struct UIBounds {
  engine::Vector3 min;
  engine::Vector3 max;
  engine::Vector3 center() const { return (min + max) * 0.5f; }
  engine::Vector3 size() const { return max - min; }
};

class UIExtensions {
 public:
  // Receives an element's world corners; shared, as the game's is.
  static inline std::array<engine::Vector3, 4> corners{};

  // Scrolls a vertical scroll view so that target is centred in its view. A
  // list no taller than its view cannot scroll, and is left as it is.
  static void ScrollToCeneter(engine::ui::ScrollRect* scrollRect, engine::ui::RectTransform* target);
  // The box around source's four world corners in target's local space; an
  // empty box at the origin without a source (or target).
  static UIBounds TransformBoundsTo(engine::ui::RectTransform* source, engine::Transform* target);
  // distance divided by the hidden length of the content along axis (0 x,
  // 1 y): the content's size in the view's space minus the view's size. 0 when
  // nothing is hidden (no division by a zero length) or the parts are missing.
  static float NormalizeScrollDistance(engine::ui::ScrollRect* scrollRect, int axis, float distance);
};
