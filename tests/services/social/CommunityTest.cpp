// The community popup's rules over the player's saved progress: the automatic
// popup's cool-down on the server clock, the icon's switch, the join, and the
// joining reward, granted once and marked claimed on disk before it is paid,
// across a restart; the cloud copy's record restored only when it reads; the
// HUD icon's screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "services/social/SocialKeys.h"
#include "services/social/SocialTestKit.h"
#include "services/social/community/Community.h"
#include "services/social/community/CommunityViews.h"

namespace {

using social::community::DiscordPopupFirebaseDataHandler;
using social::community::DiscordPopupManager;

// The two raw strings join into one JSON record. Its unlock level of 2 and its cool-down of 24,
// counted in minutes, are the numbers the cases below are built around.
constexpr const char* kOn =
    R"({"enableFeature":true,"canSurfaceAutoPopup":true,"canShowDiscordIcon":true,"unlockAtXp":2,)"
    R"("autopopupCoolDown":24.0,"rewardID":"r_1","discordServerUrl":"https://community.example/invite"})";

class CommunityTest : public social_kit::SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    // Level 3 is above the record's unlock level of 2, so tests that don't set a level are not
    // held back by it.
    PlayerExperience::set_PL(3);
  }
  void Serve(const std::string& json) {
    // The handler is resolved by its global type and cast to the one that takes remote data. The
    // result is used unchecked, so the social kit has to have registered it before a test calls
    // this.
    std::dynamic_pointer_cast<DiscordPopupFirebaseDataHandler>(
        ::DependencyResolver::Resolve<::DiscordPopupFirebaseDataHandler>())
        ->ReceiveRemoteData(json);
  }
  static void SetServer(engine::DateTime now) {
    // Cleared first, so each call sets the server time afresh and not on top of the time set by an
    // earlier case.
    LLUtilities::ServerDateTime::ResetForTests();
    LLUtilities::ServerDateTime::SetServerTime(now);
  }
  // Joined and ready: the reward may be claimed.
  static void MakeReady() {
    // The order matters: readiness is ignored until the join has been recorded.
    DiscordPopupManager::SetUserAttempted();
    DiscordPopupManager::SetRewardIsReady();
  }
};

