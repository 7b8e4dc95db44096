// The festival's lives on the server clock: a level start takes one, a win
// gives it back, a missing life comes back an hour after its period began
// (also across a restart), never more than five; a rewarded ad pays a life
// only when the back end granted its claim; the gem refill is refused when
// the gems fall short; a grant that reaches no waiting screen is paid once by
// the ads' hook. And the level progress those levels write.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/net/LLServerDateTime.h"
#include "events/festival/FestivalLives.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalService.h"
#include "events/kit/EventTestKit.h"
#include "services/ads/claims/RewardClaims.h"
#include "services/ads/manager/FakeFront.h"
#include "services/ads/rewarded/RewardedAds.h"
#include "services/ads/system/AdsSystem.h"
#include "services/rewards/RewardsService.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using events::festival::FestivalLevelProgress;
using events::festival::FestivalLives;
using events::festival::FestivalProgress;
using events::festival::LifeEnergyData;
using Phase = LifeEnergyData::LifeEnergyPhase;

// Seconds, since Pass takes its span in seconds: 59 * kMinute is 3540.
constexpr double kMinute = 60;

// The ad network as the player plays it: each rewarded ad ends as scripted,
// and the flow answers with the back end's claim, as the game's ads do.
struct KitAds : contracts::Ads {
  // Borrowed from the fixture, whose SetUp points it at its own scripted ad. ShowRewardedAd uses
  // it without a null check, so it must be set before an ad runs to its end.
  event_kit::ScriptedAd* ad = nullptr;
  event_kit::AdOutcome outcome = event_kit::AdOutcome::Granted;
  std::vector<contracts::AdPlacement> shown;
  // Kept unanswered when set: the player is still watching.
  bool hold = false;
  // Filled while hold is set; the test calls it to end the ad at a moment of its choosing.
  std::function<void(bool)> held;
  // The placement is noted first, so held ads count in shown too. Without hold the callback runs
  // before this returns, which lets a test read the outcome straight after WatchAdForLife.
  void ShowRewardedAd(contracts::AdPlacement placement, std::function<void(bool)> onClosed) override {
    shown.push_back(placement);
    if (hold) {
      held = std::move(onClosed);
      return;
    }
    const event_kit::AdResult result = ad->Show("Rvf_Energy_Regain", outcome);
    // Just the yes or no goes on: an ad closed early and one that failed both arrive as false.
    onClosed(result.granted);
  }
};

// One call of the lifeEarned hook. {1, 3, "auto_refill"} means one life was added and the player
// then held three.
struct Earned {
  int earned;
  int total;
  // An owned copy, because the hook hands over a string_view whose text may be gone once the call
  // returns.
  std::string source;
  // Lets a test compare whole vectors of reports, so their number and order are checked along with
  // their values.
  bool operator==(const Earned&) const = default;
};

