/*
 * Keeps on/off toggles, their exclusive groups and draggable sliders in step with what is shown on
 * screen. In both controls Set stores the new state, updates the graphics and only then calls
 * listeners, so a listener sees finished state. Enabled toggles register with their group, which
 * turns the others off when one goes on. A slider turns a pointer position into a fraction of its
 * track, then into a clamped value, and shows it by moving the anchors of its fill and handle.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  // Stored before the group is asked: AnyTogglesOn must already see the new state. If A is the
  // only toggle on and is switched off, the group finds none on and, unless allowSwitchOff is set,
  // A goes back to true and listeners are called with true.
  isOn_ = value;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && IsActive()) {
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      isOn_ = true;
      g->NotifyToggleOn(this, sendCallback);
    }
  }
  PlayEffect();
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

// With setMember false, group_ keeps its value and only the registration changes. OnDisable relies
// on this to leave the group, and OnEnable to rejoin the same one.
void Toggle::SetToggleGroup(ToggleGroup* g, bool setMember) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  if (setMember) group_ = g;
  if (g && IsActive()) g->RegisterToggle(this);
  if (g && isOn_ && IsActive()) g->NotifyToggleOn(this);
}

void Toggle::PlayEffect() {
  if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  if (!IsActive() || !IsInteractable()) return;
  set_isOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetToggleGroup(group_.get(), false);
  PlayEffect();
}

void Toggle::OnDisable() {
  SetToggleGroup(nullptr, false);
  Selectable::OnDisable();
}

// ---------------------------------------------------------------------------

void ToggleGroup::RegisterToggle(Toggle* t) {
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  for (auto& r : toggles_)
    if (r.get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
  // Iterates over a copy, since listeners run by set_isOn may register or unregister toggles and
  // so change toggles_.
  auto toggles = toggles_;
  for (auto& r : toggles) {
    Toggle* other = r.get();
    if (!other || other == t) continue;
    if (sendCallback) {
      other->set_isOn(false);
    } else {
      other->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (auto& r : toggles_)
    if (r && r->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (r && r->isOn()) out.push_back(r.get());
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff_;
  // While this is false, Set puts the last toggle that is on back on, so it is raised for the loop
  // and restored afterwards.
  allowSwitchOff_ = true;
  auto toggles = toggles_;
  for (auto& r : toggles) {
    if (!r) continue;
    if (sendCallback) {
      r->set_isOn(false);
    } else {
      r->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
    toggles_.front()->set_isOn(true);
    NotifyToggleOn(toggles_.front().get());
  }
  // With several on, the earliest registered one stays on.
  auto on = ActiveToggles();
  if (on.size() > 1) {
    Toggle* first = GetFirstActiveToggle();
    for (Toggle* t : on)
      if (t != first) t->set_isOn(false);
  }
}

// ---------------------------------------------------------------------------

float Slider::ClampValue(float v) const {
  // The limits may be given in reverse: 10 to 0 clamps to 0..10.
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  float c = Mathf::Clamp(v, lo, hi);
  return wholeNumbers_ ? Mathf::Round(c) : c;
}

float Slider::value() const { return wholeNumbers_ ? Mathf::Round(value_) : value_; }

float Slider::normalizedValue() const {
  // A range of no width has no meaningful fraction, so it reads as 0.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0;
  return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::set_normalizedValue(float v) { set_value(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::set_direction(Direction d) {
  direction_ = d;
  UpdateVisuals();
}
void Slider::set_minValue(float v) {
  minValue_ = v;
  Set(value_, true);
  // Set returns early when the value is unchanged, yet its fraction may move: 5 in 0..10 is 0.5,
  // but in 4..10 it is about 0.17.
  UpdateVisuals();
}
void Slider::set_maxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::set_wholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::Set(float input, bool sendCallback) {
  float v = ClampValue(input);
  if (value_ == v) return;
  value_ = v;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
  const int ax = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Image* image = fill->GetComponent<Image>();
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    if (image && image->type() == Image::Type::Filled) {
      // A filled image shows the fraction itself, so its rect keeps the full 0..1 anchors.
      image->set_fillAmount(n);
    } else if (reverse()) {
      // At n = 0.25 the fill spans 0.75..1 when reversed, and 0..0.25 otherwise.
      SetAxisValue(lo, ax, 1.0f - n);
    } else {
      SetAxisValue(hi, ax, n);
    }
    fill->set_anchorMin(lo);
    fill->set_anchorMax(hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    float at = reverse() ? 1.0f - n : n;
    SetAxisValue(lo, ax, at);
    SetAxisValue(hi, ax, at);
    handle->set_anchorMin(lo);
    handle->set_anchorMax(hi);
  }
}

void Slider::UpdateDrag(const PointerEventData& e, const Camera* cam) {
  RectTransform* area = handleRect ? handleRect->parentRect() : (fillRect ? fillRect->parentRect() : nullptr);
  if (!area) return;
  const int ax = axis();
  const Rect r = area->rect();
  const float size = AxisValue(r.size(), ax);
  if (!(size > 0)) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, cam, local)) return;
  // Measures from the rect's minimum corner, less the grab offset. With r.x = -100, width 200 and
  // local x 50, the fraction is 150 / 200 = 0.75, or 0.25 reversed.
  local = local - Vector2(r.x, r.y) - offset_;
  float v = Mathf::Clamp01(AxisValue(local, ax) / size);
  set_normalizedValue(reverse() ? 1.0f - v : v);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!MayDrag(e)) return;
  Selectable::OnPointerDown(e);
  // A press on the handle records where it was grabbed and leaves the value alone, so the handle
  // doesn't jump; a press elsewhere moves the value there at once, with a zero offset.
  offset_ = Vector2::zero();
  const Camera* cam = e.pressEventCamera();
  if (handleRect && RectTransformUtility::RectangleContainsScreenPoint(handleRect.get(), e.position, cam)) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handleRect.get(), e.position, cam, local))
      offset_ = local;
  } else {
    UpdateDrag(e, cam);
  }
}

void Slider::OnDrag(PointerEventData& e) {
  if (!MayDrag(e)) return;
  UpdateDrag(e, e.pressEventCamera());
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings the stored value within the limits without calling listeners.
  Set(value_, false);
  UpdateVisuals();
}

}  // namespace engine::ui
