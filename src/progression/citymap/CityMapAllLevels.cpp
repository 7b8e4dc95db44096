// The congratulation of a street whose levels are all played (the older
// popup shown at once, the newer one through the popup queue), the completed
// streets' analytics, the info popup that leads to the suggested street, and
// the two onboarding steps the map runs itself: the welcome of a new player
// and the tour that scrolls the map to the space street.

#include <string>

#include "app/popups/PopUpManager.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/LevelReplay.h"
#include "contracts/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/tween/Shortcuts.h"
#include "progression/citymap/CityMapDetail.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/global/Global.h"
#include "ui/hud/HudBehaviours.h"

using namespace citymap_detail;

namespace {

constexpr int kSpaceStreet = citymap::kSpaceStreet;
// The space street's slots the street has no level for.
constexpr int kSpaceStreetMissingLevels = 10;
constexpr int kReplayStarLevels = 10;
// For a street of 40 levels the replay levels run from 41 to 50, which is where the ten extra
// levels in the completion check come from.
constexpr int kFirstReplayLevel = 41;
constexpr float kAnimationDelaySeconds = 0.2f;
// Where the welcome step and the space-street tour put the map's content.
constexpr float kWelcomeGridX = 390.0f;
constexpr float kSpaceTourGridX = 73.2f;
constexpr InGameBoardingIDs kWelcomeStep = InGameBoardingIDs::welcomeToRuvaneStory;
constexpr InGameBoardingIDs kMapMovementStep = InGameBoardingIDs::cityMapScreenMovement;

// The analytics segment slot of a completed street; none above street 20.
std::optional<size_t> SegmentSlot(int street) {
  // Streets 0 to 5 take slots 6 to 11 and streets 6 to 20 take slots 24 to 38, so street 5 gives
  // 11 and street 6 gives 24. The jump is part of the mapping; slots 12 to 23 are not produced
  // here.
  if (street < 0 || street > 20) return std::nullopt;
  return static_cast<size_t>(street <= 5 ? 6 + street : 18 + street);
}

// The keys hold localization keys, not names, so the street's name is looked up first and then put
// into the looked-up text. One placeholder is replaced; a text without it comes back unchanged.
std::string StreetNameText(const std::vector<std::string>& keys, int street, const std::string& key) {
  const std::string name = Localization::Get(citymap::At(keys, street).value_or(""));
  std::string text = Localization::Get(key);
  if (const size_t at = text.find("[City Name]"); at != std::string::npos)
    text.replace(at, std::string("[City Name]").size(), name);
  return text;
}

// Stores the added component in the map, so the search run by the completion check and the later
// reads of allLevelsPlayed use the same object.
UI_Flow* CitySelectionStateFlow(CitySelectionState& map) {
  // The suggestion's search is the scene's; a map built without it keeps its own.
  if (!map.ui_Flow) map.ui_Flow = map.gameObject()->AddComponent<UI_Flow>();
  return map.ui_Flow.get();
}

}  // namespace

