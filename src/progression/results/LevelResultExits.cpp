// The ways out of the result screen: retry, next (with the choice of the
// next screen), leaving the street for the city map, the city-map button,
// the back key, the bonus help button and OnExit.
//
// Deliberate choices:
//   - the end of the demo level wipes this player's local progress only: the
//     wipe runs with the game services' "cloud game loaded" mark lowered, so
//     it never deletes the player's cloud save (a player who signed in on the
//     first launch would otherwise lose the save of another device);
//   - the exterior screen is never due when countForNavigationToExteriorUpgradeScreen
//     is 0 or below, and a challenge count of 0 is never a multiple (both
//     would divide by zero); street and level indices outside Global's tables
//     count as not won;
//   - the abandoned attempt reported from the pause screen counts the stars
//     lit before the HUD reset puts them out (counted after, it would always
//     report none);
//   - when the scene's host has no screen for the chosen destination (the
//     level map and the upgrade screens live in the main-menu scene here),
//     the curtain closes with that screen's load flag set, so the main menu
//     opens on it instead of the tap doing nothing;
//   - a pending player level-up holds the exits only where a level-up screen
//     can show over the result: the street scenes carry none, so there the
//     exits go on and the menus show the screen when they start (holding
//     them there would keep the player on the result of every level that
//     levelled them up).

#include <functional>
#include <string>
#include <vector>

#include "app/adsheet/AdSheet.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/LevelScenes.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/popups/PopupLinks.h"
#include "app/popups/PopupStacking.h"
#include "app/settings/SettingScript.h"
#include "app/sound/SoundManager.h"
#include "app/splash/ServerDataHandler.h"
#include "app/wipe/ProgressWipe.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "contracts/Missions.h"
#include "contracts/Offers.h"
#include "contracts/PopUps.h"
#include "contracts/Quests.h"
#include "contracts/Social.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/UpgradeScreens.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Number.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelSelection.h"
#include "progression/results/LevelResultHelpers.h"
#include "progression/results/LevelResultState.h"
#include "progression/results/ResultsLinks.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

using namespace levelresult;