TEST_F(CommunityTest, TheAutomaticPopupSurfacesAgainOnlyOnceMoreThanItsCoolDownOfMinutesHasPassed) {
  Serve(kOn);
  const engine::DateTime surfaced(2027, 1, 1, 10, 0, 0);
  SetServer(surfaced);
  // The stamp comes from the server clock, so the server time has to be set before this call.
  DiscordPopupManager::SetLastShownPopup();
  struct Case {
    const char* name;
    engine::DateTime now;
    bool due;
  };
  // The cool-down is 24 * 60 = 1440 seconds and the comparison is strict: 1439 and 1440 seconds
  // are too early, 1441 is due.
  const std::vector<Case> cases = {
      {"at 10:23:59", surfaced.AddSeconds(24 * 60 - 1), false},
      {"at exactly 10:24:00", surfaced.AddSeconds(24 * 60), false},
      {"at 10:24:01", surfaced.AddSeconds(24 * 60 + 1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetServer(c.now);
    EXPECT_EQ(service.CanShowAutoPopup(), c.due);
  }
}

TEST_F(CommunityTest, TheIconAndTheAutomaticPopupFollowTheRecordTheLevelTheJoinAndTheConnection) {
  struct Case {
    const char* name;
    std::string record;
    int level;
    bool joined;
    bool online;
    bool icon;
    bool popup;
  };
  // Level 1 is below the unlock level and level 2 just reaches it. Joining or going offline stops
  // the popup but leaves the icon, so those two rows differ in their last columns.
  const std::vector<Case> cases = {
      {"the default record", "", 5, false, true, false, false}, {"below the level", kOn, 1, false, true, false, false},
      {"at the level", kOn, 2, false, true, true, true},        {"after the join", kOn, 5, true, true, true, false},
      {"offline", kOn, 5, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Progress is overwritten for each row because the join is saved. Otherwise the offline row
    // would inherit the join from the row before it, and its missing popup would say nothing about
    // the connection.
    social::kDiscordPopupProgress.SetString("");
    Serve(c.record);
    PlayerExperience::set_PL(c.level);
    if (c.joined) DiscordPopupManager::SetUserAttempted();
    engine::Application::set_internetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : engine::NetworkReachability::NotReachable);
    EXPECT_EQ(DiscordPopupManager::CanShowIcon(), c.icon);
    EXPECT_EQ(service.CanShowAutoPopup(), c.popup);
  }
}

TEST_F(CommunityTest, OfflineThePopupsSurfacingIsNotStamped) {
  Serve(kOn);
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  service.SetLastShownPopup();
  // Zero means the popup was never stamped.
  EXPECT_EQ(DiscordPopupManager::Progress().lastSeen, 0);
}

TEST_F(CommunityTest, TheJoiningRewardIsSavedAsClaimedBeforeItIsPaidAndIsPaidOnceAcrossARestart) {
  Serve(kOn);
  MakeReady();
  // Runs at the moment of the grant and returns the progress as saved by then, which is what shows
  // that the claim was written before the payment.
  rewards->onGrant = [] { return social::kDiscordPopupProgress.GetString(); };
  ASSERT_TRUE(DiscordPopupManager::ClaimDiscordRewards());
  EXPECT_EQ(rewards->paid, 25);
  // Fatal, because the next line reads element 0.
  ASSERT_EQ(rewards->savedAtGrant.size(), 1u);
  const auto onDisk = engine::FromJson<social::community::DiscordPopupProgress>(rewards->savedAtGrant[0]);
  ASSERT_TRUE(onDisk);
  EXPECT_TRUE(onDisk->isRewardClaimed) << "a kill during the grant would pay it again";
  EXPECT_EQ(rewards->tracking, std::vector<std::string>{"discord_reward"});

  // Readiness had switched this flag on. It is cleared here so that the last check can only see a
  // new queueing after the restart.
  PopUpManager::set_IsDiscordRewardEnableForUser(false);  // the queue's turn of the reward view
  StartRun();
  Serve(kOn);
  EXPECT_FALSE(DiscordPopupManager::ClaimDiscordRewards());
  service.CheckAndEnableDiscordPopups();
  // Still the 25 of the first claim; a second payment would make it 50.
  EXPECT_EQ(rewards->paid, 25);
  EXPECT_FALSE(PopUpManager::IsDiscordRewardEnableForUser()) << "the reward view was queued again";
}

TEST_F(CommunityTest, ARewardIdTheTablesLackGrantsNothingAndLeavesTheRewardToClaimLater) {
  Serve(kOn);
  MakeReady();
  // The record asks for r_1, which the reward tables now don't know. The failed claim must leave
  // the claimed flag off, or the retry below would be refused.
  rewards->known = "another";
  EXPECT_FALSE(DiscordPopupManager::ClaimDiscordRewards());
  EXPECT_EQ(rewards->paid, 0);
  EXPECT_FALSE(DiscordPopupManager::Progress().isRewardClaimed);

  rewards->known = "r_1";
  EXPECT_TRUE(DiscordPopupManager::ClaimDiscordRewards());
  EXPECT_EQ(rewards->paid, 25);
}

TEST_F(CommunityTest, TheRewardIsReadyOnlyAfterTheJoinAndItsReadinessQueuesTheRewardView) {
  Serve(kOn);
  // Called before any join, so it has to change nothing.
  DiscordPopupManager::SetRewardIsReady();
  EXPECT_FALSE(DiscordPopupManager::Progress().canRewardBeClaimed);
  EXPECT_FALSE(PopUpManager::IsDiscordRewardEnableForUser());
  MakeReady();
  EXPECT_TRUE(DiscordPopupManager::Progress().canRewardBeClaimed);
  EXPECT_TRUE(PopUpManager::IsDiscordRewardEnableForUser());
  // The join and the readiness are two changes of progress, each asking for a save, hence at least
  // 2.
  EXPECT_GE(cloud->saves, 2) << "a change of progress asked for no cloud save";
}

TEST_F(CommunityTest, ACloudCopysProgressReplacesTheDevicesOnlyWhenItReads) {
  Serve(kOn);
  DiscordPopupManager::SetUserAttempted();
  // Counted after the join, so any save caused by the two restores would show as a difference.
  const int saves = cloud->saves;
  // Text that does not parse leaves the progress as it was, so the join made above survives.
  service.set_DiscordPopupProgress("{not json");
  EXPECT_TRUE(DiscordPopupManager::Progress().isUserAttempted);
  service.set_DiscordPopupProgress(
      R"({"isRewardClaimed":true,"lastSeen":5,"isUserAttempted":true,"canRewardBeClaimed":true})");
  EXPECT_TRUE(DiscordPopupManager::Progress().isRewardClaimed);
  EXPECT_EQ(DiscordPopupManager::Progress().lastSeen, 5);
  EXPECT_EQ(cloud->saves, saves) << "a restore uploaded again";
  EXPECT_EQ(service.DiscordPopupProgress(), engine::ToJson(DiscordPopupManager::Progress()));
}

TEST_F(CommunityTest, OnlyALinkQueryOfOneEqualsSignFollowedByDiscordComesFromTheCommunity) {
  struct Case {
    const char* query;
    bool fromCommunity;
  };
  // The match is case-sensitive and needs exactly one equals sign: "a=b=discord" has two and
  // "discord" none. What stands before the sign is not looked at, so "=discord" passes.
  for (const Case& c : std::vector<Case>{{"source=discord", true},
                                         {"source=Discord", false},
                                         {"discord", false},
                                         {"a=b=discord", false},
                                         {"=discord", true}}) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(DiscordPopupManager::IsLinkFromDiscord(c.query), c.fromCommunity);
  }
}

// The icon on the menu HUD: shown on the city map alone, decided again on
// every screen change, so a record served after the HUD woke still shows it
// and leaving for the level map hides it.
TEST_F(CommunityTest, TheHudIconShowsOnlyOnTheCityMapWhileTheRuleHoldsAndFollowsEachScreenChange) {
  auto* host = engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
  host->set_enabled(false);  // the host's own start-up would change screens itself
  host->currentStateID = StateID::CitySelectionState;
  engine::GameObject* icon = engine::GameObject::Create("CommunityIcon");
  engine::GameObject* holder = engine::GameObject::Create("CommunityIconHolder");
  // The holder is inactive while the component is added, which delays its waking until discordIcon
  // has been assigned.
  holder->SetActive(false);
  holder->AddComponent<social::community::DiscordPopupIcon>()->discordIcon = icon;
  holder->SetActive(true);
  EXPECT_FALSE(icon->activeSelf()) << "the icon showed on the record's defaults";

  struct Step {
    const char* name;
    const char* record;  // null: the record stays as it is
    StateID screen;
    bool shown;
  };
  const std::vector<Step> steps = {
      {"the record served on the city map", kOn, StateID::CitySelectionState, true},
      {"the level map", nullptr, StateID::LevelSelectionState, false},
      {"back on the city map", nullptr, StateID::CitySelectionState, true},
      {"the record switched off", R"({"enableFeature":false})", StateID::CitySelectionState, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // A null record skips the serving, so the second and third rows still run on the record from
    // the first.
    if (s.record) Serve(s.record);
    // The host's state and the event carry the same screen, so the outcome does not depend on
    // which one the icon reads.
    host->currentStateID = s.screen;
    MenuSystem::OnStateChanged.Invoke(s.screen);
    EXPECT_EQ(icon->activeSelf(), s.shown);
  }
}

}  // namespace
