// The street buttons, the tap on a street, the locked-street popup, the move
// to the level map and the map canvas around every popup.

#include <algorithm>
#include <exception>
#include <string>

#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuState.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "contracts/Offers.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "contracts/events/SeasonalEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "progression/citymap/CityMapDetail.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

using namespace citymap_detail;
using engine::GameObject;

namespace {

// The search resumes after the inserted text, so a replacement that itself contains the pattern is
// not replaced again. With "XX" turned into "12" in "XX of XX", the first match is at 0, the
// search resumes at 2 and finds the second at 6.
std::string ReplaceEvery(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern matches at every position, so without this return the loop would keep
  // inserting text and never end.
  if (from.empty()) return text;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Gives a borrowed pointer, or null when the index is outside the list. Callers hand the result
// straight to helpers such as SetShown or Alive, so a street or map state with no entry needs no
// range check of its own.
template <class T>
T* Entry(const std::vector<engine::Ref<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)].get();
}

void CheckLocalization(UiLocalize* label) {
  if (engine::IsAlive(label)) label->CheckLocalization();
}

}  // namespace

// Reads as locked for any index outside the saved list, so callers may pass a button index even
// when there are more buttons than saved flags.
bool CitySelectionState::IsUnlocked(int street) const {
  return street >= 0 && street < static_cast<int>(Global::citiesUnlocked.size()) &&
         Global::citiesUnlocked[static_cast<size_t>(street)];
}

// --- Buttons -------------------------------------------------------------------------------------------

int CitySelectionState::CalculateStarsAchieved(int cityID) {
  // Produces two results: the star total is returned, and the number of played levels is left in
  // levelUnlockCount for the same street. CheckCities reads that count right after the call.
  if (cityID < 0 || cityID >= static_cast<int>(Global::totalLevelsPerCity.size())) return 0;
  if (static_cast<int>(levelUnlockCount.size()) < citymap::kStreetCount)
    levelUnlockCount.resize(citymap::kStreetCount, 0);
  const int n = Global::totalLevelsPerCity[static_cast<size_t>(cityID)];
  int& played = levelUnlockCount[static_cast<size_t>(cityID)];
  // Counting starts from zero because CheckCities may run many times, and the counts must not add
  // up across runs.
  played = 0;
  int stars = 0;
  const int slots = static_cast<int>(Global::starsAchievedPerLevel.size());
  // Stars of the streets lie in one flat list, and a street's block starts at its id times its
  // level count. With n = 40, street 2 covers slots 80 to 119. A shorter list ends the loop early,
  // and the levels beyond it count as unplayed.
  for (int slot = cityID * n; slot < cityID * n + n && slot < slots; ++slot) {
    const int value = Global::starsAchievedPerLevel[static_cast<size_t>(slot)];
    // A level counts as played once it holds a non-zero star value.
    if (value != 0) ++played;
    stars += value;
  }
  return stars;
}