namespace {

// AnalyticsManager.AnalyticsEventName.
constexpr contracts::AnalyticsEventName kFtueRetryFirstLevelEvent =
    contracts::AnalyticsEventName::ftue_l1_nonLinear_retry_first_level;
constexpr contracts::AnalyticsEventName kFtueGoHomeAtLevel1EndEvent =
    contracts::AnalyticsEventName::ftue_L1_nonLinear_go_home_at_level1_end;
constexpr contracts::AnalyticsEventName kLevelAttemptEvent = contracts::AnalyticsEventName::level_attempt;
constexpr contracts::AnalyticsEventName kChallengeLevelAttemptEvent =
    contracts::AnalyticsEventName::challenge_level_attempt;

constexpr int kBakeryStreet = 3;
constexpr int kLastStreetWithKitchenUnlocks = 20;
// Star levels add this many levels to a street.
constexpr int kStarLevelsPerStreet = 10;
// Every seasonal run has this many levels.
constexpr int kSeasonalLevelsPerRun = 15;

StateID CurrentStateID() {
  MenuSystem* host = MenuSystem::instance();
  return host ? host->CurrentStateID() : StateID::NullStateID;
}

// The level-up waits on the result screen to be collected first.
bool LevelUpHoldsTheExits() {
  if (!Global::isPlayerLevelUp()) return false;
  MainMenuState* menu = MainMenuState::instance();
  return menu != nullptr &&
         (engine::IsAlive(menu->playerLevelUpScreen.get()) || engine::IsAlive(menu->newCityUnlockLevelUpScreen.get()));
}

void StopSuccessEffect(engine::ParticleSystem* effect) {
  if (!engine::IsAlive(effect) || !effect->isPlaying()) return;
  SetShown(ParentOf(effect->gameObject()), false);
  SetShown(effect->gameObject(), false);
  effect->Stop();
}

// The current street's kitchen is the one installed; streets without a
// kitchen have none.
void ResetStreetKitchen(bool withFestival) {
  const int street = Global::cityID;
  const bool hasKitchen = (street >= 0 && street <= kLastStreetWithKitchenUnlocks) ||
                          (withFestival && street == contracts::kFestivalStreet);
  if (!hasKitchen) return;
  contracts::Get<contracts::StreetKitchen>().ResetProgress();
}

void ApplyItemUnlocks() {
  if (Global::cityID < 0 || Global::cityID > kLastStreetWithKitchenUnlocks) return;
  contracts::Get<contracts::StreetKitchen>().CheckForItemUnlocking(Global::levelNumber + 1);
}

void ClearLevelCustomers() {
  if (GameManager* session = GameManager::instance()) session->currentCustomerDetails.clear();
}

void ResetCoinLabel() {
  if (GameManager* session = GameManager::instance()) session->ResetCoinLabel();
}

void SetMusicVolumeToFull() {
  if (SoundManager* sound = SoundManager::instance()) sound->DecreaseBGVolume(1.0f);
}

void DestroyFlyingStars() { contracts::Get<contracts::StarCollectEvent>().DestroyAllStars(); }

void ClearAdShownOnResult() { contracts::Get<contracts::Ads>().set_isAdShownOnResultScreen(false); }

void ClearPiggyGemsAdded() { contracts::Get<contracts::Offers>().set_PiggyGemsAdded(false); }

bool SeasonalRunningAndClicked() {
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  return seasonal.isSeasonalEventRunning() && seasonal.IsSeasonalEventClicked() == 1;
}

bool ChallengeEnabledHere(int street) {
  return InRange(Global::isChallengeEnabled, street) && Global::isChallengeEnabled[street];
}

// --- The street-complete decision, shared by next and the city-map button ----------------

struct StreetProgress {
  int levels = 0;   // N, the street's normal levels
  int cleared = 0;  // of those, won with 1 to 3 stars
  bool starLevelsOn = false;
  bool playedStarLevel = false;
  bool complete = false;
};

StreetProgress ReadStreetProgress(int street) {
  StreetProgress p;
  if (!InRange(Global::totalLevelsPerCity, street)) return p;
  p.levels = Global::totalLevelsPerCity[street];
  const int first = street * p.levels;
  for (int i = first; i < first + p.levels; ++i) {
    if (!InRange(Global::starsAchievedPerLevel, i)) continue;
    const int stars = Global::starsAchievedPerLevel[i];
    if (stars >= 1 && stars <= 3) ++p.cleared;
  }
  // The space street plays only its first levels.
  if (street == kSpaceStreet && p.cleared == p.levels - kStarLevelsPerStreet) p.cleared = p.levels;

  contracts::LevelReplay& replay = contracts::Get<contracts::LevelReplay>();
  p.starLevelsOn = replay.IsCityHasStarLevelDataAndActiveAndUnlocked(street);
  p.playedStarLevel = replay.IsStarLevel(street, Global::levelNumber);
  if (p.starLevelsOn && p.playedStarLevel) {
    const int starProgress = replay.GetLevelProgress(street);
    p.complete = starProgress + p.cleared == p.levels + kStarLevelsPerStreet;
  } else {
    p.complete = p.cleared == p.levels;
  }
  return p;
}

// Sets Global.allLevelComplete when the street is complete and the player
// came in through the play button outside the seasonal event; says whether
// it did.
bool MarkAllLevelsComplete(const StreetProgress& progress) {
  if (!progress.complete || !Global::canShowUIFlowPopup() || !CitySelectionState::isPlayButtonClicked) return false;
  if (SeasonalRunningAndClicked()) return false;
  Global::allLevelComplete = true;
  return true;
}

// --- The upgrade state of the street -------------------------------------------------

bool AllAtTop(const std::vector<std::optional<contracts::CityMapUpgradeItem>>& items) {
  for (const auto& item : items) {
    if (item && item->upgradeLevel != item->maxUpgradeLevel) return false;
  }
  return true;
}

// A street's delivered automatic machine: unlocked, bought, delivery ended.
struct AutoMachineFlags {
  bool (*unlocked)();
  bool (*bought)();
  bool (*timerEnded)();
};

const AutoMachineFlags* AutoMachineOf(int street) {
  struct StreetMachine {
    int street;
    AutoMachineFlags flags;
  };
  static const StreetMachine kStreetMachines[] = {
      {0,
       {&Global::isAutoCookerUnlockedForPasta, &Global::isAutoCookerPurchased, &Global::isAutoCookerPurchasedTimerEnd}},
      {2,
       {&Global::isAutoCookerUnlockedForMaxicon, &Global::isAutoCookerPurchasedForMaxicon,
        &Global::isAutoCookerPurchasedTimerEndTexMex}},
      {5,
       {&Global::isAutoCookerUnlockedForAsian, &Global::isAutoCookerPurchasedForAsian,
        &Global::isAutoCookerPurchasedTimerEndAsian}},
      {6,
       {&Global::isAutoOvenUnlockedForBBQ, &Global::isAutoOvenPurchasedForBBQ,
        &Global::isAutoOvenPurchasedTimerEndBBQ}},
      {7,
       {&Global::isAutoCookerUnlockedForBreakFast, &Global::isAutoCookerPurchasedForBreakFast,
        &Global::isAutoCookerPurchasedTimerEndBreakFast}},
      {9,
       {&Global::isAutoCookerUnlockedForIceCream, &Global::isAutoCookerPurchasedForIceCream,
        &Global::isAutoCookerPurchasedTimerEndIceCream}},
      {10,
       {&Global::isAutoCookerUnlockedForBubbleTea, &Global::isAutoCookerPurchasedForBubbleTea,
        &Global::isAutoCookerPurchasedTimerEndBubbleTea}},
      {12,
       {&Global::isAutoCookerUnlockedForAlpine, &Global::isAutoCookerPurchasedForAlpine,
        &Global::isAutoCookerPurchasedTimerEndAlpine}},
      {13,
       {&Global::isAutoCookerUnlockedForTapas, &Global::isAutoCookerPurchasedForTapas,
        &Global::isAutoCookerPurchasedTimerEndTapas}},
      {14,
       {&Global::isAutoCookerUnlockedForSpaceStreet, &Global::isAutoCookerPurchasedForSpaceStreet,
        &Global::isAutoCookerPurchasedTimerEndSpaceStreet}},
      {15,
       {&Global::isAutoOvenUnlockedForRamenStreet, &Global::isAutoOvenPurchasedForRamen,
        &Global::isAutoOvenPurchasedTimerEndRamen}},
  };
  for (const StreetMachine& row : kStreetMachines)
    if (row.street == street) return &row.flags;
  return nullptr;
}

struct UpgradeState {
  bool kitchenDone = true;
  bool exteriorDone = true;
};

UpgradeState ReadUpgradeState(int street) {
  UpgradeState state;
  contracts::UpgradeCatalogue& catalogue = contracts::Get<contracts::UpgradeCatalogue>();

  const bool ingredientsDone = AllAtTop(catalogue.ingredientUpgrades(street));
  bool productsDone = true;
  for (int entry = 0; const ProductUpgrade* product = catalogue.productUpgrade(street, entry); ++entry) {
    // These three products never hold the player back.
    if (product->productID >= 8 && product->productID <= 10) continue;
    if (product->upgradeLevel != product->maxUpgradeLevel) productsDone = false;
  }
  bool appliancesDone = AllAtTop(catalogue.applianceUpgrades(street));
  if (const AutoMachineFlags* machine = AutoMachineOf(street)) {
    contracts::Get<contracts::UpgradeScreens>().CheckForAutoMachineUnlocked(street);
    if (machine->unlocked() && !machine->bought() && !machine->timerEnded()) appliancesDone = false;
  }
  state.kitchenDone = ingredientsDone && productsDone && appliancesDone;
  state.exteriorDone = AllAtTop(catalogue.exteriorUpgrades(street));
  return state;
}

// The upgrade tutorial of the first street leads to the kitchen upgrades once
// the first level is won and the coins buy the third appliance's first level.
bool UpgradeTutorialDue() {
  if (!InRange(Global::latestLevelUnlocked, 0) || Global::latestLevelUnlocked[0] < 2) return false;
  const auto appliances = contracts::Get<contracts::UpgradeCatalogue>().applianceUpgrades(0);
  if (!InRange(appliances, 2) || !appliances[2] || !InRange(appliances[2]->upgradeCostCoins, 1)) return false;
  return GameManager::TC() >= appliances[2]->upgradeCostCoins[1];
}

enum class NextScreen { LevelMap, KitchenUpgrades, ExteriorUpgrades, CityMap };

NextScreen ChooseNextScreen(int countForExterior) {
  const int s = Global::cityID;
  if (!Global::isUpgradeScreenOnBoardingDone() && s == 0) {
    return UpgradeTutorialDue() ? NextScreen::KitchenUpgrades : NextScreen::LevelMap;
  }

  const UpgradeState upgrades = ReadUpgradeState(s);
  auto exteriorDue = [&](int n) { return !upgrades.exteriorDone && countForExterior > 0 && n % countForExterior == 0; };
  const StreetProgress progress = ReadStreetProgress(s);
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  const bool seasonalPlay =
      seasonal.isSeasonalEventRunning() && seasonal.EventParticipated() && seasonal.IsSeasonalEventClicked() == 1;

  if (MarkAllLevelsComplete(progress)) {
    if (progress.starLevelsOn && contracts::Get<contracts::LevelReplay>().hasTimerEnded() &&
        !progress.playedStarLevel) {
      Global::set_canShowUIFlowPopup(false);
      return NextScreen::LevelMap;
    }
    return NextScreen::CityMap;
  }

  if (seasonalPlay || ChallengeEnabledHere(s)) {
    const int n = seasonalPlay ? Global::seasonalEventLevelNo : Global::challangeLevelNumber;
    const int runLength =
        seasonalPlay ? kSeasonalLevelsPerRun
                     : (InRange(Global::totalChallengeLevelsPerCity, s) ? Global::totalChallengeLevelsPerCity[s] : 0);
    if (runLength > 0 && n % runLength == 0) return NextScreen::LevelMap;
    if (exteriorDue(n)) return NextScreen::ExteriorUpgrades;
    if (!upgrades.kitchenDone) return NextScreen::KitchenUpgrades;
    return NextScreen::LevelMap;
  }

  const int n = Global::levelNumber;
  if (exteriorDue(n)) return s == kSpaceStreet ? NextScreen::KitchenUpgrades : NextScreen::ExteriorUpgrades;
  if (!upgrades.kitchenDone) return NextScreen::KitchenUpgrades;
  const bool beyondLevels = InRange(Global::latestLevelUnlocked, s) && Global::latestLevelUnlocked[s] > progress.levels;
  if (beyondLevels && !progress.starLevelsOn) return NextScreen::CityMap;
  return NextScreen::LevelMap;
}

bool HostHasScreen(MenuSystem* host, StateID id) {
  for (const auto& state : host->states) {
    if (state && state->ID() == id) return true;
  }
  return false;
}

// Switches to the screen on this scene's host; a screen that lives in the
// main-menu scene is reached through the curtain with its load flag.
void GoToScreen(StateID id, bool& loadFlag) {
  MenuSystem* host = MenuSystem::instance();
  if (!host) return;
  if (HostHasScreen(host, id)) {
    host->changeState(id, false);
    return;
  }
  loadFlag = true;
  host->CloudStateTransition(0);
}

void GoToLevelMap() {
  Global::previousSceneName = "City" + std::to_string(Global::cityID + 1);
  Global::loadTime = engine::Time::realtimeSinceStartup();
  LevelSelection::fromLevelResultState = true;
  GoToScreen(StateID::LevelSelectionState, Global::loadLevelSelectionScreen);
}

}  // namespace

