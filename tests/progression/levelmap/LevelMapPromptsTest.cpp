// What the map starts for other features: the interstitial rule and its
// showing, the onboarding decisions on entering and the two onboarding
// choosers, the quests panel after a refresh, and the hooks of the partner
// daily challenge and the party bus.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "LevelMapTestSupport.h"
#include "contracts/Achievements.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/DateTime.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/CaseTables.h"

namespace levelmap_test {
namespace {

using Prompt = InGameBoardingIDs;

// It reports one achievement as unlocked, and that one just while firstUnlocked is set; asking for
// another id gives false. The other two calls are recorded, so a test can compare which tabs were
// opened and how often the claim buttons were switched off.
struct FakeAchievements : contracts::Achievements {
  bool firstUnlocked = false;
  std::vector<int> tabs;
  int claimButtonsOff = 0;
  bool isUnlocked(contracts::CustomAchievementsIDs id) override {
    return id == contracts::CustomAchievementsIDs::serveACustomers && firstUnlocked;
  }
  void OnClickAchievementCategoryType(int category) override { tabs.push_back(category); }
  void SwitchOffClaimButtons() override { ++claimButtonsOff; }
};

// The first street's prices the kitchen and decor prompts read: the third
// appliance's first upgrade (the kitchen lesson's) and the first decoration
// (the decor lesson's).
struct PromptPrices : contracts::UpgradeCatalogue {
  // SetUp puts 300 coins in the wallet, which pays 200 and exactly pays 300, so by default price
  // holds neither prompt back. A test that wants one held back raises its price or lowers the
  // wallet.
  int kitchenCoins = 200;
  int decorationCoins = 300;
  // This goes into the first field of the decoration's item. At 0 the decoration is still to be
  // bought; at 1 it counts as bought, and the decor prompt stays away even with the coins for it.
  int decorationLevel = 0;
  // The two empty items are padding: the kitchen lesson's upgrade has to sit at index 2, the third
  // appliance. The argument is ignored, so whichever street is asked for gets the same prices.
  std::vector<std::optional<contracts::CityMapUpgradeItem>> applianceUpgrades(int) override {
    return {contracts::CityMapUpgradeItem{}, contracts::CityMapUpgradeItem{},
            contracts::CityMapUpgradeItem{0, 3, {0, kitchenCoins}, {0, 0}}};
  }
  std::vector<std::optional<contracts::CityMapUpgradeItem>> exteriorUpgrades(int) override {
    return {contracts::CityMapUpgradeItem{decorationLevel, 5, {0, decorationCoins}, {0, 0}}};
  }
};

class LevelMapPromptsTest : public LevelMapTest {
 public:
  void SetUp() override {
    LevelMapTest::SetUp();
    // Each fake is provided under its contract but kept under its own type, so a test can still
    // change its answers or read its records after Build.
    prices = Provide<contracts::UpgradeCatalogue>(std::make_shared<PromptPrices>());
    GameManagerWallet::set_TC(300);
    quests = Provide<contracts::Quests>(std::make_shared<FakeQuests>());
    offers = Provide<contracts::Offers>(std::make_shared<FakeOffers>());
    ads = Provide<contracts::Ads>(std::make_shared<FakeAds>());
    achievements = Provide<contracts::Achievements>(std::make_shared<FakeAchievements>());
    // The first street's prompts have their messages in the menu scene.
    tutorial->built = {261, 263, 65, 67, 197};
  }
  // This tells whether the step was offered to the tutorial, not whether it is on screen: a step
  // missing from built is recorded in shown as well. Check tutorial->playing for the latter. The
  // record grows from Enter on, which is why tests clear it before they compare it with an exact
  // list.
  bool Showed(Prompt step) const {
    return std::count(tutorial->shown.begin(), tutorial->shown.end(), static_cast<int>(step)) > 0;
  }

