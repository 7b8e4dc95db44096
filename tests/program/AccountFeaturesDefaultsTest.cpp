#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/Social.h"
#include "engine/core/Engine.h"
#include "engine/text/DateTime.h"
#include "program/Features.h"

namespace {

// The answers the callers branch on before the league's week, the cloud
// save and the social features have anything: the program's registration
// must give the game without them, never a league level or a signed-in
// player. (Level replay's answers while it is switched off:
// LevelReplayWiringTest.)
class AccountFeaturesDefaultsTest : public ::testing::Test {
 protected:
  AccountFeaturesDefaultsTest() { program::RegisterFeatures(engine_); }

  // The engine being built is the current one, as in the program.
  engine::Engine engine_;
};

TEST_F(AccountFeaturesDefaultsTest, WithoutTheFeaturesNothingRunsAndNobodyIsSignedIn) {
  struct Case {
    const char* what;
    std::function<bool()> answer;
  };
  const Case cases[] = {
      {"a league runs", [] { return contracts::Get<contracts::Leagues>().IsRunning(); }},
      {"a league level is played",
       [] {
         auto& leagues = contracts::Get<contracts::Leagues>();
         return leagues.IsPlayingLeaderboardLevel() || leagues.IsPlayingRandomLeaderboardLevel() ||
                leagues.IsPlayingCarnivalLbLevel();
       }},
      {"the league's extra-time offer is there",
       [] { return contracts::Get<contracts::Leagues>().HasExtraTimeBooster(); }},
      {"the league popups' flags are up",
       [] {
         auto& leagues = contracts::Get<contracts::Leagues>();
         return leagues.displayOvertakeAnim() || leagues.autoTriggerEntryQuestPopup();
       }},
      {"signed in to the game services", [] { return contracts::Get<contracts::CloudSave>().IsSignedIn(); }},
      {"a game-services sign-in starts", [] { return contracts::Get<contracts::CloudSave>().LogIn(); }},
      {"signed in to the cloud", [] { return contracts::Get<contracts::CloudSave>().IsAuthenticated(); }},
      {"the account popup takes the back key", [] { return contracts::Get<contracts::CloudSave>().OnBack(); }},
      {"logged in to the social network", [] { return contracts::Get<contracts::Social>().IsLoggedIn(); }},
      {"the social log-in was launched once", [] { return contracts::Get<contracts::Social>().launchedOnce(); }},
      {"the player has friends", [] { return contracts::Get<contracts::Social>().HasFriends(); }},
      {"the community popup takes the back key", [] { return contracts::Get<contracts::Social>().OnBack(); }},
      {"rate-us is configured on",
       [] { return contracts::Get<contracts::Social>().rateUsFirebaseData().enableFeature; }},
      {"a rate-us popup is shown", [] { return contracts::Get<contracts::Social>().IsRateUsPopupShown(); }},
      {"the name editing is offered", [] { return contracts::Get<contracts::Social>().killSwitch(); }},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.answer()) << c.what;
}

// The league is built: before the player has logged in and its week is
// known it offers no league level, tells why the player cannot take part,
// and answers the league clock and its date reading.
TEST_F(AccountFeaturesDefaultsTest, TheLeagueBeforeItsWeekIsKnownHasNoLeagueLevelAndRunsOnItsClock) {
  auto& leagues = contracts::Get<contracts::Leagues>();
  std::string reason;
  EXPECT_FALSE(leagues.IsPlayerLoggedIn(reason));
  EXPECT_FALSE(reason.empty()) << "the reason to show the player";
  EXPECT_EQ(leagues.LeagueLevelFor(0), std::nullopt);
  EXPECT_EQ(leagues.FindLeaderboardIcon(), nullptr);
  EXPECT_EQ(leagues.StarAnimationLevel(nullptr), -1) << "-1: the icon has no star animation";
  EXPECT_EQ(leagues.ExtraTimeboosterPopup(), nullptr);
  EXPECT_NE(leagues.LLPlayButtonTapped(), nullptr) << "the level map can listen";

  engine::DateTime now;
  EXPECT_TRUE(leagues.ServerDateTimeNow(now));
  engine::DateTime parsed;
  EXPECT_TRUE(leagues.ConvertDateTime("not a date", parsed));
  EXPECT_NEAR((now - parsed).TotalDays(), 100.0, 0.01) << "a text that is no date reads as 100 days ago";
}

TEST_F(AccountFeaturesDefaultsTest, AFeatureInstalledOverTheStandInAnswersAndItsRemovalRestoresTheDefaults) {
  struct SignedIn : contracts::CloudSave {
    bool IsSignedIn() override { return true; }
  };
  auto feature = std::make_shared<SignedIn>();
  engine_.SetService<contracts::CloudSave>(feature);
  EXPECT_TRUE(contracts::Served<contracts::CloudSave>());
  EXPECT_TRUE(contracts::Get<contracts::CloudSave>().IsSignedIn());
  engine_.RemoveService<contracts::CloudSave>();
  EXPECT_FALSE(contracts::Served<contracts::CloudSave>());
  EXPECT_FALSE(contracts::Get<contracts::CloudSave>().IsSignedIn());
}

}  // namespace