// --- Retry -----------------------------------------------------------------------------

void LevelResultState::Retry() {
  contracts::StreakEvent& streak = contracts::Get<contracts::StreakEvent>();
  if (streak.currentState() == contracts::StreakEventState::Running &&
      streak.streakStatus() == contracts::StreakStatus::Lost) {
    contracts::Get<contracts::PopUps>().set_IsStreakEventPopupEnableForUser(false);
    engine::Ref<LevelResultState> self(this);
    streak.ShowPopup(contracts::StreakEventPopup::mainScreen, [self] {
      if (self) self->Retry();
    });
    return;
  }

  ClearPiggyGemsAdded();
  if (MenuSystem::isBackDisabled && !IsDemoLevel()) return;
  if (Global::cityID == kTacoStreet) Global::set_tacoSecondCustomerCame(false);
  ClearAdShownOnResult();

  const bool onResultScreen = CurrentStateID() == StateID::LevelResultState;
  // Played again from its result, the new attempt names what the level just
  // played paid, its bonus included; from anywhere else nothing.
  const double coinsSourced =
      onResultScreen ? static_cast<double>(LevelEarnings::OfThisRun().coins() + GameManager::bonus) : 0.0;
  if (LevelUpHoldsTheExits() && onResultScreen) {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  if (onResultScreen && Global::levelNumber == 1 && !Global::IsFTUENonLinear_RetryFirstLevel()) {
    Global::set_IsFTUENonLinear_RetryFirstLevel(true);
    SendAnalytics(kFtueRetryFirstLevelEvent);
  }

  StopSuccessEffect(levelSuccessParticle.get());
  if (InGameState* level = InGameState::instance()) SetShown(level->bgOverlay.get(), true);

  Global::SuperChefLikesCollectedInLevel = 0;
  Global::pelbinEventLikesCollectedInLevel = 0;
  allowSuperChefResultScreen = false;
  allowPelbinEventResultScreen = false;
  Global::tipEarnedInCurrentLevel = 0;
  Global::noOfCustomersServedInCurrentLevel = 0;

  ResetCoinLabel();
  ResetStreetKitchen(/*withFestival=*/true);
  if (Global::cityID == kBakeryStreet) {
    Global::set_RepetALevelRightAfterPlayingIt(Global::RepetALevelRightAfterPlayingIt() + 1);
    contracts::Get<contracts::Missions>().CheckMissions();
  }
  ClearLevelCustomers();

  if (SoundManager* sound = SoundManager::instance()) sound->RemoveAllSFXFromList();
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  isLevelFailed = true;
  isSoundPlayed = false;

  contracts::Get<contracts::Analytics>().Track_LevelAttempt_Event(coinsSourced);

  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::InGameState, false);
  if (SoundManager* sound = SoundManager::instance()) {
    sound->StopBGSound();
    sound->DecreaseBGVolume(1.0f);
  }
  MenuSystem::isBackDisabled = false;
  Global::previousSceneName = "";
  engine::SceneManager::LoadScene(menusystem::StreetSceneName(Global::cityID));
  DestroyFlyingStars();
}

