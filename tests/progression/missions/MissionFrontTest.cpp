// The mission front: the timed checks judged by the names the kitchens
// schedule, the end-of-level checks, the one-event completions, and the claim
// (once, paid on arrival, saved only once paid, the first claim reported once).

#include <map>
#include <set>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"
#include "progression/missions/MissionKeys.h"
#include "progression/missions/MissionTestSupport.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/rewards/GenerateCollectableCoins.h"
#include "ui/rewards/MoveCollectable.h"

namespace missionstest {
namespace {

using Judge = bool (contracts::Missions::*)();

// One row per window check. Streets count from 0 and missions from 1, as Mission() takes them, so
// a slot is mission - 1. The counter must be the one the judge reads, because the test fills it
// through this pointer. The name goes into failure messages alone.
struct Timed {
  const char* name;
  Judge judge;
  int street, mission;
  int* counter;
};

// The generic window checks, by the names the kitchens schedule.
const Timed kTimed[] = {
    {"ChecknoOfCoffeeServedIn3Seconds", &contracts::Missions::ChecknoOfCoffeeServedIn3Seconds, 0, 12,
     &Global::noOfCoffeeServedIn3Seconds},
    {"ChecknoOfCoffeeServedIn5Seconds", &contracts::Missions::ChecknoOfCoffeeServedIn5Seconds, 0, 13,
     &Global::noOfCoffeeServedIn5Seconds},
    {"CheckNoOfPizzaServedIn10Seconds", &contracts::Missions::CheckNoOfPizzaServedIn10Seconds, 1, 3,
     &Global::noOfPizzaServedIn10Seconds},
    {"ChecknoOfQuesadillaServedIn4Seconds", &contracts::Missions::ChecknoOfQuesadillaServedIn4Seconds, 2, 5,
     &Global::noOfQuesadillaServedIn4Seconds},
    {"Serve4cakesin8seconds", &contracts::Missions::Serve4cakesin8seconds, 3, 13, &Global::TotalNoOfCakesServedIn8Sec},
    {"Serve4ClientsIn3SecondsInSandwich", &contracts::Missions::Serve4ClientsIn3SecondsInSandwich, 4, 19,
     &Global::totalNoOfClientsServedIn3SecondsInSandwich},
    {"CheckNoOfPuddingServedIn2Seconds", &contracts::Missions::CheckNoOfPuddingServedIn2Seconds, 5, 9,
     &Global::noOfPuddingServedIn2Seconds},
    {"CheckNoOfBBQMac_N_CheeseServe3In6Seconds", &contracts::Missions::CheckNoOfBBQMac_N_CheeseServe3In6Seconds, 6, 18,
     &Global::noOfBBQMac_N_CheeseServe3In6Seconds},
    {"CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds",
     &contracts::Missions::CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds, 7, 23,
     &Global::noOfBreakfastCoinsCollectFrom5CustomerIn5Seconds},
    {"Make3WafflesIn7Seconds", &contracts::Missions::Make3WafflesIn7Seconds, 8, 11, &Global::noOfWaffleMade3In7Seconds},
    {"Serve3BubbleTeasOfAnyFlavourIn5Seconds", &contracts::Missions::Serve3BubbleTeasOfAnyFlavourIn5Seconds, 10, 5,
     &Global::noOfServe3BubbleTeasIn5Seconds},
    {"CheckNoOfAstroBurritoServedIn6Seconds", &contracts::Missions::CheckNoOfAstroBurritoServedIn6Seconds, 14, 15,
     &Global::noOfAstroBurritoServedIn6Seconds},
    {"CheckNoOframenGyozaServe3In6Seconds", &contracts::Missions::CheckNoOframenGyozaServe3In6Seconds, 15, 13,
     &Global::noOframenGyozaServe3In6Seconds},
    {"Serve3dishesWithGlucamolein5secondsinTaco", &contracts::Missions::Serve3dishesWithGlucamolein5secondsinTaco, 16,
     7, &Global::TotalNoOfGlucamoleServedin5Second},
    {"ChecknoOfMangoLassiServedIn3Seconds", &contracts::Missions::ChecknoOfMangoLassiServedIn3Seconds, 17, 11,
     &Global::noOfMangoLassiServedIn3Seconds},
    {"Server2CustomerIn2SecsBrazil", &contracts::Missions::Server2CustomerIn2SecsBrazil, 18, 6,
     &Global::noOfCustomerServedIn2Seconds},
    {"ServeAny4OrdersIn5SecondsInPopcorn", &contracts::Missions::ServeAny4OrdersIn5SecondsInPopcorn, 19, 3,
     &Global::noOfOrdersServedIn5Seconds},
};

// Takes each row through three closings of a window against a target of 3: short of it, at it, and
// again once the mission is complete. The store is wiped and a new front started per row, so no
// row sees what an earlier one saved.
TEST_F(MissionsTest, EachTimedCheckJudgesItsOwnWindowByTheNameTheKitchenSchedules) {
  for (const Timed& t : kTimed) {
    engine::PlayerPrefs::DeleteAll();
    Start(FullCatalogueText(3));
    // Fetched after Start, which replaces the front; a reference kept from the previous row would
    // point into the old one.
    MissionUI& m = Mission(t.street, t.mission);
    // One short of the target: the window closes, the next serve opens another.
    *t.counter = 2;
    // A leftover progress of 1 makes the 0 expected below prove that the failed window wrote it,
    // not that it was 0 from the start.
    m.currentProgress = 1;
    streetkitchen::JudgeTimedWindow(t.judge, *t.counter);
    EXPECT_EQ(*t.counter, 0) << t.name;
    EXPECT_FALSE(m.isUnlocked) << t.name;
    EXPECT_EQ(m.currentProgress, 0) << t.name;
    // At the target: complete, reported once, the counter kept.
    const int reportsBefore = analytics->count(contracts::AnalyticsEventName::mission_cleared);
    *t.counter = 3;
    // 3 served against a target of 3 is enough: the bound is inclusive. The kept counter tells
    // this outcome apart from the other two, which both leave 0.
    streetkitchen::JudgeTimedWindow(t.judge, *t.counter);
    EXPECT_TRUE(m.isUnlocked) << t.name;
    EXPECT_EQ(m.currentProgress, 3) << t.name;
    EXPECT_EQ(*t.counter, 3) << t.name;
    // The test saves nothing itself, so a 1 here shows that the check stored the completion. The
    // key takes the slot, hence mission - 1.
    EXPECT_EQ(
        engine::PlayerPrefs::GetInt(missions::MissionKey(missions::MissionValue::Unlocked, t.street, t.mission - 1)), 1)
        << t.name;
    // Complete: later windows only clear the counter.
    *t.counter = 9;
    // 9 is far past the target, so a check that ignored the completed state would report again.
    // The count is compared with reportsBefore because one event counter serves all the rows.
    streetkitchen::JudgeTimedWindow(t.judge, *t.counter);
    EXPECT_EQ(*t.counter, 0) << t.name;
    EXPECT_EQ(analytics->count(contracts::AnalyticsEventName::mission_cleared), reportsBefore + 1) << t.name;
  }
}

// The counter is at the target, which completes this same mission outside the demo level. Here it
// must stay 3 and the mission locked, so neither the completing nor the clearing branch may run.
TEST_F(MissionsTest, TheDemoLevelJudgesAWindowWithoutChangingAnything) {
  Start(FullCatalogueText(3));
  Global::set_OpenDemoLevel(true);
  Global::noOfCoffeeServedIn3Seconds = 3;
  streetkitchen::JudgeTimedWindow(&contracts::Missions::ChecknoOfCoffeeServedIn3Seconds,
                                  Global::noOfCoffeeServedIn3Seconds);
  EXPECT_EQ(Global::noOfCoffeeServedIn3Seconds, 3);
  EXPECT_FALSE(Mission(0, 12).isUnlocked);
}

// These checks are called directly, not through JudgeTimedWindow, so the clearing seen here is
// done by the checks themselves. The target of 6 separates a fixed bound from the catalogue's: 4
// sandwiches pass although 4 < 6, while 5 tapas customers fall short.
TEST_F(MissionsTest, TheNamedVariantsJudgeTheirOwnCountersAndBounds) {
  Start(FullCatalogueText(6));
  // Four sandwiches, even with a target of 6.
  Global::TotalNoOfSandWichServedIn3Sec = 4;
  EXPECT_TRUE(missions->Serve4SandwichIn3Seconds());
  EXPECT_TRUE(Mission(4, 18).isUnlocked);
  // A saved counter below the target is cleared in the store.
  Global::set_noOfCustomerServerdInTapasIn8Secs(5);
  // 5 is one below the target of 6, so the getter must read 0 afterwards. A counter left at 5
  // would let a single later serve finish the mission.
  missions->Serve4CustomerIn8SecondsTapas();
  EXPECT_EQ(Global::noOfCustomerServerdInTapasIn8Secs(), 0);
  EXPECT_FALSE(Mission(13, 13).isUnlocked);
  Global::set_NoOf3SmoothiesIn15SecInIceCream(6);
  // Exactly 6 against the target of 6 completes it, whatever number the method's name carries.
  missions->Serve3SmoothiesIn15Sec();
  EXPECT_TRUE(Mission(9, 21).isUnlocked);
}

// The current street is left at its default throughout, so these checks must find their missions
// by fixed street, not by the street being played.
TEST_F(MissionsTest, EndOfLevelChecksCompleteOnlyTheirStreetsMissionAndSaveWhatTheyAreHanded) {
  Start(FullCatalogueText(5));
  Global::isCustomerWentSad = true;
  // A sad customer blocks the mission but does not spoil it for good: the same call completes it
  // once the flag is false.
  missions->CheckMissionForSadCustomer();
  EXPECT_FALSE(Mission(3, 5).isUnlocked);
  Global::isCustomerWentSad = false;
  missions->CheckMissionForSadCustomer();
  EXPECT_TRUE(Mission(3, 5).isUnlocked);
  // The flag is still false from the step above. City 8 in the name is street 7 here, since
  // streets count from 0.
  missions->CheckMissionForSadCustomerForCity8();
  EXPECT_TRUE(Mission(7, 14).isUnlocked);
  // The egg pan mission is the breakfast street's eleventh; another is only saved.
  Mission(7, 4).currentProgress = 2;
  // The argument is a slot, so 3 means mission 4. Its progress of 2 is written under street 7 + 1
  // and mission 4, which gives the ending 84, and the mission stays locked. Slot 10 is mission 11,
  // the one this check completes.
  missions->CheckMissionForEmptyEggPan(3);
  EXPECT_FALSE(Mission(7, 4).isUnlocked);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("MissionCurrentProgress84"), 2);
  missions->CheckMissionForEmptyEggPan(10);
  EXPECT_TRUE(Mission(7, 11).isUnlocked);
}

// With a target of 10, completing at five levels shows that the bound is the check's own. The
// played levels are one string with a bar after each number: four entries give progress 4 and a
// locked mission, and the fifth entry completes it.
TEST_F(MissionsTest, FiveAlpineLevelsInARowCompleteTheMissionWhateverItsTarget) {
  Start(FullCatalogueText(10));
  Global::set_LevelsPlayedAlpine("3|7|9|12|");
  missions->CheckMissionForCustomerForAlpine();
  EXPECT_FALSE(Mission(12, 7).isUnlocked);
  EXPECT_EQ(Mission(12, 7).currentProgress, 4);
  Global::set_LevelsPlayedAlpine("3|7|9|12|15|");
  missions->CheckMissionForCustomerForAlpine();
  EXPECT_TRUE(Mission(12, 7).isUnlocked);
}

// No counter is filled here: the call itself is the event, so one call completes a mission whose
// target is 5.
TEST_F(MissionsTest, OneEventCompletionsCompleteAndThenRewriteTheirValue) {
  Start(FullCatalogueText(5));
  missions->Serve3PotSIn5Seconds();
  EXPECT_TRUE(Mission(12, 11).isUnlocked);
  // The second call finds the mission already complete and sets its progress to 0. Code that shows
  // progress must not take that 0 for an unfinished mission.
  missions->Serve3PotSIn5Seconds();
  EXPECT_EQ(Mission(12, 11).currentProgress, 0);
  missions->BobaWithoutTakingFinger();
  EXPECT_TRUE(Mission(10, 2).isUnlocked);
  EXPECT_EQ(Mission(10, 2).currentProgress, 1);
  // This completion depends on a flag, which has to be set before the check. Besides unlocking
  // street 0's mission 3, the check switches on the missions onboarding.
  Global::set_isEarnedFromStoreFreeSection(true);
  missions->CheckFreeCoinsEarnedFromStore();
  EXPECT_TRUE(Mission(0, 3).isUnlocked);
  EXPECT_TRUE(Global::showOnBoardingForMissions());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("MissionIsUnlocked13"), 1) << "saved at once";
}

