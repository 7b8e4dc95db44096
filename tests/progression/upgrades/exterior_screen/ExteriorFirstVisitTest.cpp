// The exterior screen's first visit on the pasta street (the tour and the
// tutorial's purchase of the first item), the interstitial on leaving, the
// back key over the events' and offers' popups, the experience stars of a
// purchase and the pizza street's upgrade mission.

#include <string>
#include <utility>
#include <vector>

#include "ExteriorScreenTestSupport.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Offers.h"
#include "contracts/Social.h"
#include "contracts/Tutorial.h"
#include "contracts/events/StarCollectEvent.h"
#include "engine/ui/Selectable.h"
#include "ui/rewards/GenerateCollectableCoins.h"
#include "ui/rewards/MoveCollectable.h"

namespace exteriortest {
namespace {

using S = InGameBoardingIDs;

// A tutorial that shows what it is asked to and ends a step when told.
class TutorialRecorder : public contracts::Tutorial {
 public:
  bool Exists() override { return true; }
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  InGameBoardingIDs currentBoardingID() override { return current; }
  // The current step ends on a tap anywhere, as the tour's step does.
  bool currentStepEndsOnAnyTap() override { return true; }
  void DisplayInGameOnBoarding(InGameBoardingIDs id) override {
    shown.push_back(id);
    current = id;
    playing = true;
  }
  void HideInGameOnBoarding(InGameBoardingIDs id) override {
    hidden.push_back(id);
    if (id == current) playing = false;
  }
  engine::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs id, float delay) override {
    co_yield engine::WaitForSeconds{delay};
    DisplayInGameOnBoarding(id);
  }
  bool playing = false;
  InGameBoardingIDs current = InGameBoardingIDs::defaultID;
  std::vector<InGameBoardingIDs> shown;
  std::vector<InGameBoardingIDs> hidden;
};

class Interstitials : public contracts::Ads {
 public:
  bool IsInterstitialAdReady(const std::string&) override { return ready; }
  bool ShowInterstitialAd(const std::string& placement) override {
    placements.push_back(placement);
    return true;
  }
  bool ready = true;
  std::vector<std::string> placements;
};

class MissionRecorder : public Listeners {
 public:
  void CheckMissionForPurchaseUpgradeWortthAtleat4000CoinsPizza(int mission) override {
    pizza.push_back({mission, Global::upgradeCostForMission});
  }
  std::vector<std::pair<int, int>> pizza;
};

// The rate-us popup, the star-collecting event's screens, under one parent
// each, and the piggy bank's two popups.
class PopupsOverTheScreen : public contracts::Social, public contracts::StarCollectEvent, public contracts::Offers {
 public:
  PopupsOverTheScreen() {
    for (engine::GameObject*& screen : screens) {
      engine::GameObject* parent = engine::GameObject::Create("EventParent");
      screen = engine::GameObject::Create("EventScreen", parent->transform());
      screen->SetActive(false);
    }
  }
  bool RateUsOnBack() override { return std::exchange(rateUs, false); }
  engine::GameObject* rewardScreen() override { return screens[0]; }
  engine::GameObject* infoScreen() override { return screens[1]; }
  engine::GameObject* starCollectScreen() override { return screens[2]; }
  engine::GameObject* eventEndScreen() override { return screens[3]; }
  void ClaimMileStoneReward() override {
    ++claims;
    screens[0]->SetActive(false);
  }
  bool IsPiggyBankInfoPopUpShown() override { return piggyInfo; }
  void ClosePiggyBankInfoPopUp() override { piggyInfo = false; }
  bool IsPiggyBankPopUpShown() override { return piggy; }
  void ClosePiggyBankPopUp() override { piggy = false; }
  engine::GameObject* screens[4] = {};
  int claims = 0;
  bool rateUs = false;
  bool piggyInfo = false;
  bool piggy = false;
};

class ExteriorFirstVisitTest : public ExteriorScreenTest {
 protected:
  void SetUp() override {
    ExteriorScreenTest::SetUp();
    tutorial = std::make_shared<TutorialRecorder>();
    engine().SetService<contracts::Tutorial>(tutorial);
  }
  void TearDown() override {
    MenuSystem::isBackDisabled = false;
    GenerateCollectableCoins::ResetForTests();
    ExteriorScreenTest::TearDown();
  }
  float GridX() { return LocalX(screen->gridPos); }
  bool TutorialRowShown() { return Shown(engine::ParentOf(screen->tutorialItem.itemImage->gameObject())); }