// --- Next ------------------------------------------------------------------------------

void LevelResultState::ExitInGame() {
  if (contracts::Get<contracts::StreakEvent>().showTrailOnce()) {
    contracts::Get<contracts::PopUps>().set_IsStreakEventPopupEnableForUser(true);
  }

  if (IsDemoLevel()) {
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    tutorial.HideInGameOnBoarding(tutorial.currentBoardingID() == InGameBoardingIDs::LevelResultHandOnBoardingRetry
                                      ? InGameBoardingIDs::LevelResultHandOnBoardingRetry
                                      : InGameBoardingIDs::LevelResultHandOnBoarding);
    tutorial.set_onBoardingPlaying(false);
    if (MenuSystem* host = MenuSystem::instance()) {
      SetShown(host->cloudObject.get(), true);
      SetShown(ParentOf(host->cloudObject.get()), true);
      if (engine::Animator* cloud = host->cloudAnimator.get()) cloud->SetTrigger("CloudClose");
    }
    MenuSystem::isBackDisabled = false;
    ServerDataHandler::isDemoLevelPlaying = false;
    if (!engine::MethodRegistry::Has(this, "GotoLevelSection")) {
      engine::MethodRegistry::Register<LevelResultState>("GotoLevelSection", &LevelResultState::GotoLevelSection);
    }
    Invoke("GotoLevelSection", 1.0f);
    return;
  }

  ClearPiggyGemsAdded();
  Global::SuperChefLikesCollectedInLevel = 0;
  Global::pelbinEventLikesCollectedInLevel = 0;
  allowSuperChefResultScreen = false;
  allowPelbinEventResultScreen = false;
  Global::noOfCustomersServedInCurrentLevel = 0;

  if (Global::isSuperChefGameMode || Global::isPelbinEventGameMode || MenuSystem::isBackDisabled) return;
  ClearAdShownOnResult();
  if (LevelUpHoldsTheExits()) {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }

  // A tap while an event reward popup shows claims it instead of leaving.
  if (contracts::Carnival& challenge = contracts::Get<contracts::Carnival>(); challenge.IsChallengeRewardPopupShown()) {
    challenge.ClaimChallangeReward();
    return;
  }
  // The seasonal reward popup opens over the first street alone.
  if (contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
      Global::cityID == 0 && seasonal.IsSeasonalEventRewardPopupShown()) {
    seasonal.ClaimSeasonalReward();
    return;
  }
  contracts::Social& rateUs = contracts::Get<contracts::Social>();
  if (contracts::Get<contracts::Analytics>().rateUsVariant() != contracts::RateUsVariantNew::var_rate_us_old_flow &&
      rateUs.IsRateUsPopupShown()) {
    rateUs.OnSkipButtonTap();
    return;
  }

  StopSuccessEffect(levelSuccessParticle.get());
  Global::tipEarnedInCurrentLevel = 0;
  ResetStreetKitchen(/*withFestival=*/false);
  ClearLevelCustomers();
  isSoundPlayed = false;

  if (!isLevelFailed) {
    ApplyItemUnlocks();
    isLevelFailed = true;
  }

  ResetCoinLabel();
  if (SoundManager* sound = SoundManager::instance()) sound->RemoveAllSFXFromList();
  PlaySfx(SoundState::SFX_BUTTON_TAP);

  switch (ChooseNextScreen(countForNavigationToExteriorUpgradeScreen)) {
    case NextScreen::LevelMap:
      GoToLevelMap();
      break;
    case NextScreen::KitchenUpgrades:
      GoToScreen(StateID::UpgradeMenuState, Global::loadInteriorUpgradeScreen);
      break;
    case NextScreen::ExteriorUpgrades:
      GoToScreen(StateID::ExteriorUpgradeState, Global::loadExteriorUpgradeScreen);
      break;
    case NextScreen::CityMap:
      CitySelectionStateButton();
      break;
  }
  SetMusicVolumeToFull();
  DestroyFlyingStars();
}