// The first call must leave the counter at 3 as well as the mission locked, because the second
// call completes from that same count with only the play state changed.
TEST_F(MissionsTest, CheckingTheStreetRunsTheCoffeeWindowsOnlyWhileALevelIsPlayed) {
  Start(FullCatalogueText(3));
  Global::noOfCoffeeServedIn3Seconds = 3;
  missions->CheckMissions();
  EXPECT_FALSE(Mission(0, 12).isUnlocked);
  Global::isGamePlayState = true;
  missions->CheckMissions();
  EXPECT_TRUE(Mission(0, 12).isUnlocked);
}

// The window missions a check of the street completes once their counters
// reach the target, street by street: the barbecue street's four and the
// pasta street's two coffees; no other street has any.
TEST_F(MissionsTest, EachStreetsCheckCompletesOnlyItsOwnWindowMissions) {
  const std::map<int, std::set<int>> completed = {{0, {12, 13}}, {6, {7, 12, 17, 18}}};
  // 24 lies past the last street that has missions, so its turn only shows that the check copes
  // with such a street and finds nothing to complete.
  for (int street : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24}) {
    SCOPED_TRACE("street " + std::to_string(street));
    Start(FullCatalogueText(3));
    Global::isGamePlayState = true;
    Global::cityID = street;
    // All six counters are at the target on every turn, so only the choice made by street decides
    // what completes. They are refilled each time because a judged window may change them.
    for (int* counter : {&Global::noOfBBQPork_N_ZucchiniServedIn10Seconds, &Global::noOfBBQRootBeersServe3In6Seconds,
                         &Global::noOfBBQCornDogsServe3In6Seconds, &Global::noOfBBQMac_N_CheeseServe3In6Seconds,
                         &Global::noOfCoffeeServedIn3Seconds, &Global::noOfCoffeeServedIn5Seconds})
      *counter = 3;
    missions->CheckMissions();
    std::set<int> got;
    // Find is asked before Mission(), which would record a failure for a slot that does not exist.
    if (street <= 20)
      for (int n = 1; n <= 24; ++n)
        if (missions->core().Find(street, n - 1) && Mission(street, n).isUnlocked) got.insert(n);
    auto it = completed.find(street);
    EXPECT_EQ(got, it != completed.end() ? it->second : std::set<int>{});
  }
}