  std::shared_ptr<PromptPrices> prices;
  std::shared_ptr<FakeQuests> quests;
  std::shared_ptr<FakeOffers> offers;
  std::shared_ptr<FakeAds> ads;
  std::shared_ptr<FakeAchievements> achievements;
};

// --- Interstitials ------------------------------------------------------------------------------------

// The remote defaults hold: the feature on, an interval of 2 attempts, from player level 5.
struct InterstitialCase {
  const char* name;
  // Runs after the test has set a state that just meets the rule, so a case needs to state no more
  // than what it changes. It gets the fixture to reach the fakes as well as the global state.
  std::function<void(LevelMapPromptsTest&)> arrange;
  bool can;
};

// Without this, GoogleTest would print the case as raw bytes, since it has no printer for a struct
// holding a std::function. The other case tables do the same to name the case in a failure.
void PrintTo(const InterstitialCase& c, std::ostream* os) { *os << c.name; }

class InterstitialRuleTest : public LevelMapPromptsTest, public kitchenkit::WithCase<InterstitialCase> {};

KITCHEN_TEST_P(InterstitialRuleTest, TheMapMayShowAnInterstitialOnlyWhenEveryConditionHolds) {
  Build();
  // Level 5 and 2 attempts sit exactly on the limits, so one step down in either, to level 4 or to
  // 1 attempt, must already turn the answer to false. The case's change has to follow these lines
  // or they would overwrite it.
  PlayerExperience::set_PL(5);
  Global::set_LevelAttemptCountInSession(2);
  GetParam().arrange(*this);
  EXPECT_EQ(map->CanShowInterstitial(), GetParam().can);
}

KITCHEN_CASES(
    Rule, InterstitialRuleTest,
    kitchenkit::Cases(
        InterstitialCase{"EnoughAttemptsAtTheLevel", [](LevelMapPromptsTest&) {}, true},
        InterstitialCase{"OneAttemptShort", [](LevelMapPromptsTest&) { Global::set_LevelAttemptCountInSession(1); },
                         false},
        InterstitialCase{"BelowThePlayerLevel", [](LevelMapPromptsTest&) { PlayerExperience::set_PL(4); }, false},
        InterstitialCase{"APayerNeverSeesOne", [](LevelMapPromptsTest&) { Global::set_noOfPurchasesDone(1); }, false},
        InterstitialCase{"TheCustomisedRuleSaysNo", [](LevelMapPromptsTest& f) { f.ads->customised = true; }, false},
        InterstitialCase{"TheCustomisedRuleOverridesAPurchase",
                         [](LevelMapPromptsTest& f) {
                           // The purchase alone gives false, as an earlier case shows, and so does
                           // a customised rule that says no. A true answer here can therefore come
                           // only from the customised rule being asked in place of the normal one.
                           Global::set_noOfPurchasesDone(1);
                           f.ads->customised = true;
                           f.ads->customisedSays = true;
                         },
                         true}),
    [](const ::testing::TestParamInfo<InterstitialCase>& p) { return std::string(p.param.name); });

TEST_F(LevelMapPromptsTest, OnlyAnInterstitialThatPlayedCountsAndEachMapShowsOneAtMost) {
  Build();
  PlayerExperience::set_PL(5);
  Global::set_LevelAttemptCountInSession(2);

  ads->plays = false;  // ready, but the ad network plays none
  // The fake records the request in shownOn even though nothing plays. The map must go by whether
  // the ad played: canShow stays true and the attempts stay at 2, so the next entry can try again.
  Enter(0);
  ASSERT_EQ(ads->shownOn, std::vector<std::string>{"LevelSelection"});
  EXPECT_TRUE(map->canShow) << "a later entry may still show one";
  EXPECT_EQ(Global::LevelAttemptCountInSession(), 2);

  ads->plays = true;
  // Leaving for the main menu makes the next Enter a fresh entry on the same map object. The rule
  // still holds from the failed try, with 2 attempts at player level 5, so nothing has to be set
  // again.
  host->changeState(StateID::MainMenuState, false);
  Enter(0);
  EXPECT_EQ(ads->shownOn.size(), 2u);
  EXPECT_FALSE(map->canShow);
  EXPECT_EQ(Global::LevelAttemptCountInSession(), 0) << "the count starts again";

  // Five attempts are well over the interval of 2, so the count cannot be what holds the ad back
  // on this entry. What does is canShow, which the showing before it cleared.
  Global::set_LevelAttemptCountInSession(5);
  host->changeState(StateID::MainMenuState, false);
  Enter(0);
  EXPECT_EQ(ads->shownOn.size(), 2u) << "this map has shown its one";

  ads->ready = false;
  map->TryShowInterstitalAds();
  EXPECT_EQ(ads->shownOn.size(), 2u) << "none is shown when none is ready";
}

// --- Onboarding on entering ---------------------------------------------------------------------------

TEST_F(LevelMapPromptsTest, ANewPlayerIsAskedToTapLevel1AndOneTapStartsIt) {
  Build();
  Enter(0);
  EXPECT_TRUE(Showed(Prompt::LevelSelectionTapLevel1));
  EXPECT_TRUE(tutorial->playing);
  EXPECT_TRUE(CitySelectionState::isPlayButtonClicked) << "the normal track stays shown";
}

TEST_F(LevelMapPromptsTest, APromptWithNothingOnScreenIsSkippedAndTheFirstLevelStillStarts) {
  // With no step built, the fake still records the offer but does not start playing. This is the
  // state of a scene that lacks the prompt's message.
  tutorial->built.clear();
  Build();
  Enter(0);
  EXPECT_TRUE(Showed(Prompt::LevelSelectionTapLevel1)) << "offered to the tutorial";
  EXPECT_FALSE(tutorial->playing) << "a prompt that is not on screen holds nothing";
  // Levels are passed by index from 0, so this is the tap on level 1. It must lead into gameplay
  // although the prompt meant to ask for that tap never appeared.
  map->SelectLevel(0);
  EXPECT_TRUE(Global::isGamePlayState);
}

TEST_F(LevelMapPromptsTest, APlayerAboveLevel1SkipsTheWelcomeForGood) {
  PlayerExperience::set_PL(2);
  SaveStars(0, {3});
  Build();
  Enter(0);
  // Two steps of 0.125 s make 0.25 s, well past the 0.1 s after which the level-2 prompt would
  // come. Its absence below is thus a decision of the map and not a matter of looking too early.
  Step(2, 0.125f);
  EXPECT_TRUE(Global::isWelcomingOnBoardingDone());
  EXPECT_TRUE(Global::isLetsStartCookingOnBoardingDone());
  EXPECT_FALSE(Showed(Prompt::LevelSelectionTapLevel1));
  EXPECT_FALSE(Showed(Prompt::LevelSelectionTapLevel2));
}

TEST_F(LevelMapPromptsTest, TheQuestIntroductionShowsOnOtherStreetsOnly) {
  quests->eligible = true;
  Build();
  // With the welcome done, the level-1 prompt is out of the way. The quests are eligible on both
  // entries, so the street, 0 and then 3, is what makes the difference.
  Global::set_isWelcomingOnBoardingDone(true);
  Enter(0);
  EXPECT_FALSE(Showed(Prompt::YouWillGet3QuestsEveryday));
  host->changeState(StateID::MainMenuState, false);
  Enter(3);
  EXPECT_TRUE(Showed(Prompt::YouWillGet3QuestsEveryday));
  EXPECT_TRUE(tutorial->playing);
}

// Level 1 is won, level 2 is not: the level-2 prompt comes 0.1 s after
// entering once the achievement lesson is behind the player; before that the
// other features' checks run instead.
struct Level2Case {
  const char* name;
  bool achievementDone;
  // It also decides the opposite check: the persistent offer's trigger is expected exactly when
  // the prompt is not, since an entry does one or the other.
  bool prompt;
};

void PrintTo(const Level2Case& c, std::ostream* os) { *os << c.name; }

class Level2PromptTest : public LevelMapPromptsTest, public kitchenkit::WithCase<Level2Case> {};

KITCHEN_TEST_P(Level2PromptTest, AfterLevel1IsWonTheMapAsksForLevel2) {
  const Level2Case& c = GetParam();
  SaveStars(0, {3});
  Global::set_isWelcomingOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(c.achievementDone);
  Build();
  Enter(0);
  // One step of 0.125 s is enough to pass the prompt's 0.1 s delay.
  Step(1, 0.125f);
  EXPECT_EQ(Showed(Prompt::LevelSelectionTapLevel2), c.prompt);
  EXPECT_EQ(offers->Called("CheckPersistentOfferTrigger"), !c.prompt);
  if (!c.prompt) return;
  EXPECT_TRUE(tutorial->playing);
  // The step ends with the one tap on level 2, which starts it.
  tutorial->objectsShown.push_back(static_cast<int>(Prompt::LevelSelectionTapLevel2));
  // Index 1 is level 2. This one call must do three things: mark the lesson as done, end the
  // running step and start the level. If the step kept playing, it would still be open when the
  // player returns.
  map->SelectLevel(1);
  EXPECT_TRUE(Global::isLetsStartCookingOnBoardingDone());
  EXPECT_FALSE(tutorial->playing);
  EXPECT_TRUE(Global::isGamePlayState);
}

KITCHEN_CASES(Cases, Level2PromptTest,
              kitchenkit::Cases(Level2Case{"AchievementLessonDone", true, true},
                                Level2Case{"AchievementLessonStillDue", false, false}),
              [](const ::testing::TestParamInfo<Level2Case>& p) { return std::string(p.param.name); });

// Without an achievements screen the achievement lesson never comes: the
// level-2 prompt then comes on the way from level 1's result only, and a
// player coming back to the map from the city map may replay level 1.
TEST_F(LevelMapPromptsTest, WithoutAnAchievementsScreenTheLevel2PromptComesStraightFromTheResult) {
  // SetUp has provided the fake, so it is taken away again here. The achievement flag is left
  // unset on purpose: with no screen to teach the lesson, that flag must not hold the level-2
  // prompt back for good.
  engine().RemoveService<contracts::Achievements>();
  SaveStars(0, {3});
  Global::set_isWelcomingOnBoardingDone(true);
  Build();
  Enter(0);
  Step(1, 0.125f);
  EXPECT_FALSE(Showed(Prompt::LevelSelectionTapLevel2));
  map->SelectLevel(0);
  EXPECT_TRUE(Global::isGamePlayState) << "level 1 may be replayed";

  // The replay set this flag and no level runs here to end it, so the test clears it by hand
  // before it enters the map again.
  Global::isGamePlayState = false;
  host->changeState(StateID::MainMenuState, false);
  // Stars and onboarding flags are the same as on the first entry, which showed no prompt. This
  // flag alone tells the map that the player now comes from the result.
  LevelSelection::fromLevelResultState = true;
  Enter(0);
  Step(1, 0.125f);
  EXPECT_TRUE(Showed(Prompt::LevelSelectionTapLevel2));
}

// --- The onboarding chooser ---------------------------------------------------------------------------

TEST_F(LevelMapPromptsTest, TheAchievementPromptComesFirstAndNothingWhileALevelUpIsPending) {
  Global::set_isWelcomingOnBoardingDone(true);
  Global::set_isLetsStartCookingOnBoardingDone(true);
  Global::latestLevelUnlocked[0] = 6;  // the exterior prompt would apply too
  achievements->firstUnlocked = true;
  Build();
  Enter(0);

  // Set after Enter, so that the direct call below is what meets the pending level-up. The empty
  // list also shows that entering itself offered nothing.
  Global::set_isPlayerLevelUp(true);
  map->CheckForOnBoarding();
  EXPECT_TRUE(tutorial->shown.empty());

  Global::set_isPlayerLevelUp(false);
  map->CheckForOnBoarding();
  // The whole list is compared, not just searched: the exterior prompt applies too, with level 6
  // reached and 300 coins, and must not be offered in the same call.
  EXPECT_EQ(tutorial->shown, std::vector<int>{static_cast<int>(Prompt::achievementTapOnMissionBtn)});
  EXPECT_FALSE(quests->Called("ShowOnBoardingForDailyQuest"));
}

TEST_F(LevelMapPromptsTest, AnUpgradePromptWhoseScreenIsNotBuiltNeverBlocksTheMap) {
  Global::set_isWelcomingOnBoardingDone(true);
  Global::set_isLetsStartCookingOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  // The kitchen lesson comes before the decor one in the chooser's way, so it is marked done to
  // let the decor prompt through.
  Global::set_isUpgradeScreenOnBoardingDone(true);
  Global::latestLevelUnlocked[0] = 6;
  SaveStars(0, Won(5));
  Build();
  Enter(0);
  // Drops what entering offered, so the exact comparison below covers the direct call alone.
  tutorial->shown.clear();
  map->CheckForOnBoarding();
  EXPECT_EQ(tutorial->shown, std::vector<int>{static_cast<int>(Prompt::tapHereForExteriorUpgrade)});
  EXPECT_FALSE(tutorial->playing);
  // Five levels are won, so index 5, level 6, is the next one to play. The prompt was offered but
  // never started playing, and the tap must go through to gameplay.
  map->SelectLevel(5);
  EXPECT_TRUE(Global::isGamePlayState);
}

// The map hides its upgrade buttons until the kitchen screen's lesson is
// done; the decor prompt, which may come first, shows the button it points at.
TEST_F(LevelMapPromptsTest, TheDecorPromptShowsTheDecorButtonTheMapHidesBeforeTheKitchenLesson) {
  Global::set_isWelcomingOnBoardingDone(true);
  Global::set_isLetsStartCookingOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::latestLevelUnlocked[0] = 6;
  SaveStars(0, Won(5));
  tutorial->built.push_back(static_cast<int>(Prompt::tapHereForExteriorUpgrade));
  prices->kitchenCoins = 1000;  // the kitchen prompt waits for its price
  Build();
  // The buttons are made between Build and Enter: the map must already exist to hold them, and
  // entering is what hides them, as the assertion after it checks.
  map->upgradeButton = GameObject::Create("Upgrade")->AddComponent<ui::Button>();
  map->exteriorUpgradeButton = GameObject::Create("Exterior")->AddComponent<ui::Button>();
  Enter(0);
  ASSERT_FALSE(ShownSelf(map->exteriorUpgradeButton->gameObject()));
  tutorial->shown.clear();
  map->CheckForOnBoarding();
  EXPECT_EQ(tutorial->shown, std::vector<int>{static_cast<int>(Prompt::tapHereForExteriorUpgrade)});
  EXPECT_TRUE(ShownSelf(map->exteriorUpgradeButton->gameObject()));
  EXPECT_FALSE(ShownSelf(map->upgradeButton->gameObject()));
}

// The kitchen and decor prompts come by one rule each, the kitchen's also
// where the level-up's close asks for it: a player past level 2 who has not
// done the kitchen lesson and can pay its first upgrade; a player past level
// 4 who has not done the decor lesson and can pay its decoration (else the
// lesson's purchase could not be passed). A prompt shows its button.
struct UpgradePromptCase {
  const char* name;
  // The highest level unlocked, counted from 1. The limits are strict: 3 is the first value past
  // level 2 and 5 the first past level 4.
  int reached;
  int coins;
  bool kitchenDone;
  int decorationLevel;
  // The exact steps one call must offer, as tutorial ids. An empty list means that nothing at all
  // may be offered.
  std::vector<int> shown;
};

void PrintTo(const UpgradePromptCase& c, std::ostream* os) { *os << c.name; }

class UpgradePromptRuleTest : public LevelMapPromptsTest, public kitchenkit::WithCase<UpgradePromptCase> {};

KITCHEN_TEST_P(UpgradePromptRuleTest, EachPromptComesByTheMapsOneRuleWithItsButton) {
  const UpgradePromptCase& c = GetParam();
  Global::set_isWelcomingOnBoardingDone(true);
  Global::set_isLetsStartCookingOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isUpgradeScreenOnBoardingDone(c.kitchenDone);
  Global::latestLevelUnlocked[0] = c.reached;
  prices->decorationLevel = c.decorationLevel;
  tutorial->built.push_back(static_cast<int>(Prompt::tapHereForUpgrade));
  tutorial->built.push_back(static_cast<int>(Prompt::tapHereForExteriorUpgrade));
  Build();
  map->upgradeButton = GameObject::Create("Upgrade")->AddComponent<ui::Button>();
  map->exteriorUpgradeButton = GameObject::Create("Exterior")->AddComponent<ui::Button>();
  Enter(0);
  // The wallet changes after entering, so the prompts must compare prices with the coins held at
  // the moment of the call. With 199 coins the kitchen prompt stays away, though the map was
  // entered with 300.
  GameManagerWallet::set_TC(c.coins);
  tutorial->shown.clear();
  map->CheckForOnBoarding();
  EXPECT_EQ(tutorial->shown, c.shown);
  const bool kitchen = Showed(Prompt::tapHereForUpgrade), decor = Showed(Prompt::tapHereForExteriorUpgrade);
  // A button shows for either of two reasons. In KitchenAtLevel3 the prompt brings out the upgrade
  // button and the decor button stays hidden; in NoDecorPromptWithoutItsPrice no prompt comes, yet
  // both show because the kitchen lesson is done.
  EXPECT_EQ(ShownSelf(map->upgradeButton->gameObject()), kitchen || c.kitchenDone);
  EXPECT_EQ(ShownSelf(map->exteriorUpgradeButton->gameObject()), decor || c.kitchenDone);
  // The level-up's close asks the map the same.
  tutorial->shown.clear();
  // The return value speaks for the kitchen prompt alone, so it is false in DecorAtLevel5 although
  // the chooser did offer a prompt there.
  EXPECT_EQ(map->ShowKitchenPrompt(), kitchen);
}

// The price pairs sit one coin apart: 200 and 199 for the kitchen, 300 and 299 for the decoration.
// The decor cases have the kitchen lesson done, because at level 5 with 300 coins the kitchen
// prompt would apply as well.
KITCHEN_CASES(Rules, UpgradePromptRuleTest,
              kitchenkit::Cases(UpgradePromptCase{"KitchenAtLevel3", 3, 200, false, 0, {79}},
                                UpgradePromptCase{"NoKitchenPromptAtLevel2", 2, 200, false, 0, {}},
                                UpgradePromptCase{"NoKitchenPromptWithoutItsPrice", 3, 199, false, 0, {}},
                                UpgradePromptCase{"DecorAtLevel5", 5, 300, true, 0, {80}},
                                UpgradePromptCase{"NoDecorPromptWithoutItsPrice", 5, 299, true, 0, {}},
                                UpgradePromptCase{"NoDecorPromptOnceTheDecorationIsBought", 5, 300, true, 1, {}}),
              [](const ::testing::TestParamInfo<UpgradePromptCase>& p) { return std::string(p.param.name); });

TEST_F(LevelMapPromptsTest, TheAchievementStepOnTheQuestsButtonOpensTheTabAndPointsAtTheClaimLater) {
  Global::set_isWelcomingOnBoardingDone(true);
  Build();
  Enter(0);
  // The tutorial is put straight into the step instead of being led there, so the test depends on
  // the click's handling and not on the chooser.
  tutorial->playing = true;
  tutorial->step = static_cast<int>(Prompt::achievementTapOnMissionBtn);
  map->OnClickLevelSelectionEvents(4);
  EXPECT_EQ(achievements->tabs, std::vector<int>{1});
  EXPECT_EQ(achievements->claimButtonsOff, 1);
  EXPECT_EQ(tutorial->hidden, std::vector<int>{static_cast<int>(Prompt::achievementTapOnMissionBtn)});
}

TEST_F(LevelMapPromptsTest, TheRefreshedQuestsOpenOnlyAfterTheirGeneralLesson) {
  Build();
  Enter(0);
  map->ShowQuestUIOnRefresh();
  // The fake logs a call with its argument, so the 0 is false. The request is used up even when
  // the panel stays closed, and the same refresh cannot open it later by itself.
  EXPECT_TRUE(quests->Called("set_isShowDailyQuestUIOnRefresh 0"));
  EXPECT_FALSE(quests->Called("OnClickShowUIButton"));
  // The log is not cleared between the calls, so the check that nothing opened has to stand before
  // this line.
  Global::set_isDailyQuestGeneralOnBoardingDone(true);
  map->ShowQuestUIOnRefresh();
  EXPECT_TRUE(quests->Called("OnClickShowUIButton"));
}

// --- Daily challenge and party bus --------------------------------------------------------------------

// The callout goes on the level of the truck; a finished street (its pointer
// past its last level) and the festival street have none, and used to read
// past the end of the level table.
struct CalloutCase {
  const char* name;
  int street;
  // An index from 0 into the street's levels. In a street of 40 levels the last is 39, so 40 is
  // the value of a finished street and points at no level.
  int current;
  bool shown;
};

void PrintTo(const CalloutCase& c, std::ostream* os) { *os << c.name; }

class DailyChallengeCalloutTest : public LevelMapPromptsTest, public kitchenkit::WithCase<CalloutCase> {};

KITCHEN_TEST_P(DailyChallengeCalloutTest, AnEligibleAnswerMarksTheTrucksLevel) {
  const CalloutCase& c = GetParam();
  Build();
  Global::cityID = c.street;
  // The guard keeps the test from writing past the table when the street has no entry in it; the
  // case's value is then not used.
  if (c.street < static_cast<int>(Global::currentLevelNo.size())) Global::currentLevelNo[c.street] = c.current;
  // The refusal is tried first, on an empty record, so the callout counted afterwards can come
  // only from the second call.
  map->SetDailyChallengeUI(false);
  EXPECT_TRUE(daily->calloutsShown.empty()) << "not eligible: nothing changes";
  map->SetDailyChallengeUI(true);
  ASSERT_EQ(daily->calloutsShown.size(), c.shown ? 1u : 0u);
  if (c.shown) {
    EXPECT_EQ(daily->calloutsShown[0], places[c.current].place->transform());
  }
}

KITCHEN_CASES(Streets, DailyChallengeCalloutTest,
              kitchenkit::Cases(CalloutCase{"AStreetUnderWay", 2, 7, true},
                                CalloutCase{"AFinishedStreet", 2, 40, false},
                                CalloutCase{"TheFestivalStreet", 24, 0, false}),
              [](const ::testing::TestParamInfo<CalloutCase>& p) { return std::string(p.param.name); });

// The calls share one list, so a test can compare their order as well as which were made. The
// status given by levelWinStatus shows up again in the CompleteChallenge entry, which proves it
// was passed on.
struct RecordingChallenge : FakeDailyChallenge {
  bool manager = true;
  bool unlocked = true;
  bool withdrawn = false;
  std::vector<std::string> calls;
  bool HasManager() override { return manager; }
  bool IsUnlockConditionMet() override { return unlocked; }
  bool IsBonusKcashWithdrawn() override { return withdrawn; }
  std::string levelWinStatus() override { return "WON"; }
  void StartEventProcess() override { calls.push_back("StartEventProcess"); }
  void CheckAndEnableAutoPopup() override { calls.push_back("CheckAndEnableAutoPopup"); }
  void CompleteChallenge(const std::string& status) override { calls.push_back("CompleteChallenge " + status); }
};

TEST_F(LevelMapPromptsTest, TheDailyChallengeStartsOnlineAndReportsAWithdrawnBonus) {
  auto challenge = Provide<contracts::DailyChallenge>(std::make_shared<RecordingChallenge>());
  Build();
  challenge->withdrawn = true;
  map->CheckForDailyChallengeRunning();
  EXPECT_EQ(challenge->calls,
            (std::vector<std::string>{"StartEventProcess", "CheckAndEnableAutoPopup", "CompleteChallenge WON"}));

  challenge->calls.clear();
  // Two runs follow, and each breaks one condition: first offline with a manager, then online
  // without one. The bonus stays withdrawn through both, so the empty list also means that no
  // completion was reported.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  map->CheckForDailyChallengeRunning();
  challenge->manager = false;
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  map->CheckForDailyChallengeRunning();
  EXPECT_TRUE(challenge->calls.empty()) << "offline, or without its manager, nothing is started";
}

class PartyBusBannerTest : public LevelMapPromptsTest {
 protected:
  void BuildBanner() {
    Build();
    banner = Child("PartyBusBanner", nullptr);
    // Starts hidden, so a visible banner after Enter must have been shown by the map.
    banner->SetActive(false);
    audioSource = banner->AddComponent<engine::AudioSource>();
    map->partyBusBanner = banner;
    map->partyBusRewardCameRefTruckImg = Child("Bus", banner)->AddComponent<engine::ui::Image>();
    // The bus level is an index from 0 into this list: level 1 picks Bus2, and level 7 has no
    // entry among the two.
    map->cityMapTruckSprite = {engine::Sprites::Get("Bus1"), engine::Sprites::Get("Bus2")};
    const std::int64_t now = engine::DateTime::Now().Ticks();
    offers->busSent = now - 1000;
    // Both times lie in the past with the sending first, so the bus was sent and has finished.
    // Tests that need another state change these fields before they enter.
    offers->busEnds = now - 10;  // the conversion ended before the map is entered
  }
  engine::GameObject* banner = nullptr;
  engine::AudioSource* audioSource = nullptr;
};

TEST_F(PartyBusBannerTest, AnEndedConversionShowsTheBannerOnceWithTheBusOfItsLevel) {
  BuildBanner();
  Global::set_partyBusLevel(1);
  Enter(0);
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_TRUE(offers->seenBanner);
  EXPECT_EQ(map->partyBusRewardCameRefTruckImg->sprite()->name(), "Bus2");
  EXPECT_FALSE(audioSource->mute());

  // The first entry set seenBanner while the times stayed the same, so that mark is what hides the
  // banner on the second.
  host->changeState(StateID::MainMenuState, false);
  Enter(0);
  EXPECT_FALSE(banner->activeSelf()) << "seen once: hidden on the next entry";
}

TEST_F(PartyBusBannerTest, TheBannerIsSilentWithSoundEffectsOffAndABusLevelWithoutASpriteKeepsItsPicture) {
  BuildBanner();
  Global::set_isSfxOn(false);
  Global::set_partyBusLevel(7);  // beyond the sprites the scene has
  Enter(0);
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_TRUE(audioSource->mute());
  // The image was created without a sprite, so null here means that the map left it as it was.
  EXPECT_EQ(map->partyBusRewardCameRefTruckImg->sprite(), nullptr);
}

TEST_F(PartyBusBannerTest, AConversionStillRunningOrABusNeverSentShowsNoBanner) {
  BuildBanner();
  offers->busEnds = engine::DateTime::Now().Ticks() + 10'000'000'000LL;
  Enter(0);
  EXPECT_FALSE(banner->activeSelf());
  // An end time of 0 is long past and would count as ended. What must hold the banner back on this
  // entry is the missing send time.
  offers->busSent.reset();
  offers->busEnds = 0;
  host->changeState(StateID::MainMenuState, false);
  Enter(0);
  EXPECT_FALSE(banner->activeSelf());
  // Neither entry may mark the banner as seen, or it would be lost once the conversion really
  // ends.
  EXPECT_FALSE(offers->seenBanner);
}

// --- The non-repeating random number ------------------------------------------------------------------

TEST_F(LevelMapPromptsTest, TheRandomPickHandsOutEachNumberOnceARoundAndAlwaysEnds) {
  Build();
  std::vector<int> round;
  // The upper bound is exclusive, so a round is 0, 1 and 2. The order is random, hence the sort
  // before the comparison.
  for (int i = 0; i < 3; ++i) round.push_back(map->GetRandomNo(0, 3));
  std::sort(round.begin(), round.end());
  EXPECT_EQ(round, (std::vector<int>{0, 1, 2}));
  // With all three numbers handed out, this draw has to clear the list and start over, which
  // leaves the new number as the single entry in textID.
  const int next = map->GetRandomNo(0, 3);
  EXPECT_TRUE(next >= 0 && next < 3);
  EXPECT_EQ(map->textID, std::vector<int>{next}) << "a new round began";

  // Handed out: a number from elsewhere and all of 1 to 2. Drawing again
  // until a new number came never ended here.
  map->textID = {7, 1, 2};
  // The range holds just 1 and 2, but the list has three entries because 7 lies outside it. The
  // length of the list therefore does not tell whether the range is used up.
  const int fresh = map->GetRandomNo(1, 3);
  EXPECT_TRUE(fresh >= 0 && fresh < 3);
  EXPECT_EQ(map->GetRandomNo(3, 3), 3) << "an empty range gives its start";
}

}  // namespace
}  // namespace levelmap_test
