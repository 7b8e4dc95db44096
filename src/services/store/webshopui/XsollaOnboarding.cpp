/*
 * Decides when the web shop's two onboarding steps may start, and raises the button a step points
 * at above the rest of the screen. Enabling a handler, a menu state change or, for the HUD step,
 * the loaded bundle leads to CheckForOnBoardings, which starts or stops a waiting coroutine. That
 * coroutine sits out open popups, tests the conditions again and asks the Tutorial contract to
 * display the step. The pack step requires the HUD step's saved mark, so the two come in order.
 * The free functions at the end pass raise and restore requests to the current handler.
 */
#include "services/store/webshopui/XsollaOnboarding.h"

#include <algorithm>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "services/store/webshopui/WebShopGame.h"
#include "services/store/webshopui/XsollaBundleHandler.h"
#include "services/store/webshopui/XsollaStoreSlot.h"

namespace store::webshopui {

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

constexpr const char* kCanvasLayer = "CanvasLayer";
constexpr int kLiftedSortingOrder = 215;

// Set on enable and cleared on destroy, not on disable, so a disabled handler can still be found
// to restore its button.
engine::Ref<XsollaHudIconFtueHandler>& HudCurrent() {
  static engine::Ref<XsollaHudIconFtueHandler> current;
  return current;
}
engine::Ref<XsollaPackIconFtueHandler>& PackCurrent() {
  static engine::Ref<XsollaPackIconFtueHandler> current;
  return current;
}

bool BundleLoaded() {
  std::shared_ptr<XsollaBundleHandler> bundle = XsollaBundleHandler::Resolve();
  return bundle && bundle->IsBundleLoaded();
}

}  // namespace

// --- The common steps -------------------------------------------------------------------------------------

void XsollaFtueHandler::OnEnable() {
  // Comes first because the check below reads the onboarding marks from the saved progress.
  WebShopGame().LoadProgress();
  CheckForOnBoardings();
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &XsollaFtueHandler::OnStateChanged));
}

void XsollaFtueHandler::OnDisable() {
  StopOnBoardingCoroutine();
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &XsollaFtueHandler::OnStateChanged));
}

void XsollaFtueHandler::OnStateChanged(StateID /*state*/) { CheckForOnBoardings(); }

bool XsollaFtueHandler::IsConditionMetForOnboarding() const {
  if (!WebShopGame().IsFeatureActive() || !BundleLoaded() || !MarksMet()) return false;
  if (!MenuSystem::CheckInternetConnection()) return false;
  return engine::SceneManager::GetActiveScene().name() == "MainMenu";
}

bool XsollaFtueHandler::CanShowXsollaOnboarding() const {
  if (!IsConditionMetForOnboarding()) return false;
  MenuSystem* host = MenuSystem::instance();
  if (!host) return false;
  // An empty allowedStateId allows no state, so the step then never starts.
  return std::find(allowedStateId.begin(), allowedStateId.end(), host->currentStateID) != allowedStateId.end();
}

// Also cancels: when the player moves to a state outside the list during the wait, the running
// coroutine is stopped and a later allowed state begins the wait anew.
void XsollaFtueHandler::CheckForOnBoardings() {
  if (!CanShowXsollaOnboarding()) {
    StopOnBoardingCoroutine();
    return;
  }
  // The running test keeps a single coroutine per handler, so several state changes in a row
  // neither stack waits nor restart the current one.
  if (OwnMarkSet() || !MenuSystem::CheckInternetConnection() || onboardingCoroutine_.IsRunning()) return;
  onboardingCoroutine_ = StartCoroutine(StartOnBoarding(engine::Ref<XsollaFtueHandler>(this)));
}

void XsollaFtueHandler::StopOnBoardingCoroutine() {
  if (onboardingCoroutine_.IsRunning()) StopCoroutine(onboardingCoroutine_);
  onboardingCoroutine_ = {};
}

