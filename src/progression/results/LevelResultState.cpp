// The result screen's creation and its entry: the ordered pass that routes
// the special levels away, counts the stars (or the ticket), records them
// with the street's and the event tracks' progress, grants the carnival and
// seasonal completion rewards and, at fixed points, hands over to the feeds
// and the display. Also the links the other layers declared for the screen.
//
// Deliberate choices:
//  - indices are checked before use: a carnival reward while no challenge
//    street is recorded (cityIDForEnableChallenge -1) is not paid, a street
//    whose challenge level count is 0 never "completes" its challenge (the
//    modulo would divide by zero), and star slots outside their tables are
//    neither read nor written;
//  - the experience earned in the level (earnedXP) is taken from the level
//    start's total once, so a re-entry reports the same amount instead of
//    flipping it back to the start total;
//  - every three-star normal level joins the street's three-star list, also
//    one entered through the city map's play button (the usual way in);
//    leaving those out would let the list grow only on other entries;
//  - a level counts as won by its counted stars alone (isLevelFailed is never
//    set back by the entry, so a stale false could turn a lost level into a
//    win).

#include "progression/results/LevelResultState.h"

#include <algorithm>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/popups/PNPermissionManager.h"
#include "app/sound/SoundManager.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "contracts/LevelResult.h"
#include "contracts/Missions.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/Session.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "core/net/NetworkSignals.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceHolds.h"
#include "engine/text/Number.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "progression/citymap/CityMapTables.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelSelection.h"
#include "progression/results/LevelResultHelpers.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

using namespace levelresult;

namespace {

using Hub = Vessik::Core::SignalSystem::SignalManager;

// AnalyticsManager.AnalyticsEventName numbers the entry sends.
constexpr contracts::AnalyticsEventName kChallengeCompletedEvent = contracts::AnalyticsEventName::challenge_completed;
constexpr int kLastNormalStreet = 23;
constexpr int kPastaStreet = 0;
constexpr int kIcecreamStreet = 9;
constexpr int kTacoMakersPerKind = 4;
constexpr int kSeasonalLevels = 15;
// The carnival's last level: its completion is announced on the first entry.
constexpr int kLastCarnivalLevel = 15;
// Street-completion bookkeeping of the starter pack looks at the sixth level.
constexpr int kStarterPackLevel = 6;
// The push-notification prompt waits for this player level.
constexpr int kPnPermissionPlayerLevel = 4;

int Street() { return Global::cityID; }

bool IsStreet(int street) { return street >= 0 && street <= kLastNormalStreet; }

// CitySelectionState.cityNamesForAnalytics[street], "" outside the table.
std::string CityNameForAnalytics(int street) {
  if (street < 0 || static_cast<size_t>(street) >= citymap::kCityNamesForAnalytics.size()) return "";
  return std::string(citymap::kCityNamesForAnalytics[static_cast<size_t>(street)]);
}

// The name of a CityStateID value, as the three-star list stores it.
std::string CityStateName(CityStateID id) {
  const int n = static_cast<int>(id);
  if (n >= 0 && n <= kLastNormalStreet) return "CITY" + std::to_string(n);
  if (id == CityStateID::RVFCARIBBEAN) return "RVFCARIBBEAN";
  if (id == CityStateID::NOWHERE) return "NOWHERE";
  return std::to_string(n);
}

// A won level ends the run of levels failed in a row; a run of none (a new
// profile's missing key reads 0) stays unwritten.
void ClearLevelsFailedInARow() {
  if (Global::totalNoOfTimesLevelFailed() != 0) Global::set_totalNoOfTimesLevelFailed(0);
}

}  // namespace

// ------------------------------------------------------------------ links

// The component's answers to what other features ask of the result screen
// (contracts::LevelResult). A separate object because the contract names its
// calls after the component's own fields (resultScreen, missionButton ...).
class LevelResultStateLinks final : public contracts::LevelResult {
 public:
  explicit LevelResultStateLinks(LevelResultState* owner) : owner_(owner) {}

