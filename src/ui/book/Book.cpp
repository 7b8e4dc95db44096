/*
 * Opens and locks the two page halves and arrows, and gets the shadows and the turning sheet ready
 * for the first turn. Awake collects the components and hides the shadows and the sheet. While
 * enabled, the book listens to two static events: StartDrag locks both sides, and the next
 * OnEndCondition opens the allowed ones through SetSide.
 */
#include "ui/book/Book.h"

#include "engine/core/Event.h"
#include "ui/book/BookContentManager.h"
#include "ui/book/PageTurnFunctions.h"

using engine::Color;

namespace {

// Remembers a shadow's colour and full alpha and makes it invisible.
void TakeShadow(engine::ui::Image* shadow, Color& colour, float& alpha) {
  if (!shadow) return;
  colour = shadow->color();
  alpha = colour.a;
  Color clear = colour;
  clear.a = 0;
  shadow->set_color(clear);
}

}  // namespace

void Book::Awake() {
  // Must come before the TakeShadow calls, the last of which needs pageShadow.
  if (auto* holder = pageShadowTransform.get())
    if (auto* image = holder->GetComponent<engine::ui::Image>()) pageShadow = image;
  if (auto* arrow = leftArrow.get()) leftArrowBtn = arrow->GetComponent<engine::ui::Button>();
  if (auto* arrow = rightArrow.get()) rightArrowBtn = arrow->GetComponent<engine::ui::Button>();
  TakeShadow(leadingShadow.get(), leadingShadowCol, leadingShadowAlpha);
  TakeShadow(followingShadow.get(), followingShadowCol, followingShadowAlpha);
  TakeShadow(pageShadow.get(), pageShadowCol, pageShadowAlpha);
  if (auto* sheet = targetParent.get()) sheet->gameObject()->SetActive(false);
}

void Book::OnEnable() {
  BookContentManager::OnEndCondition.Add(engine::Delegate<bool, bool>::Bind(this, &Book::SetBookEnd));
  PageTurnFunctions::StartDrag.Add(engine::Delegate<bool>::Bind(this, &Book::LockBook));
}

// Binds the same object and methods as OnEnable, to name the entries added there.
void Book::OnDisable() {
  BookContentManager::OnEndCondition.Remove(engine::Delegate<bool, bool>::Bind(this, &Book::SetBookEnd));
  PageTurnFunctions::StartDrag.Remove(engine::Delegate<bool>::Bind(this, &Book::LockBook));
}

const PageTurnCurves& Book::curves() const {
  // One shared default that outlives the call, so the returned reference stays valid.
  static const PageTurnCurves flat;
  return curvesSO ? *curvesSO : flat;
}

void Book::SetSide(engine::ui::Graphic* target, engine::Animator* arrow, engine::ui::Button* button, bool open) {
  if (target) target->set_raycastTarget(open);
  if (arrow) arrow->SetBool(isActiveHash, open);
  if (button) button->set_interactable(open);
}

void Book::SetBookEnd(bool noMorePages, bool isEnd) {
  // (true, false) gives forward only, (true, true) backward only, and false with either value
  // opens both; no input closes both.
  const bool forward = !noMorePages || !isEnd;
  const bool backward = !noMorePages || isEnd;
  SetSide(_rightTarget.get(), rightArrow.get(), rightArrowBtn.get(), forward);
  SetSide(_leftTarget.get(), leftArrow.get(), leftArrowBtn.get(), backward);
}

// The arrows' isActive parameter is left alone; the next SetBookEnd sets it.
void Book::LockBook(bool) {
  if (auto* target = _leftTarget.get()) target->set_raycastTarget(false);
  if (auto* target = _rightTarget.get()) target->set_raycastTarget(false);
  if (auto* button = leftArrowBtn.get()) button->set_interactable(false);
  if (auto* button = rightArrowBtn.get()) button->set_interactable(false);
}
