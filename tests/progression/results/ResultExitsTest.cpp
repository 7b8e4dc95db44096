// Retry, next (the choice of the next screen), leaving for the city map, the
// city-map button, the back key, the bonus help button, OnExit and the end
// of the demo level.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/mainmenu/MainMenuLinks.h"
#include "app/popups/PopupLinks.h"
#include "app/wipe/ProgressWipe.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "contracts/LevelResult.h"
#include "contracts/Missions.h"
#include "contracts/PopUps.h"
#include "contracts/Social.h"
#include "contracts/Splash.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/UpgradeScreens.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Scene.h"
#include "engine/system/Application.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "progression/levelmap/LevelSelection.h"
#include "progression/results/ResultsTestSupport.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/CaseTables.h"

namespace results_test {
namespace {

using engine::GameObject;

// Every later feature the exits call, noting each call in `calls`.
struct ExitsRecorder : CallNotes,
                       contracts::StreetKitchen,
                       contracts::Missions,
                       contracts::StreakEvent,
                       contracts::Analytics,
                       contracts::PopUps,
                       contracts::Offers,
                       contracts::Ads,
                       contracts::Carnival,
                       contracts::SeasonalEvent,
                       contracts::Social,
                       contracts::Tutorial,
                       contracts::UpgradeCatalogue,
                       contracts::LevelReplay,
                       contracts::StarCollectEvent {
  bool Exists() override { return true; }
  // Which level is a star level stays the entry recorder's answer.
  contracts::LevelReplay* levels = nullptr;
  // Answers with no star level and number 0 until SetUp points `levels` at the fixture's recorder,
  // so the pointer has to be set before a test relies on star levels.
  bool IsStarLevel(int street, int levelNum) override { return levels && levels->IsStarLevel(street, levelNum); }
  int GetStarLevelNumber(int street, int levelNum) override {
    return levels ? levels->GetStarLevelNumber(street, levelNum) : 0;
  }

  // Streak event.
  contracts::StreakEventState streakState = contracts::StreakEventState::Locked;
  contracts::StreakStatus streakStatusValue = contracts::StreakStatus::None;
  // When true, OnBack reports the key as taken, and the back key on the result must then do
  // nothing more.
  bool streakTakesBack = false;
  bool trailOnce = false;
  // The popup's completion callback is kept here rather than run, so a test decides when the popup
  // ends. It stays empty until a streak popup is shown.
  std::function<void()> streakDone;
  // Popups.
  bool challengeRewardShown = false;
  bool seasonalRewardShown = false;
  // Held as a plain number and cast to the variant enum in rateUsVariant(), so 0 is what the exits
  // see unless a test picks another.
  int rateUs = 0;
  bool rateUsShown = false;
  bool piggyInfoShown = false;
  bool piggyMainShown = false;
  bool starterPackTakesBack = false;
  bool friendReferShown = false;
  bool tutorialPlaying = false;
  // A null object stands for a popup that is not in the scene. The back-key cases put an active
  // object here to have it count as shown.
  GameObject* cappedTVPopup = nullptr;
  GameObject* coinEffect = nullptr;
  // Star collect.
  GameObject* reward = nullptr;
  GameObject* info = nullptr;
  GameObject* mainScreenObject = nullptr;
  GameObject* eventEnd = nullptr;
  // Upgrades: one record per entry; a record below its top holds the street back.
  std::vector<std::optional<contracts::CityMapUpgradeItem>> ingredients, appliances, exterior;
  // The street's product records, as the catalogue stores them.
  std::vector<ProductUpgrade> products;
  // Level replay.
  bool starLevelsOn = false;
  // Stays 0 throughout these tests, so the star-level cases turn on starLevelsOn and timerEnded
  // alone.
  int starLevelProgress = 0;
  bool timerEnded = false;

  void DisableAllParticles() override {}
  void ResetProgress() override { Note("kitchen reset"); }
  // The level number goes into the note, so tests can tell which level was unlocked. Leaving after
  // level 5 notes "unlock 6", the level after the one just played.
  void CheckForItemUnlocking(int levelNo) override { Note("unlock " + std::to_string(levelNo)); }
  void CheckMissions() override { Note("missions"); }
  void CheckMissionForEmptyGrill() override {}
  // Notes the call and keeps its amount: the note proves that an attempt was reported,
  // attemptCoins what it was reported with.
  void Track_LevelAttempt_Event(double coinsSourced) override {
    Note("viz attempt");
    attemptCoins.push_back(coinsSourced);
  }
  std::vector<double> attemptCoins;
  // The catalogue events go on to the entry's recorder, which the analytics
  // contract no longer reaches once this recorder answers it.
  contracts::Analytics* catalogue = nullptr;
  void SendAnalyticsEvent(contracts::AnalyticsEventName name) override {
    if (catalogue) catalogue->SendAnalyticsEvent(name);
  }
  void SendCurrencySourced(const contracts::CurrencySourcedReport& report) override {
    if (catalogue) catalogue->SendCurrencySourced(report);
  }
  bool IsBundleLoaded() override { return true; }
  contracts::StreakEventState currentState() override { return streakState; }
  using contracts::Social::ShowPopup;  // the profile's popups, not recorded here
  // The popup is noted by its enum value, so the first enumerator reads "streak popup 0". Nothing
  // is displayed, and the exit stays suspended until a test runs streakDone.
  void ShowPopup(contracts::StreakEventPopup popup, std::function<void()> onDone) override {
    Note("streak popup " + std::to_string(static_cast<int>(popup)));
    streakDone = std::move(onDone);
  }
  bool OnBack() override { return streakTakesBack; }
  contracts::StreakStatus streakStatus() override { return streakStatusValue; }
  // The value is part of the note: counting "streak auto popup off" does not also count a call
  // that switched it on. The other setters that end in on or off work the same way.
  void set_IsStreakEventPopupEnableForUser(bool v) override {
    Note(std::string("streak auto popup ") + (v ? "on" : "off"));
  }
  void set_IsPostCardPieceEarnEnabledForUser(bool) override {}
  void set_PiggyGemsAdded(bool v) override { Note(std::string("piggy gems added ") + (v ? "on" : "off")); }
  bool IsPiggyBankInfoPopUpShown() override { return piggyInfoShown; }
  void ClosePiggyBankInfoPopUp() override { Note("close piggy info"); }
  bool IsPiggyBankPopUpShown() override { return piggyMainShown; }
  void ClosePiggyBankPopUp() override { Note("close piggy"); }
  void AddGemsToPiggyBank(float) override {}
  void set_isAdShownOnResultScreen(bool v) override { Note(std::string("ad shown ") + (v ? "on" : "off")); }
  GameObject* coinParticle() override { return coinEffect; }
  GameObject* NextAdAvailablePopup() override { return cappedTVPopup; }
  void DisableCapTVAdPopup() override { Note("close capped tv"); }
  bool showTrailOnce() override { return trailOnce; }
  bool IsChallengeRewardPopupShown() override { return challengeRewardShown; }
  void ClaimChallangeReward() override { Note("claim challenge reward"); }
  bool IsSeasonalEventRewardPopupShown() override { return seasonalRewardShown; }
  void ClaimSeasonalReward() override { Note("claim seasonal reward"); }
  // The seasonal event's other answers stay the fixture's recorder's: its
  // reward popup and its state are one contract.
  contracts::SeasonalEvent* seasonal = nullptr;
  // These forwards use `seasonal` without a null check, unlike `levels` and `catalogue`. SetUp
  // therefore sets the pointer before it installs this recorder as the seasonal event.
  bool EventParticipated() override { return seasonal->EventParticipated(); }
  bool isSeasonalEventRunning() override { return seasonal->isSeasonalEventRunning(); }
  int IsSeasonalEventClicked() override { return seasonal->IsSeasonalEventClicked(); }
  void ResetSeasonalVariable() override { seasonal->ResetSeasonalVariable(); }
  void set_isConflictsWithChallenge(bool value) override { seasonal->set_isConflictsWithChallenge(value); }
  void set_UpdateSenarioConflits(bool value) override { seasonal->set_UpdateSenarioConflits(value); }
  void CallSeasonalEventParticleCoroutine() override { seasonal->CallSeasonalEventParticleCoroutine(); }
  bool IsRateUsPopupShown() override { return rateUsShown; }
  void OnSkipButtonTap() override { Note("skip rate us"); }
  contracts::RateUsVariantNew rateUsVariant() override { return static_cast<contracts::RateUsVariantNew>(rateUs); }
  // This pair works as a real flag, not as a note: a test switches the tutorial on through
  // tutorialPlaying, and the code under test can switch it off again through the setter.
  bool onBoardingPlaying() override { return tutorialPlaying; }
  void set_onBoardingPlaying(bool v) override { tutorialPlaying = v; }
  // The current step ends on a tap anywhere (else it waits for a tap on its target).
  bool endsOnAnyTap = true;
  bool currentStepEndsOnAnyTap() override { return endsOnAnyTap; }
  InGameBoardingIDs currentBoardingID() override { return static_cast<InGameBoardingIDs>(0); }
  void DisplayInGameOnBoarding(InGameBoardingIDs) override {}
  void HideInGameOnBoarding(InGameBoardingIDs step_) override {
    const int id = static_cast<int>(step_);
    Note("hide step " + std::to_string(id));
  }
  // Ends at once, without waiting out the delay or showing a step, so no tutorial step starts
  // behind a test's back.
  engine::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs, float) override { co_return; }
  void RefreshStreet(int) override {}
  contracts::CityMapUpgradeProgress progress() override { return {}; }
  std::vector<std::optional<contracts::CityMapUpgradeItem>> exteriorUpgrades(int) override { return exterior; }
  std::vector<std::optional<contracts::CityMapUpgradeItem>> ingredientUpgrades(int) override { return ingredients; }
  // Stays empty even when a case has products left: the cases describe products through the
  // records that productUpgrade() hands out.
  std::vector<std::optional<contracts::CityMapUpgradeItem>> productUpgrades(int) override { return {}; }
  // An entry outside the list gives null, which ends a walk over the records. The pointer leads
  // into `products`, so it holds only until that vector is next assigned or resized.
  const ProductUpgrade* productUpgrade(int, int entry) override {
    return entry >= 0 && entry < static_cast<int>(products.size()) ? &products[static_cast<size_t>(entry)] : nullptr;
  }
  std::vector<std::optional<contracts::CityMapUpgradeItem>> applianceUpgrades(int) override { return appliances; }
  // Not an override: the upgrade screens are a separate contract, and the Screens helper in the
  // fixture passes its call on to here.
  void CheckForAutoMachineUnlocked(int street) { Note("machine check " + std::to_string(street)); }
  bool IsCityHasStarLevelDataAndActiveAndUnlocked(int) override { return starLevelsOn; }
  int GetTotalStarsEarned(int) override { return 0; }
  int GetLevelProgress(int) override { return starLevelProgress; }
  int GetTotalStarProgress(int, int) override { return 0; }
  bool hasTimerEnded() override { return timerEnded; }
  bool StarterPackOnBack() override { return starterPackTakesBack; }
  bool IsFriendReferPopupShown() override { return friendReferShown; }
  void CloseFriendReferPopup() override { Note("close friend refer"); }
  GameObject* rewardScreen() override { return reward; }
  GameObject* infoScreen() override { return info; }
  GameObject* starCollectScreen() override { return mainScreenObject; }
  GameObject* eventEndScreen() override { return eventEnd; }
  GameObject* jarObjectLevelResult() override { return nullptr; }
  void ClaimMileStoneReward() override { Note("claim milestone"); }
  void UpdateJar(bool) override {}
  void DestroyAllStars() override { Note("destroy stars"); }
  void InstantiateStarsForAnim(int) override {}
};

// Builds an upgrade with its last two fields empty. Item(1, 3) is below its top and so still left
// to buy, while Item(3, 3) is finished.
contracts::CityMapUpgradeItem Item(int level, int top) { return {level, top, {}, {}}; }

// A product record of the street: its id, its level and its top level.
ProductUpgrade Product(int id, int level, int top) {
  ProductUpgrade row;
  row.productID = id;
  row.upgradeLevel = level;
  row.maxUpgradeLevel = top;
  return row;
}

// The fixture for every exit. It surrounds the result with recording screens for the possible
// destinations and puts one recorder behind the contracts the exits call. A test then arranges
// some state, triggers an exit and reads back where it led and what was noted.
class ExitsTest : public ResultTest {
 public:
  void SetUp() override {
    ResultTest::SetUp();
    engine::ConstructionScope scope;
    // Each possible destination gets a recording screen, whose `entered` count is what
    // Destination() reads later.
    levelMap = AddScreen(StateID::LevelSelectionState);
    kitchenUpgrades = AddScreen(StateID::UpgradeMenuState);
    exteriorUpgrades = AddScreen(StateID::ExteriorUpgradeState);
    pauseScreen = AddScreen(StateID::PauseMenuState);
    // The curtain starts hidden, so a test that finds cloudParent active knows that the exit
    // itself closed it.
    cloudParent = GameObject::Create("Clouds", hostObject->transform());
    GameObject* cloud = GameObject::Create("Cloud", cloudParent->transform());
    host->cloudObject = cloud;
    cloudParent->SetActive(false);
    gameplay = GameObject::Create("Gameplay");
    result->gameplay = gameplay;
    result->bonusInfoPopup = GameObject::Create("BonusInfo", panel->transform());
    result->bonusInfoPopup->SetActive(false);

    InstallAs<contracts::StreetKitchen>(exits);
    InstallAs<contracts::StreakEvent>(exits);
    // Set before the contract changes hands: from the next line on, analytics calls land in
    // `exits`, and without this link the fixture's recorder would no longer see the catalogue
    // events that tests read from recorder->events.
    exits->catalogue = recorder.get();
    InstallAs<contracts::Analytics>(exits);
    InstallAs<contracts::Missions>(exits);
    InstallAs<contracts::PopUps>(exits);
    InstallAs<contracts::StreakEvent>(exits);
    InstallAs<contracts::Offers>(exits);
    InstallAs<contracts::Ads>(exits);
    InstallAs<contracts::Carnival>(exits);
    // Must come before the install below, since the seasonal forwards dereference this pointer
    // unchecked.
    exits->seasonal = recorder.get();
    InstallAs<contracts::SeasonalEvent>(exits);
    InstallAs<contracts::Social>(exits);
    InstallAs<contracts::Tutorial>(exits);
    InstallAs<contracts::UpgradeCatalogue>(exits);
    exits->levels = recorder.get();
    InstallAs<contracts::LevelReplay>(exits);
    Install<contracts::UpgradeScreens>(screens);
    InstallAs<contracts::StarCollectEvent>(exits);

    // The result is the current screen, entered for street 1's level 5.
    SetNormalLevel(1, 5);
    // Marks the upgrade tutorial as done so that it cannot decide the next screen. The two
    // tutorial cases in the table switch it back to false.
    Global::set_isUpgradeScreenOnBoardingDone(true);
    MakeCurrent(StateID::LevelResultState);
  }

