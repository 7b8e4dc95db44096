#pragma once
// What the converter and super-chef shell states ask of the features they
// frame. The converter screen's seasonal component is a field of its state (set
// where the screen is laid out) and implements the interface below; the party
// bus's converter, the mini store, the store and the holiday offers are the
// contracts' (contracts/Offers.h, contracts/Store.h).
//
// Links declared elsewhere that the shells also use:
//   MainMenuOnBoardingLink::onBoardingPlaying
//   (app/mainmenu/MainMenuLinks.h); CitySelectionStateDownloadLink::SetCurrentCityMapScreen
//   (content/bundles/ContentLinks.h); MenuCitySelectionLink::menuHUD
//   (app/menusystem/MenuSystemLinks.h); PauseInGameLink::gamePlay (app/pause/PauseLinks.h).

namespace engine {
class GameObject;
}  // namespace engine

// Implemented by the Thanksgiving and Cyber Monday offer component
// (ThanksGivingEvent) that SlotMachineState.thanksGivingEvent holds; its
// triggers and popups are contracts::Offers'.
class SlotMachineThanksGivingEvent {
 public:
  virtual ~SlotMachineThanksGivingEvent() = default;
  // The Thanksgiving popup has been shown automatically once.
  virtual bool IsThanksgivingPopUpAutoShownOnce() = 0;
  // The store's loading cover (a view with a canvas); null when unset.
  virtual engine::GameObject* loadingScreen() = 0;
};
