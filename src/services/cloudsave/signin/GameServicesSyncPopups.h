#pragma once
// The city map's game-services sign-in and its sync popups (the game
// services' ClickOnLogin, OnClickCloseSync and ReloadScene). A player who
// started signed out reads no cloud copy and writes none for the whole run;
// the map's game-services button opens the login popup, whose sign-in button
// signs in (ClickOnLogin) and, once signed in, makes the run's cloud read and
// decision as the loading scene makes them, under the loading screen. The
// sync-success popup then says how it went: the progress kept on this device
// and saved to the cloud (its Ok closes it, OnClickCloseSync), or the cloud's
// copy applied (its Ok opens the main menu again, ReloadScene, so every
// screen is built from the restored progress). Where the two copies differ in
// what the player owns the choice popup asks instead. Closing the login
// popup keeps the player signed out and sets the saved flag "isNoSyncClicked".
//
// One component on the city map's popups, with the popups of the map
// (CitySelectionState's loginPopup, syncSuccess, syncSuccessText and
// loadingScreen); the sign-in's answer comes through the game services'
// gpsStatusChanged.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace cloudsave {

class GameServicesSyncPopups : public engine::Behaviour {
  TRV_COMPONENT(GameServicesSyncPopups, "GameServicesSyncPopups")

 public:
  // Texts of the popups.
  static constexpr const char* kLoginTextKey = "cloudLoginText";
  static constexpr const char* kSavedTextKey = "cloudSyncSaved";
  static constexpr const char* kLoadedTextKey = "cloudSyncLoaded";
  static constexpr const char* kFailedTextKey = "cloudSyncFailed";
  // The scene the reload opens.
  static constexpr const char* kReloadSceneName = "MainMenu";

  // The sync-success popup's two ways out: Ok closes it, Reload opens the menus again.
  engine::Ref<engine::GameObject> okButton;
  engine::Ref<engine::GameObject> reloadButton;

  void OnEnable() override;
  void OnDisable() override;

  // The map's game-services button while signed out: the login popup (the
  // no-internet popup offline).
  void ShowLoginPopup();
  // The login popup's sign-in: offline the disabled tap, else the sign-in.
  void ClickOnLogin();
  void OnClickCloseSync();
  void ReloadScene();

 private:
  void OnGpsStatusChanged(bool signedIn);
  void StartSync();
  // The sync-success popup with its text and the way out that fits.
  void ShowSyncOutcome(const char* textKey, bool reload);

  bool awaitingSignIn_ = false;
  bool syncing_ = false;
};

}  // namespace cloudsave