// The fault: a plate filled between two coffees checked the street, which
// closed the coffee window at one coffee, so two could never count.
TEST_F(MissionsTest, ACheckOfTheStreetInTheMiddleOfAWindowLeavesTheWindowOpen) {
  Start(FullCatalogueText(2));
  Global::isGamePlayState = true;
  Global::noOfCoffeeServedIn5Seconds = 1;
  missions->CheckMissions();
  EXPECT_EQ(Global::noOfCoffeeServedIn5Seconds, 1);
  Global::noOfCoffeeServedIn5Seconds = 2;
  streetkitchen::JudgeTimedWindow(&contracts::Missions::ChecknoOfCoffeeServedIn5Seconds,
                                  Global::noOfCoffeeServedIn5Seconds);
  EXPECT_TRUE(Mission(0, 13).isUnlocked);
}

// --- Claims -------------------------------------------------------------------------------------

class MissionClaimTest : public MissionsTest {
 protected:
  // The base set-up comes first because Start needs the engine it prepares. With the wallet at 0,
  // a balance read in a claim test is exactly what the claims paid.
  void SetUp() override {
    MissionsTest::SetUp();
    Start(FullCatalogueText(5));
    GameManagerWallet::set_TC(0);
  }
};

// The claim takes a slot, so 1 is mission 2 of the current street, worth 100 + 1 coins and 10 + 1
// experience. No coin spawner exists in this test, so the reward is paid within the call and can
// be checked straight away.
TEST_F(MissionClaimTest, AClaimPaysTheMissionsCoinsAndExperienceOnceAndIsThenSaved) {
  Mission(0, 2).isUnlocked = true;
  // Experience is not zeroed in the set-up, so it is measured as a difference.
  const int xpBefore = PlayerExperience::PX();
  ASSERT_TRUE(missions->ClaimMissionReward(1, {}, {}));
  EXPECT_EQ(GameManagerWallet::TC(), 101);
  EXPECT_EQ(PlayerExperience::PX(), xpBefore + 11);
  EXPECT_EQ(Global::totalCoinsCollectedByCompletingTask(), 101);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("MissionIsClaimed12"), 1);
  // The fault: a second tap on the claim paid again.
  EXPECT_FALSE(missions->ClaimMissionReward(1, {}, {}));
  EXPECT_EQ(GameManagerWallet::TC(), 101);
  EXPECT_EQ(Global::totalCoinsCollectedByCompletingTask(), 101);
  // An incomplete mission pays nothing.
  EXPECT_FALSE(missions->ClaimMissionReward(2, {}, {}));
  EXPECT_EQ(GameManagerWallet::TC(), 101);
}