// Redraws the street buttons from the saved progress. The highlights are cleared first and the
// latest street's highlight is set last, so the order of the two steps matters. SetCityUI runs the
// two street tests afterwards, since they override the locked and unlocked forms chosen here.
void CitySelectionState::CheckCities() {
  const int implemented = Global::totalCitiesImplemented;
  const int buttons = static_cast<int>(cities.size());
  if (CurrentStateID() == StateID::CitySelectionState) {
    // The bound is the smallest of three sizes. The implemented count gets one added because
    // street ids run from 0 up to and including totalCitiesImplemented, as in the loop below.
    const int count = std::min({static_cast<int>(Global::citiesUnlocked.size()), implemented + 1, buttons});
    for (int i = 0; i < count; ++i) SetShown(cities[static_cast<size_t>(i)].cityHighlight.get(), false);
  }

  contracts::LevelReplay& replay = contracts::Get<contracts::LevelReplay>();
  const int playerLevel = PlayerExperience::PL();
  for (int s = 0; s <= implemented && s < buttons; ++s) {
    Cities& c = cities[static_cast<size_t>(s)];
    SetPlainText(c.nameText.get(), c.name);
    // Street 0 skips this block, so its locked and unlocked forms and its sale look are not
    // touched here.
    if (s != 0) {
      SetPlainText(c.lockedNameText.get(), c.name);
      const bool unlocked = IsUnlocked(s);
      SetShown(c.itemLocked.get(), !unlocked);
      SetShown(c.itemUnlocked.get(), unlocked);

      // Two parallel flag lists are read with one index, so the shorter one sets the limit. A
      // street needs both flags before its challenge picture is updated.
      const int challengeStreets =
          static_cast<int>(std::min(Global::isChallangeUnlocked.size(), Global::isChallengeEnabled.size()));
      for (int k = 0; k < challengeStreets; ++k) {
        if (!Global::isChallangeUnlocked[static_cast<size_t>(k)] || !Global::isChallengeEnabled[static_cast<size_t>(k)])
          continue;
        for (size_t p = 0; p < fbFriendUI.profilePics.size() && p < 3; ++p)
          SetShown(fbFriendUI.profilePics[p].get(), false);
        if (k < buttons) SetShown(cities[static_cast<size_t>(k)].challangeImage.get(), Global::isCarnivalChallengeOn());
      }

      // A street with no level value gets INT32_MAX, which keeps it from being drawn as for sale.
      const int saleLevel = citymap::At(Global::unlockCityExperienceLevel, s).value_or(INT32_MAX);
      if (playerLevel >= saleLevel) {
        SetShown(c.glowButton.get(), true);
        if (engine::Animator* glow = c.glowButtonAnimator.get()) glow->set_enabled(true);
        if (engine::ui::Image* lock = c.lockImage.get()) lock->set_sprite(cityAvailableLockImage);
        SetShown(c.truckForSaleText.get(), true);
        if (engine::ui::Image* bg = c.lockedCityBG.get(); bg && s < static_cast<int>(coloredCitySprites.size()))
          bg->set_sprite(coloredCitySprites[static_cast<size_t>(s)]);
        SetShown(c.greyShadow.get(), false);
      }
    }

    // Must come before the next line, because this call refreshes the played count that is read
    // there.
    int stars = CalculateStarsAchieved(s);
    // Taken as a copy, so the replay progress added below changes only the button text and not the
    // stored count.
    int played = levelUnlockCount[static_cast<size_t>(s)];
    int levels = s == citymap::kSpaceStreet ? citymap::kSpaceStreetLevels
                                            : citymap::At(Global::totalLevelsPerCity, s).value_or(0);
    // Star levels add ten levels to the street, and with them thirty possible stars. A street of
    // 40 levels shows totals of 40 and 120 without them, and 50 and 150 with them.
    if (IsUnlocked(s) && replay.IsCityHasStarLevelDataAndActiveAndUnlocked(s)) {
      stars += replay.GetTotalStarsEarned(s);
      levels += 10;
      played += replay.GetLevelProgress(s);
    }
    SetPlainText(c.allStarsAchievedText.get(), std::to_string(stars) + "/" + std::to_string(levels * 3));
    SetPlainText(c.totalLevelsText.get(), std::to_string(played) + "/" + std::to_string(levels));
  }

  // A saved id outside the streets would index past the buttons.
  const int saved = Global::LatestUnlockedCityID();
  const int latest = std::clamp(saved, 0, citymap::kStreetCount - 1);
  if (latest != saved)
    engine::Log::Warning("[CitySelectionState] LatestUnlockedCityID " + std::to_string(saved) +
                         " is not a street; read as " + std::to_string(latest));
  if (latest < buttons) SetShown(cities[static_cast<size_t>(latest)].cityHighlight.get(), true);
  // Stored counting from one, while latest counts from zero: street 0 gives 1.
  Global::latestCityUnlocked = latest + 1;
}

// Steps in only when analytics is running and its ramen switch is off. Both forms of button 15 are
// then hidden and the coming-soon object takes their place. It has to follow CheckCities, which
// would otherwise show one of the forms again.
void CitySelectionState::CheckRamenStreetAbTest() {
  try {
    contracts::Analytics& swrve = contracts::Get<contracts::Analytics>();
    // The switch is on from the analytics manager's start; without it the street shows normally.
    if (!swrve.IsSwrveRunning() || swrve.ramenEnabled() || cities.size() <= 15) return;
    SetShown(cities[15].itemLocked.get(), false);
    SetShown(cities[15].itemUnlocked.get(), false);
    SetShown(ramenComingSoonObject.get(), true);
  } catch (const std::exception&) {
    // The button keeps its look.
  }
}