void CitySelectionState::ShowAllLevelsCompletePopUp() {
  // The destructor sets the flag on each return below, including the early ones, so a new exit
  // needs no extra line for it.
  struct SpaceTourCheck {
    CitySelectionState* map;
    ~SpaceTourCheck() { map->ischeckforSpaceStreetOnBoarding = true; }
  } everyWayOut{this};
  if (!Global::allLevelComplete) return;

  const int c = Global::cityID;
  const int n = citymap::At(Global::totalLevelsPerCity, c).value_or(0);
  // A current street outside the streets has no levels to have played.
  if (n <= 0) return;
  // Left empty, it means the replay levels take no part: extra stays 0 and the street is measured
  // by its own levels alone.
  std::optional<std::vector<int>> starLevels;
  contracts::LevelReplay& replay = contracts::Get<contracts::LevelReplay>();
  if (replay.IsEventEnabled() && replay.IsCityHasStarLevelData(c)) {
    starLevels.emplace();
    for (int level = kFirstReplayLevel; level <= n + kReplayStarLevels; ++level)
      starLevels->push_back(replay.GetStarsEarned(c, level));
  }
  const citymap::StreetLevelCount count = citymap::CountStreetLevels(Global::starsAchievedPerLevel, c, n, starLevels);
  const int extra = starLevels ? kReplayStarLevels : 0;
  int played = count.played;
  int three = count.threeStarred;
  if (c == kSpaceStreet) {
    // Its 30 levels count as all of the street's slots.
    if (played == n - kSpaceStreetMissingLevels) played = n;
    // Played and three-starred counts are raised separately. With 40 slots and no replay levels,
    // 30 played and 25 three-starred become 40 and 25: the street is complete, but not with all
    // stars.
    if (three == n - kSpaceStreetMissingLevels) three = n;
  }
  // The target includes the replay levels when they count: 40 levels need 40 played, or 50 with
  // the replay event on.
  if (played != n + extra) return;

  // The slot's flag is set before the event goes out and is checked first, so a street whose flag
  // is already set sends nothing again. This happens ahead of the popup checks, so the event does
  // not depend on a popup being shown.
  if (const std::optional<size_t> slot = SegmentSlot(c);
      slot && *slot < Global::seg_container.size() && !Global::seg_container[*slot]) {
    Global::seg_container[*slot] = true;
    if (*slot < Global::seg_temp_container.size()) Global::seg_temp_container[*slot] = true;
    const int first = static_cast<int>(contracts::AnalyticsEventName::Seg_city_completed_1);
    // The event is found by adding the street's number to the first one, so street 3 sends the
    // value three above it. The enum's completed-street events must therefore stay consecutive and
    // in street order.
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(static_cast<contracts::AnalyticsEventName>(first + c));
  }

  UI_Flow* flow = CitySelectionStateFlow(*this);
  int suggestion = flow->CheckCitiesUnlockState();
  const bool allThree = three == n + extra;
  // ShowAllLevelsCompletedPopup turns this permission off, so after one congratulation the method
  // stops here until the permission is given again.
  if (!Global::canShowUIFlowPopup()) return;
  const size_t index = static_cast<size_t>(c);
  const bool shownWithThree = index < Global::lastLevelPopUpShowedPerCityWithAll3StarComplete.size() &&
                              Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[index];
  if (!allThree) {
    if (!allLevelsCompletePopUpStars.empty()) SetShown(allLevelsCompletePopUpStars[0].get(), false);
    // The method is named by a string, so renaming it means changing this text as well.
    Invoke("SetAllLevelCompletePopUpGirlAnimation", kAnimationDelaySeconds);
    SetDisplayText(allLevelsCompletePopUpText.get(),
                   StreetNameText(cityKeys, c, c == kSpaceStreet ? "onboarding106New" : "onboarding106"));
    // With a street to suggest, the older popup is skipped: the flag is raised for the popup
    // manager and the street is kept for UIFlowInfoPopup. The shown marks stay untouched on this
    // path.
    if (suggestion >= 0) {
      PopUpManager::set_IsLocationCompleteEnabledUser(true);
      unlockNextCityId = suggestion;
      return;
    }
    // DisableAllLevelComplete sets this mark too when the popup closes, so a congratulation closed
    // once is not repeated here.
    if (shownWithThree) return;
  } else {
    SetDisplayText(
        allLevelsCompletePopUpText.get(),
        StreetNameText(cityKeys, c, c == kSpaceStreet ? "spaceStreetAllLevelCompleteText" : "onboarding110"));
    PlaySfx(SoundState::SFX_GREAT_WIN);
    Invoke("SetAllLevelCompletePopUpGirlAnimation", kAnimationDelaySeconds);
    Invoke("SetAllLevelCompletePopUpGirlAnimation", kAnimationDelaySeconds);
    suggestion = flow->CheckCitiesUnlockState();
    engine::Log::Error("UI Flow opened " + std::to_string(suggestion));
    if (suggestion >= 0) {
      PopUpManager::set_IsLocationCompleteEnabledUser(true);
      unlockNextCityId = suggestion;
      return;
    }
    if (shownWithThree) return;
    if (index < Global::lastLevelPopUpShowedPerCityWithAll3StarComplete.size())
      Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[index] = true;
  }
  SetShownWithParent(allLevelsCompletedPopUp.get(), true);
  // The older popup is already up, so false keeps the newer one from being switched on while the
  // marks, saves and sounds still run.
  ShowAllLevelsCompletedPopup(false);
}