class FestivalLivesTest : public event_kit::EventKitTest {
 protected:
  FestivalLivesTest() : EventKitTest("festival-lives") { adPlacements = {{"Rvf_Energy_Regain", 1}}; }
  // The lives are made last, when the clock, the rewards and the ads are already in place.
  void SetUp() override {
    EventKitTest::SetUp();
    // The hours named in the tests count from this 10:00.
    clocks.SetAll(engine::DateTime(2027, 3, 1, 10, 0, 0));
    engine().SetService<contracts::Rewards>(std::make_shared<rewards::RewardsService>());
    ads->ad = &ad;
    engine().SetService<contracts::Ads>(ads);
    lives = MakeLives();
  }
  // The lives go first, so their destructor still runs with the kit standing. Left to the member's
  // own destruction, they would outlast EventKitTest::TearDown.
  void TearDown() override {
    lives.reset();
    EventKitTest::TearDown();
  }
  // The lives as a fresh run of the game makes them.
  std::unique_ptr<FestivalLives> MakeLives() {
    // The hook captures the fixture, so lives made here must not outlive it. Lives made a second
    // time in one test add to the same reports.
    return std::make_unique<FestivalLives>(
        FestivalLives::Hooks{.unlocked = [] { return true; },
                             .lifeEarned =
                                 [this](int earned, int total, std::string_view source) {
                                   reports.push_back({earned, total, std::string(source)});
                                 }});
  }
  // Reads the record through FestivalProgress and not from the lives object, so a check shows what
  // was really saved.
  static LifeEnergyData Saved() { return FestivalProgress::LifeEnergy(); }
  static double MinutesLeft(const FestivalLives& l) { return l.GetEventRemainingLifeEnergyTime().TotalMinutes(); }
  // The saved lives with a recharge period that began `minutesAgo` earlier.
  static void SaveLives(int count, double minutesAgo) {
    // Server time is in milliseconds: 150 minutes ago is now minus 9,000,000. The record is
    // written past the lives object, which is not told of it.
    const int64_t now = LLUtilities::ServerDateTime::GetUnixStyleTime();
    FestivalProgress::SetLifeEnergy(LifeEnergyData{.startTime = now - static_cast<int64_t>(minutesAgo * 60'000),
                                                   .lifeEnergy = count,
                                                   .currentPhase = Phase::Recharging});
  }

  // Shared with the engine's service table; the fixture keeps its own handle to script outcomes
  // and read what was shown.
  std::shared_ptr<KitAds> ads = std::make_shared<KitAds>();
  // Declared before lives and so destroyed after them, because their hook writes into it.
  std::vector<Earned> reports;
  std::unique_ptr<FestivalLives> lives;
};

TEST_F(FestivalLivesTest, AStartTakesALifeThatComesBackAnHourLater) {
  ASSERT_EQ(lives->LifeEnergy(), 5) << "a new player holds five lives";
  ASSERT_TRUE(lives->HasLifeEnergy());
  lives->LoseLifeEnergy();
  EXPECT_EQ(Saved().lifeEnergy, 4);
  EXPECT_EQ(Saved().currentPhase, Phase::Recharging);
  EXPECT_NEAR(MinutesLeft(*lives), 60, 0.1);

  // One minute short of the hour, then two more: the checks stand on either side of the period's
  // end and do not hang on its exact moment.
  Pass(59 * kMinute);
  EXPECT_EQ(lives->LifeEnergy(), 4);
  Pass(2 * kMinute);
  EXPECT_EQ(lives->LifeEnergy(), 5);
  EXPECT_EQ(Saved().currentPhase, Phase::Max);
  EXPECT_EQ(Saved().startTime, 0);
  EXPECT_EQ(MinutesLeft(*lives), 0);
  EXPECT_EQ(reports, (std::vector<Earned>{{1, 5, "auto_refill"}})) << "the recharge is reported as one";
  // Three more periods would make eight lives if the recharge did not stop at five.
  Pass(3 * 60 * kMinute);
  EXPECT_EQ(lives->LifeEnergy(), 5) << "no life past the fifth";
}

TEST_F(FestivalLivesTest, AWonLevelGivesItsLifeBackWithoutAReport) {
  lives->LoseLifeEnergy();
  // The lost life's period has 50 minutes left when the win gives the life back.
  Pass(10 * kMinute);
  lives->GiveBackLevelLife();
  EXPECT_EQ(Saved().lifeEnergy, 5);
  EXPECT_EQ(Saved().currentPhase, Phase::Max);
  EXPECT_EQ(MinutesLeft(*lives), 0);
  EXPECT_TRUE(reports.empty());
  // This goes to 11:11, past 11:00 where the stopped period would have ended.
  Pass(61 * kMinute);
  EXPECT_EQ(lives->LifeEnergy(), 5) << "the recharge that ran was stopped, not paid on top";
}

TEST_F(FestivalLivesTest, LivesLostWithinOnePeriodComeBackHourByHour) {
  // Lost at 10:00, 10:20 and 10:40: the 10:00 period holds for all three.
  lives->LoseLifeEnergy();
  Pass(20 * kMinute);
  lives->LoseLifeEnergy();
  Pass(20 * kMinute);
  lives->LoseLifeEnergy();
  ASSERT_EQ(lives->LifeEnergy(), 2);
  // The first period began 40 minutes ago, so 20 remain; a period restarted by the later losses
  // would show 60.
  EXPECT_NEAR(MinutesLeft(*lives), 20, 0.1);
  // Minutes to pass and lives then held. From 10:40 the steps reach 11:01, 12:01 and 13:01, each a
  // minute past the end of a period.
  const std::vector<std::pair<double, int>> hours = {{21, 3}, {60, 4}, {60, 5}};
  for (const auto& [minutes, count] : hours) {
    Pass(minutes * kMinute);
    EXPECT_EQ(lives->LifeEnergy(), count) << "by " << count;
  }
  EXPECT_EQ(Saved().currentPhase, Phase::Max);
}

TEST_F(FestivalLivesTest, ARestartGivesBackThePeriodsThatPassedOnceAndKeepsThePeriodsEnd) {
  // Closed at two lives with the period begun 150 minutes earlier.
  SaveLives(2, 150);
  // New lives over the same saved record play the restart; the assignment then destroys the old
  // ones.
  lives = MakeLives();
  lives->StartLifeEnergyTimer();
  // 150 minutes hold two whole periods and half of a third, so two lives become four.
  EXPECT_EQ(Saved().lifeEnergy, 4);
  // Each period is reported by itself with its own running total, not as one gain of two.
  EXPECT_EQ(reports, (std::vector<Earned>{{1, 3, "auto_refill"}, {1, 4, "auto_refill"}}));
  EXPECT_NEAR(MinutesLeft(*lives), 30, 0.1) << "the alarm ends 180 minutes after the period's start";

  // A later screen change in the same run gives nothing again.
  lives->StartLifeEnergyTimer();
  // The two paid periods must have left the saved start time, or this second call would pay them
  // again.
  EXPECT_EQ(Saved().lifeEnergy, 4);
  Pass(31 * kMinute);
  EXPECT_EQ(lives->LifeEnergy(), 5);

  // Focus lost and back after three hours at three lives: the periods come back.
  SaveLives(3, 130);
  lives->OnGameFocusChange(false);
  lives->OnGameFocusChange(true);
  EXPECT_EQ(Saved().lifeEnergy, 5);
  EXPECT_EQ(Saved().currentPhase, Phase::Max);
}

TEST_F(FestivalLivesTest, LivesNeverPassFive) {
  const std::vector<std::tuple<const char*, int, bool>> cases = {
      // what, lives before, restart the period
      {"a win at full lives", 5, true},
      {"a recharge at full lives", 5, false},
      {"a damaged record past five", 9, true},
  };
  for (const auto& [what, before, check] : cases) {
    SCOPED_TRACE(what);
    // Built in memory and not saved beforehand; RestoreLifeEnergy changes the record it is given
    // and also writes it, so both are checked below. The nine must come down to five, not go up to
    // ten.
    LifeEnergyData data{.lifeEnergy = before, .currentPhase = Phase::Max};
    lives->RestoreLifeEnergy(data, check, false, false);
    EXPECT_EQ(data.lifeEnergy, 5);
    EXPECT_EQ(Saved().lifeEnergy, 5);
    EXPECT_EQ(Saved().currentPhase, Phase::Max);
  }
}

TEST_F(FestivalLivesTest, AnAdPaysALifeOnlyWhenTheBackEndGrantedIt) {
  struct Case {
    const char* what;
    event_kit::AdOutcome outcome;
    int lives;
  };
  for (const Case& c : {Case{"watched to the end", event_kit::AdOutcome::Granted, 4},
                        Case{"closed early", event_kit::AdOutcome::ClosedEarly, 3},
                        Case{"never shown", event_kit::AdOutcome::Failed, 3}}) {
    SCOPED_TRACE(c.what);
    // Written anew for every case, so a life paid in one does not carry into the next. Thirty
    // minutes is under a period, so no recharge can add a life to the count.
    SaveLives(3, 30);
    reports.clear();
    ads->outcome = c.outcome;
    // Empty until the callback runs, which tells a refusal apart from no answer at all.
    std::optional<bool> answered;
    lives->WatchAdForLife([&](bool granted) { answered = granted; });
    ASSERT_TRUE(answered.has_value());
    EXPECT_EQ(*answered, c.outcome == event_kit::AdOutcome::Granted);
    EXPECT_EQ(Saved().lifeEnergy, c.lives);
    if (c.outcome == event_kit::AdOutcome::Granted)
      EXPECT_EQ(reports, (std::vector<Earned>{{1, 4, "AD_watch"}}));
    else
      EXPECT_TRUE(reports.empty());
  }
  // shown is not cleared between cases: all three asked for an ad, also the one that failed to
  // show.
  EXPECT_EQ(ads->shown, std::vector<contracts::AdPlacement>(3, contracts::AdPlacement::Rvf_Energy_Regain));
}

// The ads' flow for grants that reach no waiting screen (the back end's
// answer after the flow ended, a showing of an earlier run): its claim here
// answers granted; the festival's hook is what pays.
class FestivalAdHookTest : public FestivalLivesTest {
 protected:
  // The front and the claim are replaced, and the festival registered, before InstallForRun sets
  // the run up.
  void SetUp() override {
    FestivalLivesTest::SetUp();
    ads::rewarded::ResetForTests();
    // The ads' flow gets a bare pointer to a member of this fixture, so it must be let go before
    // the fixture dies.
    ads::rewarded::UseFrontForTests(&front);
    // Notes the showing's id and answers granted within the same call, so claims counts how often
    // the back end was asked.
    ads::rewarded::SetClaimForTests(
        [this](const std::string& impressionId, const std::string&, ads::claims::ClaimDone done) {
          claims.push_back(impressionId);
          done(ads::claims::ClaimAnswer{.granted = true, .rewardAmount = 1, .rewardName = "Life"});
        });
    engine().SetService<contracts::Festival>(festival);
    events::festival::FestivalService::InstallForRun();
  }
  // The flow is reset first, while front and the fixture captured by the claim still exist.
  void TearDown() override {
    ads::rewarded::ResetForTests();
    FestivalLivesTest::TearDown();
  }
  // Plays the network's reward event for one showing, named by impressionId, then steps the kit on
  // so the outcome is there to check.
  void RewardEvent(const std::string& impressionId) {
    front.RewardAdRewardGivenEvent.Raise(
        ads::system::AdBaseInfo{"AppLovin", "rv-unit-1", "AppLovin", "Rvf_Energy_Regain", "REWARDED", impressionId},
        std::string("life"), std::int64_t{1});
    Step(3);
  }

