/*
 * Runs the store as one state of the menu system: it shows the store over the screen named by
 * backID, keeps the balances current and gives the back key to whatever lies on top before
 * leaving. OnEnter and OnExit both branch on backID, so it must be set before entering and stay
 * unchanged until the exit. PauseLevel and ResumeLevel share pausedTimeScale, which holds a speed
 * only while the store owns the pause. The component is enabled only between OnEnter and OnExit,
 * which is what limits Update to an open store.
 */
#include "services/store/screen/StoreMenuState.h"

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "app/storesheet/StoreSheet.h"
#include "contracts/Ads.h"
#include "contracts/Boosters.h"
#include "contracts/CityMapLive.h"
#include "contracts/CityMapStatics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "contracts/Offers.h"
#include "contracts/PauseScreen.h"
#include "contracts/Session.h"
#include "contracts/Sound.h"
#include "contracts/Store.h"
#include "contracts/events/Festival.h"
#include "contracts/events/SeasonalEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "services/store/freerewards/FreeRewards.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace store::screen {

namespace {

engine::Ref<StoreMenuState> registered;

// The parent is switched too, because an active object under an inactive parent stays hidden.
// Siblings under that parent are therefore affected as well.
void ShowWithParent(engine::GameObject* go, bool on) {
  if (!engine::IsAlive(go)) return;
  go->SetActive(on);
  engine::SetShown(engine::ParentOf(go), on);
}

void PlayTap() { contracts::Get<contracts::Sound>().PlaySFX(contracts::Sound::SFX_BUTTON_TAP, false); }

void MuteEffects(bool mute) {
  if (SoundManager* sound = SoundManager::instance()) sound->MuteAllSFXFromList(mute);
}

void ShowGamePlay(engine::GameObject* gamePlay, bool on) {
  if (!engine::IsAlive(gamePlay)) {
    engine::Log::Error("Error -> Store Menu State Gameplay is null");
    return;
  }
  gamePlay->SetActive(on);
}

}  // namespace

// Searches only when the remembered reference is empty, for example before Awake has run, and
// remembers what it finds. The result can still be null.
StoreMenuState* StoreMenuState::instance() {
  if (StoreMenuState* s = registered.get()) return s;
  registered = engine::FindObjectOfType<StoreMenuState>(true);
  return registered.get();
}

// A second instance in the same scene removes itself and leaves the registration alone. One in
// another scene takes the registration over, since the old and new scene's objects can exist
// together during a change of scene.
void StoreMenuState::Awake() {
  StoreMenuState* other = registered.get();
  if (other && other != this && engine::IsAlive(other->gameObject()) &&
      other->gameObject()->scene() == gameObject()->scene()) {
    engine::Destroy(this);
    return;
  }
  registered = this;
  set_enabled(false);
  stateID = StateID::StoreMenuState;
  freerewards::SetFreePackValues();
}

void StoreMenuState::OnDestroy() {
  // A scene that goes while the store paused its level leaves the next one
  // running at its speed.
  ResumeLevel();
  // Cleared only if it still points here; the next scene's instance may already have registered
  // itself.
  if (registered.get() == this) registered = nullptr;
}

void StoreMenuState::PauseLevel() {
  // Only the first pause saves the speed. If a level at 1.5 were paused twice and the second call
  // saved too, it would store 0 and ResumeLevel would leave the level frozen.
  if (!pausedTimeScale) pausedTimeScale = engine::Time::timeScale();
  engine::Time::set_timeScale(0.0f);
}

void StoreMenuState::DrawOverChefScreens(bool over) {
  // Above the chef challenges' popups (60 to 68); still under the tutorial
  // (90), the notification popup (103) and the purchase's loading cover (120).
  constexpr int kOverChefScreensOrder = 70;
  engine::GameObject* root = iapScreen.get();
  auto* canvas = root ? root->GetComponent<engine::ui::Canvas>() : nullptr;
  if (!canvas) return;
  // The canvas's own order is saved once, before the first change. With an order of 10, over gives
  // 70 and a later false gives 10 again; saving on each call could record 70 as the resting order.
  if (!restingOrder_) restingOrder_ = canvas->sortingOrder();
  canvas->set_sortingOrder(over ? kOverChefScreensOrder : *restingOrder_);
}

