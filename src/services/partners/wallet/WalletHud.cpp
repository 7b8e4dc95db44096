/*
 * Drives the wallet's icon on the map: whether it shows, the balance on it, what a tap opens and
 * the first-time lesson that points at it. Balance replies and menu state changes both refresh the
 * view and then run CheckForOnBoardings, which starts a delayed routine for the lesson. The
 * routine waits until no popup is open and checks its conditions again before it asks the tutorial
 * to show the step. OpenWallet ends the lesson for good by saving isIntroDone, the flag that each
 * of these checks reads.
 */
#include "services/partners/wallet/WalletHud.h"

#include <algorithm>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "core/signals/SignalManager.h"
#include "engine/ui/Canvas.h"
#include "services/partners/wallet/WalletScreens.h"
#include "services/partners/wallet/WalletService.h"
#include "services/partners/wallet/WalletSignals.h"

namespace Corvane::Tarvello::RidoVE::Ui {

namespace {

using partners::wallet::MainHandler;
namespace Signals = Corvane::Tarvello::RidoVE::Signals;

constexpr const char* kCanvasLayer = "CanvasLayer";
constexpr int kLiftedSortingOrder = 215;

engine::Ref<RidoveHudIconView>& HudCurrent() {
  static engine::Ref<RidoveHudIconView> current;
  return current;
}

Vessik::Core::SignalSystem::SignalManager& HudHub() {
  return Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
}

void Play(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

// Without a menu system no state counts as allowed, so the lesson does not start.
bool InAllowedState(const std::vector<StateID>& allowed) {
  MenuSystem* host = MenuSystem::instance();
  return host && std::find(allowed.begin(), allowed.end(), host->currentStateID) != allowed.end();
}

}  // namespace

RidoveHudIconView* RidoveHudIconView::Instance() { return HudCurrent().get(); }

void RidoveHudIconView::Awake() { HudCurrent() = engine::Ref<RidoveHudIconView>(this); }

void RidoveHudIconView::OnDestroy() {
  // A newer view may already have taken the slot in its Awake; the older one must not clear it.
  if (HudCurrent().get() == this) HudCurrent() = {};
}

void RidoveHudIconView::OnEnable() {
  if (ridoveBtn) ridoveBtn->onClick.AddListener(engine::Delegate<>::Bind(this, &RidoveHudIconView::OnClickButton));
  HudHub().SubscribeSignal<Signals::OnGetBalanceAPICallBackReceivedSignal>(
      engine::Delegate<>::Bind(this, &RidoveHudIconView::OnBalance));
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &RidoveHudIconView::OnStateChanged));
  // Signals missed while disabled are made up for here. The icon and the button are set before
  // CheckForOnBoardings, because IsIconShown reads both.
  SetRidoveHudIcon();
  if (MenuSystem* host = MenuSystem::instance()) SetButtonState(host->currentStateID);
  UpdateKcash();
  CheckForOnBoardings();
}

void RidoveHudIconView::OnDisable() {
  if (ridoveBtn) ridoveBtn->onClick.RemoveListener(engine::Delegate<>::Bind(this, &RidoveHudIconView::OnClickButton));
  HudHub().UnsubscribeSignal<Signals::OnGetBalanceAPICallBackReceivedSignal>(
      engine::Delegate<>::Bind(this, &RidoveHudIconView::OnBalance));
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &RidoveHudIconView::OnStateChanged));
  // Stops a lesson still waiting, so it cannot open for an icon that has been disabled.
  if (onboarding_.IsRunning()) StopCoroutine(onboarding_);
  onboarding_ = {};
}

void RidoveHudIconView::OnBalance() {
  SetRidoveHudIcon();
  UpdateKcash();
  CheckForOnBoardings();
}

void RidoveHudIconView::OnStateChanged(StateID state) {
  SetButtonState(state);
  CheckForOnBoardings();
}