  adstest::FakeFront front;
  std::vector<std::string> claims;
  // The service gives its own lives through Lives(). The base fixture's lives are a separate
  // object, so these tests compare the saved record.
  std::shared_ptr<events::festival::FestivalService> festival = std::make_shared<events::festival::FestivalService>();
};

TEST_F(FestivalAdHookTest, AGrantNoScreenWaitsForPaysItsLifeOnce) {
  SaveLives(3, 30);
  RewardEvent("imp-from-an-earlier-run");
  EXPECT_EQ(claims.size(), 1u);
  EXPECT_EQ(Saved().lifeEnergy, 4);
  ASSERT_NE(festival->AnalyticsReporter(), nullptr);
  EXPECT_EQ(festival->AnalyticsReporter()->CustomAttrib1, "AD_watch");
  // The same id as before: the showing is known by it, so the life count stays at four.
  RewardEvent("imp-from-an-earlier-run");
  EXPECT_EQ(Saved().lifeEnergy, 4) << "a second reward event of the same showing pays nothing";
}

TEST_F(FestivalAdHookTest, AGrantTheWaitingScreenIsToldOfPaysOneLifeNotTwo) {
  SaveLives(3, 30);
  // Keeps the screen waiting: the reward event below comes while the ad's callback is still
  // unanswered.
  ads->hold = true;
  std::optional<bool> answered;
  festival->Lives().WatchAdForLife([&](bool granted) { answered = granted; });
  RewardEvent("imp-watched-now");
  EXPECT_EQ(Saved().lifeEnergy, 3) << "the waiting screen's answer pays it";
  ASSERT_TRUE(ads->held);
  // Only now does the life arrive, three to four; had the hook paid as well, the record would say
  // five.
  ads->held(true);
  EXPECT_EQ(answered, std::optional<bool>(true));
  EXPECT_EQ(Saved().lifeEnergy, 4);
}

TEST_F(FestivalLivesTest, AnAdLifeRestartsTheRechargeUnlessTheLivesAreFull) {
  // The ad brings the fifth life, so the running period is stopped instead of begun again.
  SaveLives(4, 30);
  lives->WatchAdForLife();
  EXPECT_EQ(Saved().lifeEnergy, 5);
  EXPECT_EQ(Saved().currentPhase, Phase::Max);
  EXPECT_EQ(MinutesLeft(*lives), 0);

  // The fourth life leaves room for one more, so a fresh hour starts although 30 minutes of the
  // old one had passed.
  SaveLives(3, 30);
  lives->WatchAdForLife();
  EXPECT_EQ(Saved().lifeEnergy, 4);
  EXPECT_NEAR(MinutesLeft(*lives), 60, 0.1) << "a new period from the ad";
  // Well past the old period's end, 30 minutes on, yet still within the new one.
  Pass(59 * kMinute);
  EXPECT_EQ(lives->LifeEnergy(), 4);
  Pass(2 * kMinute);
  EXPECT_EQ(lives->LifeEnergy(), 5);
}

TEST_F(FestivalLivesTest, TheGemRefillIsRefusedWhenTheGemsFallShort) {
  struct Case {
    const char* what;
    int gems;
    bool sold;
    int livesAfter;
    int gemsAfter;
  };
  for (const Case& c : {Case{"one gem short", 49, false, 0, 49}, Case{"exactly the price", 50, true, 5, 0},
                        Case{"more than the price", 80, true, 5, 30}}) {
    SCOPED_TRACE(c.what);
    // Spends the whole balance, so each case starts from exactly its own gems.
    GameManagerWallet::Spend(contracts::Currency::Gems, GameManagerWallet::TG(), {"test", "reset"});
    GameManagerWallet::Add(contracts::Currency::Gems, c.gems, {"test"});
    SaveLives(0, 10);
    reports.clear();
    int restored = 0;
    // Declared after the counter it writes to, and gone with it at the end of the case.
    const engine::Connection watch(lives->lifeEnergyRestored, engine::Delegate<>([&] { ++restored; }));
    // The price is 50 gems: 49 are refused with lives and gems untouched, while 80 leave 30.
    EXPECT_EQ(lives->BuyAllLifeEnergy(50), c.sold);
    EXPECT_EQ(Saved().lifeEnergy, c.livesAfter);
    EXPECT_EQ(GameManagerWallet::TG(), c.gemsAfter);
    // One signal for the whole refill, not one for each of the five lives.
    EXPECT_EQ(restored, c.sold ? 1 : 0);
    if (c.sold) {
      EXPECT_EQ(reports, (std::vector<Earned>{{5, 5, "Gems"}}));
      EXPECT_EQ(Saved().currentPhase, Phase::Max);
      EXPECT_EQ(MinutesLeft(*lives), 0);
    }
  }
}

TEST_F(FestivalLivesTest, NoRechargeRunsForAPlayerTheFestivalIsNotOpenTo) {
  FestivalLives closed({.unlocked = [] { return false; }});
  // 300 minutes are five periods, enough to fill the lives if any recharge ran.
  SaveLives(1, 300);
  closed.StartLifeEnergyTimer();
  Pass(2 * 60 * kMinute);
  EXPECT_EQ(Saved().lifeEnergy, 1);
  // No time is shown as left, although the saved record says Recharging.
  EXPECT_EQ(closed.GetEventRemainingLifeEnergyTime().TotalMinutes(), 0);
}

TEST_F(FestivalLivesTest, TheLevelProgressIsSavedOnceAndBounded) {
  EXPECT_EQ(FestivalLevelProgress::TotalLevelsCompleted(), 1) << "no level done counts as the first milestone";
  EXPECT_FALSE(FestivalLevelProgress::IsUserParticipatedInEvent(false));
  EXPECT_TRUE(FestivalLevelProgress::IsUserParticipatedInEvent(true)) << "the pass counts as taking part";
  FestivalLevelProgress::SetUserAsParticipated();
  // The count after the first write; the second call must leave it unchanged.
  const int writes = cloud->Count("SaveAllDataToCloud");
  FestivalLevelProgress::SetUserAsParticipated();
  EXPECT_EQ(cloud->Count("SaveAllDataToCloud"), writes) << "a second start writes nothing";
  EXPECT_TRUE(FestivalLevelProgress::IsUserParticipatedInEvent(false));

  // Phases count from 0 to 3 and levels from 1 to 15; each pair is just outside one of those
  // bounds.
  for (const auto& [phase, level] : std::vector<std::pair<int, int>>{{0, 0}, {0, 16}, {4, 1}, {-1, 3}})
    EXPECT_FALSE(FestivalLevelProgress::MarkLevelCompleted(phase, level)) << phase << "/" << level;
  EXPECT_EQ(FestivalProgress::GameData().GetAllPhaseCompletedLevels(), 0);

  for (int level = 1; level <= 15; ++level) {
    // Asked before each win, so the last time with 14 levels done: one missing level still holds
    // the popup back.
    EXPECT_FALSE(FestivalLevelProgress::IsCurrentPhaseCompletedShown(2)) << "before level " << level;
    ASSERT_TRUE(FestivalLevelProgress::MarkLevelCompleted(2, level));
  }
  EXPECT_EQ(FestivalProgress::GameData().GetCompletedLevels(2), 15);
  EXPECT_EQ(FestivalLevelProgress::TotalLevelsCompleted(), 15);
  EXPECT_TRUE(FestivalLevelProgress::IsCurrentPhaseCompletedShown(2)) << "the phase-completed popup is due";
  // A copy: the mark set on it counts once SetGameData has saved it.
  events::festival::RvfGameData game = FestivalProgress::GameData();
  game.allPhaseData[2].isPhaseCompletedShown = true;
  FestivalProgress::SetGameData(game);
  EXPECT_FALSE(FestivalLevelProgress::IsCurrentPhaseCompletedShown(2));
}

}  // namespace