void StoreMenuState::ResumeLevel() {
  // Without a saved speed this does nothing, so OnExit and OnDestroy can both call it without
  // overriding a time scale the store did not change.
  if (!pausedTimeScale) return;
  const float speed = *pausedTimeScale;
  pausedTimeScale.reset();
  engine::Time::set_timeScale(speed);
}

void StoreMenuState::OnEnter() {
  PlayTap();
  if (contracts::Get<contracts::Session>().IsOfferAvailable()) freerewards::StartAllOfferTimer();
  if (backID == StateID::InGameState) engine::SetShown(FakeBG.get(), false);
  freerewards::CheckTwitterFollowed();
  // The payer type is set before the screen is shown, because the store's lists are chosen by it.
  contracts::Get<contracts::Store>().SetTypeOfPayer();
  contracts::Get<contracts::Ads>().CheckAdStatus(contracts::AdPlacement::Free_Coins);
  if (contracts::Get<contracts::Offers>().IsOfferAvailable() &&
      (Global::isOfferEnableFromServer || Global::isStarterPackSwitchOn)) {
    isTimerRunning = true;
    freerewards::StartOfferTimer();
  }
  unscaleTime = engine::Time::unscaledTime();
  // Update compares against this frame, so the Escape press that was down when the store opened
  // does not close it at once.
  enteredFrame_ = engine::Time::frameCount();
  set_enabled(true);
  engine::SetShown(iapScreen.get(), true);
  ShowWithParent(menuHUD.get(), true);
  ArrangeBackground();
  if (MainMenuState* menu = MainMenuState::instance()) {
    // A level-up screen already showing is taken down; one that is still due is started instead.
    if (menu->IsLevelUpScreenShown())
      menu->DisableLevelUpScreen();
    else if (Global::isPlayerLevelUp())
      StartCoroutine(menu->ShowPlayerLevelUp());
  }
  freerewards::CheckFreePacksAvailibility();
  contracts::Get<contracts::MainMenu>().UpdateTreasury();
  ShowBalances();
  if (contracts::Get<contracts::PauseScreen>().isGamePause()) MuteEffects(true);
  contracts::Get<contracts::CityMapLive>().SetCurrentCityMapScreen(false, false);
  // The flag decides which of the two selection objects is hidden. OnExit reads it again to choose
  // which one to bring back, and skips that when returning to the level.
  const bool playButton = contracts::Get<contracts::CityMapStatics>().isPlayButtonClicked();
  if (playButton && NormalLevelselection) ShowWithParent(NormalLevelselection.get(), false);
  if (!playButton && ChallengeLevelSelection) ShowWithParent(ChallengeLevelSelection.get(), false);
}

