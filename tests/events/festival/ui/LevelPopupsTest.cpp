// The festival level's popups on their own templates: the objective's
// No-Burn group and its one-time gift, the choice kept for one start and the
// booster spent only by a start, the lives check before a start or restart,
// the result's win on the heart target (equal counts), its item unlocks
// applied once, and Next held back by a pending level-up.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Session.h"
#include "contracts/events/Festival.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/system/SystemServices.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/ui/LevelPopups.h"
#include "events/festival/ui/LivesViews.h"
#include "events/festival/ui/RvfUiManager.h"
#include "gameplay/level/data/LevelData.h"
#include "scenes/festivalviews/FestivalViewTemplates.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

namespace fui = Corvane::Tarvello::RuvaneFestival::Ui;
using events::festival::FestivalProgress;
using S = fui::FestivalViewSlot;

// The festival as the popups read it.
struct TestFestival : contracts::Festival {
  // These defaults describe a running festival on level 1 with lives left and no hearts; a test
  // changes just the fields it is about, and the popups see the change on their next read.
  int level = 1;
  int hearts = 0;
  int lives = 5;
  int kitchenLessons = 0;
  bool noBurn = false;
  contracts::FestivalEventState state = contracts::FestivalEventState::Running;
  int currentLevelNumber() override { return level; }
  int heartsCollected() override { return hearts; }
  // Derived from the count, so setting lives to 0 is all a test needs to block a start.
  bool HasLifeEnergy() override { return lives > 0; }
  int CompletedKitchenOnboarding() override { return kitchenLessons; }
  bool noBurnBooster() override { return noBurn; }
  // Writes the field that noBurnBooster reads, so a test can check through the festival what the
  // popup chose.
  void set_noBurnBooster(bool value) override { noBurn = value; }
  contracts::FestivalEventState eventState() override { return state; }
  bool IsRVFEnabled() override { return true; }
  void CheckEventTimings() override {}
};

// Answers that the server's time is known, so these tests do not wait on a fetch.
struct ServerTimeKnown : contracts::Session {
  bool isServerTimeFetched() override { return true; }
};

class LevelPopupsTest : public testing_support::EngineTest {
 protected:
  // The base goes first because everything after it needs the engine. The services and the view
  // templates must be in place before a test opens its first popup.
  void SetUp() override {
    EngineTest::SetUp();
    engine::InstallSystemServices(engine());
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    Global::ResetForTests();
    // The gift flag and the booster count live in the saved progress, not in the fixture, so one
    // test's boosters would otherwise count in the next.
    FestivalProgress::DeleteAll();
    engine().SetService<contracts::Festival>(festival);
    engine().SetService<contracts::Session>(std::make_shared<ServerTimeKnown>());
    festivalviews::RegisterFestivalViewTemplates();
    // The hook is global and captures this fixture, so TearDown has to clear it before the fixture
    // is gone.
    fui::LevelHooks().levelWon = [this] { ++wins; };
  }
  void TearDown() override {
    fui::LevelHooks() = {};
    Global::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    EngineTest::TearDown();
  }
  fui::RvfUiManager& ui() { return fui::RvfDependencies::RvfUiManager(); }
  // Opens the popup and returns its view, or null when there is no view of that type, which is why
  // the first caller asserts on it.
  fui::LevelObjective* Objective() {
    ui().OpenLevelObjectivePopup();
    return ui().ViewAs<fui::LevelObjective>(S::levelObjective);
  }

  std::shared_ptr<TestFestival> festival = std::make_shared<TestFestival>();
  int wins = 0;
};

