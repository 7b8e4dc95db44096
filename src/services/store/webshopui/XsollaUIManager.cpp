/*
 * Creates, shows and closes the web shop's screens. ShowPopup switches a screen on, its OnEnable
 * connects the buttons, and closing runs through CloseScreen to HidePopup, which also takes the
 * screen off the manager's list. The reward screen puts a claim with flying icons in front of that
 * same close. MenuSystem::isBackDisabled is the lock they share: it is held during an exit
 * animation and during the flight, and CloseScreen refuses while it is set, so whoever sets it
 * must release it on each way out.
 */
#include "services/store/webshopui/XsollaUIManager.h"

#include <algorithm>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "services/store/trails/RewardTrails.h"
#include "services/store/webshopui/WebShopGame.h"
#include "services/store/webshopui/XsollaAnalytics.h"
#include "services/store/webshopui/XsollaBundleHandler.h"

namespace store::webshopui {

namespace {

constexpr const char* kScreensTag = "[Xsolla] ";

engine::Ref<XsollaUIManager>& ScreensCurrent() {
  static engine::Ref<XsollaUIManager> current;
  return current;
}

void PlaySound(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

}  // namespace

// --- XsollaUIView ---------------------------------------------------------------------------------------------

void XsollaUIView::OnEnable() {
  InitCam();
  SubscribeSignals();
}

void XsollaUIView::OnDisable() { UnSubscribeSignals(); }

void XsollaUIView::InitCam() {
  if (!canvas) canvas = engine::Ref<engine::ui::Canvas>(GetComponent<engine::ui::Canvas>());
  if (!canvas) return;
  // Set at each enable, since the main camera may have changed while the screen was hidden. With
  // no main camera the canvas keeps the one it has.
  if (engine::Camera* main = engine::Camera::main()) canvas->set_worldCamera(main);
  canvas->set_sortingLayerName("CanvasLayer");
}

void XsollaUIView::SubscribeSignals() {
  // With no close button the flag stays false, so a later enable can still connect one.
  if (subscribed_ || !closeButton) return;
  closeButton->onClick.AddListener(engine::Delegate<>::Bind(this, &XsollaUIView::OnCloseButtonPressed));
  subscribed_ = true;
}

void XsollaUIView::UnSubscribeSignals() {
  if (!subscribed_) return;
  if (closeButton)
    closeButton->onClick.RemoveListener(engine::Delegate<>::Bind(this, &XsollaUIView::OnCloseButtonPressed));
  subscribed_ = false;
}

void XsollaUIView::PlayTapSound() { PlaySound(SoundState::SFX_BUTTON_TAP); }

void XsollaUIView::OnCloseButtonPressed() {
  PlayTapSound();
  OnBack();
}

bool XsollaUIView::OnBack() { return CloseScreen(); }

// Both the refusal and the lock matter: a second press during the exit finds isBackDisabled set
// and cannot start a second exit.
bool XsollaUIView::CloseScreen() {
  if (!IsPopupActive() || MenuSystem::isBackDisabled) return false;
  PlayTapSound();
  if (animator) {
    StartCoroutine(ExitRoutine(engine::Ref<XsollaUIView>(this)));
  } else {
    HidePopup();
  }
  return true;
}

// Static and given a Ref instead of using this, because the screen may be destroyed while the
// routine waits. That is why self is tested again after each wait.
engine::Routine XsollaUIView::ExitRoutine(engine::Ref<XsollaUIView> self) {
  MenuSystem::isBackDisabled = true;
  if (self && self->animator) self->animator->SetTrigger("Exit");
  // Lets the animator take the trigger before its state is read. Otherwise the time of the state
  // before it could be read, and a finished one (1.0 or more) would end the wait at once. After
  // that, 0.4 means 40 percent played and the loop goes on.
  co_yield engine::WaitForEndOfFrame();
  while (self && self->animator && self->animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f)
    co_yield nullptr;
  // No wait may come between hiding and releasing the lock: the object is off by then, and the
  // release must not depend on the routine being resumed. The lock is released even when the
  // screen is gone.
  if (self) self->HidePopup();
  MenuSystem::isBackDisabled = false;
}

void XsollaUIView::ShowPopup() { gameObject()->SetActive(true); }

void XsollaUIView::HidePopup() {
  gameObject()->SetActive(false);
  // Done here and not only in the manager's OnBack, because a screen can also be closed by its own
  // button. Entries whose screen has been destroyed go at the same time.
  if (XsollaUIManager* manager = XsollaUIManager::Instance())
    std::erase_if(manager->alreadyShownPopup,
                  [this](const engine::Ref<XsollaUIView>& v) { return !v || v.get() == this; });
}

bool XsollaUIView::IsPopupActive() const { return gameObject()->activeInHierarchy(); }

// --- The login-required screen ----------------------------------------------------------------------------

void XsollaLoginRequiredView::SubscribeSignals() {
  XsollaUIView::SubscribeSignals();
  // The base class's flag covers only the close button. This listener relies on subscribe and
  // unsubscribe being called in pairs, as OnEnable and OnDisable do.
  if (loginButton)
    loginButton->onClick.AddListener(engine::Delegate<>::Bind(this, &XsollaLoginRequiredView::OnLoginButtonPressed));
}

void XsollaLoginRequiredView::UnSubscribeSignals() {
  XsollaUIView::UnSubscribeSignals();
  if (loginButton)
    loginButton->onClick.RemoveListener(engine::Delegate<>::Bind(this, &XsollaLoginRequiredView::OnLoginButtonPressed));
}

void XsollaLoginRequiredView::OnLoginButtonPressed() {
  // Starts the close first; with an exit animation the account's screen is asked for while this
  // one is still leaving.
  XsollaUIView::OnCloseButtonPressed();
  ShowCVLoginPopups();
}

void XsollaLoginRequiredView::ShowCVLoginPopups() {
  contracts::CloudSave& account = contracts::Get<contracts::CloudSave>();
  if (!MenuSystem::CheckInternetConnection()) {
    account.ShowPopup(contracts::CvLoginScreen::NoInternet, nullptr);
    return;
  }
  account.ShowPopup(contracts::CvLoginScreen::Register, nullptr);
}

// --- One reward entry -------------------------------------------------------------------------------------

void XsollaRewardView::SetReward(const contracts::RewardsData& reward) {
  if (iconImg) {
    // Any kind other than gems gets the coin picture.
    const std::string& name = reward.rewardType == contracts::RewardDataType::Gems ? gemIconSprite : coinIconSprite;
    // The bundle's picture of that name, else the game's own.
    std::shared_ptr<XsollaBundleHandler> bundle = XsollaBundleHandler::Resolve();
    engine::SpritePtr sprite = bundle ? bundle->GetSprite(name) : nullptr;
    iconImg->set_sprite(sprite ? sprite : engine::Sprites::Get(name));
  }
  if (rewardValue) rewardValue->set_text(std::to_string(reward.rewardValue));
}

// --- The reward screen ------------------------------------------------------------------------------------

void XsollaRewardDistributionView::OnEnable() {
  PopUpManager::set_IsXsollaPopupEnableForUser(false);
  isClaimPressed = false;
  XsollaUIView::OnEnable();
  SetUpRewards();
}

void XsollaRewardDistributionView::OnDisable() {
  XsollaUIView::OnDisable();
  ClearRewards();
}

void XsollaRewardDistributionView::SetUpRewards() {
  IWebShopGame& game = WebShopGame();
  // The screen keeps its own list, taken before the progress is saved; OnBack reads it later to
  // choose which icons fly.
  shownRewards = game.GetRewardsToDisplay();
  game.SaveProgress(true);
  engine::SetShown(staticContainerParent.get(), false);
  engine::SetShown(dynamicContainerParent.get(), false);
  // Two rewards, or none, use the static container; a third switches to the dynamic one.
  const bool few = shownRewards.size() < 3;
  engine::GameObject* container = few ? staticContainer.get() : dynamicContainer.get();
  engine::GameObject* parent = few ? staticContainerParent.get() : dynamicContainerParent.get();
  engine::SetShown(container, true);
  engine::SetShown(parent, true);
  usedContainer_ = engine::Ref<engine::GameObject>(container);
  // No entries can be made, but shownRewards is already filled, so the claim still works.
  if (!container || !xsollaRewardViewPrefab) return;
  for (const contracts::RewardsData& reward : shownRewards) {
    XsollaRewardView* entry = nullptr;
    // Takes entries from the pool until one is still alive, dropping destroyed ones. With two live
    // entries pooled and three rewards, two are reused and the third is instantiated.
    while (!entry && !rewardPool.empty()) {
      entry = rewardPool.back().get();
      rewardPool.pop_back();
    }
    if (!entry) {
      engine::GameObject* made = engine::Instantiate(xsollaRewardViewPrefab.get(), container->transform());
      entry = made ? made->GetComponent<XsollaRewardView>() : nullptr;
      if (!entry) continue;
    }
    // A pooled entry hangs under the screen itself and may last have stood in the other container,
    // so its parent and scale are set each time.
    entry->transform()->SetParent(container->transform(), false);
    entry->transform()->set_localScale({1, 1, 1});
    entry->gameObject()->SetActive(true);
    entry->SetReward(reward);
    activeRewards.emplace_back(entry);
  }
}

void XsollaRewardDistributionView::ClearRewards() {
  for (const engine::Ref<XsollaRewardView>& entry : activeRewards) {
    if (!entry) continue;
    entry->gameObject()->SetActive(false);
    entry->transform()->SetParent(transform(), false);
    rewardPool.push_back(entry);
  }
  // Without this the next call would put the same entries in the pool twice, and two rewards could
  // then share one entry.
  activeRewards.clear();
  engine::SetShown(staticContainerParent.get(), false);
  engine::SetShown(dynamicContainerParent.get(), false);
}

// Skips the base version, since OnBack plays the tap sound itself.
void XsollaRewardDistributionView::OnCloseButtonPressed() { OnBack(); }

bool XsollaRewardDistributionView::OnBack() {
  PlayTapSound();
  // A second press during the flight is taken and does nothing more.
  if (isClaimPressed) return true;
  if (!IsPopupActive()) return false;
  isClaimPressed = true;
  XsollaAnalyticsHandler::TrackBtnClick();
  if (shownRewards.empty()) return CloseScreen();
  std::vector<contracts::RewardDataType> types;
  // Collects each kind once, in order of first appearance: coins 100, gems 5 and coins 50 give
  // coins, gems. Other kinds have no icon to fly.
  for (const contracts::RewardsData& reward : shownRewards) {
    if (reward.rewardType != contracts::RewardDataType::Coins && reward.rewardType != contracts::RewardDataType::Gems)
      continue;
    if (std::find(types.begin(), types.end(), reward.rewardType) == types.end()) types.push_back(reward.rewardType);
  }
  // Held for the whole flight. OnDone releases it, or the callback below does when the screen was
  // destroyed on the way.
  MenuSystem::isBackDisabled = true;
  // Without the HUD's counters nothing flies and the flight would never end:
  // the screen closes at once.
  if (types.empty() || !trails::IapTrailEffectHudDataHolder::instance()) {
    OnDone();
    return true;
  }
  engine::GameObject* from = closeButton ? closeButton->gameObject() : gameObject();
  // The icons start from the close button, or from the screen when there is none; an empty
  // rectangle stands in if no screen position is found.
  const engine::Rect start = engine::ui::ScreenRectOf(from).value_or(engine::Rect{});
  trails::PlayTrailEffect(types, start, [self = engine::Ref<XsollaRewardDistributionView>(this)] {
    if (self) {
      self->OnDone();
    } else {
      MenuSystem::isBackDisabled = false;
    }
  });
  return true;
}

void XsollaRewardDistributionView::OnDone() {
  PlaySound(SoundState::SFX_REWARD_CLAIM);
  // Must come before CloseScreen, which refuses while the lock is set; the exit animation then
  // takes the lock again. OnBack would not do here, as isClaimPressed makes it return early.
  MenuSystem::isBackDisabled = false;
  CloseScreen();
}

// --- XsollaUIManager --------------------------------------------------------------------------------------

XsollaUIManager* XsollaUIManager::Instance() { return ScreensCurrent().get(); }

void XsollaUIManager::Awake() { ScreensCurrent() = engine::Ref<XsollaUIManager>(this); }

void XsollaUIManager::OnDestroy() {
  if (ScreensCurrent().get() == this) ScreensCurrent() = nullptr;
}

std::string XsollaUIManager::GetPrefabName(XsollaPopup popup) {
  const XsollaScreenRecord record = WebShopGame().Record();
  switch (popup) {
    case XsollaPopup::RewardScreen:
      return record.rewardScreenPopupName;
    case XsollaPopup::LoginRequiredScreen:
      return record.corvaneScreenPopupName;
  }
  return {};
}

engine::GameObject* XsollaUIManager::LoadAsset(const std::string& name) {
  std::shared_ptr<XsollaBundleHandler> bundle = XsollaBundleHandler::Resolve();
  if (!bundle || !bundle->IsBundleLoaded()) return nullptr;
  for (const std::string& asset : bundle->AssetNames()) engine::Log::Info("[Xsolla Asset]  " + asset);
  return bundle->GetPrefab(name);
}

// A failed attempt leaves popupList as it was, so a screen asked for before the bundle is loaded
// can still be made by a later call.
void XsollaUIManager::LoadPopup(XsollaPopup popup) {
  if (HasPopupLoaded(popup)) return;
  const std::string name = GetPrefabName(popup);
  engine::GameObject* asset = LoadAsset(name);
  if (!asset) return;
  engine::GameObject* parent = screensParent ? screensParent.get() : gameObject();
  engine::GameObject* copy = engine::Instantiate(asset, parent->transform());
  if (!copy) return;
  // Named for what it is, whatever the bundle calls its template.
  copy->set_name(popup == XsollaPopup::RewardScreen ? "XsollaRewardScreen" : "XsollaLoginRequired");
  copy->SetActive(false);
  XsollaUIView* view = copy->GetComponent<XsollaUIView>();
  if (!view) {
    engine::Log::Error(std::string(kScreensTag) + "The screen " + name + " carries no web-shop view");
    return;
  }
  popupList[popup] = engine::Ref<XsollaUIView>(view);
}

void XsollaUIManager::ShowPopup(XsollaPopup popup) {
  LoadPopup(popup);
  XsollaUIView* view = GetPopUp(popup);
  // A screen already up is not added to the list a second time, so one back press is enough to
  // take it off.
  if (!view || view->IsPopupActive()) return;
  view->ShowPopup();
  alreadyShownPopup.emplace_back(view);
}

bool XsollaUIManager::OnBack() {
  while (!alreadyShownPopup.empty() && !alreadyShownPopup.back()) alreadyShownPopup.pop_back();
  if (alreadyShownPopup.empty()) return false;
  // A copy of the Ref, not a reference: without an animator, last->OnBack() hides the screen at
  // once and HidePopup erases its entry from this list.
  engine::Ref<XsollaUIView> last = alreadyShownPopup.back();
  // A refusal, for example while the lock is held, keeps the screen on the list for the next
  // press.
  if (!last->OnBack()) return false;
  std::erase_if(alreadyShownPopup, [&last](const engine::Ref<XsollaUIView>& v) { return v.get() == last.get(); });
  return true;
}

bool XsollaUIManager::HasPopupLoaded(XsollaPopup popup) const {
  auto it = popupList.find(popup);
  // An entry alone is not enough: if its screen has been destroyed, LoadPopup must make a new copy
  // and overwrite the entry.
  return it != popupList.end() && engine::IsAlive(it->second);
}

XsollaUIView* XsollaUIManager::GetPopUp(XsollaPopup popup) const {
  auto it = popupList.find(popup);
  return it == popupList.end() ? nullptr : it->second.get();
}

// Needed before GetPopUpForAutoPopup, which only looks in popupList and makes nothing itself.
void XsollaUIManager::PreLoadAutoPopup() {
  for (XsollaPopup popup : autoPopups) LoadPopup(popup);
}

std::vector<PopUp*> XsollaUIManager::GetPopUpForAutoPopup() const {
  std::vector<PopUp*> found;
  for (XsollaPopup popup : autoPopups)
    if (XsollaUIView* view = GetPopUp(popup))
      if (PopUp* entry = view->GetComponent<PopUp>()) found.push_back(entry);
  return found;
}

}  // namespace store::webshopui