  RecordingScreen* AddScreen(StateID id) {
    auto* screen = hostObject->AddComponent<RecordingScreen>();
    // The ID is given before the screen joins host->states, because MakeCurrent and the curtain
    // test find screens by ID.
    screen->stateID = id;
    host->states.emplace_back(screen);
    return screen;
  }
  // A level-up owed, with the main menu's level-up screen in the scene to show it.
  void LevelUpOwedWithItsScreen() {
    // The flag alone does not hold the player on the result. The refusal also needs the menu's
    // level-up screen in the scene, which is why both are set up together here.
    Global::set_isPlayerLevelUp(true);
    auto* menu = GameObject::Create("MainMenu")->AddComponent<MainMenuState>();
    menu->playerLevelUpScreen = GameObject::Create("PlayerLevelUpScreen");
  }
  // Sets the host's fields directly, with no enter or exit of any screen, so the `entered` counts
  // stay as they were. An ID that no listed screen has would change currentStateID but leave
  // currentState on the old screen.
  void MakeCurrent(StateID id) {
    for (const auto& s : host->states) {
      if (s && s->ID() == id) host->currentState = s;
    }
    host->currentStateID = id;
  }

  // Where the last exit led.
  std::string Destination() const {
    // The first match wins, so a screen that was entered hides the city-map flag. The counts are
    // not reset between exits: a test that leaves twice and checks the second destination has to
    // zero `entered` first.
    if (levelMap->entered) return "level map";
    if (kitchenUpgrades->entered) return "kitchen upgrades";
    if (exteriorUpgrades->entered) return "exterior upgrades";
    if (Global::loadCitySelectionStateFromIngame) return "city map";
    return "none";
  }

