// The map's small buttons (the street popups' close, the in-game
// achievements, the settings, the game services' sign-in and achievements
// list, the career) and whether the map is clear enough for the daily-quest
// panel.

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PNPermissionManager.h"
#include "app/settings/SettingScript.h"
#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Social.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Carnival.h"
#include "engine/core/Log.h"
#include "platform/gameservices/GameServices.h"
#include "progression/citymap/CityMapDetail.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/global/Global.h"

using namespace citymap_detail;

namespace {

// A map button is not for a tap while a street's tour runs.
bool StreetTourRuns(const CitySelectionState& map) {
  // While either tour flag is set, the handlers that ask this return before they touch any state.
  return map.isbubbleTeaOnboardingEnabled || map.isSpaceStreetOnBoardingEnabled;
}

// The friends' pictures spread out over a level are put back together first.
void GatherFriendPictures() {
  // The current menu state decides this, so a tap handled while another state is current leaves
  // the pictures alone.
  if (OnMap()) contracts::Get<contracts::Social>().GatherSpreadFriendPictures();
}

// The lesson steps that send the player on through the settings button.
bool StepLetsSettingsOpen() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  const InGameBoardingIDs step = tutorial.currentBoardingID();
  // The mission-button step counts only until the achievements lesson is marked done. The other
  // three steps open the settings whenever they are current.
  return (step == InGameBoardingIDs::achievementTapOnMissionBtn && !Global::isAchievementOnBoardingDone()) ||
         step == InGameBoardingIDs::missionTapHereMsg1 || step == InGameBoardingIDs::tapHereForUpgrade ||
         step == InGameBoardingIDs::tapHereForExteriorUpgrade;
}

}  // namespace

void CitySelectionState::OnClickCloseButton() {
  // Clears the tapped street and allows taps on streets and arrows again before OnBack runs, so
  // the back handling starts from a map with nothing selected.
  tappedOnCityButton = false;
  set_isInteractedWithCity(false);
  canTapOnCityButton = true;
  SetCanTapOnArrow(true);
  SetTappedOnMapArrow(false);
  OnBack();
  // A close button never counts toward the exit confirmation.
  back = false;
}

void CitySelectionState::OnClickCustomAchievementButton() {
  // Cleared ahead of the guard, so even a tap that is refused below leaves CanHideCityselection
  // false.
  CanHideCityselection = false;
  if (isbubbleTeaOnboardingEnabled || MenuSystem::isBackDisabled) return;
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  // Set before changeState, so the mark is already in place when AchievementState is entered.
  contracts::Get<contracts::Achievements>().set_fromCitySelectionState(true);
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::AchievementState, true);
}

// Opens the settings over the map by enabling a component, without a change of menu state. The
// checks run from the tours and the back lock to level-up and tutorial, and the first that fails
// ends the tap silently. The pictures are gathered before the last two checks, so that happens
// even when one of them then refuses.
void CitySelectionState::OnClickSettingButton() {
  if (StreetTourRuns(*this) || MenuSystem::isBackDisabled) return;
  GatherFriendPictures();
  if (Global::isPlayerLevelUp()) return;
  if (TutorialPlaying() && !StepLetsSettingsOpen()) return;
  if (MainMenuState* menu = MainMenuState::instance()) {
    // The main menu's two popups are closed and their texts emptied, so neither stays up together
    // with the settings nor shows an old message when next opened.
    if (ShownInHierarchy(menu->notificationPopUp.get())) {
      SetShown(menu->notificationPopUp.get(), false);
      SetPlainText(menu->notificationText.get(), "");
      SetPlainText(menu->notificationTitleText.get(), "");
    }
    if (ShownInHierarchy(menu->textPopUp.get())) {
      SetShown(menu->textPopUp.get(), false);
      SetPlainText(menu->popupText.get(), "");
    }
  }
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  MenuSystem* host = MenuSystem::instance();
  // The settings component sits on the menu host's own object, so without a host there is nothing
  // to enable and the tap only makes its sound.
  SettingScript* settings = host ? host->gameObject()->GetComponent<SettingScript>() : nullptr;
  if (settings) settings->set_enabled(true);
}

// Answers the tap with a popup only: the no-internet one when offline, otherwise the notice that a
// Google login is required.
void CitySelectionState::OnClickGooglePlayLogin() {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  MainMenuState* menu = MainMenuState::instance();
  if (!menu) return;
  if (!MenuSystem::CheckInternetConnection()) {
    menu->ShowNoInternetPopup();
    return;
  }
  menu->DisplayNotificationPopUp(true, " ", Localization::Get("googleLoginRequired"));
}

void CitySelectionState::OnClickAchievementButton() {
  if (StreetTourRuns(*this)) return;
  GatherFriendPictures();
  platform::GameServices* services = platform::GameServices::current();
  // No service and a service that refuses end the same way, with a warning in the log and nothing
  // shown to the player.
  if (!services || !services->ShowAchievementsList())
    engine::Log::Warning("[CitySelectionState] The game services' achievements list cannot be shown");
}

// Leads to CareerState, whatever the handler's name suggests.
void CitySelectionState::OnClickFBButton() {
  if (StreetTourRuns(*this) || MenuSystem::isBackDisabled) return;
  GatherFriendPictures();
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::CareerState, true);
}

// True means the daily-quest panel may show, the reverse of what the name suggests. Streets from
// kFestivalStreet up pass at once; for lower ones a single shown popup, a running tutorial or a
// pending level-up gives false.
bool CitySelectionState::isAnyPopUpActiveForDailyQuest() {
  if (Global::cityID >= contracts::kFestivalStreet) return true;
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  contracts::Carnival& carnival = contracts::Get<contracts::Carnival>();
  if (!IsAnyPopUpActive() || ShownSelf(stats.statScreen.get()) || ShownSelf(customerSupportPopup.get()) ||
      offers.IsThanksGivingEventOverPopUpShown() || carnival.IsMapRewardPopupShown() ||
      ShownSelf(carnival.ChallangeModeFineshPopup()) || TutorialPlaying())
    return false;
  MainMenuState* menu = MainMenuState::instance();
  engine::GameObject* challengePopup = nullptr;
  // cityID is checked against the list before it is used as an index; outside it challengePopup
  // stays null.
  if (Global::cityID >= 0 && Global::cityID < static_cast<int>(cities.size()))
    challengePopup = cities[static_cast<size_t>(Global::cityID)].challangeModepopup.get();
  if (offers.IsPitchPopupShown() || (menu && ShownInHierarchy(menu->textPopUp.get())) || ShownSelf(challengePopup) ||
      ShownSelf(stats.levelRewardPopUp.get()) || ShownSelf(cityNotUnlockedPopUp.get()) ||
      ShownSelf(cityUnlockInfoObjects.cityLockedPopUp.get()) || ShownSelf(downloadCityPopup.get()))
    return false;
  PNPermissionManager* permission = PNPermissionManager::Instance();
  // A missing permission manager also gives false, because its popup cannot be asked.
  return !ShownSelf(cruiseRoyaleInfoPopUp.get()) && !offers.IsThanksGivingPopUpShown() &&
         !offers.IsCyberMondayPopUpShown() && !Global::isPlayerLevelUp() && permission &&
         !ShownSelf(permission->pnPermissionPopup.get());
}