// The No-Burn group hides on the first three levels until the truck's
// lessons are done; its first showing gives three boosters, once.
TEST_F(LevelPopupsTest, TheNoBurnGroupShowsFromLevelFourAndItsGiftComesOnce) {
  struct Case {
    int level;
    int kitchenLessons;
    bool shown;
    int boosters;
  };
  // The rows share one saved progress and depend on their order. Level 4 hands out the three
  // boosters; level 5 still expects 3 and not 6, because the gift is already marked as given.
  const Case cases[] = {{1, 0, false, 0}, {3, 3, false, 0}, {4, 0, true, 3}, {5, 0, true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    festival->level = c.level;
    festival->kitchenLessons = c.kitchenLessons;
    fui::LevelObjective* objective = Objective();
    ASSERT_NE(objective, nullptr);
    EXPECT_EQ(objective->noBurnBoosterObj->activeSelf(), c.shown);
    EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), c.boosters);
    EXPECT_EQ(objective->txtLevelNum->text(), Localization::Get("level") + " " + std::to_string(c.level));
    // The target comes from the same function the popup's text is checked against, so retuning the
    // targets does not break this test.
    EXPECT_EQ(objective->txtObjectiveAmount->text(), std::to_string(fui::HeartTarget(c.level)));
    objective->OnCloseButtonTap();
  }
  EXPECT_TRUE(FestivalProgress::UserData().NoBurnDistributed);
  // One more opening after the loop still shows three, now read from the button's label instead of
  // the saved count.
  EXPECT_EQ(Objective()->txtBoosterAmount->text(), "x3");
}

TEST_F(LevelPopupsTest, TheNoBurnChoiceHoldsForOneStartAndOnlyAStartSpendsIt) {
  festival->level = 6;
  // Marking the gift as given keeps the opening from adding its three boosters, so the count of 2
  // set next is the count the popup works with.
  FestivalProgress::SetUserData({.NoBurnDistributed = true});
  FestivalProgress::SetNoBurnRemainingUse(2);
  fui::LevelObjective* objective = Objective();
  // One tap has three visible effects: the popup's own switch, the festival's choice and the
  // second booster text.
  objective->OnBoosterTap();
  EXPECT_TRUE(objective->switchBool);
  EXPECT_TRUE(festival->noBurn);
  EXPECT_TRUE(objective->boosterTextObj[1]->activeSelf());
  objective->OnCloseButtonTap();
  EXPECT_FALSE(objective->switchBool) << "closing drops the choice";
  EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), 2) << "no start, no booster spent";

  // The choice was dropped by the close, so the booster has to be tapped again before Play. This
  // time the start goes through and 2 boosters become 1.
  objective = Objective();
  objective->OnBoosterTap();
  objective->OnPlayButtonTap();
  EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), 1);
  EXPECT_TRUE(festival->noBurn) << "the truck takes the choice when the level starts";
  EXPECT_FALSE(objective->IsOpen());
}

TEST_F(LevelPopupsTest, WithNoBoosterTheTapOpensThePurchaseAndLeavesTheChoiceOff) {
  festival->level = 6;
  // Nothing is added to the cleared progress, so the count is zero; without this flag the opening
  // would give three boosters and the tap would make a choice instead of opening the purchase.
  FestivalProgress::SetUserData({.NoBurnDistributed = true});
  fui::LevelObjective* objective = Objective();
  objective->OnBoosterTap();
  EXPECT_FALSE(objective->switchBool);
  EXPECT_TRUE(ui().IsOpen(S::boosterPurchase));
  // An empty stock is shown as a plus, not as "x0".
  EXPECT_EQ(objective->txtBoosterAmount->text(), "+");
}

// Without a life the start and the restart open the out-of-energy popup;
// nothing is spent.
TEST_F(LevelPopupsTest, WithoutALifeTheStartAndTheRestartOpenTheOutOfEnergyPopup) {
  festival->lives = 0;
  festival->level = 6;
  FestivalProgress::SetUserData({.NoBurnDistributed = true});
  FestivalProgress::SetNoBurnRemainingUse(1);
  fui::LevelObjective* objective = Objective();
  // The booster is chosen before Play so that a start which went through would take the count from
  // 1 to 0; the count still being 1 shows that the lives check comes before the spending.
  objective->OnBoosterTap();
  objective->OnPlayButtonTap();
  EXPECT_TRUE(ui().IsOpen(S::outOfEnergy));
  EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), 1);
  // Hidden again so that the next check proves the restart opened it, and not that it was left
  // over from Play.
  ui().View(S::outOfEnergy)->Hide();

  ui().OpenRestartLevelScreenPopup();
  ui().ViewAs<fui::RestartLevel>(S::restartLevel)->OnYesButtonTap();
  EXPECT_TRUE(ui().IsOpen(S::outOfEnergy));
  EXPECT_FALSE(ui().IsOpen(S::restartLevel));
  EXPECT_TRUE(ui().IsPauseMenuRVFPopUpActive()) << "the pause menu's back key goes to the out-of-energy popup";
}

