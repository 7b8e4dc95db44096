/*
 * Passes each port call on to the scene's handler, which does the work. Calls that use Make() may
 * create the handler first, and those that use Screens::Made() take only one that exists already.
 * Either may yield null, and then the call does nothing or answers false or null. Moving a query
 * over to Make() would create the handler merely by asking about it.
 */
#pragma once
// The bodies of ChefScreens' calls; included by a challenge's screens file
// where its handler is complete, which then builds them once with
// `template class ChefScreens<...>;`.

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "events/chef/ui/ChefScreens.h"

namespace events::chef::ui {

template <class Port, class H, class Screens>
void ChefScreens<Port, H, Screens>::UpdateLifeCountInHUD(int lives) {
  if (H* handler = Make()) handler->UpdateLifeCountInHUD(lives);
}

template <class Port, class H, class Screens>
void ChefScreens<Port, H, Screens>::ShowExtraLifePurchasePopUp() {
  if (H* handler = Make()) handler->ShowExtraLifePurchasePopUp();
}

template <class Port, class H, class Screens>
void ChefScreens<Port, H, Screens>::ShowLevelResultPopUp() {
  if (H* handler = Make()) handler->ShowLevelResultPopUp();
}

template <class Port, class H, class Screens>
void ChefScreens<Port, H, Screens>::UpdateMilestones(int /*milestone*/, int /*gems*/) {
  // Both arguments are ignored: the Pelbin handler's UpdateUI1() reads the running milestone and
  // the likes itself, so the caller has to store new values before this call.
  if (H* handler = Screens::Made()) handler->UpdateUI1();
}

template <class Port, class H, class Screens>
void ChefScreens<Port, H, Screens>::TapOnGetStart() {
  if (H* handler = Make()) handler->TapOnGetStart();
}

template <class Port, class H, class Screens>
void ChefScreens<Port, H, Screens>::UpdateTimeInHUD(const std::string& text) {
  if (H* handler = Make()) handler->UpdateTimeInHUD(text);
}

template <class Port, class H, class Screens>
void ChefScreens<Port, H, Screens>::PlayVedazaPastryAnimation(bool play) {
  if (H* handler = Screens::Made()) handler->PlayVedazaPastryAnimation(play);
}

// Null when there is no handler, no living heart object or no animator on it, so the caller has to
// test the result. The animator still belongs to its object.
template <class Port, class H, class Screens>
engine::Animator* ChefScreens<Port, H, Screens>::HeartBreakAnim() {
  H* handler = Screens::Made();
  if (!handler || !engine::IsAlive(handler->inGame_HeartBreak.get())) return nullptr;
  // The handler's type depends on a template parameter, so the `template` keyword is needed for
  // the compiler to read the angle brackets as template arguments.
  return handler->inGame_HeartBreak->template GetComponent<engine::Animator>();
}

template <class Port, class H, class Screens>
void ChefScreens<Port, H, Screens>::EnableMinusLikesAnim() {
  if (H* handler = Screens::Made()) handler->EnableMinusLikesAnim();
}

template <class Port, class H, class Screens>
void ChefScreens<Port, H, Screens>::DisableVedazaPartyBuyPopUp() {
  if (H* handler = Screens::Made()) handler->DisableVedazaPartyBuyPopUp();
}

template <class Port, class H, class Screens>
void ChefScreens<Port, H, Screens>::SetLevelRestartPopUp() {
  if (H* handler = Make()) handler->SetLevelRestartPopUp();
}

template <class Port, class H, class Screens>
void ChefScreens<Port, H, Screens>::SetGotoMainMenuPopUp() {
  if (H* handler = Make()) handler->SetGotoMainMenuPopUp();
}

template <class Port, class H, class Screens>
void ChefScreens<Port, H, Screens>::SetTapped(bool value) {
  // Written straight into the handler's field. In the Pelbin handler true blocks PlayMode(),
  // LevelRestartWith() and the no-burn switch, and false frees them again.
  if (H* handler = Screens::Made()) handler->tapped = value;
}

template <class Port, class H, class Screens>
void ChefScreens<Port, H, Screens>::ShowLevelResultScreen(bool isFailed) {
  if (H* handler = Make()) handler->ShowLevelResultScreen(isFailed);
}

template <class Port, class H, class Screens>
void ChefScreens<Port, H, Screens>::ShowNormalLevelTicketPopUp() {
  if (H* handler = Make()) handler->ShowNormalLevelTicketPopUp();
}

template <class Port, class H, class Screens>
bool ChefScreens<Port, H, Screens>::IsPopUpShown(contracts::ChefEventPopUp popup) {
  H* handler = Screens::Made();
  // Without a handler nothing of the challenge can be on screen, so the answer is false and none
  // is created.
  return handler && handler->IsPopUpShown(popup);
}

template <class Port, class H, class Screens>
bool ChefScreens<Port, H, Screens>::IsResultScreenShown() {
  H* handler = Screens::Made();
  return handler && handler->IsResultScreenShown();
}

template <class Port, class H, class Screens>
void ChefScreens<Port, H, Screens>::ResetLevelStartPopUpOnMapEnter() {
  if (H* handler = Screens::Made()) handler->ResetLevelStartPopUpOnMapEnter();
}

}  // namespace events::chef::ui