  std::shared_ptr<TutorialRecorder> tutorial;
};

// The lesson has the player buy the first item: a visit that cannot pay it
// has no lesson (its purchase step could not be passed, and the step holds
// the screen's rows, its next button and its back key), and the lesson
// waits for a visit that can.
TEST_F(ExteriorFirstVisitTest, AVisitThatCannotPayTheFirstItemHasNoLessonAndLeavesItForALaterOne) {
  Wallet(299, 10);
  Enter();
  Step(30, 0.1f);
  EXPECT_TRUE(tutorial->shown.empty());
  EXPECT_FALSE(tutorial->playing);
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_TRUE(screen->nextButton->interactable());
  EXPECT_FALSE(TutorialRowShown());
  screen->OnClickItemSelect(0);
  EXPECT_EQ(screen->itemSelected, 0) << "the rows are the player's";
  EXPECT_FALSE(Global::isExteriorUpgradeOnBoardingDone());

  screen->OnExit();
  Wallet(300, 10);
  Enter();
  Step(12, 0.1f);
  EXPECT_EQ(tutorial->shown, std::vector<S>{S::buyExteriorUpgrades}) << "the visit that can pay has the lesson";
}

TEST_F(ExteriorFirstVisitTest, TheFirstVisitToursTheGridAndBuysTheFirstItemWithTheTutorial) {
  Wallet(1000, 10);
  Enter();
  // The first step comes a second later; until the tour ends nothing leaves.
  EXPECT_TRUE(tutorial->shown.empty());
  EXPECT_TRUE(tutorial->playing);
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(screen->nextButton->interactable());
  EXPECT_FALSE(screen->screenScroll->enabled());
  Step(5, 0.1f);
  EXPECT_TRUE(tutorial->shown.empty());
  Step(6, 0.1f);
  ASSERT_EQ(tutorial->shown, std::vector<S>{S::buyExteriorUpgrades});
  screen->OnBack();
  EXPECT_TRUE(Global::isTapped) << "the back key only counts as a tap on the step";

  // The tour waits for the step to close, then slides the grid out and back.
  Step(10, 0.1f);
  EXPECT_FLOAT_EQ(GridX(), 0.0f);
  tutorial->HideInGameOnBoarding(S::buyExteriorUpgrades);
  Step(6, 0.1f);
  EXPECT_LT(GridX(), -100.0f);
  EXPECT_FALSE(Row(0).itemButton->interactable()) << "the rows wait for the tour";
  Step(20, 0.1f);
  EXPECT_FLOAT_EQ(GridX(), 0.0f) << "back where it starts, its first card under the lesson's row";
  EXPECT_TRUE(Row(0).itemButton->interactable());
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_TRUE(screen->nextButton->interactable());
  EXPECT_TRUE(screen->screenScroll->enabled());
  EXPECT_FALSE(Shown(Row(0).notifyIcon));
  EXPECT_EQ(tutorial->current, S::selectAnExteriorItem);
  EXPECT_TRUE(TutorialRowShown());
  // The row laid over the first card reads as that card (its name) before
  // it is tapped.
  EXPECT_FALSE(Row(0).nameText->text().empty());
  EXPECT_EQ(screen->tutorialItem.nameText->text(), Row(0).nameText->text());
  EXPECT_TRUE(Shown(screen->tutorialItem.nameText));

  // While a step plays the rows, the popup and the next button do nothing.
  screen->OnClickItemSelect(1);
  EXPECT_EQ(screen->itemSelected, -1);
  screen->OnClickNextButton();
  screen->OnClickInfoButton();
  EXPECT_FALSE(Shown(screen->infoPopUp));

  screen->SetAndShowTutorialItem();
  EXPECT_EQ(screen->itemSelected, 0);
  EXPECT_EQ(tutorial->current, S::purchaseExteriorItem);
  EXPECT_TRUE(Shown(screen->tutorialItem.upgradeButtonObj));
  EXPECT_EQ(screen->tutorialItem.coinForUpgrade->text(), "300");
  EXPECT_FALSE(Shown(screen->tutorialItem.goldForUpgrade)) << "the first level costs no gems";

  screen->OnClickBuyItem();
  EXPECT_EQ(GameManagerWallet::TC(), 700);
  EXPECT_TRUE(Record(0).isUpgradeStarted);
  EXPECT_EQ(tutorial->current, S::waitForExteriorItemDelivery);
  EXPECT_TRUE(Global::isExteriorUpgradeOnBoardingDone()) << "a later visit skips the lesson";
  EXPECT_TRUE(Shown(screen->tutorialItem.timerObject));
  EXPECT_EQ(screen->tutorialItem.instantInstallCost->text(), "2");
  // While the player waits the install-now button only counts as a tap.
  Global::isTapped = false;
  screen->OnClickInstantInstall();
  EXPECT_TRUE(Global::isTapped) << "the tap did not reach the lesson";
  EXPECT_EQ(Record(0).upgradeLevel, 0);
  EXPECT_EQ(GameManagerWallet::TG(), 10);

  // The tutorial moves on; the tutorial row follows the first row's timer.
  tutorial->DisplayInGameOnBoarding(S::instantExteriorItemDelivery);
  Wait(60);
  EXPECT_EQ(screen->tutorialItem.installTimer->text(), Row(0).installTimer->text());
  EXPECT_EQ(screen->tutorialItem.installTimer->text().substr(0, 4), "00:2");
  screen->OnClickInstantInstall();
  EXPECT_EQ(Record(0).upgradeLevel, 1);
  EXPECT_EQ(GameManagerWallet::TG(), 8);
  EXPECT_FALSE(tutorial->playing);
  EXPECT_FALSE(TutorialRowShown());

  // The next visit has no tour; the grid starts at its beginning.
  screen->OnExit();
  tutorial->shown.clear();
  Enter();
  Step(30, 0.1f);
  EXPECT_TRUE(tutorial->shown.empty());
  EXPECT_FLOAT_EQ(GridX(), 0.0f);
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

TEST_F(ExteriorFirstVisitTest, OnlyThePastaStreetWithATutorialTakesTheTour) {
  struct Case {
    const char* what;
    int street;
    bool withTutorial;
  };
  Street(2, {{"lamps", 0, 0, 2, {0, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 1, 1}}});
  for (const Case& c : {Case{"another street", 2, true}, Case{"no tutorial in the game", 0, false}}) {
    SCOPED_TRACE(c.what);
    tutorial->shown.clear();
    tutorial->playing = false;
    if (!c.withTutorial) engine().RemoveService<contracts::Tutorial>();
    Enter(c.street);
    Step(40, 0.1f);
    EXPECT_TRUE(tutorial->shown.empty());
    EXPECT_FALSE(tutorial->playing);
    EXPECT_FALSE(MenuSystem::isBackDisabled);
    EXPECT_TRUE(screen->nextButton->interactable());
    EXPECT_FLOAT_EQ(GridX(), 0.0f);
    screen->OnExit();
  }
}

TEST_F(ExteriorFirstVisitTest, LeavingForTheLevelMapOffersAnInterstitialOnlyWhenOneIsReady) {
  Global::set_isExteriorUpgradeOnBoardingDone(true);
  auto ads = std::make_shared<Interstitials>();
  engine().SetService<contracts::Ads>(ads);
  Enter();
  screen->OnClickNextButton();
  EXPECT_EQ(ads->placements, std::vector<std::string>{"Level_Earning_Booster"});
  EXPECT_EQ(listeners->cloudSaves, 0) << "an interstitial grants nothing";

  ads->ready = false;
  Enter();
  screen->OnBack();
  EXPECT_EQ(ads->placements.size(), 1u) << "none ready, none shown";

  // The way to the store after a money-short message shows none.
  ads->ready = true;
  Wallet(0, 0);
  Enter();
  Select(0);
  screen->OnClickBuyItem();
  screen->OnStoreClick();
  EXPECT_EQ(ads->placements.size(), 1u);
}

TEST_F(ExteriorFirstVisitTest, TheBackKeyClosesTheEventAndOfferPopupsBeforeTheScreen) {
  Global::set_isExteriorUpgradeOnBoardingDone(true);
  auto popups = std::make_shared<PopupsOverTheScreen>();
  engine().SetService<contracts::Social>(popups);
  engine().SetService<contracts::StarCollectEvent>(popups);
  engine().SetService<contracts::Offers>(popups);
  Enter();
  Select(1);
  for (engine::GameObject* screen : popups->screens) screen->SetActive(true);
  popups->rateUs = popups->piggyInfo = popups->piggy = true;
  // One popup a press, rate-us first, then the event's, then the piggy
  // bank's; the selection is cleared only when nothing else is open.
  screen->OnBack();
  EXPECT_FALSE(popups->rateUs);
  EXPECT_EQ(popups->claims, 0);
  screen->OnBack();
  EXPECT_EQ(popups->claims, 1);
  screen->OnBack();
  EXPECT_FALSE(popups->screens[1]->activeSelf());
  EXPECT_TRUE(engine::ParentOf(popups->screens[1])->activeSelf()) << "the event's own screen is still open";
  screen->OnBack();
  EXPECT_FALSE(Shown(engine::ParentOf(popups->screens[2])));
  screen->OnBack();
  EXPECT_FALSE(Shown(engine::ParentOf(popups->screens[3])));
  screen->OnBack();
  EXPECT_FALSE(popups->piggyInfo);
  EXPECT_TRUE(popups->piggy);
  screen->OnBack();
  EXPECT_FALSE(popups->piggy);
  EXPECT_EQ(screen->itemSelected, 1);
  screen->OnBack();
  EXPECT_EQ(screen->itemSelected, -1);
}

TEST_F(ExteriorFirstVisitTest, APurchaseFliesExperienceStarsToTheExperienceBar) {
  Global::set_isExteriorUpgradeOnBoardingDone(true);
  auto* flights = engine::GameObject::Create("Flights")->AddComponent<GenerateCollectableCoins>();
  flights->AssignDefaultTemplates();
  Wallet(1000, 10);
  Enter();
  Select(0);
  screen->OnClickBuyItem();
  Step(1, 0.05f);
  EXPECT_FALSE(engine::FindObjectsOfType<MoveCollectable>().empty());
  EXPECT_EQ(PlayerExperience::PX(), 10) << "the experience is the level's, credited at once";
}

TEST_F(ExteriorFirstVisitTest, ThePizzaStreetsUpgradeMissionIsCheckedFromRowNinesThirdLevel) {
  Global::set_isExteriorUpgradeOnBoardingDone(true);
  auto missions = std::make_shared<MissionRecorder>();
  engine().SetService<contracts::Missions>(missions);
  std::vector<ItemSpec> items;
  for (int i = 0; i < 10; ++i)
    items.push_back(
        {"deco" + std::to_string(i), i, 0, 4, {0, 10, 10, 10, 10}, {0, 0, 0, 0, 0}, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 1}});
  Street(1, items);
  Wallet(1000, 10);
  struct Case {
    int row, level;
    bool checked;
  };
  for (const Case c : {Case{9, 1, false}, Case{8, 2, false}, Case{9, 2, true}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " from level " << c.level);
    missions->pizza.clear();
    Record(c.row, 1).upgradeLevel = c.level;
    Record(c.row, 1).isUpgradeStarted = false;
    Record(c.row, 1).startDate.clear();
    Enter(1);
    Select(c.row);
    screen->OnClickBuyItem();
    ASSERT_TRUE(Record(c.row, 1).isUpgradeStarted);
    using Checks = std::vector<std::pair<int, int>>;
    const Checks expected = c.checked ? Checks{{8, 4000}} : Checks{};
    EXPECT_EQ(missions->pizza, expected);
    EXPECT_EQ(missions->missionChecks, 0) << "the pizza street has no other mission check here";
    screen->OnExit();
  }
}

// The streets whose missions count any exterior purchase are asked once per
// buy; the others are not asked at all. Read street by street off the screen
// before the streets' choices became data.
TEST_F(ExteriorFirstVisitTest, OnlyTheStreetsWhoseMissionsCountExteriorBuysAreAskedAfterOne) {
  Global::set_isExteriorUpgradeOnBoardingDone(true);
  auto missions = std::make_shared<MissionRecorder>();
  engine().SetService<contracts::Missions>(missions);
  const std::string expected = "000111000000000000000";
  std::string checked;
  for (int street = 0; street < static_cast<int>(expected.size()); ++street) {
    SCOPED_TRACE(testing::Message() << "street " << street);
    Street(street, {{"deco", 0, 0, 4, {0, 10, 10, 10, 10}, {0, 0, 0, 0, 0}, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 1}}});
    Wallet(1000, 10);
    missions->missionChecks = 0;
    Enter(street);
    Select(0);
    screen->OnClickBuyItem();
    ASSERT_TRUE(Record(0, street).isUpgradeStarted);
    checked += std::to_string(missions->missionChecks);
    screen->OnExit();
  }
  EXPECT_EQ(checked, expected);
}

}  // namespace
}  // namespace exteriortest