void LevelResultState::GotoLevelSection() {
  // The demo's end resets this device alone: the player's cloud save stays.
  if (SettingScript* settings = gameObject()->GetComponent<SettingScript>()) {
    const bool kept = settings->keepCloudSave;
    settings->keepCloudSave = true;
    settings->OnClickReset();
    settings->keepCloudSave = kept;
  } else {
    // A street scene without the settings screen still wipes the demo.
    ProgressWipe wipe;
    wipe.keepCloudSave = true;
    wipe.OnClickReset();
  }
  // The frame's commit saves the result and its wipe together.
  levelresult::SaveTheDemoHandOver();
}

// --- Leaving for the city map --------------------------------------------------------------

void LevelResultState::CitySelectionStateButton() {
  // The HUD reset below puts the session's stars out; the abandoned attempt
  // reports the stars lit so far, so they are counted first.
  int litStars = 0;
  if (GameManager* session = GameManager::instance()) {
    for (const auto& star : session->goldStar) {
      if (star && star->activeSelf()) ++litStars;
    }
  }
  Global::tipEarnedInCurrentLevel = 0;
  Global::noOfCustomersServedInCurrentLevel = 0;
  StopSuccessEffect(levelSuccessParticle.get());
  playSound = false;
  ResetCoinLabel();
  ResetStreetKitchen(/*withFestival=*/false);
  ClearLevelCustomers();
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  isSoundPlayed = false;

  if (CurrentStateID() == StateID::PauseMenuState) {
    // The running level is being left: report the abandoned attempt.
    const int coins = LevelEarnings::OfThisRun().coins();
    Global::gcSourced = engine::ToString(coins);
    Global::pcSourced = "0";
    Global::earnedXP = Global::totalXPEarned() - Global::totalXPAtLevelStart;
    Global::earnedStars = 0;
    if (IsCarnivalLevel() || SeasonalRunningAndClicked()) {
      SendAnalytics(kChallengeLevelAttemptEvent);
    } else {
      Global::earnedStars += litStars;
      SendAnalytics(kLevelAttemptEvent);
    }
  }

  if (SoundManager* sound = SoundManager::instance()) {
    sound->RemoveAllSFXFromList();
    sound->StopBGSound();
  }
  Global::loadCitySelectionStateFromIngame = true;
  if (MenuSystem* host = MenuSystem::instance()) host->CloudStateTransition(0);
}