// Three things block a step: a popup of the queue, another onboarding being played, and the
// visible cloud object. A queue or menu that does not exist blocks nothing.
bool XsollaFtueHandler::IsAnyPopupActive() {
  if (PopUpManager* queue = PopUpManager::Instance(); queue && queue->isAnyPopupActive) return true;
  if (contracts::Get<contracts::Tutorial>().onBoardingPlaying()) return true;
  MenuSystem* host = MenuSystem::instance();
  return host && host->cloudObject && host->cloudObject->activeInHierarchy();
}

engine::Routine XsollaFtueHandler::StartOnBoarding(engine::Ref<XsollaFtueHandler> self) {
  if (!self) co_return;
  const float first = self->FirstWait();
  const float between = self->PopupWait();
  if (first > 0) co_yield engine::WaitForSeconds(first);
  co_yield engine::WaitForEndOfFrame();
  // The handler may go away during any wait, so self is tested before each further use.
  while (self && IsAnyPopupActive()) {
    if (between > 0) {
      co_yield engine::WaitForSeconds(between);
    } else {
      // With a PopupWait of 0 the loop still yields on every round; without this it would spin and
      // the popup could never close.
      co_yield nullptr;
    }
  }
  co_yield engine::WaitForEndOfFrame();
  if (!self) co_return;
  // Cleared before the check below, which would otherwise find this coroutine still running and
  // either refuse to start a new one or stop the one it is called from.
  self->onboardingCoroutine_ = {};
  // The last frame's wait may have changed things. If a popup opened in it, the check starts a
  // fresh coroutine from the first wait; if the conditions no longer hold, it starts none.
  if (IsAnyPopupActive() || !self->CanShowXsollaOnboarding()) {
    self->CheckForOnBoardings();
    co_return;
  }
  if (MenuSystem::CheckInternetConnection() && !self->OwnMarkSet())
    contracts::Get<contracts::Tutorial>().DisplayInGameOnBoarding(self->Step());
}

// Gives the target its own canvas, sorted apart from its parent's, and a raycaster so it can take
// taps there. Returns false, with nothing changed, when the target is missing or hidden.
bool XsollaFtueHandler::AddCanvasObjToHudIcon() {
  engine::GameObject* target = Target();
  if (!target || !target->activeInHierarchy()) return false;
  engine::ui::Canvas* canvas = target->GetComponent<engine::ui::Canvas>();
  if (!canvas) canvas = target->AddComponent<engine::ui::Canvas>();
  canvas->set_overrideSorting(true);
  canvas->set_sortingLayerName(kCanvasLayer);
  canvas->set_sortingOrder(kLiftedSortingOrder);
  if (!target->GetComponent<engine::ui::GraphicRaycaster>()) target->AddComponent<engine::ui::GraphicRaycaster>();
  lifted_ = true;
  engine::SetShown(HandIcon(), true);
  if (engine::Animator* hand = HandAnimator()) hand->SetTrigger("ClickOrTap");
  return true;
}

void XsollaFtueHandler::RemoveCanvasObjToHudIcon() {
  engine::GameObject* target = Target();
  // Without an earlier raise no component is destroyed; the hand is hidden in either case.
  if (target && lifted_) {
    // The raycaster goes before the canvas because it works on the canvas of the same object.
    if (auto* receiver = target->GetComponent<engine::ui::GraphicRaycaster>()) engine::DestroyImmediate(receiver);
    if (auto* canvas = target->GetComponent<engine::ui::Canvas>()) engine::DestroyImmediate(canvas);
  }
  lifted_ = false;
  engine::SetShown(HandIcon(), false);
}

// --- Step 462 ---------------------------------------------------------------------------------------------

XsollaHudIconFtueHandler* XsollaHudIconFtueHandler::Instance() { return HudCurrent().get(); }

void XsollaHudIconFtueHandler::OnEnable() {
  HudCurrent() = engine::Ref<XsollaHudIconFtueHandler>(this);
  // The bundle can finish loading after this handler is enabled; without the signal the step would
  // wait for the next menu state change.
  Hub::Me().SubscribeSignal(this, &XsollaHudIconFtueHandler::OnBundleLoaded);
  XsollaFtueHandler::OnEnable();
}

