// The store-platform achievements and the game services' stand-in client:
// each member's rule, reports only online and signed in, refused and
// unanswered reports, the saved flags (never overwritten unread), the
// client's kept list across a restart, and the sign-in button.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AchievementsTestSupport.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/core/Time.h"
#include "progression/achievements/GooglePlayAchievementButtonHandler.h"
#include "support/TempFolder.h"

namespace achievementstest {
namespace {

// Fixture for the store-platform members. The target of 300 is set for the one member that
// compares with an in-game target; see its test below.
class PlatformTest : public AchievementsTest {
 protected:
  void SetUp() override {
    AchievementsTest::SetUp();
    Install({{ID::spend200000CoinsOnUpgrades, 300}});
  }
  achievements::GPAchievementManager& Platform() { return service->platform(); }
  // The members lie in an array indexed by their enum value, so `id` has to be a valid member. The
  // range tests call the manager directly instead.
  const achievements::GPAchievement& Gp(GP id) { return Platform().gpAchievement[static_cast<size_t>(id)]; }
  // Makes the check and then lets the client deliver its answer, because the client never answers
  // inside the call. A test that needs a report left waiting must call the service directly.
  void Check(GP id) {
    service->CheckGPAchievement(id);
    Answer();
  }
};

// 49 is one short of the target and reports nothing, 50 reports once. The repeated check at 50
// leaves the number of reports at 1.
TEST_F(PlatformTest, ACounterMemberIsReportedOnceAtItsTargetAndItsFlagsAreSaved) {
  Global::set_totalNoCustomersLost(49);
  Check(GP::loseTotal50Customers);
  EXPECT_EQ(services->reportsMade(), 0);
  Global::set_totalNoCustomersLost(50);
  Check(GP::loseTotal50Customers);
  EXPECT_TRUE(service->isGPAchievementUnlocked(GP::loseTotal50Customers));
  // The member's position is part of the key, so reordering the members would attach saved flags
  // to the wrong ones.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("GPAchievementisUnlocked1"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("GPAchievementisReported1"), 1);
  EXPECT_EQ(services->unlocked().count(Gp(GP::loseTotal50Customers).achievementID), 1u);
  Check(GP::loseTotal50Customers);
  EXPECT_EQ(services->reportsMade(), 1);
}

TEST_F(PlatformTest, ReportsGoOutOnlyOnlineAndSignedInAndARefusedOrSilentOneIsMadeAgain) {
  // The counter is at its target from the start and never changes. Whether a report goes out, and
  // how it ends, depends only on the network and the client's script.
  Global::set_totalNoOfDishesBurned(100);
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  Check(GP::burn100Dishes);
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  services->Script(platform::GameServicesScript::SignedOut);
  Check(GP::burn100Dishes);
  EXPECT_EQ(services->reportsMade(), 0);

  // A refused report counts as made but leaves the member locked, and that is what lets a later
  // check try again.
  services->Script(platform::GameServicesScript::Failing);
  Check(GP::burn100Dishes);
  EXPECT_EQ(services->reportsMade(), 1);
  EXPECT_FALSE(service->isGPAchievementUnlocked(GP::burn100Dishes));

  services->Script(platform::GameServicesScript::TimingOut);
  service->CheckGPAchievement(GP::burn100Dishes);
  service->CheckGPAchievement(GP::burn100Dishes);  // one report under way at a time
  EXPECT_EQ(services->reportsMade(), 2);
  // This pass at 100.0 is where the wait is measured from. One second before the limit the report
  // is still waiting, and at the limit it is dropped.
  services->Poll(100.0);
  services->Poll(100.0 + platform::GameServices::kAnswerTimeoutSeconds - 1);
  EXPECT_EQ(services->waiting(), 1u);
  services->Poll(100.0 + platform::GameServices::kAnswerTimeoutSeconds);
  EXPECT_EQ(services->waiting(), 0u) << "the wait is bounded";
  EXPECT_FALSE(service->isGPAchievementUnlocked(GP::burn100Dishes));

  // The dropped report no longer blocks the member, so a new one goes out and its acceptance
  // finally sets the flag.
  services->Script(platform::GameServicesScript::SignedIn);
  Check(GP::burn100Dishes);
  EXPECT_TRUE(service->isGPAchievementUnlocked(GP::burn100Dishes));
}

TEST_F(PlatformTest, MembersWithoutARuleNeverReportAndInGameMembersFollowTheirAchievement) {
  // The counters are far beyond any likely target, so silence here means the members have no rule
  // and not that a target was missed.
  Global::discardDishesIntoDustbinInALevel = 99;
  Global::set_totalCoinsSpent(999999);
  for (GP id : {GP::discardAnyDishWhileYouHave0CoinsInALevel, GP::spend25000CoinsOnUpgrades,
                GP::completeWithoutMakingAnyOfMainDish})
    Check(id);
  EXPECT_EQ(services->reportsMade(), 0);

  Check(GP::buy6Speakers);
  Check(GP::unlock6AdditionalLocation);
  EXPECT_EQ(services->reportsMade(), 0);
  // The record is unlocked directly, without opening any street, to show that the member looks at
  // the in-game record and not at the streets.
  Record(ID::unlock6AdditionalLocation).isUnlocked = true;
  Check(GP::unlock6AdditionalLocation);
  EXPECT_TRUE(service->isGPAchievementUnlocked(GP::unlock6AdditionalLocation));
}

// The member compares with the target of 300 installed by the fixture and not with the number in
// its name, so 299 is short and 300 is enough.
TEST_F(PlatformTest, TheHundredThousandCoinsMemberComparesWithTheInGameTarget) {
  Global::set_totalCoinsSpent(299);
  Check(GP::spend200000CoinsOnUpgrades);
  EXPECT_FALSE(service->isGPAchievementUnlocked(GP::spend200000CoinsOnUpgrades));
  Global::set_totalCoinsSpent(300);
  Check(GP::spend200000CoinsOnUpgrades);
  EXPECT_TRUE(service->isGPAchievementUnlocked(GP::spend200000CoinsOnUpgrades));
}

TEST_F(PlatformTest, ServingACustomerFeedsTheDailyQuestsFirst) {
  // The current customer picks the second quest event, Customer_3. The comparison covers the order
  // too: the general event comes first.
  recorder->currentCustomer = 3;
  Global::set_totalNoOfCustomersServed(1);
  Check(GP::serveACustomers);
  EXPECT_EQ(recorder->questEvents, (std::vector<int>{static_cast<int>(contracts::e_QUEST_SUB_TYPE::Customers),
                                                     static_cast<int>(contracts::e_QUEST_SUB_TYPE::Customer_3)}));
  EXPECT_TRUE(service->isGPAchievementUnlocked(GP::serveACustomers));
}

TEST_F(PlatformTest, ThePastaStreetMemberIsReportedOnceMoreAfterAStart) {
  for (int k = 0; k < 40; ++k) Global::starsAchievedPerLevel[static_cast<size_t>(k)] = 3;
  // The member is already marked unlocked, which would normally stop a report. The one that still
  // goes out is owed to the once-only flag, and making it clears that flag.
  Platform().gpAchievement[14].isUnlocked = true;
  Check(GP::completeEveryLevelInPastaStreetWith3Stars);
  EXPECT_EQ(services->reportsMade(), 1);
  EXPECT_FALSE(Custom().reportPastaLevel40AchievementOnce);
  Check(GP::completeEveryLevelInPastaStreetWith3Stars);
  EXPECT_EQ(services->reportsMade(), 1);
}

TEST_F(PlatformTest, AnHourOfPlayCountsFromTheMenuEntryWholeDaysIncluded) {
  Global::set_gameStartTime(engine::Time::time() - 1800.0f);
  Check(GP::playFor1HourStraight);
  EXPECT_FALSE(service->isGPAchievementUnlocked(GP::playFor1HourStraight));
  // 24.5 hours are 88200 seconds. Reading only the hour part of that span would give 0, so the
  // whole time must be compared.
  Global::set_gameStartTime(engine::Time::time() - 24.5f * 3600.0f);
  Check(GP::playFor1HourStraight);
  EXPECT_TRUE(service->isGPAchievementUnlocked(GP::playFor1HourStraight));
}

// A save used to write false over flags that were never read.
TEST_F(PlatformTest, FlagsNeverReadAreNotOverwrittenWithFalse) {
  // The flags are stored before the manager exists, and the manager saves right after loading its
  // records, without anyone having asked for a flag in between.
  engine::PlayerPrefs::SetInt("GPAchievementisUnlocked12", 1);
  engine::PlayerPrefs::SetInt("GPAchievementisReported12", 1);
  achievements::GPAchievementManager fresh;
  ASSERT_TRUE(fresh.LoadRecordsFromData());
  fresh.SaveGPAchievements();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("GPAchievementisUnlocked12"), 1);
  EXPECT_TRUE(fresh.isUnlocked(GP::serve700Customers));
  // The default of 7 tells a written 0 from a missing key: the result 0 proves that the save did
  // write this member's flag.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("GPAchievementisUnlocked13", 7), 0);
  EXPECT_FALSE(fresh.isUnlocked(static_cast<GP>(60)));
  // There is nothing to expect after these calls. A position outside the array must simply be
  // ignored instead of being used as an index.
  fresh.CheckGPAchievement(static_cast<GP>(60));
  fresh.CheckGPAchievement(static_cast<GP>(-1));
}

TEST(GameServicesClient, KeepsWhatItAcceptedInItsFolderAndAnswersTheSignInQuestions) {
  testing_support::TempFolder temp("gameservices");
  const std::string folder = temp.path() + "/gameservices";
  {
    // The inner block ends this client's life before a second one opens the same folder, so what
    // the second knows can only come from what was kept there.
    platform::LocalGameServices client(folder, platform::GameServicesScript::SignedIn);
    int answers = 0;
    // A refusal would add 100 and an acceptance 1, so the sum of 2 shows that both answers came
    // and both were good.
    client.ReportProgress("CgkIrO2Wk9cVEAIQ08", 100.0, [&](bool ok) { answers += ok ? 1 : 100; });
    client.ReportProgress("CgkIrO2Wk9cVEAIQ09", 50.0, [&](bool ok) { answers += ok ? 1 : 100; });
    EXPECT_EQ(answers, 0) << "answers come on a later pass";
    client.Poll(1.0);
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(client.ShowAchievementsList());
  }
  platform::LocalGameServices again(folder, platform::GameServicesScript::SignedOut);
  // Only the report of 100 percent counts as unlocked. The one of 50 was accepted too, but it is
  // not in the list.
  EXPECT_EQ(again.unlocked(), (std::set<std::string>{"CgkIrO2Wk9cVEAIQ08"}));
  EXPECT_FALSE(again.IsSignedIn());
  EXPECT_FALSE(again.ShowAchievementsList());
  bool signedIn = false;
  EXPECT_FALSE(again.SignIn([&](bool ok) { signedIn = ok; })) << "no account to sign in with";
  again.Poll(2.0);
  EXPECT_FALSE(signedIn);
  again.Script(platform::GameServicesScript::Failing);
  again.SignOut();
  // True means only that a sign-in was started. The failure arrives through the callback on the
  // next pass, unlike the signed-out script, where the call itself returns false.
  EXPECT_TRUE(again.SignIn([&](bool ok) { signedIn = ok; }));
  again.Poll(2.5);
  EXPECT_FALSE(signedIn);
  EXPECT_FALSE(again.IsSignedIn());
  again.Script(platform::GameServicesScript::SignedIn);
  again.SignOut();
  EXPECT_TRUE(again.SignIn([&](bool ok) { signedIn = ok; }));
  again.Poll(3.0);
  EXPECT_TRUE(signedIn);
  EXPECT_EQ(again.localUserId(), "local-player");
}

TEST_F(PlatformTest, TheSignInButtonSwapsWithTheSignInState) {
  auto* handler =
      engine::GameObject::Create("GameServices")->AddComponent<achievements::GooglePlayAchievementButtonHandler>();
  // The object is inactive while its buttons are attached, so that switching it on again finds
  // both of them and shows the one that fits the state.
  handler->gameObject()->SetActive(false);
  handler->gpsLoginBtn = engine::GameObject::Create("Login");
  handler->achievementBtn = engine::GameObject::Create("List");
  handler->gameObject()->SetActive(true);
  EXPECT_FALSE(handler->gpsLoginBtn->activeSelf());
  EXPECT_TRUE(handler->achievementBtn->activeSelf());
  // The sign-out goes through the shared contract and not through the handler, so the buttons have
  // to follow the state without a click.
  contracts::Get<contracts::CloudSave>().SignOut();
  EXPECT_TRUE(handler->gpsLoginBtn->activeSelf());
  EXPECT_FALSE(handler->achievementBtn->activeSelf());
  EXPECT_FALSE(contracts::Get<contracts::CloudSave>().IsSignedIn());

  handler->OnClickLogin();
  Answer();
  EXPECT_TRUE(contracts::Get<contracts::CloudSave>().IsSignedIn());
  EXPECT_FALSE(handler->gpsLoginBtn->activeSelf());
  handler->OnClickAchievements();
  EXPECT_EQ(services->listsShown(), 1);
}

}  // namespace
}  // namespace achievementstest