void CitySelectionState::CheckTacoStreetAbTest() {
  try {
    contracts::Analytics& swrve = contracts::Get<contracts::Analytics>();
    if (!swrve.IsSwrveRunning() || cities.size() <= 16) return;
    // Read once so that the button and the placeholder agree. When the switch is on, the
    // placeholder is hidden and the form picked by CheckCities stays.
    const bool enabled = swrve.tacoEnabled();
    if (!enabled) {
      SetShown(cities[16].itemLocked.get(), false);
      SetShown(cities[16].itemUnlocked.get(), false);
    }
    SetShown(tacoComingSoonObject.get(), !enabled);
  } catch (const std::exception&) {
  }
}

// Runs as a coroutine: nothing is redrawn until the short wait has passed. CheckCities goes first
// because the two checks after it replace its result for streets 15 and 16.
engine::Routine CitySelectionState::SetCityUI() {
  co_yield engine::WaitForSeconds(0.01f);
  CheckCities();
  CheckRamenStreetAbTest();
  CheckTacoStreetAbTest();
}

void CitySelectionState::ReLocalizeCityNames() {
  for (size_t s = 0; s < cities.size(); ++s) {
    Cities& c = cities[s];
    const bool unlocked = IsUnlocked(static_cast<int>(s));
    UiLocalize* first = unlocked ? c.unlockedCityName.get() : c.lockedCityName.get();
    UiLocalize* second = unlocked ? c.unlockedStreetName.get() : c.lockedStreetName.get();
    // The street label is refreshed only together with a live city label; if the first is gone,
    // the second is left alone.
    if (engine::IsAlive(first)) {
      first->CheckLocalization();
      CheckLocalization(second);
    }
  }
  CheckLocalization(discountTagOffText.get());
  for (UiLocalize* label : {underConstructiontext.get(), newQuestAvailableText.get(), menuHUDCoinOfferLabel.get(),
                            menuHUDGemOfferLabel.get(), thanksgivingBestValue.get(), cyberMondayBestValue.get(),
                            christmasOfferBestValue.get(), chineseOfferBestValue.get()})
    CheckLocalization(label);
}

// Uses the same level threshold as CheckCities for the for-sale captions. For a street set to
// level 12, a player at level 11 has the caption hidden and one at level 12 sees it.
void CitySelectionState::LocalLizeForSaletext() {
  contracts::Get<contracts::Offers>().LocalizeBestOfferText();
  const int playerLevel = PlayerExperience::PL();
  for (int s = 0; s <= Global::totalCitiesImplemented && s < static_cast<int>(cities.size()); ++s) {
    GameObject* forSale = cities[static_cast<size_t>(s)].forsaleText.get();
    if (!Alive(forSale)) continue;
    if (playerLevel < citymap::At(Global::unlockCityExperienceLevel, s).value_or(INT32_MAX)) {
      if (forSale->activeSelf()) forSale->SetActive(false);
      continue;
    }
    // The caption is switched on before its text is set, and SetActive is called only when the
    // state really changes.
    if (!forSale->activeSelf()) forSale->SetActive(true);
    SetLocalisedText(forSale->GetComponent<engine::ui::Text>(), "forSale");
  }
}

// --- A tap on a street ---------------------------------------------------------------------------------------