void RidoveHudIconView::SetRidoveHudIcon() {
  partners::wallet::RidoveMainHandler* wallet = MainHandler();
  // All five conditions must hold together. A minWithdrawAmount of 0 keeps the icon hidden even
  // for a player with a token.
  const bool on = wallet && wallet->Data().minWithdrawAmount != 0 && wallet->Data().HasRidoveAuthToken() &&
                  wallet->HasReachedUnlockCondition() && wallet->LiveOps().isActive;
  engine::SetShown(ridoveHudIcon.get(), on);
}

void RidoveHudIconView::SetButtonState(StateID state) {
  if (!ridoveBtn) return;
  // An empty allowedStateId hides the button in every state.
  ridoveBtn->gameObject()->SetActive(std::find(allowedStateId.begin(), allowedStateId.end(), state) !=
                                     allowedStateId.end());
}

bool RidoveHudIconView::IsIconShown() const {
  // The icon is tested with its parents, the button by its own flag alone, the one that
  // SetButtonState sets.
  return ridoveHudIcon && ridoveHudIcon->activeInHierarchy() && ridoveBtn && ridoveBtn->gameObject()->activeSelf();
}

void RidoveHudIconView::UpdateKcash() {
  if (partners::wallet::RidoveMainHandler* wallet = MainHandler())
    if (kCashBalance) kCashBalance->set_text(std::to_string(wallet->Data().localBalance));
}