// The fault: the claim was saved before its coins arrived, so a run that
// ended in between lost them for good.
TEST_F(MissionClaimTest, TheClaimIsSavedOnlyOnceBothHalvesOfTheRewardHaveArrived) {
  engine::GameObject* holder = engine::GameObject::Create("Spawner");
  auto* spawner = holder->AddComponent<GenerateCollectableCoins>();
  spawner->AssignDefaultTemplates();
  Step();
  // Without a registered spawner the claim would pay at once and the test would no longer cover
  // the delayed path, so it stops here if the instance is not this one.
  ASSERT_EQ(GenerateCollectableCoins::instance(), spawner);
  Mission(0, 1).isUnlocked = true;
  ASSERT_TRUE(missions->ClaimMissionReward(0, {0, 0, 0}, {0, 0, 0}));
  EXPECT_EQ(GameManagerWallet::TC(), 0) << "paid on arrival, not at the claim";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("MissionIsClaimed11", 0), 0) << "not saved before it is paid";
  // The saved key is still 0 at this moment, so the refusal must rest on something the front
  // remembers while the reward is under way.
  EXPECT_FALSE(missions->ClaimMissionReward(0, {}, {})) << "the reward on its way is not paid twice";
  // Steps until the claim is saved, with a limit of 600 so that a reward that never lands fails
  // the test instead of hanging it. Since the loop ends on the saved key, the balance checked next
  // must already be complete.
  for (int i = 0; i < 600 && engine::PlayerPrefs::GetInt("MissionIsClaimed11", 0) == 0; ++i) Step();
  EXPECT_EQ(GameManagerWallet::TC(), 100);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("MissionIsClaimed11", 0), 1);
}