void CitySelectionState::OnSelectCity(int cityID) {
  SetCanTapOnArrow(false);
  tappedOnCityButton = true;
  if (!canTapOnCityButton) return;
  // While the map arrow flag is set, a tap only puts away the popups and stops the city download.
  // No street is selected, and Global::cityID keeps its value.
  if (TappedOnMapArrow()) {
    SetShownWithParent(cityUnlockInfoObjects.cityLockedPopUp.get(), false);
    if (engine::ui::Text* heading = stats.statsScreenHeading.get()) heading->gameObject()->SetActive(false);
    StopCityDownload();
    SetShownWithParent(downloadCityPopup.get(), false);
    SetShown(noInternetDownloadCityPopup.get(), false);
    SetShown(internetDownloadCityPopup.get(), false);
    return;
  }
  // A disabled back button also blocks street taps, except during a tutorial, which has its own
  // check below.
  if (MenuSystem::isBackDisabled && !TutorialPlaying()) return;
  if (TutorialPlaying()) {
    // During a tutorial the only accepted tap is the space street at its unlock step. That tap
    // ends the step and then carries on like an ordinary one.
    if (cityID != citymap::kSpaceStreet || !TutorialAt(kTapOnSpaceStreetUnlockBtn)) return;
    HideTutorialStep(kTapOnSpaceStreetUnlockBtn);
    contracts::Get<contracts::Tutorial>().set_onBoardingPlaying(false);
    Global::set_IsSpaceStreetTripOnBoardingDone(true);
    // ChangeCity returns at once while this flag is set, so it has to be cleared for a later move
    // to the level map.
    MenuSystem::isBackDisabled = false;
  }
  if (cityID < 0) {
    engine::Log::Warning("[CitySelectionState] OnSelectCity " + std::to_string(cityID) + " is not a street");
    return;
  }

  // Set before anything else happens with the street, because OnClickStatPlayButton takes no
  // argument and reads the id from here. The analytics number counts from one, so street 0 is
  // reported as 1.
  Global::cityID = cityID;
  Global::set_TempCityID(cityID);
  Global::set_locationNoForAnalytics(cityID + 1);

  if (!IsUnlocked(cityID)) {
    PlayDisableSound();
    // The popup opens once the welcome tutorial is done. Before that, only the discount street can
    // open it, and only while its tap hint is shown.
    if (Global::isWelcomingOnBoardingDone() ||
        (cityID == citymap::kDiscountStreet && ShownSelf(onboardingTapforsale.get())))
      OnClickStatPlayButton();
    if (!Global::IsCityUnlockOnBoardingDone()) Global::set_IsCityUnlockOnBoardingDone(true);
    return;
  }

  if (!Global::IsCityUnlockOnBoardingDone()) Global::set_IsCityUnlockOnBoardingDone(true);
  // A street's own button plays its ordinary levels: only the seasonal
  // event's button leads onto the seasonal track.
  contracts::Get<contracts::SeasonalEvent>().set_IsSeasonalEventClicked(0);
  if (cityID == 0) {
    set_cityStateID(CityStateID::CITY0);
    MenuSystem::isBackDisabled = false;
    if (TutorialAt(kOurFirstStop)) {
      HideTutorialStep(kOurFirstStop);
      Global::set_isWelcomingOnBoardingDone(true);
    }
  } else if (cityID <= Global::totalCitiesImplemented) {
    // The cast relies on the state values matching the street numbers, so the enum must keep its
    // order.
    set_cityStateID(static_cast<CityStateID>(cityID));
  } else {
    set_cityStateID(CityStateID::NOWHERE);
  }
  SetCanTapOnArrow(true);
}

// Leads to the level map. A pending level-up refuses the move with a sound, while a disabled back
// button refuses it silently.
void CitySelectionState::ChangeCity(CityStateID state) {
  if (Global::isPlayerLevelUp()) {
    PlayDisableSound();
    return;
  }
  if (MenuSystem::isBackDisabled) return;
  // Looks at the selected street in Global::cityID, not at the state passed in.
  if (Global::cityID >= contracts::kFestivalStreet) {
    contracts::Get<contracts::Festival>().set_DisableStore(false);
  }
  // Doubles as a lock: a second call made before the flag is cleared stops at the check above, so
  // the transition is not started twice.
  MenuSystem::isBackDisabled = true;
  HideStatScreen();
  if (!Global::isSuperChefGameMode && !Global::isPelbinEventGameMode) LoadLevelSelectionScreen();
  if (MenuSystem* host = MenuSystem::instance()) {
    host->CloudStateTransition(0);
    host->changeState(StateID::LevelSelectionState, true);
  }
  const int id = static_cast<int>(state);
  // Street states play the tap sound, except state 3 in the Pelbin event mode, which stays silent.
  // NOWHERE plays the disabled sound, and any other state plays none.
  if (id >= 0 && id <= 23) {
    if (!(id == 3 && Global::isPelbinEventGameMode)) PlayTapSound();
  } else if (state == CityStateID::NOWHERE) {
    PlayDisableSound();
  }
}

// --- The locked-street popup ------------------------------------------------------------------------------------

