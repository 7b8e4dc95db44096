/*
 * Drives the starter-pack icon on the HUD and the countdown inside the offer's popup. Both
 * handlers subscribe to the offer manager's events in OnEnable and unsubscribe in OnDisable, and
 * both read the remaining time from the manager at each redraw instead of counting themselves. The
 * icon's visibility is recomputed from scratch on a menu state change, on a status check and on a
 * timed watch, while a tap passes the offer id on to openOfferPopup. OnEnable may create the
 * manager; the other methods only use one that exists.
 */
#include "services/offers/starterpack/offer/StarterPackIcons.h"

#include <algorithm>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/offers/starterpack/offer/StarterPackOfferHandler.h"
#include "services/offers/starterpack/offer/StarterPackPurchase.h"
#include "services/store/slots/PackSlots.h"

namespace offers::starterpack {

// A time that has already run out is shown as zero, not as a negative countdown.
std::string TimeLeftText(engine::TimeSpan left) {
  return store::slots::TimeFormatThreeDigit(std::max(0.0, left.TotalSeconds()));
}

// ----- The HUD icon -----

StateID StarterPackIconHandler::CurrentState() {
  // Without a menu system the null state is used, which hides the icon unless allowedStates lists
  // it.
  MenuSystem* menus = MenuSystem::instance();
  return menus ? menus->currentStateID : StateID::NullStateID;
}

void StarterPackIconHandler::OnEnable() {
  if (offerButton) offerButton->onClick.AddListener(engine::Delegate<>::Bind(this, &StarterPackIconHandler::OnIconTap));
  StarterPackOfferHandler* manager = StarterPackOfferHandler::Instance();
  manager->onOfferTimerRefresh.Add(engine::Delegate<>::Bind(this, &StarterPackIconHandler::RedrawCountdown));
  manager->offerTimerEnded.Add(engine::Delegate<int>::Bind(this, &StarterPackIconHandler::OnOfferTimerEnded));
  manager->checkStatus.Add(engine::Delegate<>::Bind(this, &StarterPackIconHandler::OnCheckStatus));
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &StarterPackIconHandler::OnStateChanged));
  // Draws once at once, so the text is not stale until the next timer refresh.
  RedrawCountdown();
  // The handle test keeps a second watch from running beside the first.
  if (!internetCheckRoutine_ && gameObject()->activeInHierarchy())
    internetCheckRoutine_ = StartCoroutine(VisibilityWatch());
  if (MenuSystem::instance()) ApplyIconVisibility(CurrentState());
}

void StarterPackIconHandler::OnDisable() {
  if (internetCheckRoutine_) StopCoroutine(internetCheckRoutine_);
  // Clearing the handle is what lets the next OnEnable start the watch again.
  internetCheckRoutine_ = {};
  if (offerButton)
    offerButton->onClick.RemoveListener(engine::Delegate<>::Bind(this, &StarterPackIconHandler::OnIconTap));
  // Existing is used instead of Instance so that switching off, perhaps during shutdown, does not
  // create a manager merely to unsubscribe from it. Each Remove must bind the same object and
  // method as its Add.
  if (StarterPackOfferHandler* manager = StarterPackOfferHandler::Existing()) {
    manager->onOfferTimerRefresh.Remove(engine::Delegate<>::Bind(this, &StarterPackIconHandler::RedrawCountdown));
    manager->offerTimerEnded.Remove(engine::Delegate<int>::Bind(this, &StarterPackIconHandler::OnOfferTimerEnded));
    manager->checkStatus.Remove(engine::Delegate<>::Bind(this, &StarterPackIconHandler::OnCheckStatus));
  }
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &StarterPackIconHandler::OnStateChanged));
}

void StarterPackIconHandler::OnCheckStatus() { ApplyIconVisibility(CurrentState()); }

// Rechecks every 2 seconds, because a lost or regained connection raises none of the events
// subscribed to here.
engine::Routine StarterPackIconHandler::VisibilityWatch() {
  while (true) {
    ApplyIconVisibility(CurrentState());
    co_yield engine::WaitForSeconds(2.0f);
  }
}

