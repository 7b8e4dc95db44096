// The weekly chef challenge's rules on a clock the test holds: who may join a
// window and for how long, what ends a run (the player's two days, the last
// milestone, a newer window) and what never does (a run at version 0); the
// run timer's text; a level's lives with the extra-life offer once; likes
// that never go below 0; milestones paid once, their marks and gems saved
// in one commit, so a killed game neither loses nor repeats one;
// and the end of a run, shown once per window, putting the tickets back to
// 100.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/timing/Scheduler.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/DateTime.h"
#include "events/chef/ChefData.h"
#include "events/chef/ChefService.h"
#include "events/chef/SuperChefViewsPort.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace events::chef {
namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
// A Saturday 11:00 UTC window of three days.
constexpr int64_t kWindowStart = 1798887600;  // 2027-01-02 11:00:00
constexpr int64_t kWindowEnd = kWindowStart + 3 * kDay;

DateTime At(int64_t unix) { return Global::ConvertTimestampToDateTimeUTC(unix); }

SuperChefClass EventData() {
  SuperChefClass data;
  data.TicketCost1x = 10;
  data.TicketCost2x = 20;
  data.TicketCost3x = 30;
  data.MaxStrike = 1;
  data.LikesPerCustomer = 2;
  data.TicketsPerNormalLevel = 5;
  // Thresholds 10, 30 and 60 likes.
  data.SuperChef_Varient = {{"1", 0, 5, 10}, {"2", 0, 10, 20}, {"3", 0, 20, 30}};
  return data;
}

struct ScreensSeen : SuperChefViewsPort {
  void ShowIcon(bool shown) override { icon = shown; }
  void StartOnBoarding() override { ++onBoarding; }
  void ShowTimeRemaining(const std::string& text) override { timer = text; }
  void UpdateLifeCountInHUD(int lives) override { hudLives = lives; }
  void ShowExtraLifePurchasePopUp() override { shown.push_back("extra life"); }
  void ShowLevelResultPopUp() override { shown.push_back("result"); }
  void UpdateMilestones(int, int) override {}
  void ShowEndPopUp(int likes, int gems) override {
    shown.push_back("end");
    endLikes = likes;
    endGems = gems;
  }
  std::optional<bool> icon;
  int onBoarding = 0;
  std::string timer;
  int hudLives = -1;
  std::vector<std::string> shown;
  int endLikes = -1;
  int endGems = -1;
};

// The milestones marked collected at the store's last save or commit, as a
// killed game would find them.
struct SavingStore : engine::PreferenceStore {
  std::optional<engine::PreferenceValue> Get(std::string_view key) override { return memory.Get(key); }
  void Set(std::string_view key, engine::PreferenceValue value) override { memory.Set(key, std::move(value)); }
  bool Has(std::string_view key) override { return memory.Has(key); }
  void Delete(std::string_view key) override { memory.Delete(key); }
  void DeleteAll() override { memory.DeleteAll(); }
  std::vector<std::string> Keys() override { return memory.Keys(); }
  // A frame's commit is as durable as a save.
  void Commit() override { Save(); }
  void Save() override {
    for (int k = 0; k < 3; ++k) {
      const bool collected[] = {Global::SuperChefMilestone1Collected(), Global::SuperChefMilestone2Collected(),
                                Global::SuperChefMilestone3Collected()};
      saved[k] = collected[k];
    }
  }
  engine::MemoryPreferenceStore memory;
  bool saved[3] = {false, false, false};
};

// Every grant written down, with whether its milestone was already saved
// as collected when the gems went out.
struct GrantsSeen : contracts::Rewards {
  using contracts::Rewards::GiveRewards;
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    for (const contracts::RewardsData& r : rewards) {
      gems.push_back(r.rewardValue);
      const int k = r.trackingValueMetric3;
      savedFirst.push_back(k >= 1 && k <= 3 && store->saved[k - 1]);
    }
    return {};
  }
  std::shared_ptr<SavingStore> store;
  std::vector<int> gems;
  std::vector<bool> savedFirst;
};