void CitySelectionState::ShowAllLevelsCompletedPopup(bool showNewPopup) {
  Global::set_canShowUIFlowPopup(false);
  if (showNewPopup) SetShown(newAllLevelsCompletedPopup.get(), true);
  SetCurrentCityMapScreen(false, false);
  // The mark is set ahead of the two saves below, so they run with it in place. The street number
  // is tested for a negative value before the index is used.
  if (const auto index = static_cast<size_t>(Global::cityID);
      Global::cityID >= 0 && index < Global::lastLevelPopUpShowedPerCity.size())
    Global::lastLevelPopUpShowedPerCity[index] = true;
  Global::SaveCityDetails();
  Global::SaveChallengeCityDetails();
  PlaySfx(SoundState::SFX_GREAT_WIN);
  PlaySfx(SoundState::SFX_FIREWORK);

  const bool allPlayed = CitySelectionStateFlow(*this)->allLevelsPlayed;
  const bool starLevel = contracts::Get<contracts::LevelReplay>().IsStarLevel(Global::cityID, Global::levelNumber);
  // Two conditions pick one of four texts: whether all levels are played, and whether the current
  // level is a star level. The all-played texts carry a "$" that is replaced by 3.
  const std::string& key = allPlayed ? (starLevel ? uiFlowCongratulationLRLvl2 : uiFlowCongratulationLvl2)
                                     : (starLevel ? uiFlowCongratulationLRLvl1 : uiFlowCongratulationLvl1);
  SetDisplayText(newAllLevelsCompletePopupText.get(),
                 allPlayed ? Localization::ReplaceLocalize(key, "$", "3") : Localization::Get(key));
}

// Runs 0.2 seconds after it is requested, so each animator is checked again in case it has gone in
// the meantime. The two figures use different trigger names.
void CitySelectionState::SetAllLevelCompletePopUpGirlAnimation() {
  if (engine::Animator* girl = allLevelCompletePopUpPizzaGirlAnimator.get(); engine::IsAlive(girl))
    girl->SetTrigger("IsLevelComplete");
  if (engine::Animator* boy = allLevelCompletePopUpPizzaBoyAnimator.get(); engine::IsAlive(boy))
    boy->SetTrigger("AllLevelComplete");
}

void CitySelectionState::DisableAllLevelComplete() {
  PlayTapSound();
  // Marking, restoring the map and saving belong to the older popup and are skipped when it is not
  // up. The steps after this block run either way.
  if (ShownSelf(allLevelsCompletedPopUp.get())) {
    const auto index = static_cast<size_t>(Global::cityID);
    if (Global::cityID >= 0 && index < Global::lastLevelPopUpShowedPerCityWithAll3StarComplete.size())
      Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[index] = true;
    SetShownWithParent(allLevelsCompletedPopUp.get(), false);
    SetCurrentCityMapScreen(true, false);
    Global::SaveCityDetails();
    // The flags travel as the map's entry of the cloud document.
    contracts::Get<contracts::CloudSave>().SaveRegenPopUpData();
  }
  // Clearing this makes ShowAllLevelsCompletePopUp return at once until the flag is set again.
  Global::allLevelComplete = false;
  ShowCruiseRoyaleOnBoarding();
}

// Reuses the locked-street popup as an information popup: prices and unlock buttons are hidden,
// and a continue button and second close button take their place. OnClickCloseUIFlowInfoPopup
// swaps the buttons back.
void CitySelectionState::UIFlowInfoPopup() {
  const int s = unlockNextCityId;
  CityUnlockInfoObjects& p = cityUnlockInfoObjects;
  isUiFlowOpen = true;
  SetShownWithParent(p.cityLockedPopUp.get(), true);
  SetCurrentCityMapScreen(false, false);
  // The parent of the amount is hidden rather than the text alone, so whatever shares that parent
  // disappears with it.
  SetShown(ParentOf(ObjectOf(p.coinsForUnlock.get())), false);
  SetShown(ParentOf(ObjectOf(p.gemsForUnlock.get())), false);
  SetShown(ObjectOf(p.downloadingText.get()), false);
  // Without a suggested street the number is negative; the pictures are then skipped, since it
  // cannot serve as an index.
  if (s >= 0) {
    if (static_cast<size_t>(s) < p.bGIngredientImages.size()) SetShown(p.bGIngredientImages[s].get(), true);
    if (static_cast<size_t>(s) < p.dishImages.size()) SetShown(p.dishImages[s].get(), true);
  }
  SetShown(p.unlockGray.get(), false);
  SetShown(p.unlockGreen.get(), false);
  SetShown(p.continueGreen.get(), true);
  SetShown(p.closeBtn.get(), false);
  SetShown(p.secondCloseBtn.get(), true);
  SetDisplayText(p.cityName.get(), Localization::Get(citymap::At(cityKeys, s).value_or("")));
  const bool allPlayed = CitySelectionStateFlow(*this)->allLevelsPlayed;
  std::string info = Localization::Get(allPlayed ? uiFlowDescription2 : uiFlowDescription);
  if (const size_t at = info.find('@'); at != std::string::npos)
    info.replace(at, 1, Localization::Get(citymap::At(citymap::kCityNames, s).value_or("")));
  SetDisplayText(p.cityInfo1.get(), info);
}