  engine::ui::Text* totalBalanceLabel() override { return owner_ ? owner_->totalBalanceLabel.get() : nullptr; }
  engine::ui::Text* bonusAmountLabel() override { return owner_ ? owner_->bonusAmountLabel.get() : nullptr; }
  engine::GameObject* bonusLockImage() override { return owner_ ? owner_->bonusLockImage.get() : nullptr; }
  engine::ui::Text* bonusStatusLabel() override { return owner_ ? owner_->bonusStatusLabel.get() : nullptr; }
  engine::ui::Text* bonusInfoPopupLabel() override { return owner_ ? owner_->bonusInfoPopupLabel.get() : nullptr; }
  engine::ParticleSystem* levelSuccessParticle() override {
    return owner_ ? owner_->levelSuccessParticle.get() : nullptr;
  }

  void set_scoreLabel(const std::string& text) override {
    if (owner_ && engine::IsAlive(owner_->scoreLabel)) owner_->scoreLabel->set_text(text);
  }

  void ExitInGame() override {
    if (owner_) owner_->ExitInGame();
  }
  void Retry() override {
    if (owner_) owner_->Retry();
  }

  engine::ui::Button* resultScreenNextButton() override {
    return owner_ ? owner_->resultScreenNextButton.get() : nullptr;
  }
  engine::ui::Button* missionButton() override { return owner_ ? owner_->missionButton.get() : nullptr; }

  engine::GameObject* bgOverlay() override { return owner_ ? owner_->bgOverlay.get() : nullptr; }
  engine::GameObject* resultScreen() override { return owner_ ? owner_->resultScreen.get() : nullptr; }
  void ShowQuestOnboarding() override {
    if (owner_) owner_->ShowQuestOnboarding();
  }

 private:
  engine::Ref<LevelResultState> owner_;
};

void LevelResultState::InstallLinks() {
  links_.links = std::make_shared<LevelResultStateLinks>(this);
  links_.installed.Install<contracts::LevelResult>(links_.links);
}

void LevelResultState::RemoveLinks() {
  links_.installed.RemoveAll();
  links_.links.reset();
}

// ------------------------------------------------------------------ creation

void LevelResultState::Awake() {
  set_enabled(false);
  stateID = StateID::LevelResultState;
  InstallLinks();
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &LevelResultState::OnScreenChanged));
}

void LevelResultState::OnDestroy() {
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &LevelResultState::OnScreenChanged));
  RemoveLinks();
  // The result screen went without the demo's hand-over: what it held is
  // saved rather than kept from saving for the rest of the run. At quit it
  // stays held, and the store closes without it: the demo is played again.
  const engine::Engine* running = engine::Engine::TryCurrent();
  if (levelresult::HoldsTheDemoResult() && running && !running->quitRequested()) {
    engine::Log::Info("[LevelResult] the demo's result screen went before its hand-over; saving what it held");
    levelresult::SaveTheDemoHandOver();
  }
}

void LevelResultState::OnScreenChanged(StateID screen) {
  // A level starting hands its own result over again too: a chef result's
  // Next starts the event's next level without passing the city map, and
  // that level's result was then never shown.
  if (screen != StateID::CitySelectionState && screen != StateID::InGameState) return;
  allowSuperChefResultScreen = false;
  allowPelbinEventResultScreen = false;
}

namespace levelresult {
namespace {
bool demoResultHeld = false;
}  // namespace

void HoldTheDemoResult() {
  if (demoResultHeld && engine::PreferenceCommitsHeld()) return;
  demoResultHeld = true;
  engine::HoldPreferenceCommits();
}

void SaveTheDemoHandOver() {
  if (!demoResultHeld) return;
  demoResultHeld = false;
  engine::ReleasePreferenceCommits();
}

bool HoldsTheDemoResult() { return demoResultHeld; }
}  // namespace levelresult

// ------------------------------------------------------------------ level kinds

bool LevelResultState::IsFestivalStreet() { return Street() > kLastNormalStreet; }

bool LevelResultState::IsStarLevel() {
  return contracts::Get<contracts::LevelReplay>().IsStarLevel(Street(), Global::levelNumber);
}

bool LevelResultState::IsSuperChefMode() { return Global::isSuperChefGameMode; }

bool LevelResultState::IsPelbinMode() { return Global::isPelbinEventGameMode; }