struct LimitedTimeReports : contracts::Analytics {
  void SendFirebaseEvent(contracts::AnalyticsEventName name, int, int) override {
    if (name == contracts::AnalyticsEventName::n_limited_time_event)
      sent.push_back(Global::event_status.value_or("") + "/" + Global::event_result);
  }
  using contracts::Analytics::SendFirebaseEvent;
  std::vector<std::string> sent;
};

class SuperChefRulesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(prefs_);
    grants_->store = prefs_;
    engine().SetService<contracts::Rewards>(grants_);
    engine().SetService<contracts::Analytics>(reports_);
    SuperChefViewsPort::Install([this]() -> SuperChefViewsPort* { return &screens_; });
    Fresh();
  }
  void TearDown() override {
    SuperChefViewsPort::Install({});
    Utilities::Scheduler::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  // A new device state at the window of version `server` on street index 0.
  void Fresh(int server = 0) {
    prefs_->DeleteAll();
    prefs_->Save();
    Global::set_SuperChefEventStartTimestamp(static_cast<int32_t>(kWindowStart));
    Global::set_SuperChefEventEndTimestamp(static_cast<int32_t>(kWindowEnd));
    Global::set_superChefVersionFromServer(server);
    Global::SuperChefLikesCollectedInLevel = 0;
    screens_ = ScreensSeen{};
    service_ = std::make_unique<SuperChefService>(World());
    service_->ReadVarientData();
  }
  SuperChefWorld World() {
    SuperChefWorld w;
    w.now = [this] { return now_; };
    w.online = [this] { return online_; };
    w.activated = [this] { return activated_; };
    w.eventData = [this]() -> const SuperChefClass* { return &data_; };
    w.rebuildPopups = [this] { ++rebuilds_; };
    return w;
  }
  // The run's end date as saved; nothing while none is open.
  std::optional<DateTime> UserEnd() const {
    const std::optional<std::string> text = Global::superChefEventEndDateForUser();
    DateTime end;
    if (!text || text->empty() || !DateTime::TryParse(*text, end)) return std::nullopt;
    return end;
  }

  std::shared_ptr<SavingStore> prefs_ = std::make_shared<SavingStore>();
  std::shared_ptr<GrantsSeen> grants_ = std::make_shared<GrantsSeen>();
  std::shared_ptr<LimitedTimeReports> reports_ = std::make_shared<LimitedTimeReports>();
  ScreensSeen screens_;
  SuperChefClass data_ = EventData();
  DateTime now_ = At(kWindowStart + kHour);
  bool online_ = true;
  bool activated_ = true;
  int rebuilds_ = 0;
  std::unique_ptr<SuperChefService> service_;
};