void CitySelectionState::OnClickCloseUIFlowInfoPopup(bool isContinue) {
  isUiFlowOpen = false;
  PlayTapSound();
  CityUnlockInfoObjects& p = cityUnlockInfoObjects;
  SetShownWithParent(cityNotUnlockedPopUp.get(), false);
  SetShownWithParent(p.cityLockedPopUp.get(), false);
  SetShown(p.continueGreen.get(), false);
  SetCurrentCityMapScreen(true, false);
  // The normal close button returns and the second one goes, undoing the swap made on opening, so
  // the popup's next use starts with its usual close button.
  SetShown(p.closeBtn.get(), true);
  SetShown(p.secondCloseBtn.get(), false);
  // The suggested street's stat screen opens last, once the popups are hidden and the map screen
  // is back. A plain close ends without it.
  if (isContinue && unlockNextCityId >= 0) SetStatScreen(unlockNextCityId);
}

// --- The map's own onboarding ---------------------------------------------------------------------------------

void CitySelectionState::ShowOnBoarding() {
  if (Global::isWelcomingOnBoardingDone() || Global::isShowingDailyReward) return;
  const int c = Global::cityID;
  const int n = citymap::At(Global::totalLevelsPerCity, c).value_or(0);
  if (c >= 0 && static_cast<size_t>(c) < cities.size()) SetPlainText(tutorialCity.nameText.get(), cities[c].name);
  const int stars = CalculateStarsAchieved(c);
  // Each level is worth three stars, so a street of 40 levels reads out of 120.
  SetPlainText(tutorialCity.allStarsAchievedText.get(), std::to_string(stars) + "/" + std::to_string(n * 3));
  const int played = citymap::At(levelUnlockCount, c).value_or(0);
  SetPlainText(tutorialCity.totalLevelsText.get(), std::to_string(played) + "/" + std::to_string(n));
  SetShown(foodonboarding.get(), true);
  SetShown(foodonboardingText.get(), Global::oldLanguageSelected() == "English");
  // A demo level marks the welcome as done and leaves here: the texts and picture are already set,
  // but the map is not moved and no tutorial step starts.
  if (Global::isDemoLevelEnabled) {
    Global::set_isWelcomingOnBoardingDone(true);
    return;
  }
  if (engine::Transform* grid = gridPos.get()) {
    engine::Vector3 p = grid->localPosition();
    // Just x is replaced; the content keeps its height and depth.
    p.x = kWelcomeGridX;
    grid->set_localPosition(p);
  }
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  tutorial.DisplayInGameOnBoarding(kWelcomeStep);
  tutorial.set_onBoardingPlaying(true);
}

// Works in two halves: true starts the tour, and the tour itself calls back with false at its end
// to swap the movement step for the tap on the unlock button.
void CitySelectionState::SpaceStreetOnBoarding(bool enable) {
  if (enable) {
    StartCoroutine(ScreenTour2());
    return;
  }
  if (!TutorialAt(kMapMovementStep) || IsUnlocked(kSpaceStreet)) return;
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  tutorial.HideInGameOnBoarding(kMapMovementStep);
  if (engine::ui::ScrollRect* scroll = screenScroll.get(); engine::IsAlive(scroll)) scroll->set_enabled(true);
  tutorial.DisplayInGameOnBoarding(kTapOnSpaceStreetUnlockBtn);
}

engine::Routine CitySelectionState::ScreenTour2() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  tutorial.DisplayInGameOnBoarding(kMapMovementStep);
  tutorial.set_onBoardingPlaying(true);
  // Scrolling is off during the tour so that a drag cannot compete with the scripted move; the
  // closing half of SpaceStreetOnBoarding turns it on again.
  if (engine::ui::ScrollRect* scroll = screenScroll.get(); engine::IsAlive(scroll)) scroll->set_enabled(false);
  // The wait ends as soon as the trip onboarding reads as not done, which may be at once.
  const engine::WaitUntil tripOnBoardingPending([] { return !Global::IsSpaceStreetTripOnBoardingDone(); });
  co_yield tripOnBoardingPending;
  MenuSystem::isBackDisabled = true;
  if (engine::Transform* grid = gridPos.get())
    engine::DOLocalMoveX(grid, GridXShowingStreet(grid, kSpaceTourGridX, kSpaceStreet), tourTime2 * 0.5f, true);
  // The wait outlasts the move: with a tourTime2 of 4, the map slides for 2 seconds and rests for
  // 1 before the back key works again.
  co_yield engine::WaitForSeconds(tourTime2 * 0.75f);
  MenuSystem::isBackDisabled = false;
  // Set after the wait, so a tour cut short earlier does not count as done.
  Global::set_BubbleteaunlockonboardingDone(true);
  isSpaceStreetOnBoardingEnabled = false;
  SpaceStreetOnBoarding(false);
}