void StarterPackIconHandler::RedrawCountdown() {
  StarterPackOfferHandler* manager = StarterPackOfferHandler::Existing();
  const StaterPackCycleData* cycle = manager ? manager->CycleAt(offerIndex) : nullptr;
  if (!cycle || !timerTxt) return;
  timerTxt->set_text(TimeLeftText(manager->GetTimeRemaining(cycle)));
}

// The icon shows only with a connection, in an allowed menu state, and while its cycle exists and
// is active. An empty allowedStates hides it everywhere.
void StarterPackIconHandler::ApplyIconVisibility(StateID state) {
  if (!iconObj) return;
  if (!MenuSystem::CheckInternetConnection() ||
      std::find(allowedStates.begin(), allowedStates.end(), state) == allowedStates.end()) {
    iconObj->SetActive(false);
    return;
  }
  StarterPackOfferHandler* manager = StarterPackOfferHandler::Existing();
  const StaterPackCycleData* cycle = manager ? manager->CycleAt(offerIndex) : nullptr;
  const bool show = cycle && manager->IsOfferActive(cycle);
  iconObj->SetActive(show);
  // Undoes OnOfferTimerEnded, which switches the button's own object off; without this line a
  // renewed offer would show an icon with no button.
  if (show && offerButton) offerButton->gameObject()->SetActive(true);
}

void StarterPackIconHandler::OnIconTap() {
  StarterPackOfferHandler* manager = StarterPackOfferHandler::Existing();
  // The kill switch stops the tap before the sound, so the button gives no response at all.
  if (manager && manager->firebaseData() && manager->firebaseData()->killSwitch) return;
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  const StaterPackCycleData* cycle = manager ? manager->CycleAt(offerIndex) : nullptr;
  // Without a cycle the icon's index stands in for the offer id, so the popup code still gets a
  // number to look up.
  const int offerId = cycle ? cycle->offerId : offerIndex;
  if (openOfferPopup)
    openOfferPopup(offerId);
  else
    engine::Log::Warning("[StarterPack Priority 1] no popups to open offer " + std::to_string(offerId));
}

void StarterPackIconHandler::OnOfferTimerEnded(int index) {
  // The event goes to every icon, so each one reacts only to its own index.
  if (!offerButton || index != offerIndex) return;
  offerButton->gameObject()->SetActive(false);
  if (iconObj) iconObj->SetActive(false);
}

// ----- The popup timer -----

void StarterPackEventHandler::OnEnable() {
  StarterPackOfferHandler::Instance()->onOfferTimerRefresh.Add(
      engine::Delegate<>::Bind(this, &StarterPackEventHandler::Redraw));
  // This event belongs to the receiver class and not to the manager, so OnDisable removes it even
  // when no manager exists.
  StaterPackPurchaseCallbackReceiver::onPurchaseCallback.Add(
      engine::Delegate<std::string>::Bind(this, &StarterPackEventHandler::OnPurchase));
  Redraw();
}

void StarterPackEventHandler::OnDisable() {
  if (StarterPackOfferHandler* manager = StarterPackOfferHandler::Existing())
    manager->onOfferTimerRefresh.Remove(engine::Delegate<>::Bind(this, &StarterPackEventHandler::Redraw));
  StaterPackPurchaseCallbackReceiver::onPurchaseCallback.Remove(
      engine::Delegate<std::string>::Bind(this, &StarterPackEventHandler::OnPurchase));
}

void StarterPackEventHandler::Redraw() {
  StarterPackOfferHandler* manager = StarterPackOfferHandler::Existing();
  if (!manager || !timerTxt) return;
  const StaterPackCycleData* cycle = manager->CycleAt(cycleIndex);
  // If cycleIndex finds no cycle, the manager's own display time is shown instead of leaving the
  // old text.
  timerTxt->set_text(TimeLeftText(cycle ? manager->GetTimeRemaining(cycle) : manager->GetTimeRemainingForDisplay()));
}

// Only passes the sku on; what the popup does with it is up to whoever set onPurchaseNotice, and
// without one the purchase goes unnoticed here.
void StarterPackEventHandler::OnPurchase(std::string sku) {
  if (onPurchaseNotice) onPurchaseNotice(sku);
}

}  // namespace offers::starterpack