bool LevelResultState::IsCarnivalLevel() {
  const int street = Street();
  return IsStreet(street) && At(Global::isChallengeEnabled, street, false) &&
         At(Global::isChallangeUnlocked, street, false) && !CitySelectionState::isPlayButtonClicked;
}

bool LevelResultState::IsSeasonalLevel() {
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  return seasonal.isSeasonalEventRunning() && seasonal.IsSeasonalEventClicked() == 1;
}

bool LevelResultState::IsTicketLevel() { return IsCarnivalLevel() || IsSeasonalLevel(); }

bool LevelResultState::IsDemoLevel() { return ServerDataHandler::OpenDemoLevel(); }

void LevelResultState::RouteToStarLevelResult() { SetLevelReplayData(); }

// ------------------------------------------------------------------ entry

void LevelResultState::OnEnter() {
  isFirstEntry = !isResultEntered;
  isResultEntered = true;

  isTOFLevelAttemptFiredForThisResult = false;
  Hub::Me().Fire(OnPauseNetworkCheckSignal{false});

  if (IsFestivalStreet()) return;  // the festival has its own result screen
  if (IsDemoLevel()) levelresult::HoldTheDemoResult();

  RefreshPiggyBank();

  // A replayable star level has its own result, unless it is played as a
  // carnival level (challenge enabled and entered through the shortcut).
  const bool challengeEnabled = At(Global::isChallengeEnabled, Street(), false);
  if (IsStarLevel() && (!challengeEnabled || CitySelectionState::isPlayButtonClicked) && !IsSuperChefMode()) {
    RouteToStarLevelResult();
    return;
  }

  CountLevelEntry();
  engine::Log::Info("Global.latestLevelUnlocked [(int)CityStateID.CITY0] = " +
                    std::to_string(At(Global::latestLevelUnlocked, 0, 0)));

  // The chef modes show their own result, handed over once.
  if (IsSuperChefMode()) {
    if (contracts::Get<contracts::SuperChef>().HasMaster() && !allowSuperChefResultScreen) {
      MenuSystem::isBackDisabled = false;
      if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::SuperChefUIState, false);
      // Asked again: the change of screen may have replaced the master.
      contracts::Get<contracts::SuperChef>().ShowLevelResultScreen(false);
      allowSuperChefResultScreen = true;
    }
    return;
  }
  if (IsPelbinMode()) {
    if (contracts::Get<contracts::PelbinEvent>().HasMaster() && !allowPelbinEventResultScreen) {
      MenuSystem::isBackDisabled = false;
      if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::PelbinEventUIState, false);
      contracts::Get<contracts::PelbinEvent>().ShowLevelResultScreen(false);
      allowPelbinEventResultScreen = true;
    }
    return;
  }

  if (checkOnce) AttempCountInSession();

  if (engine::Event<bool>* questMoved = contracts::Get<contracts::Quests>().isQuestPresentInCurrentSet())
    *questMoved += engine::Delegate<bool>::Bind(this, &LevelResultState::IsQuestUpdated);

  if (IsDemoLevel()) SetShown(bonusHelpButton, false);

  PlayerExperience::CalculatePlayerExperience();

  // Until the achievements tutorial is done the next button waits for it. The
  // lesson points at the achievements screen: without that screen, or without
  // the tutorial, nothing would give the button back.
  if (!Global::isAchievementOnBoardingDone() && contracts::Get<contracts::Tutorial>().Exists() &&
      contracts::Served<contracts::Achievements>() && engine::IsAlive(resultScreenNextButton))
    resultScreenNextButton->set_enabled(false);

  StopKitchenActivity();

  if (Global::noOfCustomersServedInCurrentLevel < Global::totalNoOfCustomers) Global::isCustomerLost = true;

  ShowTrackObjects();

  set_enabled(true);
  CheckPlayHourAchievement();
  CheckMissionsOnEntry();

  SetUpAnimatorAndMirroring();

  if (SoundManager* sound = SoundManager::instance()) {
    sound->RemoveAllSFXFromList();
    sound->DecreaseBGVolume(0.5f);
  }
  if (Street() == kPastaStreet) {
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    tutorial.HideInGameOnBoarding(InGameBoardingIDs::sauceBurnedMsg);
    tutorial.HideInGameOnBoarding(InGameBoardingIDs::dropSauceInDustbinMsg);
  }

  starAchieved = 0;
  ShowResultPanel();

  if (MenuSystem::PreviousStateID() == StateID::InGameState && !is_LTD_OTD_Shown) {
    is_LTD_OTD_Shown = true;
    StartStarterPackOffer();
  }

  ShowTipsAndCustomers();
  CheckLeftoverFood();

  for (const auto& star : resultScreenStars) SetShown(star, false);

  CountStars();

  if (starAchieved >= 1) SendFirstWinAnalytics();

  if (!isAnimatedOnce) {
    if (starAchieved >= 1) DisplayStars(starAchieved);
    isFireAnalytics = true;
    isAnimatedOnce = true;
    if (engine::IsAlive(missionButton)) missionButton->set_interactable(false);
  } else {
    isFireAnalytics = false;
  }

  CheckPitchButtonState(starAchieved);

  if (starAchieved >= 1) CheckCustomerMissions();

  RecordEarnings();

  AddToThreeStarList();
  CountThreeStarStreak();

  contracts::Offers& starterPack = contracts::Get<contracts::Offers>();
  starterPack.set_shouldShowDailySurfacingPopup(true);
  if (Global::levelNumber == kStarterPackLevel) starterPack.set_checkAfterSixthLevel(true);
  CalculateLevelsCompleted();

  RefreshStarJar();

  if (!isLevelAttemptFired) {
    ReportLevelAttempt();
    isLevelAttemptFired = true;
  }

  RecordStars();

  ShowLeagueStarsAndButtons();

  if (MenuSystem::CheckInternetConnection()) {
    StartCoroutine(contracts::Get<contracts::Session>().GetServerTime());
  }

  DecideRateUs();

  if (starAchieved < 1) {
    SendLevelLostAnalytics();
    contracts::Get<contracts::Offers>().set_LastLostLevel(Global::levelNumber);
    engine::Log::Info("___earned coins failed" + std::to_string(Global::coinsEarned_LevelResult));
    ReportTowerAttemptOfFailure();
    ShowFailure();
    CountFailure();
    CheckLoseStreakAchievement();
    SetShown(buttonsParent, true);
  } else {
    AddPiggyBankGems();
    SendLevelWonAnalytics();
    engine::Log::Info(std::to_string(LevelEarnings::OfThisRun().coins()) + "___earned coins win" +
                      std::to_string(Global::coinsEarned_LevelResult));
    if (IsSeasonalLevel()) {
      RecordSeasonalWin();
    } else if (IsCarnivalLevel()) {
      RecordCarnivalWin();
    } else {
      RecordNormalWin();
    }
    CountWin();
    CheckNoBurnAchievements();
  }

  CountTipsAndNoLoss();

  Global::SaveCityDetails();
  Global::SaveChallengeCityDetails();

  CheckAllAchievements();

  UpdateAchievementsScreen();
  contracts::Get<contracts::Missions>().set_missionRelatedToLevelsInPerInGameSession(false);
  PostSocialScore();

  ShowRateUs();
  ShowSpaceStreetReward();
  ShowQuestTutorial();
  ProcessStarterPackData();
  CheckStarEventTrigger();
  GrantEventTickets();
  SaveToCloud();
}

