#include "services/accounts/cvlogin/game/CVGameDataWrapper.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "core/signals/SignalManager.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "services/accounts/cvlogin/game/CvTrailEffectHandler.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/genericui/GenericUi.h"

namespace Corvane::Games::CvLogin {

namespace {

using GameDataSignalHub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

SoundManager* Sound() { return engine::FindObjectOfType<SoundManager>(); }

// The HUD after a reward: experience synced, the currency display updated.
void RefreshHudAfterReward() {
  PlayerExperience::IncreaseXPForSourceAndSync();
  contracts::MainMenu& menu = contracts::Get<contracts::MainMenu>();
  menu.set_dontUpdateHUD(false);
  menu.UpdateTreasury();
}

// The trail's start when no handler on the screen gives one: the screen's middle.
engine::Rect ScreenMiddle() {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  return engine::Rect(w / 2.0f - 50.0f, h / 2.0f - 50.0f, 100.0f, 100.0f);
}

}  // namespace

bool CVGameDataWrapper::IsBackBtnDisabled() { return MenuSystem::isBackDisabled; }

void CVGameDataWrapper::set_IsBackBtnDisabled(bool value) { MenuSystem::isBackDisabled = value; }

void CVGameDataWrapper::PlayTapSFX() {
  if (SoundManager* sound = Sound()) {
    sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
    return;
  }
  ServerDataHandler* splash = engine::FindObjectOfType<ServerDataHandler>();
  if (splash && splash->soundManagerForSplash) splash->soundManagerForSplash->PlayTapSound();
}

void CVGameDataWrapper::SetMainMenuHUD(bool shown) {
  if (MenuSystem* host = engine::FindObjectOfType<MenuSystem>()) host->EnableMainMenuHud(shown);
}

void CVGameDataWrapper::GiveGems(int count) {
  if (count <= 0) return;
  GameManagerWallet::Add(contracts::Currency::Gems, count, {"Account Game"});
}

void CVGameDataWrapper::StartTrailEffect(std::function<void()> action) {
  // Run once: several listeners may play their trail for one signal.
  auto ran = std::make_shared<bool>(false);
  auto completion = [ran, action = std::move(action)] {
    if (*ran) return;
    *ran = true;
    if (SoundManager* sound = Sound()) sound->PlaySFX(SoundState::SFX_REWARD_CLAIM, false);
    if (action) CoroutineScheduler::Schedule(action, kAfterTrailDelay);
    RefreshHudAfterReward();
  };
  StartTrailEffectSignal signal;
  signal.action = completion;
  GameDataSignalHub::Me().Fire(signal);
  if (!*signal.taken) PlayGemTrail(nullptr, ScreenMiddle(), completion);
}

void CVGameDataWrapper::StartGame() {
  if (ServerDataHandler* splash = engine::FindObjectOfType<ServerDataHandler>()) splash->GuestLogin();
}

void CVGameDataWrapper::ShowConfirmationPopup(std::function<void()> onYes) {
  // Asked each time: the wrapper lives for the run, the service may be made again.
  genericUI = Corvane::Tarvello::Generi::Ui::GenericUiDependencies::GenericUi();
  if (!genericUI) {
    engine::Log::Warning("CVGameDataWrapper: no generic popup service; the logout question is not asked");
    return;
  }
  genericUI->ShowConfirmationPopup(GetLocalizedData(kLogoutQuestionKey), false, std::move(onYes),
                                   [this] { NoFromConfirmation(); });
}

void CVGameDataWrapper::NoFromConfirmation() {
  if (inNo_ || !genericUI) return;
  inNo_ = true;
  genericUI->OnBack();
  inNo_ = false;
}

// The buttons live on the settings screen: wherever it opens (the city map,
// the level map, a paused level) they answer, as they do on the loading
// scene. Signing in or out changes no progress, so no screen needs them off.
bool CVGameDataWrapper::CanEnableCVLogOutButton() {
  MenuSystem* host = engine::FindObjectOfType<MenuSystem>();
  if (!host) return true;
  const StateID screen = host->CurrentStateID();
  return screen == StateID::CitySelectionState || screen == StateID::LevelSelectionState ||
         screen == StateID::PauseMenuState;
}

bool CVGameDataWrapper::IsOldUser() { return Global::GetSecureInt("starsAchievedPerLevel0", 0) > 0; }

std::string CVGameDataWrapper::GetLocalizedData(const std::string& key) {
  std::string text = Localization::Get(key);
  if (Global::oldLanguageSelected() == "Arabic") return Localization::ArabicForLabel(text, false);
  return text;
}

}  // namespace Corvane::Games::CvLogin