void CitySelectionState::HideUnlockPopupPictures() {
  // ShowLockedStreetPopup turns on only the pictures of its own street, so those of the street
  // shown before must be hidden first. OnClickStatPlayButton does this ahead of opening the popup.
  for (auto& picture : cityUnlockInfoObjects.bGIngredientImages) SetShown(picture.get(), false);
  for (auto& picture : cityUnlockInfoObjects.dishImages) SetShown(picture.get(), false);
  SetShown(cityUnlockPopUpDiscountTimerObject.get(), false);
}

void CitySelectionState::ShowNotImplementedPopup() {
  SetShownWithParent(cityNotUnlockedPopUp.get(), true);
  SetCurrentCityMapScreen(false, false);
}

// Fills one shared popup for whichever street is locked. Rows and labels are switched on again
// first, then the prices, texts, pictures and unlock button are set for street s.
void CitySelectionState::ShowLockedStreetPopup(int s) {
  if (s > Global::totalCitiesImplemented || s >= citymap::kStreetCount) {
    ShowNotImplementedPopup();
    return;
  }
  CityUnlockInfoObjects& popup = cityUnlockInfoObjects;
  SetShownWithParent(popup.cityLockedPopUp.get(), true);
  SetCurrentCityMapScreen(false, false);
  // Another popup of the map may have hidden the rows; they come back with each opening.
  if (engine::ui::Text* coins = popup.coinsForUnlock.get()) SetShown(ParentOf(coins->gameObject()), true);
  if (engine::ui::Text* gems = popup.gemsForUnlock.get()) SetShown(ParentOf(gems->gameObject()), true);
  if (engine::ui::Text* download = popup.downloadingText.get()) download->gameObject()->SetActive(true);
  if (UiLocalize* caption = unlockTextRef.get()) caption->set_enabled(true);

  const int coinPrice = citymap::At(Global::unlockCityCoinsRequired, s).value_or(0);
  const int gemPrice = citymap::At(Global::unlockCityGemsRequired, s).value_or(0);
  SetPlainText(popup.coinsForUnlock.get(), std::to_string(coinPrice));
  SetPlainText(popup.gemsForUnlock.get(), std::to_string(gemPrice));

  // at() throws when there is no key for s, whereas the texts below are simply skipped when their
  // list is too short.
  SetLocalisedText(popup.cityName.get(), cityKeys.at(static_cast<size_t>(s)));
  if (s == 15) {
    SetDisplayText(popup.cityInfo1.get(), Localization::Get("ramenLocationUnlockPopUp1") + "\n" +
                                              Localization::Get("ramenLocationUnlockPopUp2"));
  } else if (s < static_cast<int>(unlockPopUpText.size())) {
    SetLocalisedText(popup.cityInfo1.get(), unlockPopUpText[static_cast<size_t>(s)]);
  }

  if (s < static_cast<int>(popup.downloadingTextString.size())) {
    const std::string& stored = popup.downloadingTextString[static_cast<size_t>(s)];
    // For these two streets the stored string is shown as it is. For the others it is a
    // localisation key, and "XX" in the translated text is replaced by the download size.
    if (s == 1 || s == citymap::kDiscountStreet) {
      SetPlainText(popup.downloadingText.get(), stored);
    } else {
      const bool arabic = Localization::IsArabicSelected();
      SetDisplayText(popup.downloadingText.get(),
                     ReplaceEvery(Localization::Get(stored), "XX", citymap::DownloadSizeOf(s, arabic)));
    }
  }

  SetShown(Entry(popup.bGIngredientImages, s), true);
  SetShown(Entry(popup.dishImages, s), true);

  // The unlock button and the offer flag are updated only if the popup is really visible, which
  // also depends on its parents.
  if (ShownInHierarchy(popup.cityLockedPopUp.get())) {
    const int level = citymap::At(Global::unlockCityExperienceLevel, s).value_or(0);
    if (PlayerExperience::PL() < level) {
      SetShown(popup.unlockGray.get(), true);
      SetShown(popup.unlockGreen.get(), false);
      SetDisplayText(popup.unlockInfoText.get(), Localization::Get("reqExpLvl") + " " + std::to_string(level) + "\n " +
                                                     Localization::Get("toUnlock"));
    } else {
      SetShown(popup.unlockGray.get(), false);
      SetShown(popup.unlockGreen.get(), true);
      contracts::Offers& pitch = contracts::Get<contracts::Offers>();
      // Being short of either currency is enough. With a price of 500 coins and 5 gems, a wallet
      // of 600 coins and 3 gems sets the flag.
      if (pitch.CanShowCityUnlockedPitch() &&
          (GameManagerWallet::TC() < coinPrice || GameManagerWallet::TG() < gemPrice))
        pitch.set_LockedCityTappedNotEnoughCurrency(true);
    }
  }

  // Other streets need no branch here, because HideUnlockPopupPictures has already hidden the
  // timer.
  if (s == citymap::kDiscountStreet)
    SetShown(cityUnlockPopUpDiscountTimerObject.get(),
             !Global::LocationDiscountStartTime().empty() && Global::isDiscountAvailableForCity);
}