void LevelResultState::StopKitchenActivity() {
  if (SoundManager* sound = SoundManager::instance()) sound->StopBBQBG();
  contracts::StreetKitchen& kitchen = contracts::Get<contracts::StreetKitchen>();
  if (Street() == kIcecreamStreet) kitchen.ResetIcecreamAudio();
  if (Street() == kTacoStreet) {
    if (Global::IsAutoCookerEnabledForTacoStreet()) {
      kitchen.StopTacoAutoCookerTimers();
    } else {
      for (int maker = 0; maker < kTacoMakersPerKind; ++maker) kitchen.StopTacoMakerTimers(maker);
    }
  }
}

void LevelResultState::CountStars() {
  if (IsTicketLevel()) {
    InGameState* inGame = InGameState::instance();
    engine::GameObject* ticket = inGame ? inGame->goldTicketEnable.get() : nullptr;
    if (!engine::IsAlive(ticket) || !ticket->activeSelf()) return;
    starAchieved = 1;
    isLevelFailed = false;
    if (isAnimatedOnce) return;
    SetShown(ChallengeResultTicketEnb, true);
    engine::Log::Info("<color=red>Global.challangeLevelNumber: " + std::to_string(Global::challangeLevelNumber) +
                      " and GameManager.challangeLevelNumber: " + std::to_string(GameManager::challangeLevelNumber) +
                      "</color>");
    if (Global::challangeLevelNumber == kLastCarnivalLevel) SendCarnivalCompleted();
    return;
  }

  const int slot = GameManager::levelNumber;
  if (!isAnimatedOnce) {
    if (InRange(Global::starsAchievedPerLevel, slot)) Global::LoadStarsAchievedForLevel(slot);
    contracts::Get<contracts::Analytics>().SetAttemptNumberforEachlevel();
  }
  GameManager* session = GameManager::instance();
  if (!session) return;
  for (size_t i = 0; i < session->goldStar.size(); ++i) {
    engine::GameObject* star = session->goldStar[i].get();
    if (!engine::IsAlive(star) || !star->activeSelf()) continue;
    ++starAchieved;
    isLevelFailed = false;
    // On the first entry the star routine shows them one by one.
    if (isAnimatedOnce && i < resultScreenStars.size()) SetShown(resultScreenStars[i], true);
  }
}