TEST_F(SuperChefRulesTest, TheActivationCheckAdmitsDayOneOnlyAndEndsWhatIsOver) {
  struct Case {
    const char* label;
    int64_t now;  // from the window's start
    int running, server, ended;
    std::optional<int64_t> userEnd;  // from the window's start
    bool milestone3 = false;
    bool online = true;
    bool activated = true;
    // What the check leaves.
    bool opened = false;
    bool endedForUser = false;
  };
  const Case cases[] = {
      {"a first window, joined in its first hour", kHour, 0, 0, -1, std::nullopt, false, true, true, true, false},
      {"joined at the end of day one", kDay - 1, 3, 4, 3, std::nullopt, false, true, true, true, false},
      {"arrived on day two", kDay + 1, 3, 4, 3, std::nullopt, false, true, true, false, false},
      {"before the window opens", -kHour, 3, 4, 3, std::nullopt, false, true, true, false, false},
      {"an open run later in its window", 2 * kDay, 4, 4, 3, 2 * kDay + kHour, false, true, true, true, false},
      {"the player's two days are over", 2 * kDay + 2 * kHour, 4, 4, 3, 2 * kDay + kHour, false, true, true, false,
       true},
      {"the third milestone paid with time left", 2 * kDay, 4, 4, 3, 2 * kDay + kHour, true, true, true, false, true},
      {"a newer window ends a run of an older one", kHour, 3, 4, -1, 0, false, true, true, false, true},
      {"a run past its window's end", 3 * kDay + kHour, 4, 4, 3, std::nullopt, false, true, true, false, true},
      {"a run at version 0 past its window's end", 3 * kDay + kHour, 0, 0, -1, std::nullopt, false, true, true, false,
       false},
      {"a run at version 0 when a new window came", kHour, 0, 1, -1, std::nullopt, false, true, true, true, false},
      {"this window's run already ended", kHour, 4, 4, 4, std::nullopt, false, true, true, false, false},
      {"offline: nothing is decided", kHour, 3, 4, 3, std::nullopt, false, false, true, false, false},
      {"switched off", kHour, 3, 4, 3, std::nullopt, false, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Fresh(c.server);
    Global::set_SuperChefEventRunningVersion(c.running);
    Global::set_SuperChefEventEndedVersion(c.ended);
    if (c.userEnd) Global::set_superChefEventEndDateForUser(At(kWindowStart + *c.userEnd).ToString());
    Global::set_SuperChefMilestone3Collected(c.milestone3);
    now_ = At(kWindowStart + c.now);
    online_ = c.online;
    activated_ = c.activated;

    service_->CheckForSuperChefEvent();

    const bool opened = PopUpManager::IsSuperChefEnabledForUser() &&
                        Global::SuperChefEventRunningVersion() == c.server && UserEnd().has_value();
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(PopUpManager::IsSuperChefEndedForUser(), c.endedForUser);
    if (c.opened) {
      EXPECT_TRUE(service_->IsSuperChefEventActive());
    }
    if (c.opened && !c.userEnd) {
      EXPECT_EQ(*UserEnd(), now_ + TimeSpan::FromDays(2)) << "a new run lasts two days";
      EXPECT_LT(*UserEnd(), At(kWindowEnd)) << "and ends before its window";
    }
    if (!c.opened && !c.userEnd) {
      EXPECT_FALSE(UserEnd()) << "no end date for a run never opened";
    }
  }
}

TEST_F(SuperChefRulesTest, ANewRunIsReportedStartedOnceAndTakesTheWindowsStreet) {
  Fresh(2);
  Global::set_SuperChefEventRunningVersion(1);
  Global::set_SuperChefEventEndedVersion(1);
  Global::set_superChefCityIndex(1);
  service_->CheckForSuperChefEvent();
  service_->CheckForSuperChefEvent();
  EXPECT_EQ(reports_->sent, (std::vector<std::string>{"Started/null"}));
  EXPECT_EQ(Global::superChefCityIDFromServer(), 11) << "the rotation's second street";
  EXPECT_GT(screens_.onBoarding, 0) << "a first run introduces the icon";
  EXPECT_EQ(screens_.timer, "2d:0h");

  Global::set_superChefCityIndex(7);
  service_->ReadVarientData();
  EXPECT_EQ(Global::superChefCityIDFromServer(), 8) << "a damaged index starts the rotation again";
}

TEST_F(SuperChefRulesTest, TheTimerTextFollowsTheTotalsAndShowsTheComponents) {
  const struct {
    int64_t seconds;
    const char* text;
  } cases[] = {
      {kDay + 5 * kHour, "1d:5h"},
      {kDay + 5 * kHour + 59 * 60, "1d:5h"},
      {7 * kHour + 30 * 60, "7h:30m"},
      {kHour + 1, "1h:0m"},
      {12 * 60 + 4, "12m:4s"},
      {61, "1m:1s"},
      {45, "45s"},
      {9, "9s"},
      {0, "0s"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SuperChefTimerText(TimeSpan::FromSeconds(static_cast<double>(c.seconds))), c.text) << c.seconds;
}

TEST_F(SuperChefRulesTest, TheTimerEndsTheRunWhenItsTwoDaysAreOver) {
  service_->CheckForSuperChefEvent();
  ASSERT_TRUE(UserEnd());
  now_ = *UserEnd() - TimeSpan::FromSeconds(9);
  EXPECT_TRUE(service_->UpdateTimer());
  EXPECT_EQ(screens_.timer, "9s");
  EXPECT_FALSE(PopUpManager::IsSuperChefEndedForUser());
  now_ = *UserEnd();
  const int rebuildsBefore = rebuilds_;
  EXPECT_FALSE(service_->UpdateTimer());
  EXPECT_TRUE(PopUpManager::IsSuperChefEndedForUser());
  EXPECT_FALSE(service_->eventRunning);
  EXPECT_EQ(rebuilds_, rebuildsBefore + 1) << "the queue picks up the end popup";
}

TEST_F(SuperChefRulesTest, TheLastLifeOffersAnExtraLifeOnceThenTheLevelIsLost) {
  service_->ResetStrikeSystem();
  EXPECT_EQ(screens_.hudLives, 1);
  service_->onCustomerMovedWithoutGivingLikes();
  EXPECT_EQ(screens_.shown, (std::vector<std::string>{"extra life"}));
  service_->onCustomerMovedWithoutGivingLikes();
  EXPECT_EQ(screens_.hudLives, 0) << "a strike with no life left is ignored";
  EXPECT_EQ(screens_.shown.size(), 1u);

  service_->RefillStrikeSystemAfterPurchase(2);
  EXPECT_EQ(screens_.hudLives, 2);
  service_->onCustomerMovedWithoutGivingLikes();
  service_->onCustomerMovedWithoutGivingLikes();
  EXPECT_EQ(screens_.shown, (std::vector<std::string>{"extra life", "result"}));

  // The next level offers it again.
  service_->ResetStrikeSystem();
  service_->onCustomerMovedWithoutGivingLikes();
  EXPECT_EQ(screens_.shown.back(), "extra life");
}

TEST_F(SuperChefRulesTest, ThrownItemsTakeLikesButNeverBelowZero) {
  const struct { int likes, thrown, left; } cases[] = {{1, 1, 0}, {0, 1, 0}, {5, 1, 4}, {2, 3, 0}};
  for (const auto& c : cases) {
    Global::SuperChefLikesCollectedInLevel = c.likes;
    service_->DecreaseLikeForFoodItemsThrown(c.thrown);
    EXPECT_EQ(Global::SuperChefLikesCollectedInLevel, c.left) << c.likes << " less " << c.thrown;
  }
  service_->IncreaseLikeForFoodItemsServed(Global::likesGivenByCustomerInSuperChefMode);
  EXPECT_EQ(Global::SuperChefLikesCollectedInLevel, 2) << "a satisfied customer gives the data's likes";
}

TEST_F(SuperChefRulesTest, EachMilestonesGemsArePaidOnceAlsoAcrossAKilledGame) {
  Global::set_SuperChefEventLikesCollected(35);
  service_->CheckForReward();
  EXPECT_EQ(grants_->gems, (std::vector<int>{5, 10})) << "35 likes reach the first two milestones";
  EXPECT_EQ(grants_->savedFirst, (std::vector<bool>{false, false}))
      << "a mark saved before its gems: a game killed in between loses them";
  EXPECT_TRUE(prefs_->saved[0] && prefs_->saved[1]) << "the marks are saved with the gems";
  EXPECT_EQ(service_->e_superChef_MilestoneRunning, SuperChefService::MilestoneRunning::Milestone_3);

  // A game killed after the marks: a new start checks again and pays nothing twice.
  service_ = std::make_unique<SuperChefService>(World());
  service_->CheckForReward();
  EXPECT_EQ(grants_->gems.size(), 2u);

  Global::set_SuperChefEventLikesCollected(60);
  service_->CheckForReward();
  service_->CheckForReward();
  EXPECT_EQ(grants_->gems, (std::vector<int>{5, 10, 20}));
  EXPECT_EQ(reports_->sent.back(), "Completed/Won");
}

TEST_F(SuperChefRulesTest, TheEndOfARunIsShownOncePerWindowAndPutsTheRunBack) {
  Fresh(3);
  Global::set_SuperChefEventRunningVersion(2);
  Global::set_SuperChefEventEndedVersion(1);
  service_->CheckForSuperChefEvent();
  ASSERT_TRUE(PopUpManager::IsSuperChefEndedForUser()) << "a newer window ends the older run";

  Global::set_SuperChefEventLikesCollected(35);
  Global::set_SuperChefMilestone1Collected(true);
  Global::set_SuperChefMilestone2Collected(true);
  Global::set_SuperChefEventTicketsCollected(7);
  Global::set_SuperChefTastyPastryCount(0);
  service_->ShowSuperChefEventEndPopUp();
  EXPECT_EQ(screens_.shown, (std::vector<std::string>{"end"}));
  EXPECT_EQ(screens_.endLikes, 35);
  EXPECT_EQ(screens_.endGems, 15) << "the gems of the two milestones paid";
  EXPECT_EQ(reports_->sent.back(), "Completed/Lost");
  EXPECT_EQ(Global::SuperChefEventEndedVersion(), 2);
  EXPECT_TRUE(Global::SuperChefEventEndedForCheck());
  EXPECT_EQ(Global::SuperChefEventTicketsCollected(), 100);
  EXPECT_EQ(Global::SuperChefTastyPastryCount(), 3);
  EXPECT_EQ(Global::SuperChefEventLikesCollected(), 0);
  EXPECT_FALSE(Global::SuperChefMilestone1Collected());
  EXPECT_FALSE(UserEnd());

  // The new window's run opens; its end is shown once.
  PopUpManager::set_IsSuperChefEndedForUser(false);
  service_->CheckForSuperChefEvent();
  ASSERT_EQ(Global::SuperChefEventRunningVersion(), 3);
  Global::set_SuperChefEventTicketsCollected(40);
  service_->ShowSuperChefEventEndPopUp();
  service_->ShowSuperChefEventEndPopUp();
  EXPECT_EQ(screens_.shown, (std::vector<std::string>{"end", "end"}));
  EXPECT_EQ(Global::SuperChefEventTicketsCollected(), 100);
}

TEST_F(SuperChefRulesTest, TicketsOfOrdinaryLevelsAddUpAndTheModesKeepTheirPrices) {
  Global::set_SuperChefEventTicketsCollected(100);
  service_->IncreaseTicketsForLevelsCleared(Global::ticketsEarnedPlayingNormalLevels);
  service_->IncreaseTicketsForLevelsCleared(-4);
  EXPECT_EQ(Global::SuperChefEventTicketsCollected(), 105);
  EXPECT_EQ(service_->ticketsCostForPlaying(0), 10);
  EXPECT_EQ(service_->ticketsCostForPlaying(2), 30);
  EXPECT_EQ(service_->ticketsCostForPlaying(3), 0) << "no mode past 3x";
  EXPECT_EQ(service_->iTotalLives(), 1);
}

#if defined(TARVELLO_DEV_TOOLS)
TEST_F(SuperChefRulesTest, TheDeveloperGrantsAddLikesAndTicketsToTheRun) {
  Global::set_SuperChefEventLikesCollected(5);
  service_->IncCreaseLikeForSuperChef();
  EXPECT_EQ(Global::SuperChefEventLikesCollected(), 25);
  const int tickets = Global::SuperChefEventTicketsCollected();
  service_->IncreaseTicketsForTesting(-3);
  service_->IncreaseTicketsForTesting(30);
  EXPECT_EQ(Global::SuperChefEventTicketsCollected(), tickets + 30);
}
#endif

}  // namespace
}  // namespace events::chef