  // The upgrade screen's machine check, noted with the other calls.
  struct Screens : contracts::UpgradeScreens {
    // Shared ownership keeps the recorder alive for as long as this contract is installed, even if
    // the fixture's own pointer is replaced.
    std::shared_ptr<ExitsRecorder> owner;
    void CheckForAutoMachineUnlocked(int street) override { owner->CheckForAutoMachineUnlocked(street); }
  };

  std::shared_ptr<ExitsRecorder> exits = std::make_shared<ExitsRecorder>();
  // Depends on `exits` being declared above it, since members are initialised in declaration order
  // and the lambda copies that pointer. Swapping the two would leave the owner empty.
  std::shared_ptr<Screens> screens = [this] {
    auto s = std::make_shared<Screens>();
    s->owner = exits;
    return s;
  }();
  RecordingScreen* levelMap = nullptr;
  RecordingScreen* kitchenUpgrades = nullptr;
  RecordingScreen* exteriorUpgrades = nullptr;
  RecordingScreen* pauseScreen = nullptr;
  GameObject* cloudParent = nullptr;
  GameObject* gameplay = nullptr;
};

// --- The next screen -----------------------------------------------------------------------

struct NextCase {
  // Doubles as the name of the generated test, so it must be unique in the table and a valid
  // identifier.
  const char* name;
  // Runs after SetUp, so each case starts from street 1, level 5 with nothing left to upgrade and
  // states only what differs.
  std::function<void(ExitsTest&)> arrange;
  // One of the strings Destination() returns, spelled exactly the same.
  const char* destination;
};

class NextScreenTest : public ExitsTest, public kitchenkit::WithCase<NextCase> {};

KITCHEN_TEST_P(NextScreenTest, ChoosesTheScreenOfTheTable) {
  // The case is applied on top of the finished set-up and before the tap, so what it sets
  // overrides the fixture's defaults.
  GetParam().arrange(*this);
  result->ExitInGame();
  EXPECT_EQ(Destination(), GetParam().destination);
}

// Every kitchen item at its top, the street's exterior not.
void ExteriorLeft(ExitsTest& x) { x.exits->exterior = {Item(1, 3)}; }
// Every level of street s won once.
void WinStreet(int s) {
  // The stars lie in one flat array with 40 entries per street: street 1 fills indexes 40 to 79.
  // One star is enough for a level to count as won.
  for (int i = 0; i < 40; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(s * 40 + i)] = 1;
}

KITCHEN_CASES(
    Table, NextScreenTest,
    kitchenkit::Cases(
        NextCase{"ExteriorEveryFifthLevel",
                 [](ExitsTest& x) {
                   // Level 10 is a multiple of five, so the exterior's turn has come and its one
                   // item, at level 1 of 3, is enough to lead there.
                   x.SetNormalLevel(1, 10);
                   ExteriorLeft(x);
                 },
                 "exterior upgrades"},
        NextCase{"SpaceStreetGoesToKitchenInstead",
                 [](ExitsTest& x) {
                   // The same level and the same unfinished exterior as the case above, and no
                   // kitchen item is left either. Only the street differs, so it is the street
                   // that turns the exterior visit into a kitchen visit.
                   x.SetNormalLevel(14, 10);
                   ExteriorLeft(x);
                 },
                 "kitchen upgrades"},
        NextCase{"ExteriorNotDueBetweenFifths",
                 [](ExitsTest& x) {
                   // Level 7 lies between the fifths 5 and 10, so the unfinished exterior is
                   // passed over.
                   x.SetNormalLevel(1, 7);
                   ExteriorLeft(x);
                 },
                 "level map"},
        NextCase{"CountOfZeroNeverDue",
                 [](ExitsTest& x) {
                   x.SetNormalLevel(1, 10);
                   ExteriorLeft(x);
                   // An integer remainder by zero is undefined in C++, so a count of 0 has to mean
                   // that the exterior's turn never comes, rather than be used as a divisor. Level
                   // 10 would be due otherwise.
                   x.result->countForNavigationToExteriorUpgradeScreen = 0;
                 },
                 "level map"},
        NextCase{"KitchenIngredientLeft",
                 [](ExitsTest& x) {
                   // The first ingredient is at its top and the second is not: one unfinished item
                   // anywhere in the list is enough. The level is still 5, a fifth, but with no
                   // exterior item left the exterior does not come first.
                   x.exits->ingredients = {Item(3, 3), Item(1, 3)};
                 },
                 "kitchen upgrades"},
        NextCase{"KitchenApplianceLeft", [](ExitsTest& x) { x.exits->appliances = {Item(0, 2)}; }, "kitchen upgrades"},
        NextCase{"KitchenProductLeft", [](ExitsTest& x) { x.exits->products = {Product(3, 1, 4)}; },
                 "kitchen upgrades"},
        NextCase{"ProductsEightToTenNeverHoldBack",
                 [](ExitsTest& x) {
                   // Products 8, 9 and 10 are all below their top of 3 and product 2 has reached
                   // it. Without the exception for those three ids this would lead to the kitchen,
                   // as product 3 at level 1 of 4 does in the case above.
                   x.exits->products = {Product(8, 0, 3), Product(9, 1, 3), Product(10, 2, 3), Product(2, 3, 3)};
                 },
                 "level map"},
        NextCase{"UndeliveredMachineHoldsBack",
                 [](ExitsTest& x) {
                   // The upgrade lists are empty, so the machine alone decides: it is unlocked,
                   // but its purchase timer has not ended. The next case differs only in that
                   // timer and goes on to the level map.
                   x.SetNormalLevel(0, 7);
                   Global::set_isAutoCookerUnlockedForPasta(true);
                 },
                 "kitchen upgrades"},
        NextCase{"DeliveredMachineDoesNot",
                 [](ExitsTest& x) {
                   x.SetNormalLevel(0, 7);
                   Global::set_isAutoCookerUnlockedForPasta(true);
                   Global::set_isAutoCookerPurchasedTimerEnd(true);
                 },
                 "level map"},
        NextCase{"BeyondTheStreetsLevels", [](ExitsTest& x) { Global::latestLevelUnlocked[1] = 41; }, "city map"},
        NextCase{"BeyondTheStreetsLevelsWithStarLevels",
                 [](ExitsTest& x) {
                   // A street has 40 levels, so 41 is one past its end. With star levels on there
                   // is still something to play on this street, and the player stays on its level
                   // map instead of going to the city map.
                   Global::latestLevelUnlocked[1] = 41;
                   x.exits->starLevelsOn = true;
                 },
                 "level map"},
        NextCase{"StreetCompleteFromThePlayButton",
                 [](ExitsTest& x) {
                   // Here the street is finished by its stars, with latestLevelUnlocked left as
                   // the fixture has it, so this reaches the city map by another route than the 41
                   // above.
                   WinStreet(1);
                   Global::set_canShowUIFlowPopup(true);
                 },
                 "city map"},
        NextCase{"StreetCompleteWithStarLevelsUnlocked",
                 [](ExitsTest& x) {
                   WinStreet(1);
                   Global::set_canShowUIFlowPopup(true);
                   // Both switches are set on top of the completed street, and together they
                   // outweigh its completion: the level map is where the star levels are played.
                   x.exits->starLevelsOn = true;
                   x.exits->timerEnded = true;
                 },
                 "level map"},
        NextCase{"SeasonalLevelFifteenIgnoresUpgrades",
                 [](ExitsTest& x) {
                   // Exterior and kitchen both have something left, and level 15 is a fifth as
                   // well, yet neither is visited. The level number of the seasonal event
                   // overrides the upgrade rules.
                   x.SetSeasonalLevel(1, 15);
                   ExteriorLeft(x);
                   x.exits->ingredients = {Item(0, 3)};
                 },
                 "level map"},
        NextCase{"SeasonalLevelTenExteriorDue",
                 [](ExitsTest& x) {
                   // The counterpart to level 15: at level 10 the seasonal event follows the
                   // ordinary rule for fifths.
                   x.SetSeasonalLevel(1, 10);
                   ExteriorLeft(x);
                 },
                 "exterior upgrades"},
        NextCase{"ChallengeLastLevel",
                 [](ExitsTest& x) {
                   // The ingredient at 0 of 3 would lead to the kitchen, as it does for challenge
                   // level 4 below. After level 15 it no longer counts.
                   x.SetCarnivalLevel(1, 15);
                   x.exits->ingredients = {Item(0, 3)};
                 },
                 "level map"},
        NextCase{"ChallengeKitchenLeft",
                 [](ExitsTest& x) {
                   x.SetCarnivalLevel(1, 4);
                   x.exits->ingredients = {Item(0, 3)};
                 },
                 "kitchen upgrades"},
        NextCase{"ChallengeCountOfZeroIsNoMultiple",
                 [](ExitsTest& x) {
                   x.SetCarnivalLevel(1, 4);
                   // With a total of 0, level 4 must not be taken for the challenge's last one,
                   // nor the total be used as a divisor. The ordinary kitchen rule then applies.
                   Global::totalChallengeLevelsPerCity[1] = 0;
                   x.exits->ingredients = {Item(0, 3)};
                 },
                 "kitchen upgrades"},
        NextCase{"UpgradeTutorialWithCoins",
                 [](ExitsTest& x) {
                   x.SetNormalLevel(0, 1);
                   Global::set_isUpgradeScreenOnBoardingDone(false);
                   Global::latestLevelUnlocked[0] = 2;
                   // The third appliance is the one the tutorial looks at: level 0 of 3 with a
                   // cost entry of 50. The two before it are finished, so they cannot be the
                   // reason for the kitchen visit.
                   x.exits->appliances = {Item(3, 3), Item(3, 3), contracts::CityMapUpgradeItem{0, 3, {0, 50}, {}}};
                   // Exactly the price, so the comparison has to include equality. The next case
                   // has 49, one short, and goes to the level map even though the same appliance
                   // is still unfinished.
                   GameManager::set_TC(50);
                 },
                 "kitchen upgrades"},
        NextCase{"UpgradeTutorialShortOfCoins",
                 [](ExitsTest& x) {
                   x.SetNormalLevel(0, 1);
                   Global::set_isUpgradeScreenOnBoardingDone(false);
                   Global::latestLevelUnlocked[0] = 2;
                   x.exits->appliances = {Item(3, 3), Item(3, 3), contracts::CityMapUpgradeItem{0, 3, {0, 50}, {}}};
                   GameManager::set_TC(49);
                 },
                 "level map"}),
    [](const testing::TestParamInfo<NextCase>& p) { return p.param.name; });

TEST_F(ExitsTest, LevelMapRecordsTheLoadAndTheResultAsItsSource) {
  // Streets count from 0 and scene names from 1, so street 1 is recorded as "City2".
  Global::cityID = 1;
  result->ExitInGame();
  EXPECT_EQ(Destination(), "level map");
  EXPECT_EQ(Global::previousSceneName, "City2");
  EXPECT_TRUE(LevelSelection::fromLevelResultState);
  EXPECT_FALSE(Global::loadCitySelectionStateFromIngame);
}

TEST_F(ExitsTest, ScreenOutsideThisSceneIsReachedThroughTheCurtain) {
  // The level map is taken off the host's list, as in a scene that does not contain it. The exit
  // can then only leave a request in loadLevelSelectionScreen and close the curtain, for the
  // screen to be opened after a scene change.
  host->states.erase(
      std::remove_if(host->states.begin(), host->states.end(),
                     [](const engine::Ref<MenuState>& s) { return s && s->ID() == StateID::LevelSelectionState; }),
      host->states.end());
  result->ExitInGame();
  EXPECT_TRUE(Global::loadLevelSelectionScreen);
  EXPECT_TRUE(MenuSystem::isBackDisabled);  // the curtain closes
  EXPECT_TRUE(cloudParent->activeSelf());
}

TEST_F(ExitsTest, NextRunsTheDeliveredMachinesUnlockCheckOnItsStreets) {
  SetNormalLevel(0, 7);
  result->ExitInGame();
  // The first exit made another screen current, so the result is put back before the second tap.
  // The notes are not cleared, which is why the two streets are told apart by the number in the
  // note.
  MakeCurrent(StateID::LevelResultState);
  SetNormalLevel(1, 7);  // no delivered machine there
  result->ExitInGame();
  EXPECT_EQ(exits->Count("machine check 0"), 1);
  EXPECT_EQ(exits->Count("machine check 1"), 0);
}

TEST_F(ExitsTest, NextAppliesTheItemUnlocksOncePerResult) {
  // Applying the unlocks sets this flag back to true, and that is what stops the second exit from
  // unlocking level 6 again.
  result->isLevelFailed = false;  // a won level
  result->ExitInGame();
  MakeCurrent(StateID::LevelResultState);
  result->ExitInGame();
  EXPECT_EQ(exits->Count("unlock 6"), 1);
  EXPECT_TRUE(result->isLevelFailed);
}

TEST_F(ExitsTest, NextOnAFailedLevelUnlocksNothing) {
  // Relies on the result starting out as failed: the flag is true unless a test clears it, so this
  // is the unlock test above without its first line.
  result->ExitInGame();
  EXPECT_EQ(exits->Count("unlock 6"), 0);
}

TEST_F(ExitsTest, NextClearsTheLevelsValues) {
  // Every value starts away from its cleared state, otherwise the checks after the exit would pass
  // without anything having been cleared.
  Global::tipEarnedInCurrentLevel = 12;
  Global::noOfCustomersServedInCurrentLevel = 8;
  Global::SuperChefLikesCollectedInLevel = 3;
  Global::pelbinEventLikesCollectedInLevel = 4;
  LevelResultState::isSoundPlayed = true;
  LevelResultState::allowSuperChefResultScreen = true;
  LevelResultState::allowPelbinEventResultScreen = true;
  session->currentCustomerDetails = {1, 2};
  result->ExitInGame();
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, 0);
  EXPECT_EQ(Global::noOfCustomersServedInCurrentLevel, 0);
  EXPECT_EQ(Global::SuperChefLikesCollectedInLevel, 0);
  EXPECT_EQ(Global::pelbinEventLikesCollectedInLevel, 0);
  EXPECT_FALSE(LevelResultState::isSoundPlayed);
  EXPECT_FALSE(LevelResultState::allowSuperChefResultScreen);
  EXPECT_FALSE(LevelResultState::allowPelbinEventResultScreen);
  EXPECT_TRUE(session->currentCustomerDetails.empty());
  EXPECT_EQ(exits->Count("kitchen reset"), 1);
  EXPECT_EQ(exits->Count("destroy stars"), 1);
}