void LevelResultState::RecordEarnings() {
  if (isFirstEntry) xpTotalAtLevelStart_ = Global::earnedXP;
  const int coins = LevelEarnings::OfThisRun().coins();
  Global::gcSourced = std::to_string(coins);
  Global::pcSourced = "0";
  Global::earnedXP = Global::totalXPEarned() - xpTotalAtLevelStart_;
  Global::earnedStars = starAchieved;
}

void LevelResultState::AddToThreeStarList() {
  // Three stars exist on normal levels only; a carnival level (the one case
  // the list must leave out) is won with a ticket.
  const int street = Street();
  if (starAchieved != 3 || IsCarnivalLevel()) return;
  if (!InRange(Global::allStarLevelsCountPerCity, street)) return;
  const std::string key = CityStateName(CitySelectionState::cityState) + "_" + std::to_string(GameManager::levelNumber);
  auto entry = Global::levelAllStars.find(street);
  if (entry != Global::levelAllStars.end()) {
    std::vector<std::string>& keys = entry->second;
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
    keys.push_back(key);
  } else {
    Global::levelAllStars.emplace(street, std::vector<std::string>{key});
  }
  ++Global::allStarLevelsCountPerCity[static_cast<size_t>(street)];
}

void LevelResultState::RecordStars() {
  if (IsSeasonalLevel()) {
    const int slot = GameManager::seasonalEventLevelNumber;
    if (InRange(Global::starsAchievedPerSeasonalEvent, slot) &&
        Global::starsAchievedPerSeasonalEvent[static_cast<size_t>(slot)] < starAchieved) {
      Global::starsAchievedPerSeasonalEvent[static_cast<size_t>(slot)] = 1;
      Global::SaveEventStarsAchievedPerLevel();
    }
    return;
  }

  if (IsCarnivalLevel()) {
    const int slot = GameManager::challangeLevelNumber;
    if (InRange(Global::starsAchievedPerChallangeLevel, slot) &&
        Global::starsAchievedPerChallangeLevel[static_cast<size_t>(slot)] < starAchieved) {
      SendCarnivalLocationCompleted();
      if (Global::levelNumber == kStarterPackLevel) {
        contracts::Get<contracts::Offers>().set_checkAfterSixthLevel(true);
      }
      PostCarnivalLeagueStars();
      Global::starsAchievedPerChallangeLevel[static_cast<size_t>(slot)] = 1;
      Global::SaveChallangeStarsAchievedPerLevel();
    }
    return;
  }

  SendStarHaulStarted();
  UpdateStreakEvent();
  const int slot = GameManager::levelNumber;
  if (InRange(Global::starsAchievedPerLevel, slot)) {
    const int previousBest = Global::starsAchievedPerLevel[static_cast<size_t>(slot)];
    if (previousBest < starAchieved) {
      const int newStars = starAchieved - previousBest;
      SendStreetCompletion(previousBest);
      UpdateStarJarWithNewStars(newStars);
      PNPermissionManager::checkForEvent = false;
      if (PlayerExperience::PL() >= kPnPermissionPlayerLevel) PNPermissionManager::checkForPnPermission = true;
      PostPickedLeagueStars(newStars);
      Global::starsAchievedPerLevel[static_cast<size_t>(slot)] = starAchieved;
      // Only this slot changed: every other writer of the table saves what it
      // wrote, and the whole table (960 slots) cost more than the result.
      Global::SaveStarsAchievedForLevel(slot);
      ReportStarsQuest(newStars);
    }
  } else {
    engine::Log::Warning("[LevelResult] level slot " + std::to_string(slot) + " is outside the star table");
  }
  PostRandomLeagueStars();
}