// The fault: nothing set the points where claimed rewards land, so a claim's
// coin and experience star flew to the middle of the kitchen, far from the
// HUD's counters.
TEST_F(MissionClaimTest, AClaimsCoinAndExperienceFlyToTheRewardPointsTheSceneSet) {
  engine::GameObject* holder = engine::GameObject::Create("Spawner");
  holder->AddComponent<GenerateCollectableCoins>()->AssignDefaultTemplates();
  Step();
  // The two points differ in x, so sending the coins to the experience counter, or the reverse,
  // fails as well.
  const engine::Vector3 coinCounter{-6.4f, 4.4f, 0}, xpCounter{-3.0f, 4.4f, 0};
  missions->SetMissionRewardPoints(coinCounter, xpCounter, {});
  Mission(0, 1).isUnlocked = true;
  ASSERT_TRUE(missions->ClaimMissionReward(0, {2, -1, 0}, {2.5f, -1, 0}));
  Step();
  std::vector<MoveCollectable*> flying = engine::FindObjectsOfType<MoveCollectable>();
  // One object carries the coins and one the experience. An empty list would let the loop below
  // pass without checking anything, so the count is asserted first.
  ASSERT_EQ(flying.size(), 2u);
  for (MoveCollectable* c : flying) {
    SCOPED_TRACE(c->isXP ? "experience" : "coins");
    const engine::Vector3 to = c->isXP ? xpCounter : coinCounter;
    EXPECT_FLOAT_EQ(c->targetPos.x, to.x);
    EXPECT_FLOAT_EQ(c->targetPos.y, to.y);
  }
  // The flight ends when no moving object is left; only then is the balance final.
  for (int i = 0; i < 600 && !engine::FindObjectsOfType<MoveCollectable>().empty(); ++i) Step();
  EXPECT_EQ(GameManagerWallet::TC(), 100) << "the coins arrived at the counter";
}