void StoreMenuState::ArrangeBackground() {
  switch (backID) {
    // In these five cases a level lies behind the store, so the gameplay object stays visible and
    // the map screens are hidden.
    case StateID::InGameState:
    case StateID::PauseMenuState:
    case StateID::LevelResultState:
    case StateID::SuperChefUIState:
    case StateID::PelbinEventUIState:
      contracts::Get<contracts::Offers>().CheckPersistentOfferTrigger(1.0f);
      ShowGamePlay(gamePlay.get(), true);
      ShowWithParent(levelSelectionScreen.get(), false);
      ShowWithParent(challengeLevelSelectionScreen.get(), false);
      ShowWithParent(citySelectionObj.get(), false);
      ShowWithParent(exteriorUpgradeScreen.get(), false);
      // Only a store opened straight from play stops time here; the other four states keep the
      // time scale they came with.
      if (backID == StateID::InGameState) {
        PauseLevel();
        MuteEffects(true);
      }
      break;
    case StateID::LevelSelectionState: {
      if (engine::SceneManager::GetActiveScene().name().find("RVF") != std::string::npos) break;
      const int city = Global::cityID;
      const auto at = static_cast<size_t>(city);
      // The sign is tested before the index is used, since a negative id cast to size_t becomes
      // huge. Both tables are checked for length because they are separate: city 3 with a table of
      // three entries is simply no challenge.
      const bool challenge = city >= 0 && at < Global::isChallangeUnlocked.size() &&
                             at < Global::isChallengeEnabled.size() && Global::isChallangeUnlocked[at] &&
                             Global::isChallengeEnabled[at];
      const bool playButton = contracts::Get<contracts::CityMapStatics>().isPlayButtonClicked();
      contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
      const bool seasonalEntered = seasonal.isSeasonalEventRunning() && seasonal.IsSeasonalEventClicked() == 1;
      // An entered seasonal event selects the challenge map whatever the play button says. Without
      // one, an open challenge selects it only if the play button was not clicked; otherwise the
      // normal map shows.
      engine::GameObject* map = (challenge && !playButton) || seasonalEntered ? challengeLevelSelectionScreen.get()
                                                                              : levelSelectionScreen.get();
      ShowWithParent(map, true);
      ShowGamePlay(gamePlay.get(), false);
      ShowWithParent(citySelectionObj.get(), false);
      ShowWithParent(exteriorUpgradeScreen.get(), false);
      break;
    }
    case StateID::ExteriorUpgradeState:
      ShowGamePlay(gamePlay.get(), false);
      ShowWithParent(levelSelectionScreen.get(), false);
      ShowWithParent(challengeLevelSelectionScreen.get(), false);
      ShowWithParent(citySelectionObj.get(), false);
      if (engine::GameObject* exterior = exteriorUpgradeScreen.get()) {
        // The fake background is hidden only when there is an exterior screen to take its place;
        // OnExit shows it again.
        engine::SetShown(FakeBG.get(), false);
        ShowWithParent(exterior, true);
        if (exterior->transform()->childCount() > 0) exterior->transform()->GetChild(0)->gameObject()->SetActive(true);
      }
      break;
    case StateID::CitySelectionState:
      ShowWithParent(citySelectionObj.get(), true);
      // With a city id above 6 the gameplay object is left as it was.
      if (Global::cityID <= 6) ShowGamePlay(gamePlay.get(), false);
      ShowWithParent(levelSelectionScreen.get(), false);
      ShowWithParent(challengeLevelSelectionScreen.get(), false);
      ShowWithParent(exteriorUpgradeScreen.get(), false);
      break;
    default:
      // Any other origin leaves the screens untouched and only records the state's name.
      Global::invokedFromState = StateIDName(backID);
      break;
  }
}

// Changes the heading for the current opening only, as OnExit puts kHeadingKey back. Without a
// heading object the call has no effect.
void StoreMenuState::HeadWith(const std::string& key) {
  if (!heading) return;
  heading->key = key;
  heading->Display();
}

void StoreMenuState::OnExit() {
  if (contracts::Get<contracts::Session>().IsOfferAvailable()) freerewards::StopAllOfferTimer();
  engine::SetShown(FakeBG.get(), true);
  set_enabled(false);
  engine::SetShown(iapScreen.get(), false);
  // The next opening is the store's own, whatever brought the player here.
  if (heading) heading->key = kHeadingKey;
  // A saved order exists only if DrawOverChefScreens was called before; otherwise the canvas was
  // never changed and needs no restoring.
  if (restingOrder_) DrawOverChefScreens(false);
  if (MainMenuState* menu = MainMenuState::instance()) menu->isNotEnoughCurrencyPitch = false;
  if (backID == StateID::InGameState) {
    // The level's booster offer keeps its own pause: the level stays stopped
    // under it. Otherwise the level runs again at the speed it had.
    const bool boosterOffer = engine::ShownInHierarchy(contracts::Get<contracts::Boosters>().BoostPopUp());
    // Dropping the saved speed gives up the store's claim on the pause: the time scale stays at 0,
    // and a later ResumeLevel, even from OnDestroy, cannot restart the level under the offer.
    if (boosterOffer)
      pausedTimeScale.reset();
    else
      ResumeLevel();
    // Effects are unmuted only if the player's sound setting is on, so leaving the store does not
    // override that choice.
    if (Global::isSfxOn()) MuteEffects(false);
  } else {
    // A level paused by an earlier opening that is left for another screen
    // (the level ended under the store) runs again.
    ResumeLevel();
  }
  contracts::Get<contracts::CityMapLive>().SetCurrentCityMapScreen(true, false);
  const bool playButton = contracts::Get<contracts::CityMapStatics>().isPlayButtonClicked();
  if (backID != StateID::InGameState) {
    if (playButton && NormalLevelselection) ShowWithParent(NormalLevelselection.get(), true);
    if (!playButton && ChallengeLevelSelection) ShowWithParent(ChallengeLevelSelection.get(), true);
  }
}