void LevelResultState::RecordSeasonalWin() {
  const int level = Global::seasonalEventLevelNo;
  ShowLevelStatus(level);
  ClearLevelsFailedInARow();
  const int latest = Global::LatestSeasonalEventLevelUnlocked();
  if (latest <= kSeasonalLevels - 1 && level >= latest) Global::set_LatestSeasonalEventLevelUnlocked(latest + 1);
  if (level > 0 && level % kSeasonalLevels == 0 && !Global::isSeasonalEventRewardClaimed()) GrantSeasonalReward();
}

void LevelResultState::RecordCarnivalWin() {
  const int street = Street();
  const int level = Global::challangeLevelNumber;
  ShowLevelStatus(level);
  ClearLevelsFailedInARow();
  const int levels = At(Global::totalChallengeLevelsPerCity, street, 0);
  if (InRange(Global::latestChallangeLevelUnlocked, street)) {
    int& latest = Global::latestChallangeLevelUnlocked[static_cast<size_t>(street)];
    if (latest < levels && level >= latest) ++latest;
  }
  ReportLevelQuests(level);

  if (levels <= 0 || level % levels != 0) return;
  const int challengeStreet = Global::cityIDForEnableChallenge();
  if (!InRange(Global::isChallangeRewardClaimed, challengeStreet)) {
    engine::Log::Warning("[LevelResult] carnival completed with no challenge street recorded (" +
                         std::to_string(challengeStreet) + "); no reward");
    return;
  }
  if (!Global::isChallangeRewardClaimed[static_cast<size_t>(challengeStreet)]) GrantCarnivalReward();
}

void LevelResultState::RecordNormalWin() {
  const int street = Street();
  ShowLevelStatus(Global::levelNumber);
  ClearLevelsFailedInARow();
  if (InRange(Global::latestLevelUnlocked, street)) {
    int& latest = Global::latestLevelUnlocked[static_cast<size_t>(street)];
    if (latest < At(Global::totalLevelsPerCity, street, 0) && Global::levelNumber >= latest) {
      ++latest;
      contracts::Get<contracts::Carnival>().GetCityIDForEnableChallenge();
    }
  }
  Global::SaveCityDetails();
  ReportLevelQuests(GameManager::levelNumber);
}

void LevelResultState::LockExits() {
  // Held only where a level map is there to play the reward's fireworks and
  // popup, whose claim leads on. In the street's scene there is none: the
  // exits stay open and the next level map the player meets plays them.
  if (!LevelSelection::IsLoaded()) return;
  for (engine::ui::Image* image : {retryButton.get(), homeButton.get()}) {
    if (!engine::IsAlive(image)) continue;
    if (auto* button = image->gameObject()->GetComponent<engine::ui::Button>()) button->set_interactable(false);
    image->set_sprite(greyButton);
  }
  if (engine::IsAlive(resultScreenNextButton)) resultScreenNextButton->set_interactable(false);
}

