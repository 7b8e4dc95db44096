/*
 * Keeps a widget's pointer and selection flags and turns them into one tint on a target graphic;
 * Button adds the click. Handlers and setters change a field and call EvaluateAndTransition, which
 * works the state out afresh, so no separate state has to be kept in step. Select only asks the
 * event system for the selection; the flag itself changes when OnSelect or OnDeselect arrives, or
 * when the widget is enabled or disabled.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiModule.h"

namespace engine::ui {

void Selectable::set_interactable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  if (!on) {
    // A widget that can no longer be used gives up the selection, but leaves another object's
    // selection alone.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
      es->SetSelectedGameObject(nullptr);
  }
  EvaluateAndTransition();
}

void Selectable::set_transition(Transition t) {
  transition_ = t;
  EvaluateAndTransition();
}

void Selectable::set_colors(const ColorBlock& c) {
  colors_ = c;
  EvaluateAndTransition();
}

void Selectable::set_targetGraphic(Graphic* g) {
  targetGraphic_ = g;
  EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // While the event system is already selecting, the request is dropped, so a call from a select
  // handler does not nest.
  if (!es || es->alreadySelecting()) return;
  es->SetSelectedGameObject(gameObject());
}

// The order is the rule: disabled beats pressed, pressed beats selected, selected beats
// highlighted. Dragging a held press off the widget ends Pressed, and coming back before release
// restores it.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition() {
  Graphic* g = targetGraphic_.get();
  if (!g || transition_ != Transition::ColorTint) return;
  Color c;
  switch (currentSelectionState()) {
    case SelectionState::Normal:
      c = colors_.normalColor;
      break;
    case SelectionState::Highlighted:
      c = colors_.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = colors_.pressedColor;
      break;
    case SelectionState::Selected:
      c = colors_.selectedColor;
      break;
    case SelectionState::Disabled:
      c = colors_.disabledColor;
      break;
  }
  const float k = colors_.colorMultiplier;
  // The multiplier scales alpha too: a disabled alpha of 0.502 with a multiplier of 0.5 gives
  // 0.251.
  g->CrossFadeColor({c.r * k, c.g * k, c.b * k, c.a * k}, 0, true, true);
}

void Selectable::Awake() {
  // A graphic assigned earlier wins; the widget's own is only the fallback.
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  pointerDown_ = pointerInside_ = false;
  // OnDisable cleared hasSelection_, yet the event system may still name this object, so the flag
  // is read back from it.
  if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
    hasSelection_ = true;
  EvaluateAndTransition();
}

void Selectable::OnDisable() {
  pointerDown_ = pointerInside_ = hasSelection_ = false;
  // A hidden widget shows as normal when it comes back.
  if (Graphic* g = targetGraphic_.get(); g && transition_ == Transition::ColorTint)
    g->CrossFadeColor(colors_.normalColor, 0, true, true);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  if (IsInteractable() && navigation != NavigationMode::None) Select();
  // Set even when the widget is not interactable; the state still comes out as Disabled, which is
  // tested first.
  pointerDown_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  pointerDown_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  EvaluateAndTransition();
}

// ---------------------------------------------------------------------------

void Button::Press() {
  // The check sits here so that clicks and direct calls obey the same rule.
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  Press();
}

}  // namespace engine::ui