// One key press closes at most one thing: the first layer that takes it ends the method. The order
// follows what lies on top, so a new popup belongs before the layers it covers, and leaving the
// store comes last.
void StoreMenuState::OnBack() {
  if (MenuSystem::isBackDisabled) return;
  // The hook is optional; when set, its true result means that it has used the key.
  if (dialogBackFirst && dialogBackFirst()) return;
  // The popup layers over the store answer first: the account screens, the
  // no-ads popups and the web shop's.
  if (contracts::Get<contracts::CloudSave>().OnBack()) return;
  if (contracts::Get<contracts::Offers>().NoAdsOnBack()) return;
  if (contracts::Get<contracts::Store>().WebShopOnBack()) return;
  // The purchase sheet and the purchase's loading cover take the key while
  // a purchase runs: the store stays under them.
  if (storesheet::Shown()) return;
  if (engine::ShownInHierarchy(contracts::Get<contracts::Store>().thanksGivingLoadingScreen())) return;
  // The web shop's screens stand over the store: they close first.
  if (contracts::Get<contracts::Store>().WebShopOnBack()) return;
  MainMenuState* menu = MainMenuState::instance();
  if (menu && engine::ShownInHierarchy(menu->notificationPopUp.get())) {
    menu->DisableNotificationPopUp();
    return;
  }
  if (menu && engine::ShownInHierarchy(menu->textPopUp.get())) {
    menu->DisableTextPopUp();
    return;
  }
  if (menu && menu->IsLevelUpScreenShown()) {
    menu->DisableLevelUpScreen();
    return;
  }
  if (freerewards::IsInvitePopUpShown()) {
    freerewards::SetInvitePopUp(false);
    return;
  }
  // The festival's booster tab lies over the store's list, under the popups.
  if (contracts::Get<contracts::Festival>().BoosterTabOnBack()) return;
  PlayTap();
  // Set before the store is left, so code that runs during the closing can already read it.
  Global::dismissType = "device_back";
  // When closeDialog is set it replaces the state change, and the menu system is not asked to go
  // anywhere.
  if (closeDialog) {
    closeDialog();
    return;
  }
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(backID, backID == StateID::UpgradeMenuState);
}

// Unlike OnBack, this asks none of the layers above and leaves directly, through closeDialog when
// set. The offer id and pitch result are reset to the text "null" only afterwards, so code run by
// the closing still sees their values.
void StoreMenuState::OnStoreClose() {
  PlayTap();
  if (closeDialog)
    closeDialog();
  else if (MenuSystem* host = MenuSystem::instance())
    host->changeState(backID, false);
  Global::offerID = "null";
  Global::pitchResult = "null";
}

// Runs every frame, so a label is written only when its number has changed. A label that is
// missing or destroyed is skipped.
void StoreMenuState::ShowBalances() {
  auto show = [](engine::ui::Text* text, int value) {
    if (!engine::IsAlive(text)) return;
    const std::string shown = std::to_string(value);
    if (text->text() != shown) text->set_text(shown);
  };
  show(coinBalanceText.get(), GameManagerWallet::TC());
  show(gemBalanceText.get(), GameManagerWallet::TG());
}

void StoreMenuState::Update() {
  // A purchase pays while the store is open: the balances follow it.
  ShowBalances();
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && engine::Time::frameCount() != enteredFrame_) {
    OnBack();
    if (!Global::isGoogleplayLoggedinOnceFreenCoin()) freerewards::CheckGooglePlay();
  }
  // While time is stopped, tick counts seconds from the unscaled clock, since scaled time stands
  // still. From 10.0, a frame at 10.9 adds nothing and one at 11.02 adds one, making the next due
  // at 12.02. A single frame adds at most one, so a three-second stall counts once.
  if (engine::Time::timeScale() == 0.0f) {
    const float now = engine::Time::unscaledTime();
    if (now >= unscaleTime + 1.0f) {
      unscaleTime = now;
      ++tick;
    }
  }
}

}  // namespace store::screen