void LevelResultState::GrantSeasonalReward() {
  Global::set_isSeasonalEventCompleted(true);
  Global::levelGamedata.clear();
  Global::set_isSeasonalEventEnabled(false);
  Global::set_isSeasonalEventUnlocked(false);

  LockExits();

  const int coins = Global::seasonalEventCoinRewarded;
  const int gems = Global::seasonalEventGemRewarded;
  GameManagerWallet::Add(contracts::Currency::Coins, coins, {"Level Result"});
  GameManagerWallet::Add(contracts::Currency::Gems, gems, {"Level Result"});
  PlayerExperience::IncreaseXPForSourceAndSync();

  GameManagerWallet::AddMonetized(coins, gems);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "null";
  GameManagerWallet::ReportSourced(coins, gems, {"Seasonal Event Reward", CityNameForAnalytics(Street())});

  Global::set_isSeasonalEventRewardClaimed(true);
  contracts::Get<contracts::SeasonalEvent>().ResetSeasonalVariable();

  contracts::Get<contracts::SeasonalEvent>().CallSeasonalEventParticleCoroutine();
  Global::SaveCityDetails();
}

void LevelResultState::GrantCarnivalReward() {
  const int challengeStreet = Global::cityIDForEnableChallenge();
  const auto challengeSlot = static_cast<size_t>(challengeStreet);  // checked by the caller

  // The challenge street is the one completed, whichever street was on screen.
  Global::isChallangeCompleted.at(challengeSlot) = true;
  Global::set_IsChallengeTimerStarted(false);
  Global::levelGamedata.clear();
  Global::isChallengeEnabled.at(challengeSlot) = false;
  Global::isChallangeUnlocked.at(challengeSlot) = false;
  contracts::Get<contracts::Carnival>().set_IsChallengeForCurrentWeekCompleted(true);

  LockExits();

  // The multiplier is a factor (1.5 pays half as much again), applied as a
  // float product and truncated where it is added.
  const float multiplier = Global::carnivalChallengeRewardMultipierInPercent;
  const float coins = multiplier * static_cast<float>(At(Global::challengeCoinRewarded, challengeStreet, 0));
  const float gems = multiplier * static_cast<float>(At(Global::challengeGemRewarded, challengeStreet, 0));
  const int coinReward = static_cast<int>(coins);
  const int gemReward = static_cast<int>(gems);
  GameManagerWallet::Add(contracts::Currency::Coins, coinReward, {"Level Result"});
  GameManagerWallet::Add(contracts::Currency::Gems, gemReward, {"Level Result"});
  PlayerExperience::IncreaseXPForSourceAndSync();

  Global::set_monetizedGCCollection(Global::monetizedGCCollection() + coinReward);
  Global::set_monetizedPCCollection(Global::monetizedPCCollection() + gemReward);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = std::to_string(Global::challengeCountForAnalytics());
  GameManagerWallet::ReportSourcedFractional(coins, gems,
                                             {"Challenge Mode Reward", CityNameForAnalytics(challengeStreet)});

  Global::isChallangeRewardClaimed.at(challengeSlot) = true;
  contracts::Get<contracts::Carnival>().CallChallengeParticleCoroutine();
  SendAnalytics(kChallengeCompletedEvent);

  Global::set_cityIDForEnableChallenge(-1);
  Global::SaveChallangeTimer();
  Global::SaveCityDetails();
  Global::SaveChallengeCityDetails();

  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  seasonal.set_isConflictsWithChallenge(false);
  seasonal.set_UpdateSenarioConflits(false);
}

// ------------------------------------------------------------------ queries

void LevelResultState::IsQuestUpdated(bool isQuestUpdated) { isQuestPresent = isQuestUpdated; }

void LevelResultState::CalculateLevelsCompleted() {
  const int street = Street();
  const int perStreet = At(Global::totalLevelsPerCity, street, 0);
  int completed = 0;
  if (street >= 0) {
    const int first = street * perStreet;
    for (int slot = first; slot < first + perStreet; ++slot) {
      const int stars = At(Global::starsAchievedPerLevel, slot, 0);
      if (stars >= 1 && stars <= 3) ++completed;
    }
  }
  CitySelectionState::levelCompleted = completed;
}

int LevelResultState::GetTotalLevelsCleared() {
  return static_cast<int>(std::count_if(Global::starsAchievedPerLevel.begin(), Global::starsAchievedPerLevel.end(),
                                        [](int stars) { return stars > 0; }));
}

int LevelResultState::GetStarsPerChallengeLevel() {
  return static_cast<int>(std::count_if(Global::starsAchievedPerChallangeLevel.begin(),
                                        Global::starsAchievedPerChallangeLevel.end(),
                                        [](int stars) { return stars > 0; }));
}