// --- The play button (the way into a street) -----------------------------------------------------------------------

void CitySelectionState::OnClickStatPlayButton() {
  const int s = Global::cityID;
  SetCanTapOnArrow(true);
  SetTappedOnMapArrow(false);
  tappedOnCityButton = false;

  // The connection is tested last, so it is checked only when the street's challenge condition
  // holds outside the two special modes. If offline, the method stops before any scene or state is
  // changed.
  if (s <= 23 && !Global::isSuperChefGameMode && !Global::isPelbinEventGameMode && ChallengeConditionHolds(s) &&
      !MenuSystem::CheckInternetConnection()) {
    challengeOfflinePopupActive = true;
    HideStatScreen();
    if (MainMenuState* menu = MainMenuState::instance())
      menu->DisplayNotificationPopUp(true, Localization::GetWithArabicFix("oops"),
                                     Localization::GetWithArabicFix("onlineToParticipateInChallenge"));
    return;
  }

  Global::previousSceneName = "MainMenu";
  Global::loadTime = engine::Time::realtimeSinceStartup();
  HideUnlockPopupPictures();

  if (s == 0) {
    // While a tutorial plays, street 0 can be entered only at the stats step, which is then
    // closed.
    if (TutorialPlaying() && !TutorialAt(kStatsOnBoarding)) return;
    if (TutorialAt(kStatsOnBoarding)) {
      MenuSystem::isBackDisabled = false;
      HideTutorialStep(kStatsOnBoarding);
    }
    set_cityStateID(CityStateID::CITY0);
    Global::nextAction = "GoToLevelSelection";
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(kLocationStatScreenShownEvent);
  } else if (s >= 1 && s <= 23) {
    // Entry is decided by MayEnterStreet; a refusal opens the popup for the same street instead of
    // changing the state.
    if (citymap::MayEnterStreet(s))
      set_cityStateID(static_cast<CityStateID>(s));
    else
      ShowLockedStreetPopup(s);
  } else if (s == contracts::kFestivalStreet) {
    set_cityStateID(CityStateID::RVFCARIBBEAN);
  } else {
    ShowNotImplementedPopup();
  }
}

// --- The map canvas -------------------------------------------------------------------------------------------------

void CitySelectionState::SetCurrentCityMapScreen(bool enableState, bool onlyCanvas) {
  // Acts on the canvas of the current map state only. If that canvas is gone, the safe area object
  // is left unchanged too.
  GameObject* canvas = Entry(CityMapScreenCanvas, CurrentMapState());
  if (!Alive(canvas)) return;
  // With onlyCanvas set, the parent keeps its state, so enabling a canvas under a hidden parent
  // does not make it visible.
  if (!onlyCanvas) SetShown(ParentOf(canvas), enableState);
  canvas->SetActive(enableState);
  SetShown(safeArea_MainObject.get(), enableState);
}

// Hides every map canvas before showing the current one, so two maps are never left on together. A
// map state with no entry in the list leaves them all hidden.
void CitySelectionState::SwitchMaps() {
  for (auto& canvas : CityMapScreenCanvas) SetShownWithParent(canvas.get(), false);
  SetShownWithParent(Entry(CityMapScreenCanvas, CurrentMapState()), true);
}

void CitySelectionState::PlayTapSound() { PlaySfx(SoundState::SFX_BUTTON_TAP); }

void CitySelectionState::PlayDisableSound() { PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE); }