void LevelResultState::OnClickCitySelectionButton() {
  Global::previousSceneName = "City" + std::to_string(Global::cityID + 1);
  Global::loadTime = engine::Time::realtimeSinceStartup();
  if (IsDemoLevel()) {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  if (MenuSystem::isBackDisabled) return;
  ClearAdShownOnResult();
  if (LevelUpHoldsTheExits()) {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  if (Global::levelNumber == 1 && !Global::IsFTUENonLinear_GoHomeAtLevel1End()) {
    Global::set_IsFTUENonLinear_GoHomeAtLevel1End(true);
    SendAnalytics(kFtueGoHomeAtLevel1EndEvent);
  }
  MarkAllLevelsComplete(ReadStreetProgress(Global::cityID));
  if (!isLevelFailed) {
    ApplyItemUnlocks();
    isLevelFailed = true;
  }
  CitySelectionStateButton();
  DestroyFlyingStars();
}

// --- Back key ----------------------------------------------------------------------------

void LevelResultState::OnBack() {
  if (MenuSystem::isBackDisabled) return;
  // An ad shown over the result (its doubling, a level-end ad) takes the key
  // and closes itself: the result stays under it for the next press.
  if (adsheet::Shown()) return;
  // A lesson step a tap anywhere passes takes the press as that tap; a step
  // that waits for its target leaves it to the popups, and the result is not
  // left under it.
  if (BackPressTakenAsLessonTap()) return;
  if (contracts::Get<contracts::StreakEvent>().OnBack()) return;

  // A popup of the result drawn under another leaves the key to the one on
  // top, which takes the taps there too; the press then never leaves the
  // result.
  bool covered = false;
  auto onTop = [&covered](engine::GameObject* popup) {
    if (!ShownInHierarchy(popup)) return false;
    if (!popups::IsUnderAnotherPopup(popup)) return true;
    covered = true;
    return false;
  };

  if (contracts::Get<contracts::Offers>().StarterPackOnBack()) return;
  if (contracts::Social& friendRef = contracts::Get<contracts::Social>(); friendRef.IsFriendReferPopupShown()) {
    friendRef.CloseFriendReferPopup();
    return;
  }
  contracts::Offers& piggy = contracts::Get<contracts::Offers>();
  // Drawn under another popup, the bank stays for a later press.
  engine::GameObject* bank = piggy.ShownPiggyBankPopUp();
  const bool bankCovered = bank && !onTop(bank);
  if (!bankCovered && piggy.IsPiggyBankInfoPopUpShown()) {
    piggy.ClosePiggyBankInfoPopUp();
    return;
  }
  if (!bankCovered && piggy.IsPiggyBankPopUpShown()) {
    piggy.ClosePiggyBankPopUp();
    return;
  }

  // The level-up screens and the bonus popup close and the key goes on.
  MainMenuState* mainMenu = nullptr;
  if (MenuSystem* host = MenuSystem::instance()) mainMenu = host->gameObject()->GetComponent<MainMenuState>();
  if (!mainMenu) mainMenu = MainMenuState::instance();
  const bool levelUpShown = mainMenu && mainMenu->IsLevelUpScreenShown();
  if (Global::isPlayerLevelUp() || levelUpShown) {
    if (mainMenu) mainMenu->DisableLevelUpScreen();
  } else if (onTop(bonusInfoPopup.get())) {
    OnClickBonusHelp(0);
  }

  if (contracts::Ads& ads = contracts::Get<contracts::Ads>(); onTop(ads.NextAdAvailablePopup())) {
    ads.DisableCapTVAdPopup();
    return;
  }

  contracts::StarCollectEvent& stars = contracts::Get<contracts::StarCollectEvent>();
  if (onTop(stars.rewardScreen())) {
    stars.ClaimMileStoneReward();
    return;
  }
  if (engine::GameObject* info = stars.infoScreen(); onTop(info)) {
    SetShown(info, false);
    engine::GameObject* main = stars.starCollectScreen();
    SetShown(ParentOf(info), engine::IsAlive(main) && main->activeSelf());
    return;
  }
  if (engine::GameObject* main = stars.starCollectScreen(); onTop(main)) {
    SetShown(main, false);
    SetShown(ParentOf(main), false);
    return;
  }
  if (engine::GameObject* end = stars.eventEndScreen(); onTop(end)) {
    SetShown(end, false);
    SetShown(ParentOf(end), false);
    return;
  }
  if (covered) return;
  if (contracts::Get<contracts::Tutorial>().onBoardingPlaying()) return;
  ExitInGame();
}

void LevelResultState::OnClickBonusHelp(int i) {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  if (i == 1) SetShown(bonusInfoPopup, true);
  if (i == 0) SetShown(bonusInfoPopup, false);
}

// --- Leaving the state ---------------------------------------------------------------------

void LevelResultState::OnExit() {
  if (engine::Event<bool>* questMoved = contracts::Get<contracts::Quests>().isQuestPresentInCurrentSet())
    questMoved->Remove(engine::Delegate<bool>::Bind(this, &LevelResultState::IsQuestUpdated));
  set_enabled(false);
  SetShown(contracts::Get<contracts::Ads>().coinParticle(), false);
  SetShown(bgOverlay, false);
  if (Global::cityID < contracts::kFestivalStreet) {
    SetShown(ParentOf(resultScreen), false);
    SetShown(resultScreen, false);
    if (engine::IsAlive(resultScreenAnimator)) resultScreenAnimator->Rebind();
  }
  SetShown(gameplay, false);
  is_LTD_OTD_Shown = false;
}