// Both missions are complete, so the second claim is a real one and not a refusal. The single
// report therefore comes from the front remembering the first claim.
TEST_F(MissionClaimTest, TheFirstClaimOnThePastaStreetIsReportedOnce) {
  Mission(0, 1).isUnlocked = true;
  Mission(0, 2).isUnlocked = true;
  missions->ClaimMissionReward(0, {}, {});
  missions->ClaimMissionReward(1, {}, {});
  EXPECT_EQ(analytics->count(contracts::AnalyticsEventName::ftue_l1_nonLinear_mission), 1);
  EXPECT_TRUE(Global::isMissionOnBoardingDone());
  EXPECT_TRUE(missions->claimMissionRewardClicked());
}

// The list is indexed by slot, so list[0] is mission 1. It is read after the claim, which is paid
// at once without a spawner, and so already shows the mission as claimed.
TEST_F(MissionClaimTest, TheMissionListShowsProgressAndClaimState) {
  Mission(0, 1).isUnlocked = true;
  Mission(0, 1).currentProgress = 5;
  missions->ClaimMissionReward(0, {}, {});
  const auto list = missions->missionList(0);
  ASSERT_EQ(list.size(), 24u);
  EXPECT_TRUE(list[0].isUnlocked);
  EXPECT_TRUE(list[0].isClaimed);
  EXPECT_EQ(list[0].currentProgress, 5);
  EXPECT_EQ(list[0].targetProgress, 5);
  EXPECT_EQ(list[0].coins, 100);
  EXPECT_FALSE(list[1].isUnlocked);
}

}  // namespace
}  // namespace missionstest
