#pragma once
// What the street and new-map downloads ask of the screens built on top of
// them: the city map's download pop-up and input flags, the festival's store
// switch (the main menu's asset-downloading screen is contracts::MainMenu). Each screen installs
// its link as an engine service
// (engine::Engine::Current().SetService<CitySelectionStateDownloadLink>(...))
// while it exists; a call is skipped while its link is absent, as the game
// skips a screen that is not loaded. The current screen's number and the text
// table are the screen host's and the text table's contracts
// (contracts::ScreenHost, contracts::TextTable).

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

// The city map's screen state (CitySelectionState.instance), as downloads use it.
class CitySelectionStateDownloadLink {
 public:
  virtual ~CitySelectionStateDownloadLink() = default;

  // The download pop-up of streets and of the new map; its parent object is
  // the pop-up's panel. Null while the screen has none.
  virtual engine::GameObject* downloadCityPopup() = 0;
  // Its internet look (with the progress bar) and its no-internet look.
  virtual engine::GameObject* internetDownloadCityPopup() = 0;
  virtual engine::GameObject* noInternetDownloadCityPopup() = 0;
  virtual engine::ui::Text* downloadPopupHeader() = 0;
  // cityUnlockInfoObjects.cityLockedPopUp and stats.statsScreenHeading.
  virtual engine::GameObject* cityLockedPopUp() = 0;
  virtual engine::GameObject* statsScreenHeading() = 0;

  // The input flags of the city map.
  virtual bool canTapOnCityButton() = 0;
  virtual void set_canTapOnCityButton(bool value) = 0;
  virtual bool tappedOnCityButton() = 0;
  virtual void set_tappedOnCityButton(bool value) = 0;
  virtual bool isInteractedWithCity() = 0;
  virtual void set_isInteractedWithCity(bool value) = 0;

  // Puts the pop-up's canvas above every other screen.
  virtual void SortDownloadPopupOnTop() = 0;
  // Shows or hides the canvas of the current map (and, unless onlyCanvas, its parent).
  virtual void SetCurrentCityMapScreen(bool enableState, bool onlyCanvas) = 0;
  // The header: the current street's localised name / "MAP EXPANSION".
  virtual void OnDownloadCityLoadCityName() = 0;
  virtual void SetNMEHeaderText() = 0;
  // Panel, pop-up and internet look on / panel, pop-up and no-internet look on.
  virtual void ShowDownloadPopup() = 0;
  virtual void ShowNoInternetPopup() = 0;
  // Panel, pop-up and both looks off (with the tap sound).
  virtual void HideDownloadPopup() = 0;
  // The internet look off.
  virtual void HideDownloadProgress() = 0;
  // Shows the canvas of NewMapManager.CurrentMapState and hides the others.
  virtual void SwitchMaps() = 0;
  // The tutorial step the city map shows when the truck arrives on a map.
  virtual void ShowMapArrivalTutorial() = 0;
};

// Whether the new map's bundle is being fetched with the download pop-up in use
// (NewMapAssetBundleDataHandler.isDownloadingNewMapExpansion). Unlike the
// links above it lives in the game's DependencyResolver: the new map's
// dependency set-up registers its data handler under this type too.
class NewMapDownloadStatus {
 public:
  virtual ~NewMapDownloadStatus() = default;
  virtual bool IsDownloadingNewMapExpansion() const = 0;
};