TEST_F(ExitsTest, NextIsRefusedWithoutLeaving) {
  struct Refusal {
    const char* name;
    std::function<void(ExitsTest&)> arrange;
    const char* call;  // what the tap did instead, or "" for nothing
  };
  const Refusal refusals[] = {
      {"level-up pending", [](ExitsTest& x) { x.LevelUpOwedWithItsScreen(); }, ""},
      {"back disabled", [](ExitsTest&) { MenuSystem::isBackDisabled = true; }, ""},
      {"super-chef mode", [](ExitsTest&) { Global::isSuperChefGameMode = true; }, ""},
      {"challenge reward popup", [](ExitsTest& x) { x.exits->challengeRewardShown = true; }, "claim challenge reward"},
      {"seasonal reward popup on street 0",
       [](ExitsTest& x) {
         // The tap goes to this popup on street 0 only, so the fixture's street 1 has to be
         // replaced. A separate test covers street 1.
         x.SetNormalLevel(0, 5);
         x.exits->seasonalRewardShown = true;
       },
       "claim seasonal reward"},
      {"rate-us popup",
       [](ExitsTest& x) {
         // The popup being shown is combined with a variant other than 0 here; the tap then skips
         // the popup instead of leaving.
         x.exits->rateUs = 1;
         x.exits->rateUsShown = true;
       },
       "skip rate us"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    // Gives each refusal a fresh fixture inside one test. The recorders must be replaced before
    // SetUp, which installs them, and the owner is linked by hand because the member initialisers
    // ran only once. The loop ends on a SetUp, so the framework's own TearDown finds a live
    // fixture.
    TearDown();
    exits = std::make_shared<ExitsRecorder>();
    screens = std::make_shared<Screens>();
    screens->owner = exits;
    SetUp();
    r.arrange(*this);
    // Set after the arrangement so that it is certainly true when the tap comes. The final check
    // then shows that it was cleared although the exit was refused.
    LevelResultState::allowSuperChefResultScreen = true;
    result->ExitInGame();
    EXPECT_EQ(Destination(), "none");
    // The kitchen reset belongs to an exit that goes through, so a count of 0 shows that the
    // refusal came before the level was torn down.
    EXPECT_EQ(exits->Count("kitchen reset"), 0);
    if (*r.call) {
      EXPECT_EQ(exits->Count(r.call), 1);
    }
    // The values cleared before the refusal are cleared all the same.
    EXPECT_FALSE(LevelResultState::allowSuperChefResultScreen);
  }
}

// A street scene has no level-up screen: an owed level-up used to refuse
// every way out of the result, and the player could never leave it.
TEST_F(ExitsTest, AnOwedLevelUpWithoutItsScreenInTheSceneLetsEveryExitGoOn) {
  // Sets the flag without building the menu, which is the difference from
  // LevelUpOwedWithItsScreen. The three ways out are then tried in turn, each from the result.
  Global::set_isPlayerLevelUp(true);
  result->ExitInGame();
  EXPECT_EQ(Destination(), "level map");
  EXPECT_TRUE(Global::isPlayerLevelUp()) << "the menus show it when they start";

  MakeCurrent(StateID::LevelResultState);
  result->Retry();
  EXPECT_EQ(Current(), StateID::InGameState);

  MakeCurrent(StateID::LevelResultState);
  result->OnClickCitySelectionButton();
  EXPECT_TRUE(Global::loadCitySelectionStateFromIngame);
}

TEST_F(ExitsTest, SeasonalRewardPopupOnlyTakesTheTapOnTheFirstStreet) {
  // The fixture's street is 1, so the popup neither takes the tap nor is claimed, in contrast to
  // the street 0 row of the refusals.
  exits->seasonalRewardShown = true;
  result->ExitInGame();
  EXPECT_EQ(exits->Count("claim seasonal reward"), 0);
  EXPECT_EQ(Destination(), "level map");
}

// --- Retry -------------------------------------------------------------------------------------

class RetryTest : public ExitsTest {
 public:
  void SetUp() override {
    ExitsTest::SetUp();
    // Collects the name of each scene that loads, in order, so a test can check both which scene
    // came and that it came once.
    engine::SceneManager::sceneLoaded().Add(
        [this](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
    // The scenes are registered with an empty function, so loading one brings up no street content
    // and leaves just its name in `loaded`.
    for (const char* name : {"City1", "City4", "City17", "City21", "RVF1"}) {
      engine::SceneManager::RegisterScene(name, [] {});
    }
  }
  std::vector<std::string> loaded;
};

struct SceneCase {
  int street;
  const char* scene;
};

class RetrySceneTest : public RetryTest, public kitchenkit::WithCase<SceneCase> {};

KITCHEN_TEST_P(RetrySceneTest, ReloadsTheStreetsSceneIntoTheLevel) {
  Global::cityID = GetParam().street;
  // Given a value beforehand, so that the empty string after the retry is visibly the retry's
  // doing.
  Global::previousSceneName = "MainMenu";
  MenuSystem::isBackDisabled = false;
  result->Retry();
  // The level is entered at once, in the same call, while the scene change is still pending. That
  // is why these checks come before the frame is stepped.
  EXPECT_EQ(Current(), StateID::InGameState);
  EXPECT_EQ(level->entered, 1);
  EXPECT_EQ(Global::previousSceneName, "");
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  Step(1);  // the scene changes at the end of the frame; the fixture's objects go with it
  EXPECT_EQ(loaded, std::vector<std::string>{GetParam().scene});
}

// The scene number is the street plus one: 0 gives City1, 16 gives City17. Street 24 breaks the
// pattern with RVF1, so the name cannot be computed for it. The scene also names the test.
KITCHEN_CASES(Streets, RetrySceneTest,
              kitchenkit::Cases(SceneCase{0, "City1"}, SceneCase{3, "City4"}, SceneCase{16, "City17"},
                                SceneCase{20, "City21"}, SceneCase{24, "RVF1"}),
              [](const testing::TestParamInfo<SceneCase>& p) { return std::string(p.param.scene); });

TEST_F(RetryTest, ResetsTheLevelForItsReplay) {
  Global::cityID = 16;
  Global::set_tacoSecondCustomerCame(true);
  Global::tipEarnedInCurrentLevel = 7;
  Global::noOfCustomersServedInCurrentLevel = 5;
  LevelResultState::isSoundPlayed = true;
  LevelResultState::allowPelbinEventResultScreen = true;
  // Marked as won so that the absent unlock at the end is due to the retry and not to a failed
  // level. The retry still sets the flag back to true for the new attempt.
  result->isLevelFailed = false;
  session->currentCustomerDetails = {3};
  result->Retry();
  EXPECT_FALSE(Global::tacoSecondCustomerCame());
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, 0);
  EXPECT_EQ(Global::noOfCustomersServedInCurrentLevel, 0);
  EXPECT_FALSE(LevelResultState::isSoundPlayed);
  EXPECT_FALSE(LevelResultState::allowPelbinEventResultScreen);
  EXPECT_TRUE(result->isLevelFailed);
  EXPECT_TRUE(session->currentCustomerDetails.empty());
  EXPECT_EQ(exits->Count("kitchen reset"), 1);
  EXPECT_EQ(exits->Count("viz attempt"), 1);
  EXPECT_EQ(exits->Count("piggy gems added off"), 1);
  EXPECT_EQ(exits->Count("ad shown off"), 1);
  EXPECT_EQ(exits->Count("unlock 6"), 0);  // a retry unlocks nothing
}

// The replay's attempt report used to carry whatever grant was reported
// last (the coins of an ad watched on the result): it names what the level
// just played paid, its bonus included.
TEST_F(RetryTest, AReplayFromTheResultNamesTheCoinsTheLevelPaid) {
  // The level paid 120 and the bonus adds 15, so the report must say 135. The 500 reported
  // afterwards is there to be ignored. Comparing the whole vector also proves that just one
  // attempt was reported.
  LevelEarnings::OfThisRun().SetOutright(120);
  GameManager::bonus = 15;
  GameManagerWallet::ReportSourced(500, 0, {"Ad View Completion Reward", "AppLovin"});
  result->Retry();
  EXPECT_EQ(exits->attemptCoins, std::vector<double>{135.0});
}

TEST_F(RetryTest, FestivalStreetResetsItsKitchenToo) {
  Global::cityID = 24;
  result->Retry();
  EXPECT_EQ(exits->Count("kitchen reset"), 1);
}

TEST_F(RetryTest, BakeryCountsEachRetryThatGetsThrough) {
  // The first retry goes through and is counted. The second is stopped by the level-up, so both
  // the counter and the mission check must stay at 1; they run after the refusals.
  Global::cityID = 3;
  result->Retry();
  MakeCurrent(StateID::LevelResultState);
  LevelUpOwedWithItsScreen();  // refused: not counted
  result->Retry();
  EXPECT_EQ(Global::RepetALevelRightAfterPlayingIt(), 1);
  EXPECT_EQ(exits->Count("missions"), 1);
}

TEST_F(RetryTest, RefusedWhileBackIsDisabledOutsideTheDemo) {
  MenuSystem::isBackDisabled = true;
  result->Retry();
  EXPECT_EQ(Current(), StateID::LevelResultState);
  EXPECT_EQ(exits->Count("kitchen reset"), 0);
  // The piggy bank flag is dropped even though the retry is refused, so that step comes ahead of
  // the back check, while the kitchen reset comes after it.
  EXPECT_EQ(exits->Count("piggy gems added off"), 1);

  // The back key is still disabled from above. The demo level alone makes the difference, and this
  // time the retry goes through.
  SetDemoLevel();
  result->Retry();
  EXPECT_EQ(Current(), StateID::InGameState);
}

TEST_F(RetryTest, FirstLevelRetryEventOncePerInstallAndOnlyFromTheResult) {
  Global::levelNumber = 1;
  // A retry from pause sends nothing and must not use up the one event either: the later retry
  // from the result still sends it, and the third sends no second one.
  MakeCurrent(StateID::PauseMenuState);
  result->Retry();
  EXPECT_TRUE(recorder->events.empty());

  MakeCurrent(StateID::LevelResultState);
  result->Retry();
  MakeCurrent(StateID::LevelResultState);
  result->Retry();
  EXPECT_EQ(recorder->events, std::vector<int>{50});
}

TEST_F(RetryTest, LevelUpRefusesOnTheResultButNotFromPause) {
  LevelUpOwedWithItsScreen();
  result->Retry();
  EXPECT_EQ(Current(), StateID::LevelResultState);
  // The level-up is still owed and its screen still exists. Only the current screen changes, which
  // shows that the refusal belongs to the result.
  MakeCurrent(StateID::PauseMenuState);
  result->Retry();
  EXPECT_EQ(Current(), StateID::InGameState);
}

TEST_F(RetryTest, LostStreakShowsTheStreakPopupFirst) {
  // Both are needed for the popup: the event is running and the streak is lost.
  exits->streakState = contracts::StreakEventState::Running;
  exits->streakStatusValue = contracts::StreakStatus::Lost;
  result->Retry();
  EXPECT_EQ(exits->Count("streak popup 0"), 1);
  EXPECT_EQ(exits->Count("streak auto popup off"), 1);
  EXPECT_EQ(Current(), StateID::LevelResultState);
  EXPECT_EQ(exits->Count("kitchen reset"), 0);

  // Changed before the callback runs, because the retry is taken up again from there and a streak
  // that still reads as lost could bring the popup back.
  exits->streakStatusValue = contracts::StreakStatus::None;  // the popup settled the streak
  // Calling an empty std::function throws, so the test stops here if the popup was never given a
  // callback.
  ASSERT_TRUE(exits->streakDone);
  exits->streakDone();
  EXPECT_EQ(Current(), StateID::InGameState);
}

TEST_F(RetryTest, PauseScreensRestartReachesRetry) {
  ASSERT_TRUE(contracts::Served<contracts::LevelResult>());
  MakeCurrent(StateID::PauseMenuState);
  // Goes through the contract instead of the `result` pointer, as code outside the results has to,
  // so this also proves that the result registers itself as the one serving it.
  contracts::Get<contracts::LevelResult>().Retry();
  EXPECT_EQ(Current(), StateID::InGameState);
  EXPECT_EQ(exits->Count("kitchen reset"), 1);
}

// --- Leaving for the city map ------------------------------------------------------------------

TEST_F(ExitsTest, LeavingFromPauseReportsTheAbandonedAttempt) {
  MakeCurrent(StateID::PauseMenuState);
  // The level's own earnings are the source of the reported coins: 42 here becomes the string
  // "42", and with no gems earned the other amount is "0".
  LevelEarnings::OfThisRun().SetOutright(42);
  LightStars(2);
  // The level's XP is the total now minus the total at its start: 150 - 100 = 50. The 7 already in
  // earnedXP must be overwritten, not added to.
  Global::set_totalXPEarned(150);
  Global::totalXPAtLevelStart = 100;
  // What the field held before says nothing about the level.
  Global::earnedXP = 7;
  result->CitySelectionStateButton();
  EXPECT_EQ(recorder->events, std::vector<int>{69});
  EXPECT_EQ(Global::earnedStars, 2);
  EXPECT_EQ(Global::gcSourced, "42");
  EXPECT_EQ(Global::pcSourced, "0");
  EXPECT_EQ(Global::earnedXP, 50);
  EXPECT_TRUE(Global::loadCitySelectionStateFromIngame);
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(result->playSound);
}

TEST_F(ExitsTest, LeavingAChallengeOrSeasonalLevelFromPause) {
  MakeCurrent(StateID::PauseMenuState);
  // One star is lit, yet earnedStars must end at 0: stars are not reported for challenge and
  // seasonal levels, unlike the normal level in the test above.
  LightStars(1);
  SetCarnivalLevel(1, 3);
  result->CitySelectionStateButton();
  SetSeasonalLevel(2, 3);
  result->CitySelectionStateButton();
  EXPECT_EQ(recorder->events, (std::vector<int>{78, 78}));
  EXPECT_EQ(Global::earnedStars, 0);
}

TEST_F(ExitsTest, LeavingFromTheResultReportsNothing) {
  // The same call as from pause. The result is current here, so the attempt was finished rather
  // than abandoned and there is no event to send.
  result->CitySelectionStateButton();
  EXPECT_TRUE(recorder->events.empty());
  EXPECT_TRUE(Global::loadCitySelectionStateFromIngame);
}

TEST_F(ExitsTest, CityMapButton) {
  // Marked as won so that the button applies the unlocks. After level 1 that is "unlock 2", and
  // street 18 is recorded as scene "City19".
  result->isLevelFailed = false;
  Global::levelNumber = 1;
  SetNormalLevel(18, 1);  // Brazil street: its unlocks apply as everywhere
  result->OnClickCitySelectionButton();
  EXPECT_EQ(Global::previousSceneName, "City19");
  EXPECT_EQ(exits->Count("unlock 2"), 1);
  EXPECT_TRUE(result->isLevelFailed);
  EXPECT_TRUE(Global::loadCitySelectionStateFromIngame);
  EXPECT_EQ(recorder->events, std::vector<int>{51});
  EXPECT_EQ(exits->Count("destroy stars"), 1);

  // Once per install.
  MenuSystem::isBackDisabled = false;
  result->OnClickCitySelectionButton();
  EXPECT_EQ(recorder->events, std::vector<int>{51});
  EXPECT_EQ(exits->Count("unlock 2"), 1);
}

TEST_F(ExitsTest, CityMapButtonMarksTheStreetComplete) {
  // The button uses the same test for a complete street as the next screen does, all 40 levels won
  // with the flag below set, and leaves the outcome in allLevelComplete.
  WinStreet(1);
  Global::set_canShowUIFlowPopup(true);
  result->OnClickCitySelectionButton();
  EXPECT_TRUE(Global::allLevelComplete);
}

TEST_F(ExitsTest, CityMapButtonRefusals) {
  // The refusals are tried one after another on the same fixture, so the counts add up. In the
  // demo the street's scene is still recorded before the button gives up.
  SetDemoLevel();
  result->OnClickCitySelectionButton();
  EXPECT_EQ(Global::previousSceneName, "City1");
  EXPECT_FALSE(Global::loadCitySelectionStateFromIngame);

  ServerDataHandler::set_OpenDemoLevel(false);
  LevelUpOwedWithItsScreen();
  result->OnClickCitySelectionButton();
  // A count of 1 places the steps: the ad flag is dropped before the level-up refuses, and the
  // demo press earlier never got that far.
  EXPECT_EQ(exits->Count("ad shown off"), 1);
  EXPECT_FALSE(Global::loadCitySelectionStateFromIngame);

  MenuSystem::isBackDisabled = true;
  result->OnClickCitySelectionButton();
  // Still 1, so a disabled back key refuses the press before the ad flag is touched.
  EXPECT_EQ(exits->Count("ad shown off"), 1);
}

// --- Back key ------------------------------------------------------------------------------------

struct BackCase {
  // Also the name of the generated test, so it has to be unique and a valid identifier.
  const char* name;
  std::function<void(ExitsTest&)> arrange;
  const char* call;  // the call the key made, "" for none
  bool goesOn;       // the key went on to next
};

class BackKeyTest : public ExitsTest, public kitchenkit::WithCase<BackCase> {};

KITCHEN_TEST_P(BackKeyTest, FirstRuleThatAppliesTakesTheKey) {
  GetParam().arrange(*this);
  result->OnBack();
  if (*GetParam().call) {
    EXPECT_EQ(exits->Count(GetParam().call), 1);
  }
  // With nothing left to upgrade at level 5, going on to next ends on the level map, so reaching
  // it stands for the key having been passed on.
  EXPECT_EQ(Destination() == "level map", GetParam().goesOn);
}

GameObject* ShownObject(ExitsTest& x, const char* name) {
  // The object gets a parent of its own because the back key can hide a screen's parent along with
  // it, as the info screen test checks. Both are created active, which is what makes the popup
  // count as shown.
  GameObject* parent = GameObject::Create(std::string(name) + "Parent");
  return GameObject::Create(name, parent->transform());
}

// Each row raises one condition by itself, so the call that is noted belongs to that rule. The
// bonus popup is the exception among the popups: it closes without using up the key, which still
// goes on to next.
KITCHEN_CASES(
    Table, BackKeyTest,
    kitchenkit::Cases(
        BackCase{"Nothing", [](ExitsTest&) {}, "", true},
        BackCase{"BackDisabled", [](ExitsTest&) { MenuSystem::isBackDisabled = true; }, "", false},
        BackCase{"StreakPopup", [](ExitsTest& x) { x.exits->streakTakesBack = true; }, "", false},
        BackCase{"StarterPack", [](ExitsTest& x) { x.exits->starterPackTakesBack = true; }, "", false},
        BackCase{"FriendReferral", [](ExitsTest& x) { x.exits->friendReferShown = true; }, "close friend refer", false},
        BackCase{"PiggyInfo", [](ExitsTest& x) { x.exits->piggyInfoShown = true; }, "close piggy info", false},
        BackCase{"PiggyMain", [](ExitsTest& x) { x.exits->piggyMainShown = true; }, "close piggy", false},
        BackCase{"BonusPopupClosesAndGoesOn", [](ExitsTest& x) { x.result->bonusInfoPopup->SetActive(true); }, "",
                 true},
        BackCase{"CappedTVPopup", [](ExitsTest& x) { x.exits->cappedTVPopup = ShownObject(x, "CappedTV"); },
                 "close capped tv", false},
        BackCase{"StarCollectReward",
                 [](ExitsTest& x) {
                   x.InstallAs<contracts::StarCollectEvent>(x.exits);
                   // A reward on show is claimed by the key, not merely closed, so the player does
                   // not lose it.
                   x.exits->reward = ShownObject(x, "Reward");
                 },
                 "claim milestone", false},
        BackCase{"StarCollectMain",
                 [](ExitsTest& x) {
                   x.InstallAs<contracts::StarCollectEvent>(x.exits);
                   // The main screen takes the key without any noted call. The empty call string
                   // skips that check, and the row only asserts that the result is not left.
                   x.exits->mainScreenObject = ShownObject(x, "StarCollect");
                 },
                 "", false},
        BackCase{"StarCollectNothingShown", [](ExitsTest& x) { x.InstallAs<contracts::StarCollectEvent>(x.exits); }, "",
                 true}),
    [](const testing::TestParamInfo<BackCase>& p) { return p.param.name; });

TEST_F(ExitsTest, BackDuringATutorialStepOnlyMarksTheTap) {
  // endsOnAnyTap keeps its default of true, so the key counts as the tap that the step is waiting
  // for.
  exits->tutorialPlaying = true;
  result->OnBack();
  EXPECT_TRUE(Global::isTapped);
  EXPECT_EQ(Destination(), "none");
}

// A step that waits for a tap on its target is not passed by the key: the
// popups over the result close, and the result is not left under the step.
TEST_F(ExitsTest, BackDuringAStepThatWaitsForItsTargetClosesThePopupsAndStays) {
  exits->tutorialPlaying = true;
  exits->endsOnAnyTap = false;
  result->bonusInfoPopup->SetActive(true);
  result->OnBack();
  EXPECT_FALSE(Global::isTapped);
  EXPECT_FALSE(result->bonusInfoPopup->activeSelf());
  // The first press had a popup to close. This one finds nothing open, and it must still neither
  // pass the step nor leave the result.
  result->OnBack();
  EXPECT_FALSE(Global::isTapped);
  EXPECT_EQ(Destination(), "none");
}

TEST_F(ExitsTest, BackClosesTheBonusPopupAndTheInfoScreen) {
  result->bonusInfoPopup->SetActive(true);
  result->OnBack();
  EXPECT_FALSE(result->bonusInfoPopup->activeSelf());

  InstallAs<contracts::StarCollectEvent>(exits);
  GameObject* holder = GameObject::Create("Holder");
  exits->info = GameObject::Create("Info", holder->transform());
  exits->mainScreenObject = GameObject::Create("Main");
  exits->mainScreenObject->SetActive(false);
  // The first press closed the popup and went on to the level map, so its count is zeroed and the
  // result made current again. Otherwise the last check would fail on the earlier visit.
  levelMap->entered = 0;
  MakeCurrent(StateID::LevelResultState);
  result->OnBack();
  EXPECT_FALSE(exits->info->activeSelf());
  EXPECT_FALSE(holder->activeSelf());  // the main screen is hidden
  EXPECT_EQ(levelMap->entered, 0);
}

TEST_F(ExitsTest, BonusHelpButton) {
  // 1 opens the popup, 2 leaves it open and 0 closes it, so the argument sets the state and the
  // button does not toggle.
  result->OnClickBonusHelp(1);
  EXPECT_TRUE(result->bonusInfoPopup->activeSelf());
  result->OnClickBonusHelp(2);
  EXPECT_TRUE(result->bonusInfoPopup->activeSelf());
  result->OnClickBonusHelp(0);
  EXPECT_FALSE(result->bonusInfoPopup->activeSelf());
}

// --- OnExit ----------------------------------------------------------------------------------------

TEST_F(ExitsTest, OnExitHidesTheResultAndDropsItsListener) {
  auto& questEvent = *recorder->isQuestPresentInCurrentSet();
  // Adds the result's own quest handler to the event. OnExit has to remove this very delegate: if
  // it stayed, the Invoke after the exit would set isQuestPresent on a screen that has been left.
  questEvent.Add(
      engine::Delegate<bool>::Bind(static_cast<LevelResultState*>(result), &LevelResultState::IsQuestUpdated));
  exits->coinEffect = GameObject::Create("Coins");
  // The result is enabled and its flag raised first, so that finding both off afterwards is the
  // work of OnExit.
  result->set_enabled(true);
  result->is_LTD_OTD_Shown = true;
  result->OnExit();
  questEvent.Invoke(true);
  EXPECT_FALSE(result->isQuestPresent);
  EXPECT_FALSE(result->enabled());
  EXPECT_FALSE(exits->coinEffect->activeSelf());
  EXPECT_FALSE(result->bgOverlay->activeSelf());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(hostObject->activeSelf());  // the panel's parent
  EXPECT_FALSE(gameplay->activeSelf());
  EXPECT_FALSE(result->is_LTD_OTD_Shown);
}

TEST_F(ExitsTest, OnExitOnTheFestivalStreetKeepsThePanel) {
  SetFestivalStreet();
  // The gameplay object is hidden as on other streets; the panel is the part that stays.
  result->OnExit();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(gameplay->activeSelf());
}

// --- The end of the demo level ---------------------------------------------------------------------

struct CloudRecorder : contracts::CloudSave, contracts::Splash {
  int deletes = 0;
  // Starts as true so that a wipe which resets the cloud load would show up as false.
  bool loadCalled = true;
  void DeleteSavedGame() override { ++deletes; }
  bool isLoadCalled() override { return loadCalled; }
  void set_isLoadCalled(bool v) override { loadCalled = v; }
  void set_isResetDone(bool) override {}
  // Passes the demo flag through to ServerDataHandler instead of keeping a copy, so code that asks
  // the contract and code that asks the handler see the same state.
  bool OpenDemoLevel() override { return ServerDataHandler::OpenDemoLevel(); }
  void set_OpenDemoLevel(bool v) override { ServerDataHandler::set_OpenDemoLevel(v); }
};

class DemoEndTest : public ExitsTest {
 public:
  void SetUp() override {
    ExitsTest::SetUp();
    InstallAs<contracts::CloudSave>(cloud);
    InstallAs<contracts::Splash>(cloud);
    // Puts the device online, so that a cloud delete which does not happen cannot be explained by
    // the lack of a network.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::SceneManager::sceneLoaded().Add(
        [this](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
    for (const char* name : {"MainMenu", "Splash"}) engine::SceneManager::RegisterScene(name, [] {});
    Global::isDemoLevelEnabled = true;
    SetDemoLevel();
    ServerDataHandler::isDemoLevelPlaying = true;
    // The stars are both set and saved, so the wipe has two copies to clear, the one in memory and
    // the stored one, and the test checks each.
    Global::starsAchievedPerLevel[0] = 3;
    Global::SaveStarsAchievedPerLevel();
  }
  std::shared_ptr<CloudRecorder> cloud = std::make_shared<CloudRecorder>();
  std::vector<std::string> loaded;
};

TEST_F(DemoEndTest, ControlTheWipeAloneDeletesTheCloudSaveHere) {
  // The set-up is one in which the settings' wipe does delete the cloud
  // save, so the next test's "no delete" means something.
  ProgressWipe wipe;
  wipe.OnClickReset();
  EXPECT_EQ(cloud->deletes, 1);
}

TEST_F(DemoEndTest, NextClosesTheCurtainAndWipesOnlyTheLocalDataASecondLater) {
  // The back key is disabled and a tutorial step is playing. The end of the demo must get past
  // both, and it clears both on its way.
  MenuSystem::isBackDisabled = true;
  exits->tutorialPlaying = true;
  result->ExitInGame();
  EXPECT_EQ(exits->Count("hide step 260"), 1);
  EXPECT_FALSE(exits->tutorialPlaying);
  EXPECT_TRUE(cloudParent->activeSelf());
  EXPECT_TRUE(host->cloudObject->activeSelf());
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(ServerDataHandler::isDemoLevelPlaying);
  EXPECT_EQ(Destination(), "none");
  // The curtain is closed but the data is untouched: the wipe waits until the screen is covered.
  EXPECT_EQ(Global::starsAchievedPerLevel[0], 3);

  Step(30);  // half a second: not yet
  EXPECT_EQ(Global::starsAchievedPerLevel[0], 3);
  // At 60 frames a second, 30 and 40 steps make 70 frames, just past the one-second mark at 60.
  Step(40);
  EXPECT_EQ(Global::starsAchievedPerLevel[0], 0);
  // Puts stars back in memory before loading. If the stored copy had survived, the load would
  // bring back 3, so the 0 afterwards can only come from wiped storage.
  Global::starsAchievedPerLevel[0] = 3;
  Global::LoadStarsAchievedForLevel(0);  // the saved stars are gone too
  EXPECT_EQ(Global::starsAchievedPerLevel[0], 0);
  EXPECT_EQ(cloud->deletes, 0);
  EXPECT_TRUE(cloud->loadCalled);
  EXPECT_TRUE(Global::IsDemoLevelCompleted());
  // The scene changes at the end of a frame, so one more step lets the requested load arrive.
  Step(1);
  // Calling back() on an empty vector is undefined, so the test stops here if no scene was loaded.
  ASSERT_FALSE(loaded.empty());
  EXPECT_EQ(loaded.back(), "MainMenu") << "the first street's level map is in the main menu scene";
  EXPECT_TRUE(Global::loadLevelSelectionScreen);
  EXPECT_EQ(Global::cityID, 0);
}

TEST_F(DemoEndTest, InGameBackDuringTheResultHandReachesNext) {
  ASSERT_TRUE(contracts::Served<contracts::LevelResult>());
  // Called through the contract, as the level's back handling does it. SetUp left
  // isDemoLevelPlaying true, so finding it false shows that the call reached the end of the demo.
  contracts::Get<contracts::LevelResult>().ExitInGame();
  EXPECT_FALSE(ServerDataHandler::isDemoLevelPlaying);
}

}  // namespace
}  // namespace results_test
