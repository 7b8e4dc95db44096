#include "app/announcement/ZuzePopupUi.h"

#include "app/announcement/ZuzePopupManager.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopupStacking.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/ScreenHost.h"
#include "contracts/ZuzePopup.h"
#include "engine/core/Engine.h"

namespace {

void EnableMainMenuHud(bool enable) {
  if (!MenuSystem::instance()) return;
  contracts::Get<contracts::ScreenHost>().EnableMainMenuHud(enable);
}

void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

// The holder's answer to its contract, for as long as the holder lives.
class ZuzePopupHolderAnswer final : public contracts::ZuzePopup {
 public:
  explicit ZuzePopupHolderAnswer(ZuzePopupUiManager* holder) : holder_(holder) {}
  void EnableZuzePopup() override {
    if (ZuzePopupUiManager* holder = holder_.get()) holder->EnableZuzePopup();
  }
  bool OnBack() override {
    ZuzePopupUiManager* holder = holder_.get();
    return holder && holder->OnBack();
  }
  // The city map's entry check: the manager decides and queues the popup.
  void CheckAndEnableZuzePopup() override {
    if (auto manager = Corvane::Tarvello::ZuzePopup::ZuzePopupDependencies::ZuzePopupManager())
      manager->CheckAndEnableZuzePopup();
  }

 private:
  engine::Ref<ZuzePopupUiManager> holder_;
};

}  // namespace

void ZuzePopupView::ShowPopup() {
  gameObject()->SetActive(true);
  if (auto manager = Corvane::Tarvello::ZuzePopup::ZuzePopupDependencies::ZuzePopupManager()) {
    manager->SetZuzePopupShown();
  }
  EnableMainMenuHud(false);
}

void ZuzePopupView::ClosePopup() {
  if (MenuSystem::isBackDisabled) return;
  PlayTap();
  if (animator) {
    StartCoroutine(ExitRoutine());
  } else {
    DisablePopup();
  }
}

bool ZuzePopupView::OnBack() {
  // A popup opened over this one (a postcard's download popup) takes the key first.
  if (!IsShown() || popups::IsUnderAnotherPopup(gameObject())) return false;
  if (animator) {
    if (MenuSystem::isBackDisabled) return false;
    StartCoroutine(ExitRoutine());
    return true;
  }
  DisablePopup();
  return true;
}

void ZuzePopupView::DisablePopup() {
  gameObject()->SetActive(false);
  EnableMainMenuHud(true);
}

engine::Routine ZuzePopupView::ExitRoutine() {
  MenuSystem::isBackDisabled = true;
  // Hiding the view from elsewhere stops this routine; the key must not stay
  // switched off for the rest of the run.
  engine::Finally<std::function<void()>> restoreBack([] { MenuSystem::isBackDisabled = false; });
  // An animator without a controller, or switched off, never reaches the end
  // of its state: it counts as missing.
  const std::function<bool()> playing = [this] {
    engine::Animator* a = animator.get();
    return a && a->isActiveAndEnabled() && a->isInitialized();
  };
  if (playing()) {
    animator->SetTrigger(ExitTrigger);
    co_yield engine::WaitForEndOfFrame{};
    while (playing() && animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f) co_yield nullptr;
    co_yield engine::WaitForEndOfFrame{};
  }
  DisablePopup();
  MenuSystem::isBackDisabled = false;
}

bool ZuzePopupView::IsShown() const { return gameObject()->activeInHierarchy(); }

void ZuzePopupUiManager::Awake() {
  Singleton::Awake();
  if (Me() == this) services_.Install<contracts::ZuzePopup>(std::make_shared<ZuzePopupHolderAnswer>(this));
}

void ZuzePopupUiManager::OnDestroy() {
  services_.RemoveAll();
  Singleton::OnDestroy();
}

void ZuzePopupUiManager::EnableZuzePopup() {
  if (ZuzePopupView* view = SarapopupObj.get()) view->ShowPopup();
}

bool ZuzePopupUiManager::OnBack() {
  ZuzePopupView* view = SarapopupObj.get();
  return view ? view->OnBack() : false;
}
