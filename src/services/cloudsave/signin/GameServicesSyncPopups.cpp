/*
 * Takes the player from the map's login button through sign-in and cloud sync to a result popup.
 * ClickOnLogin either syncs at once or sets awaitingSignIn_ and waits for OnGpsStatusChanged,
 * which leads to the same StartSync. StartSync asks the CloudDataManager, and the answer picks the
 * text and the button in ShowSyncOutcome. awaitingSignIn_ filters out status changes this flow did
 * not ask for, and syncing_ keeps two syncs from overlapping. The map is looked up afresh at each
 * step, as it may be missing.
 */
#include "services/cloudsave/signin/GameServicesSyncPopups.h"

#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "platform/gameservices/GameServices.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/cloudsave/document/CloudDataManager.h"
#include "state/global/Global.h"

namespace cloudsave {

namespace {

void SyncSound(SoundState sound) {
  if (SoundManager* s = SoundManager::instance()) s->PlaySFX(sound, false);
}

void ShowSyncObject(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

CitySelectionState* SyncMap() { return CitySelectionState::instance(); }

}  // namespace

void GameServicesSyncPopups::OnEnable() {
  platform::GameServices::gpsStatusChanged().Add(
      engine::Delegate<bool>::Bind(this, &GameServicesSyncPopups::OnGpsStatusChanged));
}

void GameServicesSyncPopups::OnDisable() {
  // Given a delegate bound to the same object and method as in OnEnable, so that it matches the
  // one added there.
  platform::GameServices::gpsStatusChanged().Remove(
      engine::Delegate<bool>::Bind(this, &GameServicesSyncPopups::OnGpsStatusChanged));
}

void GameServicesSyncPopups::ShowLoginPopup() {
  SyncSound(SoundState::SFX_BUTTON_TAP);
  if (!MenuSystem::CheckInternetConnection()) {
    if (MainMenuState* menu = MainMenuState::instance()) menu->ShowNoInternetPopup();
    return;
  }
  if (CitySelectionState* map = SyncMap()) ShowSyncObject(map->loginPopup, true);
}

void GameServicesSyncPopups::ClickOnLogin() {
  if (!MenuSystem::CheckInternetConnection()) {
    SyncSound(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  SyncSound(SoundState::SFX_BUTTON_TAP);
  engine::Log::Info("GPLogin 5");
  contracts::CloudSave& cloud = contracts::Get<contracts::CloudSave>();
  CitySelectionState* map = SyncMap();
  if (map) ShowSyncObject(map->loadingScreen, true);
  if (cloud.IsSignedIn()) {
    StartSync();
    return;
  }
  // Raised before LogIn so that an answer arriving inside the call is already expected. It is
  // lowered again when no sign-in started, or a later, unrelated status change would start a sync.
  awaitingSignIn_ = true;
  if (!cloud.LogIn()) {
    awaitingSignIn_ = false;
    engine::Log::Warning("[GPGS] no sign-in could start from the city map");
    if (map) ShowSyncObject(map->loadingScreen, false);
  }
}

void GameServicesSyncPopups::OnGpsStatusChanged(bool signedIn) {
  // Status changes also come from sign-outs and from sign-ins started elsewhere; only the awaited
  // one is acted on, and only once.
  if (!awaitingSignIn_) return;
  awaitingSignIn_ = false;
  if (signedIn) {
    StartSync();
    return;
  }
  // The player turned the platform's sign-in down: they stay signed out.
  if (CitySelectionState* map = SyncMap()) {
    ShowSyncObject(map->loadingScreen, false);
    ShowSyncObject(map->loginPopup, false);
  }
}

void GameServicesSyncPopups::StartSync() {
  CitySelectionState* map = SyncMap();
  if (map) ShowSyncObject(map->loginPopup, false);
  CloudDataManager* manager = CloudDataManager::Instance();
  if (!manager || syncing_) return;
  // Read once per run: a run whose cloud copy was answered keeps what it decided.
  if (GooglePlayServices::isLoadCalled()) {
    ShowSyncOutcome(kSavedTextKey, false);
    return;
  }
  syncing_ = true;
  // The answer goes through a Ref that is checked before use, because the component may be gone by
  // then.
  const engine::Ref<GameServicesSyncPopups> self(this);
  manager->SyncAfterSignIn([self](CloudDataManager::SyncOutcome outcome) {
    GameServicesSyncPopups* popups = self.get();
    if (!popups) return;
    // Cleared before the outcome is looked at, failure included, so it no longer blocks a further
    // StartSync.
    popups->syncing_ = false;
    using Outcome = CloudDataManager::SyncOutcome;
    switch (outcome) {
      case Outcome::KeptDevice:
        popups->ShowSyncOutcome(kSavedTextKey, false);
        break;
      case Outcome::AppliedCloud:
        popups->ShowSyncOutcome(kLoadedTextKey, true);
        break;
      case Outcome::ChoiceOpen:
        // The choice popup asks; its answer goes on by itself.
        if (CitySelectionState* m = SyncMap()) ShowSyncObject(m->loadingScreen, false);
        break;
      case Outcome::Failed:
        popups->ShowSyncOutcome(kFailedTextKey, false);
        break;
    }
  });
}

void GameServicesSyncPopups::ShowSyncOutcome(const char* textKey, bool reload) {
  CitySelectionState* map = SyncMap();
  if (!map) return;
  ShowSyncObject(map->loadingScreen, false);
  if (map->syncSuccessText) map->syncSuccessText->set_text(Localization::GetWithArabicFix(textKey));
  // Exactly one way out is shown: reload is true for AppliedCloud alone and gives reloadButton,
  // while the other outcomes give okButton.
  ShowSyncObject(okButton, !reload);
  ShowSyncObject(reloadButton, reload);
  ShowSyncObject(map->syncSuccess, true);
}

void GameServicesSyncPopups::OnClickCloseSync() {
  // Set whichever popup was on show, so closing the sync result with Ok sets it too.
  GooglePlayServices::set_isNoSyncClicked(true);
  SyncSound(SoundState::SFX_BUTTON_TAP);
  if (CitySelectionState* map = SyncMap()) {
    ShowSyncObject(map->syncSuccess, false);
    ShowSyncObject(map->loginPopup, false);
    ShowSyncObject(map->loadingScreen, false);
  }
}

void GameServicesSyncPopups::ReloadScene() {
  SyncSound(SoundState::SFX_BUTTON_TAP);
  if (CitySelectionState* map = SyncMap()) {
    ShowSyncObject(map->syncSuccess, false);
    ShowSyncObject(map->loginPopup, false);
    // The loading screen covers the map until the new scene replaces it.
    ShowSyncObject(map->loadingScreen, true);
  }
  // The menus built again from the progress the cloud copy restored, back on the city map.
  Global::loadCitySelectionState = true;
  engine::SceneManager::LoadScene(kReloadSceneName);
}

}  // namespace cloudsave