void RidoveHudIconView::OnClickButton() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // Another step's tap is not the icon's.
  if (tutorial.onBoardingPlaying() && tutorial.currentBoardingID() != InGameBoardingIDs::ridoveHUDTap) return;
  // Checked before OpenWallet, so an offline tap uses up neither the intro nor the announcement.
  if (!MenuSystem::HasConnection()) {
    if (RidoveUIManager* manager = RidoveUIManager::Instance()) manager->ShowPopup(RidovePopup::NoInternetScreen);
    Play(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  Play(SoundState::SFX_BUTTON_TAP);
  OpenWallet();
}

void RidoveHudIconView::OpenWallet() {
  partners::wallet::RidoveMainHandler* wallet = MainHandler();
  RidoveUIManager* manager = RidoveUIManager::Instance();
  if (!wallet || !manager) return;
  // Also runs when the player opens the wallet before the lesson has appeared; the step is hidden
  // only if it is the one playing.
  if (!wallet->Progression().isIntroDone) {
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    if (tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == InGameBoardingIDs::ridoveHUDTap)
      tutorial.HideInGameOnBoarding(InGameBoardingIDs::ridoveHUDTap);
    wallet->set_isIntroDone(true);
    wallet->SaveData(true);
    wallet->TrackAnalytics("ftue", {}, {"how_it_works", "", "", "KCash"});
  }
  // The flag is saved before the popup opens, so the announcement comes up once. A new player's
  // first tap therefore shows the announcement and the next one the wallet.
  if (!wallet->Progression().isAnnouncementShown) {
    wallet->set_isAnnouncementShown(true);
    wallet->SaveData(true);
    manager->ShowPopup(RidovePopup::announcementScreen);
    return;
  }
  manager->ShowPopup(RidovePopup::walletScreen);
}

bool RidoveHudIconView::IsAnyPopupActive() {
  // The city map's own popups and offers (the starter pack, the daily reward,
  // a level-up screen, a street's unlock popup) are not the queue's: the
  // lesson lifts the icon over every popup, so it waits until the map is
  // clear of them too.
  if (contracts::Get<contracts::CityMapLive>().HoldsAnIconLesson()) return true;
  if (RidoveUIManager* manager = RidoveUIManager::Instance(); manager && manager->IsAnyShown()) return true;
  MenuSystem* host = MenuSystem::instance();
  // The active cloud object counts as a popup too, so the lesson also waits for it to go.
  return host && host->cloudObject && host->cloudObject->activeInHierarchy();
}

void RidoveHudIconView::CheckForOnBoardings() {
  partners::wallet::RidoveMainHandler* wallet = MainHandler();
  // Replaces a routine that is still waiting, so repeated signals leave one lesson pending at
  // most, with its delay started afresh.
  if (onboarding_.IsRunning()) StopCoroutine(onboarding_);
  onboarding_ = {};
  if (!wallet || wallet->Progression().isIntroDone || !MenuSystem::CheckInternetConnection()) return;
  if (!IsIconShown() || !InAllowedState(allowedStateId)) return;
  onboarding_ = StartCoroutine(StartOnBoarding(engine::Ref<RidoveHudIconView>(this)));
}

// Takes a Ref and not a bare pointer, because the view can be destroyed during any of the waits;
// self is tested again before its members are used.
engine::Routine RidoveHudIconView::StartOnBoarding(engine::Ref<RidoveHudIconView> self) {
  co_yield engine::WaitForSeconds(0.3f);
  co_yield engine::WaitForEndOfFrame();
  while (self && IsAnyPopupActive()) co_yield engine::WaitForSeconds(1.3f);
  co_yield engine::WaitForEndOfFrame();
  if (!self) co_return;
  // Cleared before CheckForOnBoardings can be called below, which would otherwise stop the very
  // routine it is called from.
  self->onboarding_ = {};
  // A popup can open in the frame between the last poll and this point; the whole wait then starts
  // over.
  if (IsAnyPopupActive()) {
    self->CheckForOnBoardings();
    co_return;
  }
  partners::wallet::RidoveMainHandler* wallet = MainHandler();
  // The conditions of CheckForOnBoardings are tested again, since the wallet, the network or the
  // menu state may have changed while the routine waited.
  if (!wallet || wallet->Progression().isIntroDone || !MenuSystem::CheckInternetConnection() || !self->IsIconShown() ||
      !InAllowedState(self->allowedStateId))
    co_return;
  contracts::Get<contracts::Tutorial>().DisplayInGameOnBoarding(InGameBoardingIDs::ridoveHUDTap);
  wallet->TrackAnalytics("ftue", {}, {"intro_pop_up", "", "", "KCash"});
}

// Raises the icon over the rest of the screen for the lesson. It answers false and changes nothing
// when the icon is not visible.
bool RidoveHudIconView::AddCanvasObjToHudIcon() {
  engine::GameObject* target = ridoveHudIcon.get();
  if (!target || !IsIconShown()) return false;
  engine::ui::Canvas* canvas = target->GetComponent<engine::ui::Canvas>();
  if (!canvas) canvas = target->AddComponent<engine::ui::Canvas>();
  canvas->set_overrideSorting(true);
  canvas->set_sortingLayerName(kCanvasLayer);
  canvas->set_sortingOrder(kLiftedSortingOrder);
  // The icon now has a canvas of its own, which needs its own raycaster to receive the tap.
  if (!target->GetComponent<engine::ui::GraphicRaycaster>()) target->AddComponent<engine::ui::GraphicRaycaster>();
  lifted_ = true;
  engine::SetShown(ftueHandIcon.get(), true);
  if (handAnimator) handAnimator->SetTrigger("ClickOrTap");
  return true;
}

void RidoveHudIconView::RemoveCanvasObjToHudIcon() {
  engine::GameObject* target = ridoveHudIcon.get();
  // lifted_ keeps a call without an earlier lift from destroying components that the lesson did
  // not raise.
  if (target && lifted_) {
    // The raycaster goes first, since it works on the canvas that is destroyed next.
    if (auto* receiver = target->GetComponent<engine::ui::GraphicRaycaster>()) engine::DestroyImmediate(receiver);
    if (auto* canvas = target->GetComponent<engine::ui::Canvas>()) engine::DestroyImmediate(canvas);
  }
  lifted_ = false;
  // The hand is hidden even when nothing was lifted, so calling this twice does no harm.
  engine::SetShown(ftueHandIcon.get(), false);
}

}  // namespace Corvane::Tarvello::RidoVE::Ui