// The result is won at the target itself; only a won level books its life
// and progress, and the unlocks of a won level are applied by the first exit only.
TEST_F(LevelPopupsTest, TheResultIsWonAtTheHeartTargetAndItsUnlocksApplyOnce) {
  festival->level = 3;
  const int target = fui::HeartTarget(3);
  // Guarantees that the losing row, one below the target, still has at least one heart, so it
  // tests the boundary and not an empty result.
  ASSERT_GT(target, 1);
  struct Case {
    int hearts;
    bool won;
  };
  // One below, exactly at and well above the target: the middle row pins the comparison as "at
  // least", not "more than".
  const Case cases[] = {{target - 1, false}, {target, true}, {target + 11, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hearts);
    // The counter belongs to the fixture and not to the row, so it is set back before each result
    // opens.
    wins = 0;
    festival->hearts = c.hearts;
    ui().OpenResultScreenPopup(44);
    auto* result = ui().ViewAs<fui::LevelResult>(S::levelResult);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->isLevelFailed, !c.won);
    EXPECT_EQ(result->txtTitle->text(), c.won ? "Level 3 Completed" : "Level Failed");
    // A won level shows the hearts alone; a lost one shows them against the target, as
    // count/target.
    EXPECT_EQ(result->txtTotalHearts->text(),
              c.won ? std::to_string(c.hearts) : std::to_string(c.hearts) + "/" + std::to_string(target));
    EXPECT_EQ(result->txtTotalEarning->text(), "44");
    // Checked before Next, so the win is booked by the opening of the result and not by leaving
    // it.
    EXPECT_EQ(wins, c.won ? 1 : 0);
    result->OnNextButtonTap();
    // The flag doubles as the mark that the unlocks are done: a won result turns it to true on the
    // exit, so a second exit would find nothing to apply. For the lost row it was true from the
    // start.
    EXPECT_TRUE(result->isLevelFailed) << "the unlocks are applied and not again";
    EXPECT_FALSE(result->IsOpen());
  }
}

TEST_F(LevelPopupsTest, NextWithALevelUpPendingOnlyRefusesTheTap) {
  // Hearts equal to the target make this a won result, so the failed flag starts false and can
  // show whether the exit work ran.
  festival->hearts = fui::HeartTarget(festival->level);
  ui().OpenResultScreenPopup(10);
  auto* result = ui().ViewAs<fui::LevelResult>(S::levelResult);
  Global::set_isPlayerLevelUp(true);
  result->OnNextButtonTap();
  EXPECT_TRUE(result->IsOpen()) << "the level-up screen comes first";
  EXPECT_FALSE(result->isLevelFailed) << "the unlocks wait for the exit";
  // With the level-up over, the same exit goes through, this time by the back key.
  Global::set_isPlayerLevelUp(false);
  EXPECT_TRUE(ui().OnBack()) << "the back key is the result's Next";
  EXPECT_FALSE(result->IsOpen());
}

TEST_F(LevelPopupsTest, TheExitQuestionNamesWhereItWasOpenedFrom) {
  // The argument tells whether the question comes from the extra time offer, and it picks the
  // header's text key.
  ui().OpenLevelExitScreenPopup(true);
  auto* exit = ui().ViewAs<fui::LevelExit>(S::levelExit);
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->exitLevelKey, fui::LevelExit::kExtraTimeExitKey);
  EXPECT_EQ(exit->txtMainHeader->text(), "TIME IS UP! LEAVE THE LEVEL?");
  // Reopened without closing first: the view is reused, so the pointer taken above still holds,
  // and both the key and the extra time flag have to be set anew or the earlier opening would show
  // through.
  ui().OpenLevelExitScreenPopup(false);
  EXPECT_EQ(exit->exitLevelKey, fui::LevelExit::kExitKey);
  EXPECT_FALSE(exit->isETBooster);
  EXPECT_TRUE(ui().OnBack());
  EXPECT_FALSE(exit->IsOpen());
}

}  // namespace