void XsollaHudIconFtueHandler::OnDisable() {
  Hub::Me().UnsubscribeSignal(this, &XsollaHudIconFtueHandler::OnBundleLoaded);
  XsollaFtueHandler::OnDisable();
}

void XsollaHudIconFtueHandler::OnDestroy() {
  // A newer handler may already have taken the place, and its entry must survive the old one's
  // destruction.
  if (HudCurrent().get() == this) HudCurrent() = nullptr;
}

void XsollaHudIconFtueHandler::OnBundleLoaded(const XsollaBundleLoadedSignal& /*signal*/) { CheckForOnBoardings(); }

bool XsollaHudIconFtueHandler::MarksMet() const { return !WebShopGame().isHudIntroDone(); }
bool XsollaHudIconFtueHandler::OwnMarkSet() const { return WebShopGame().isHudIntroDone(); }
InGameBoardingIDs XsollaHudIconFtueHandler::Step() const { return InGameBoardingIDs::xsollaTapOnHud; }

// --- Step 463 ---------------------------------------------------------------------------------------------

XsollaPackIconFtueHandler* XsollaPackIconFtueHandler::Instance() { return PackCurrent().get(); }

void XsollaPackIconFtueHandler::OnEnable() {
  PackCurrent() = engine::Ref<XsollaPackIconFtueHandler>(this);
  XsollaFtueHandler::OnEnable();
}

void XsollaPackIconFtueHandler::OnDestroy() {
  if (PackCurrent().get() == this) PackCurrent() = nullptr;
}

engine::GameObject* XsollaPackIconFtueHandler::Target() const {
  return xsollaIapSlotPackHandler ? xsollaIapSlotPackHandler->GetSlotObj() : nullptr;
}

engine::GameObject* XsollaPackIconFtueHandler::HandIcon() const {
  // The slot handler and its pack can each be missing, so both links are tested before the hand is
  // read.
  XsollaIAPPack* pack = xsollaIapSlotPackHandler ? xsollaIapSlotPackHandler->xsollaIAPPack() : nullptr;
  return pack ? pack->ftueHandIcon.get() : nullptr;
}

engine::Animator* XsollaPackIconFtueHandler::HandAnimator() const {
  XsollaIAPPack* pack = xsollaIapSlotPackHandler ? xsollaIapSlotPackHandler->xsollaIAPPack() : nullptr;
  return pack ? pack->handAnimator.get() : nullptr;
}

// With the HUD mark unset this is false whatever the pack mark says; with it set, the pack mark
// unset and a slot object present, it is true.
bool XsollaPackIconFtueHandler::MarksMet() const {
  IWebShopGame& game = WebShopGame();
  return game.isHudIntroDone() && !game.isPackIntroDone() && Target();
}
bool XsollaPackIconFtueHandler::OwnMarkSet() const { return WebShopGame().isPackIntroDone(); }
InGameBoardingIDs XsollaPackIconFtueHandler::Step() const { return InGameBoardingIDs::xsollaTapOnPack; }

// --- The partners' forwarding -----------------------------------------------------------------------------

namespace {
// An icon of another feature gives null, so the raise below returns false and the restore does
// nothing.
XsollaFtueHandler* HandlerOf(contracts::OnBoardingHudIcon icon) {
  switch (icon) {
    case contracts::OnBoardingHudIcon::xsollaHud:
      return XsollaHudIconFtueHandler::Instance();
    case contracts::OnBoardingHudIcon::xsollaPack:
      return XsollaPackIconFtueHandler::Instance();
    default:
      return nullptr;
  }
}
}  // namespace

bool AddCanvasObjToHudIcon(contracts::OnBoardingHudIcon icon) {
  XsollaFtueHandler* handler = HandlerOf(icon);
  return handler && handler->AddCanvasObjToHudIcon();
}

void RemoveCanvasObjToHudIcon(contracts::OnBoardingHudIcon icon) {
  if (XsollaFtueHandler* handler = HandlerOf(icon)) handler->RemoveCanvasObjToHudIcon();
}

}  // namespace store::webshopui
