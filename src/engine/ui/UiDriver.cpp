/*
 * Acts on widgets in two ways. Click and the Set functions call the component directly once it
 * proves active, enabled and interactable, so an object covering it makes no difference. TapAt and
 * Drag instead feed pointer samples to the current EventSystem, and Tap does so at the point
 * ScreenCenterOf finds.
 */
#include "engine/ui/UiDriver.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiModule.h"

namespace engine::ui {

bool UiDriver::Click(std::string_view buttonName) {
  Button* b = Find<Button>(buttonName);
  if (!b || !b->isActiveAndEnabled() || !b->IsInteractable()) return false;
  PointerEventData e;
  e.eligibleForClick = true;
  b->OnPointerClick(e);
  return true;
}

bool UiDriver::ScreenCenterOf(std::string_view objectName, Vector2& out) {
  RectTransform* rt = Find<RectTransform>(objectName);
  if (!rt) return false;
  // Must come before rect() is read, or the centre could come from a layout still waiting to be
  // rebuilt.
  UiModule::UpdateLayoutIfDue();
  Canvas* c = UiModule::NearestCanvas(rt->gameObject());
  const Camera* cam = c ? c->eventCamera() : nullptr;
  Rect r = rt->rect();
  // The rect is in local space: one at (-50, -20) sized 100 by 40 has its centre at (0, 0).
  Vector3 world = rt->transform()->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
  out = RectTransformUtility::WorldToScreenPoint(cam, world);
  return true;
}

bool UiDriver::TapAt(Vector2 screen) {
  EventSystem* es = EventSystem::current();
  if (!es) return false;
  es->ProcessPointer({screen, true, false, true});
  es->ProcessPointer({screen, false, true, false});
  // True means the samples were delivered, not that anything was hit.
  return true;
}

bool UiDriver::Tap(std::string_view objectName) {
  Vector2 p;
  if (!ScreenCenterOf(objectName, p)) return false;
  return TapAt(p);
}

bool UiDriver::Drag(Vector2 from, Vector2 to, int steps) {
  EventSystem* es = EventSystem::current();
  if (!es) return false;
  // Zero or negative counts become one step, which also keeps the division below valid.
  steps = steps < 1 ? 1 : steps;
  es->ProcessPointer({from, true, false, true});
  for (int i = 1; i <= steps; ++i) {
    // Four steps from x 0 to 100 give 25, 50, 75 and 100, so the last move reaches the target
    // before the release.
    float t = static_cast<float>(i) / static_cast<float>(steps);
    es->ProcessPointer({from + (to - from) * t, false, false, true});
  }
  es->ProcessPointer({to, false, true, false});
  return true;
}

bool UiDriver::SetInputText(std::string_view fieldName, const std::string& text) {
  InputField* f = Find<InputField>(fieldName);
  if (!f || !f->isActiveAndEnabled() || !f->IsInteractable()) return false;
  f->ActivateInputField();
  f->set_text(text);
  f->DeactivateInputField();
  return true;
}

bool UiDriver::SetToggle(std::string_view toggleName, bool on) {
  Toggle* t = Find<Toggle>(toggleName);
  if (!t || !t->isActiveAndEnabled() || !t->IsInteractable()) return false;
  // The state is not read back, so true only says the setter ran.
  t->set_isOn(on);
  return true;
}

bool UiDriver::SetSlider(std::string_view sliderName, float value) {
  Slider* s = Find<Slider>(sliderName);
  if (!s || !s->isActiveAndEnabled() || !s->IsInteractable()) return false;
  s->set_value(value);
  return true;
}

std::string UiDriver::TextOf(std::string_view objectName) {
  Text* t = Find<Text>(objectName);
  // Unlike the setters, this does not ask whether the component is enabled.
  return t ? t->text() : std::string{};
}

}  // namespace engine::ui
