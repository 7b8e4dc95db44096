/*
 * Formats prices and coloured text, writes to the clipboard and does the geometry for centring an
 * element in a scroll view. Prices are rounded on their decimal text rather than in binary
 * arithmetic: the value is first written as its shortest digits and then rounded character by
 * character. Scrolling measures content and target in the view's local space, then turns the
 * distance into a share of the hidden length. The corner buffer is static and overwritten by each
 * measurement, so results are copied out into a box.
 */
#include "ui/views/CustomUtility.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/system/Application.h"
#include "engine/text/Number.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

// The shortest fixed-notation digits that read back as the value ("2.675",
// "0.0000001"): the decimal number the price was written as.
template <class F>
std::string FixedDigits(F value) {
  // Fixed notation can be long: the largest double has 309 digits before the point, and the
  // smallest ones need over 320 characters. The buffer holds either.
  char buffer[512];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error != std::errc()) return {};
  return std::string(buffer, end);
}

// Rounds a fixed-notation decimal text to two places, halves away from zero,
// and writes it as the price label does: no places for a whole result, else two.
std::string RoundToTwoPlacesText(const std::string& text) {
  bool negative = !text.empty() && text.front() == '-';
  std::string unsigned_text = negative ? text.substr(1) : text;
  const size_t dot = unsigned_text.find('.');
  std::string whole = dot == std::string::npos ? unsigned_text : unsigned_text.substr(0, dot);
  std::string fraction = dot == std::string::npos ? std::string() : unsigned_text.substr(dot + 1);
  if (whole.empty()) whole = "0";
  // Pads to at least three decimals, so the hundredths and the deciding third digit can be read
  // without a length check: "5" gets the fraction "000".
  fraction.resize(std::max<size_t>(fraction.size(), 3), '0');

  // Every digit down to hundredths, then the carry of the thousandths.
  std::string digits = whole + fraction.substr(0, 2);
  // Halves go away from zero, so the third decimal alone decides and later digits cannot change
  // the result. "2.675" gives the digits 267, and the 5 lifts them to 268, hence "2.68".
  if (fraction[2] >= '5') {
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
      if (digits[static_cast<size_t>(i)] == '9') {
        digits[static_cast<size_t>(i)] = '0';
      } else {
        ++digits[static_cast<size_t>(i)];
        break;
      }
    }
    // The carry ran through every digit: "9.995" gives 999, which turns into 000 and needs the
    // leading 1 to become 1000, written as "10".
    if (i < 0) digits.insert(digits.begin(), '1');
  }
  std::string rounded_whole = digits.substr(0, digits.size() - 2);
  const std::string hundredths = digits.substr(digits.size() - 2);
  const size_t first = rounded_whole.find_first_not_of('0');
  rounded_whole = first == std::string::npos ? "0" : rounded_whole.substr(first);

  // A negative value that rounds to nothing loses its sign: "-0.004" is written "0", not "-0".
  const bool zero = rounded_whole == "0" && hundredths == "00";
  std::string out = (negative && !zero) ? "-" : "";
  out += rounded_whole;
  if (hundredths != "00") out += "." + hundredths;
  return out;
}

template <class F>
std::string TwoPlaces(F value) {
  // Infinities and NaN have no decimal digits to round, so they go to the general formatter.
  if (!std::isfinite(value)) return engine::ToString(value);
  return RoundToTwoPlacesText(FixedDigits(value));
}

// The content's length along axis beyond what the view shows.
bool HiddenLength(engine::ui::ScrollRect* scrollRect, int axis, float& hidden) {
  if (!engine::IsAlive(scrollRect)) return false;
  engine::ui::RectTransform* content = scrollRect->content.get();
  engine::ui::RectTransform* view = scrollRect->viewRect();
  if (!content || !view) return false;
  const UIBounds box = UIExtensions::TransformBoundsTo(content, view->transform());
  const engine::Vector3 size = box.size();
  const engine::Rect viewRect = view->rect();
  hidden = axis == 0 ? size.x - viewRect.width : size.y - viewRect.height;
  return true;
}

}  // namespace

std::string CustomUtility::ConvertToTwoDecimalPlaces(double data) { return TwoPlaces(data); }
// Kept apart from the double overload so that the digits are those of the float: 2.675f reads as
// "2.675" and gives "2.68", while widened to double it would be about 2.67499995 and give "2.67".
std::string CustomUtility::ConvertToTwoDecimalPlaces(float data) { return TwoPlaces(data); }

std::string CustomUtility::ToColor(std::string_view data, std::string_view clr) {
  std::string out = "<color=";
  out += clr;
  out += ">";
  out += data;
  out += "</color>";
  return out;
}

void CustomUtility::CopyToAndroidClipboard(const std::string& stringToCopy) {
  engine::GUIUtility::set_systemCopyBuffer(stringToCopy);
}

UIBounds UIExtensions::TransformBoundsTo(engine::ui::RectTransform* source, engine::Transform* target) {
  if (!engine::IsAlive(source) || !engine::IsAlive(target)) return {};
  source->GetWorldCorners(corners.data());
  UIBounds box;
  for (size_t i = 0; i < corners.size(); ++i) {
    const engine::Vector3 p = target->InverseTransformPoint(corners[i]);
    // Starting from the first corner instead of a zero box keeps the target's origin out of the
    // result when the element lies away from it.
    if (i == 0) {
      box.min = box.max = p;
      continue;
    }
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
  }
  return box;
}

// With content 1000 long and a view of 400, 600 is hidden, so a distance of 150 gives 0.25. The
// sign of distance is kept while the hidden length is positive.
float UIExtensions::NormalizeScrollDistance(engine::ui::ScrollRect* scrollRect, int axis, float distance) {
  float hidden = 0.0f;
  if (!HiddenLength(scrollRect, axis, hidden) || hidden == 0.0f) return 0.0f;
  return distance / hidden;
}

void UIExtensions::ScrollToCeneter(engine::ui::ScrollRect* scrollRect, engine::ui::RectTransform* target) {
  float hidden = 0.0f;
  if (!engine::IsAlive(target) || !HiddenLength(scrollRect, 1, hidden) || hidden <= 0.0f) return;
  engine::ui::RectTransform* view = scrollRect->viewRect();
  const UIBounds box = TransformBoundsTo(target, view->transform());
  const engine::Rect viewRect = view->rect();
  // Positive when the target lies below the view's centre. Vertical position 1 is the top, so the
  // share is subtracted: a target 150 below the centre with 600 hidden moves the position from 1
  // to 0.75.
  const float offset = (viewRect.y + viewRect.height * 0.5f) - box.center().y;
  const float position = scrollRect->verticalNormalizedPosition() - NormalizeScrollDistance(scrollRect, 1, offset);
  // Targets near either end cannot be centred fully; clamping stops the view at the edge of the
  // content.
  scrollRect->set_verticalNormalizedPosition(engine::Mathf::Clamp01(position));
}
