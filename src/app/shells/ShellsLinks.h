#pragma once
// What the converter and super-chef shell states ask of the features they
// frame. The converter screen's two components are fields of its state (set
// where the screen is laid out) and implement the interfaces below; the mini
// store is an engine service installed while MiniStoreScript.instance exists
// (engine::Engine::Current().SetService<ShellsMiniStoreLink>(...)).
//
// Links declared elsewhere that the shells also use:
//   ConnectivityConverterLink::IsCoolDownPeriodOn (app/connectivity/ConnectivityLinks.h);
//   MainMenuThanksGivingLink, MainMenuChristmasOfferLink, MainMenuChineseNewYearLink,
//   MainMenuStoreLink::OnClickChooseInApp, MainMenuOnBoardingLink::onBoardingPlaying
//   (app/mainmenu/MainMenuLinks.h); CitySelectionStateDownloadLink::SetCurrentCityMapScreen
//   (content/bundles/ContentLinks.h); MenuCitySelectionLink::menuHUD
//   (app/menusystem/MenuSystemLinks.h); PauseInGameLink::gamePlay (app/pause/PauseLinks.h).

namespace engine {
class GameObject;
}  // namespace engine

// Implemented by the party-bus converter component (CoinToGemConverter) that
// SlotMachineState.coinToGemConverter holds.
class SlotMachineConverter {
 public:
  virtual ~SlotMachineConverter() = default;
  // Sets up the bus's views, timers and truck art for the current screen.
  virtual void OnEnableCustom() = 0;
  // Stops the repeated check of the watch-ad button.
  virtual void CancelCheckAdsBtnStatus() = 0;
  // The converter's error popup (a view with a canvas); null when unset.
  virtual engine::GameObject* errorPopUp() = 0;
};

// Implemented by the Thanksgiving and Cyber Monday offer component
// (ThanksGivingEvent) that SlotMachineState.thanksGivingEvent holds; its
// triggers and popups are MainMenuThanksGivingLink's.
class SlotMachineThanksGivingEvent {
 public:
  virtual ~SlotMachineThanksGivingEvent() = default;
  // The Thanksgiving popup has been shown automatically once.
  virtual bool IsThanksgivingPopUpAutoShownOnce() = 0;
  // The store's loading cover (a view with a canvas); null when unset.
  virtual engine::GameObject* loadingScreen() = 0;
};

// The mini store (MiniStoreScript.instance), while it exists.
class ShellsMiniStoreLink {
 public:
  virtual ~ShellsMiniStoreLink() = default;
  // The mini store is open (its first child object is active).
  virtual bool IsShown() = 0;
  // Hides the mini store and restores the level's time scale.
  virtual void DisableMiniStore(bool playSound) = 0;
};
