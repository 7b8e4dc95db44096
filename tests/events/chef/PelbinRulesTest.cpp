// The bakery chef event's rules on a clock the test holds: its weekly
// versions and 28-day months from the season's start and the Saturday a run
// ends on; who the event is on for (switch, season, level 10's stars, a run
// not ended); a run opened, moved to a new week and ended; ten milestones
// paid once each, never marked without their gems, the mark and the gems in
// one commit so a killed game neither loses nor repeats one; the cookbook's
// unlock digits and its pages; the season's inputs from the remote record.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/timing/Scheduler.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/DateTime.h"
#include "events/chef/ChefConfig.h"
#include "events/chef/ChefData.h"
#include "events/chef/ChefService.h"
#include "events/chef/PelbinCalendar.h"
#include "events/chef/PelbinViewsPort.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace events::chef::pelbintest {
namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
// A Wednesday, 2026-12-16 10:00:00 UTC.
constexpr int64_t kSeasonStart = 1797415200;
constexpr int64_t kSeasonEnd = kSeasonStart + 120 * kDay;

DateTime At(int64_t unix) { return Global::ConvertTimestampToDateTimeUTC(unix); }

// Ten milestones of 10 likes each (thresholds 10, 20, ... 100), milestone k
// paying k gems.
PelbinEventClass VariantData() {
  PelbinEventClass data;
  for (PelbinEventClass::Variant* v :
       {&data.PelbinEvent_VarientA, &data.PelbinEvent_VarientB, &data.PelbinEvent_VarientC}) {
    v->numbers.TicketCost1x = 5;
    v->numbers.TicketCost2x = 10;
    v->numbers.TicketCost3x = 15;
    v->numbers.TicketIAPTicketPack1 = 20;
    v->numbers.TicketIAPTicketPack2 = 50;
    v->numbers.TicketIAPTicketPack3 = 120;
    v->numbers.MaxStrike = 2;
    v->numbers.LikesPerCustomer = 1;
    v->numbers.TicketsPerNormalLevel = 3;
    for (int k = 1; k <= PelbinEventClass::kMilestones; ++k) v->milestones.push_back({std::to_string(k), 0, k, 10});
  }
  return data;
}

// Each commit's view of the milestones and the gems, as a game killed right
// after it would find them.
struct CommitsSeen : engine::PreferenceStore {
  std::optional<engine::PreferenceValue> Get(std::string_view key) override { return memory.Get(key); }
  void Set(std::string_view key, engine::PreferenceValue value) override { memory.Set(key, std::move(value)); }
  bool Has(std::string_view key) override { return memory.Has(key); }
  void Delete(std::string_view key) override { memory.Delete(key); }
  void DeleteAll() override { memory.DeleteAll(); }
  std::vector<std::string> Keys() override { return memory.Keys(); }
  void Save() override { Snapshot(); }
  void Commit() override { Snapshot(); }
  void Snapshot() {
    const bool marks[] = {Global::PelbinEventMilestone1Collected(), Global::PelbinEventMilestone2Collected(),
                          Global::PelbinEventMilestone3Collected(), Global::PelbinEventMilestone4Collected(),
                          Global::PelbinEventMilestone5Collected(), Global::PelbinEventMilestone6Collected(),
                          Global::PelbinEventMilestone7Collected(), Global::PelbinEventMilestone8Collected(),
                          Global::PelbinEventMilestone9Collected(), Global::PelbinEventMilestone10Collected()};
    int marked = 0;
    for (int k = 1; k <= 10; ++k)
      if (marks[k - 1]) marked += k;
    snapshots.push_back({marked, Global::TG()});
  }
  engine::MemoryPreferenceStore memory;
  // The gems of the milestones marked, and the gems held.
  std::vector<std::pair<int, int>> snapshots;
};

struct GemsPaid : contracts::Rewards {
  using contracts::Rewards::GiveRewards;
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    contracts::RewardAmounts paid;
    for (const contracts::RewardsData& r : rewards) {
      Global::set_TG(Global::TG() + static_cast<int32_t>(r.rewardValue));
      paid.gems += r.rewardValue;
      names.push_back(r.rewardID);
    }
    return paid;
  }
  std::vector<std::string> names;
};

struct ScreensSeen : PelbinViewsPort {
  void ShowIcon(bool shown) override { icon = shown; }
  void StartOnBoarding() override { ++onBoarding; }
  void OpenMainPopUp() override { ++mainOpened; }
  void ShowTimeRemaining(const std::string& text) override { timer = text; }
  void UpdateLifeCountInHUD(int lives) override { hudLives = lives; }
  void ShowExtraLifePurchasePopUp() override { shown.push_back("extra life"); }
  void ShowLevelResultPopUp() override { shown.push_back("result"); }
  void UpdateMilestones(int, int) override {}
  void ShowEndPopUp(int likes, int gems, bool recipe) override {
    shown.push_back("end");
    endLikes = likes;
    endGems = gems;
    endRecipe = recipe;
  }
  void HidePopUp(int number) override { hidden.push_back(number); }
  void CloseAll() override { shown.push_back("all closed"); }
  void UpdateUI() override {}
  std::optional<bool> icon;
  int onBoarding = 0;
  int mainOpened = 0;
  std::string timer;
  int hudLives = -1;
  std::vector<std::string> shown;
  std::vector<int> hidden;
  int endLikes = -1;
  int endGems = -1;
  bool endRecipe = false;
};

class PelbinRulesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine().SetService<contracts::Rewards>(gems_);
    PelbinViewsPort::Install([this]() -> PelbinViewsPort* { return &screens_; });
    Fresh();
  }
  void TearDown() override {
    PelbinViewsPort::Install({});
    PelbinEventService::pelbinEventAutoPopup = false;
    Global::IsPelbinEventEnabledFromSwrve = false;
    Utilities::Scheduler::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
  // A player with level 10 starred, the event switched on for the season.
  void Fresh() {
    prefs_->DeleteAll();
    Global::IsPelbinEventEnabledFromSwrve = true;
    Global::set_PelbinEventStartDateFromServer(At(kSeasonStart).ToString());
    Global::set_PelbinEventEndDateFromServer(At(kSeasonEnd).ToString());
    Global::starsAchievedPerLevel.assign(960, 0);
    Global::starsAchievedPerLevel[PelbinEventService::kUnlockSlot] = 2;
    Global::set_PelbinEventBoardingDone(true);
    Global::set_TG(0);
    Global::pelbinEventLikesCollectedInLevel = 0;
    screens_ = ScreensSeen{};
    PelbinEventService::pelbinEventAutoPopup = false;
    Restart();
  }
  // A new start of the game on the saved state.
  void Restart() {
    service_ = std::make_unique<PelbinEventService>(World());
    service_->ReadVarientData();
  }
  PelbinWorld World() {
    PelbinWorld w;
    w.now = [this] { return now_; };
    w.online = [this] { return online_; };
    w.variantData = [this]() -> const PelbinEventClass* { return readable_ ? &data_ : nullptr; };
    w.onCityMap = [this] { return onCityMap_; };
    return w;
  }
  std::optional<DateTime> UserEnd() const {
    const std::optional<std::string> text = Global::PelbinEventEndDateForUser();
    DateTime end;
    if (!text || text->empty() || !DateTime::TryParse(*text, end)) return std::nullopt;
    return end;
  }

  // The table cases change these.
 public:
  std::shared_ptr<CommitsSeen> prefs_ = std::make_shared<CommitsSeen>();
  std::shared_ptr<GemsPaid> gems_ = std::make_shared<GemsPaid>();
  ScreensSeen screens_;
  PelbinEventClass data_ = VariantData();
  DateTime now_ = At(kSeasonStart + 15 * kDay);
  bool online_ = true;
  bool readable_ = true;
  bool onCityMap_ = true;
  std::unique_ptr<PelbinEventService> service_;
};

TEST(PelbinCalendar, WeeksAndMonthsCountFromTheSeasonsStartAndARunEndsOnTheNextSaturday) {
  AutomatingThings calendar;
  const struct {
    const char* label;
    double days;  // now, from the start
    int version, month;
  } counts[] = {
      {"the first day", 0.5, 1, 1},
      {"a start less than a week ahead", -6.5, 1, 1},
      {"the last moment of week 1", 6.99, 1, 1},
      {"a week on", 7, 2, 1},
      {"15 days on", 15, 3, 1},
      {"28 days on", 28, 5, 2},
      {"57 days on", 57, 9, 3},
      {"a start more than a week ahead", -8, 0, 1},
  };
  for (const auto& c : counts) {
    SCOPED_TRACE(c.label);
    const DateTime now = At(kSeasonStart).AddDays(c.days);
    EXPECT_EQ(calendar.CalculateCurrentVersion(At(kSeasonStart), now), c.version);
    EXPECT_EQ(calendar.calculateCurrentMonth(At(kSeasonStart), now), c.month);
  }
  const struct {
    const char* label;
    int64_t from;
    int64_t saturday;
  } ends[] = {
      // kSeasonStart is a Wednesday 10:00.
      {"a Wednesday", kSeasonStart, kSeasonStart + 3 * kDay},
      {"a Friday night", kSeasonStart + 2 * kDay + 13 * kHour, kSeasonStart + 3 * kDay + 13 * kHour},
      {"a Saturday gives the next one", kSeasonStart + 3 * kDay, kSeasonStart + 10 * kDay},
  };
  for (const auto& c : ends) {
    SCOPED_TRACE(c.label);
    const DateTime end = calendar.GetCurrentVersionEndDate(At(c.from));
    EXPECT_EQ(end, At(c.saturday));
    EXPECT_EQ(end.DayOfWeek(), engine::DayOfWeek::Saturday);
  }
}

TEST_F(PelbinRulesTest, TheEventIsOnOnlyWithItsSwitchSeasonTenthLevelAndARunNotEnded) {
  struct Case {
    const char* label;
    void (*change)(PelbinRulesTest&);
    bool on;
    // The scene's manager stands (the switch on, the data read) though no
    // run may be open.
    bool master = true;
  };
  const Case cases[] = {
      {"everything in place", [](PelbinRulesTest&) {}, true},
      {"the switch off (its value at start)", [](PelbinRulesTest&) { Global::IsPelbinEventEnabledFromSwrve = false; },
       false, false},
      {"stars on level 9 but not on level 10",
       [](PelbinRulesTest&) {
         Global::starsAchievedPerLevel[PelbinEventService::kUnlockSlot] = 0;
         Global::starsAchievedPerLevel[PelbinEventService::kUnlockSlot - 1] = 3;
       },
       false},
      {"before the season", [](PelbinRulesTest& t) { t.now_ = At(kSeasonStart - kHour); }, false},
      {"after the season", [](PelbinRulesTest& t) { t.now_ = At(kSeasonEnd + kHour); }, false},
      {"the season's dates never set",
       [](PelbinRulesTest&) {
         Global::set_PelbinEventStartDateFromServer("");
         Global::set_PelbinEventEndDateFromServer("");
       },
       false},
      {"a damaged season date", [](PelbinRulesTest&) { Global::set_PelbinEventStartDateFromServer("soon"); }, false},
      {"this week's run ended",
       [](PelbinRulesTest&) {
         Global::set_PelbinEventRunningVersion(3);
         Global::set_PelbinEventEndedVersion(3);
       },
       false},
      {"the variant data unreadable", [](PelbinRulesTest& t) { t.readable_ = false; }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Fresh();
    c.change(*this);
    EXPECT_EQ(service_->IsPelbinEventActivatedForplayer(), c.on);
    EXPECT_EQ(service_->HasMaster(), c.master);
    service_->CheckForPelbinEvent();
    EXPECT_EQ(service_->localCheck && service_->serverCheck && screens_.icon.value_or(false), c.on)
        << "the map's check opens a run exactly when the event is on";
  }
}

TEST_F(PelbinRulesTest, AChecksRunIsTheWeeksVersionEndingOnTheNextSaturdayAtTheChecksTime) {
  now_ = At(kSeasonStart + 15 * kDay + 2 * kHour);  // a Thursday, 12:00
  service_->CheckForPelbinEvent();
  EXPECT_EQ(Global::PelbinEventRunningVersion(), 3) << "15 days on is the third week";
  ASSERT_TRUE(UserEnd());
  EXPECT_EQ(*UserEnd(), now_ + TimeSpan::FromDays(2)) << "the Saturday after, at the check's time of day";
  EXPECT_EQ(Global::PelbinEventCityIDFromServer(), 3);
  EXPECT_EQ(service_->iTotalLives(), 2);
  EXPECT_EQ(service_->ticketsCostForPlaying(2), 15);
  EXPECT_EQ(screens_.timer, "2d:0h");
  EXPECT_EQ(screens_.mainOpened, 1) << "the main popup opens by itself on the city map";
  service_->CheckForPelbinEvent();
  EXPECT_EQ(screens_.mainOpened, 1) << "once per start of the game";

  // The first run's introduction instead, at once.
  Fresh();
  Global::set_PelbinEventBoardingDone(false);
  service_->CheckForPelbinEvent();
  EXPECT_EQ(screens_.onBoarding, 1);
  EXPECT_EQ(screens_.mainOpened, 0);
}

TEST_F(PelbinRulesTest, ANewWeekEndsTheOpenRunAndTheNewVersionRunsAtOnce) {
  service_->CheckForPelbinEvent();
  ASSERT_EQ(Global::PelbinEventRunningVersion(), 3);
  Global::set_PelbinEventLikesCollected(25);
  Global::set_PelbinEventTicketsCollected(7);
  service_->CheckForReward();
  ASSERT_TRUE(Global::PelbinEventMilestone2Collected());

  now_ = now_ + TimeSpan::FromDays(7);
  service_->CheckForPelbinEvent();
  ASSERT_EQ(screens_.shown, (std::vector<std::string>{"end"}));
  EXPECT_EQ(screens_.endLikes, 25);
  EXPECT_EQ(screens_.endGems, 2) << "the highest milestone paid";
  EXPECT_FALSE(screens_.endRecipe);
  EXPECT_EQ(Global::PelbinEventEndedVersion(), 3);
  EXPECT_EQ(Global::PelbinEventRunningVersion(), 4);
  EXPECT_EQ(Global::PelbinEventLikesCollected(), 0);
  EXPECT_EQ(Global::PelbinEventTicketsCollected(), 50) << "the run's tickets go back to the start count";
  EXPECT_FALSE(Global::PelbinEventMilestone1Collected());
  EXPECT_TRUE(service_->IsPelbinEventActivatedForplayer()) << "the new week's run is open";

  // The week after ends that run in turn, its likes not carried on.
  Global::set_PelbinEventLikesCollected(12);
  now_ = now_ + TimeSpan::FromDays(7);
  service_->CheckForPelbinEvent();
  EXPECT_EQ(screens_.shown, (std::vector<std::string>{"end", "end"}));
  EXPECT_EQ(screens_.endLikes, 12);
  EXPECT_EQ(Global::PelbinEventRunningVersion(), 5);
  EXPECT_EQ(Global::PelbinEventLikesCollected(), 0);
}

TEST_F(PelbinRulesTest, ARunsTimerEndsItAtItsSaturday) {
  service_->CheckForPelbinEvent();
  ASSERT_TRUE(UserEnd());
  Global::set_PelbinEventLikesCollected(4);
  const struct {
    int64_t left;
    const char* text;
    bool ends;
  } passes[] = {{kDay + 5 * kHour, "1d:5h", false}, {45, "45s", false}, {0, "0s", true}};
  for (const auto& p : passes) {
    now_ = *UserEnd() - TimeSpan::FromSeconds(static_cast<double>(p.left));
    EXPECT_EQ(service_->UpdateTimer(), !p.ends) << p.text;
    EXPECT_EQ(screens_.timer, p.text);
  }
  EXPECT_EQ(screens_.shown, (std::vector<std::string>{"end"}));
  EXPECT_EQ(screens_.endGems, 0) << "no milestone paid";
  EXPECT_TRUE(Global::PelbinEventEndedForCheck());
  EXPECT_FALSE(service_->IsPelbinEventActivatedForplayer());
}

TEST_F(PelbinRulesTest, MilestonesReachedAreNeverMarkedWithoutTheirGemsAndArePaidOnce) {
  // Likes past the fourth threshold when the scene starts.
  Global::set_PelbinEventLikesCollected(45);
  Restart();
  EXPECT_FALSE(Global::PelbinEventMilestone1Collected()) << "the read marked a milestone it did not pay";
  EXPECT_EQ(service_->e_pelbinEvent_MilestoneRunning, contracts::PelbinEventMilestone::Milestone_5);
  EXPECT_EQ(Global::TG(), 0);

  service_->CheckForReward();
  EXPECT_EQ(Global::TG(), 1 + 2 + 3 + 4);
  EXPECT_EQ(gems_->names, (std::vector<std::string>{"PelbinEvent Milestone 1", "PelbinEvent Milestone 2",
                                                    "PelbinEvent Milestone 3", "PelbinEvent Milestone 4"}));
  EXPECT_TRUE(Global::PelbinEventMilestone4Collected());
  EXPECT_FALSE(Global::PelbinEventMilestone5Collected());
  for (const auto& [marked, held] : prefs_->snapshots)
    EXPECT_EQ(marked, held) << "a commit held milestones marked for " << marked << " gems with " << held
                            << " gems paid: a game killed after it loses or repeats a reward";

  Restart();
  service_->CheckForReward();
  EXPECT_EQ(Global::TG(), 10) << "a new start pays nothing twice";
  Global::set_PelbinEventLikesCollected(100);
  service_->CheckForReward();
  service_->CheckForReward();
  EXPECT_EQ(Global::TG(), 55) << "all ten, each once";
  EXPECT_EQ(service_->e_pelbinEvent_MilestoneRunning, contracts::PelbinEventMilestone::None);
}

TEST_F(PelbinRulesTest, TheTenthMilestoneOpensTheMonthsRecipeAtTheEndOfTheRun) {
  service_->CheckForPelbinEvent();
  Global::set_PelbinEventRecipeUnlockNo("010");
  Global::set_PelbinEventLikesCollected(100);
  service_->CheckForReward();
  service_->ShowPelbinEventEndPopUp();
  EXPECT_TRUE(screens_.endRecipe);
  EXPECT_EQ(screens_.endGems, 10);
  EXPECT_EQ(Global::PelbinEventRecipeUnlockNo(), "110") << "month 1 opens recipe 0";
  EXPECT_EQ(service_->LastUnlockedRecipe(), 0);
}

TEST(PelbinCookbook, TheUnlockDigitsOnlyGainAndTheBookNeverOpensPastItsLastRecipe) {
  const struct {
    const char* label;
    const char* digits;
    int month;
    const char* after;
    bool unlocked;
    int opensAt;
  } cases[] = {
      {"month 1 opens recipe 0", "010", 1, "110", true, 0},
      {"month 2, its digit already 1", "010", 2, "010", false, 1},
      {"month 3 opens recipe 2", "000", 3, "001", true, 2},
      {"a month past the book opens nothing", "000", 5, "000", false, 2},
      {"no month yet changes nothing", "100", 0, "100", false, 1},
      {"a damaged text is read digit by digit", "1x", 2, "110", true, 1},
      {"a text too long keeps its first digits", "0011", 1, "101", true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const RecipeUnlock unlock = CheckunlockedRecipe(c.digits, c.month, 1);
    EXPECT_EQ(unlock.digits, c.after);
    EXPECT_EQ(unlock.unlockedNow, c.unlocked);
    EXPECT_EQ(unlock.lastUnlockedRecipe, c.opensAt);
  }
}

TEST(PelbinCookbook, PagesTurnThroughOpenRecipesAndSkipLockedOnes) {
  // Recipe 0 of three pages open; recipe 1 of two pages open; recipe 2 locked.
  PelbinCookBook book({3, 2, 4});
  book.ShowCookBook(7, 2, "110");
  EXPECT_EQ(book.RecipePage(), 2) << "bounded to the book";
  EXPECT_TRUE(book.mbItemLocked()) << "recipe 2's digit is 0";
  EXPECT_FALSE(book.NextShown()) << "the last recipe locked";
  book.NextButtonEnable();
  EXPECT_EQ(book.RecipePage(), 2);

  book.PreviousButonEnable();
  EXPECT_EQ(book.RecipePage(), 1);
  EXPECT_EQ(book.PageNo(), 0) << "from a locked recipe to page 0 of the one before";
  book.PreviousButonEnable();
  EXPECT_EQ(book.RecipePage(), 0);
  EXPECT_EQ(book.PageNo(), 2) << "from page 0 to the last page of the recipe before";
  EXPECT_EQ(book.PageNumberText("Page $ of #"), "Page 3 of 3");
  book.NextButtonEnable();
  EXPECT_EQ(book.RecipePage(), 1);
  EXPECT_EQ(book.PageNo(), 0);
  // The language's line, the page shown and the recipe's two pages wherever it puts them.
  const std::pair<const char*, const char*> lines[] = {
      {"Page $ of #", "Page 1 of 2"}, {"Seite $ von #", "Seite 1 von 2"}, {"# / $", "2 / 1"}, {"$", "1"}};
  for (const auto& [format, text] : lines) EXPECT_EQ(book.PageNumberText(format), text) << format;

  book.selectRecipe(0);
  EXPECT_FALSE(book.PreviousShown());
  EXPECT_TRUE(book.NextShown());

  // Recipe 2 in month 2 is locked for the month from start + 56 to start + 84 days.
  book.selectRecipe(2);
  EXPECT_EQ(book.LockedFrom(At(kSeasonStart)), At(kSeasonStart + 56 * kDay));
  EXPECT_EQ(book.LockedUntil(At(kSeasonStart)), At(kSeasonStart + 84 * kDay));
  // A recipe whose month has not come is locked whatever its digit says.
  book.ShowCookBook(1, 0, "111");
  EXPECT_TRUE(book.mbItemLocked());
  EXPECT_EQ(RecipePageText("Flour@Butter"), "Flour\nButter");
}

TEST_F(PelbinRulesTest, LivesAndLikesOfALevel) {
  service_->ResetStrikeSystem();
  EXPECT_EQ(screens_.hudLives, 2);
  service_->onCustomerMovedWithoutGivingLikes();
  service_->onCustomerMovedWithoutGivingLikes();
  service_->onCustomerMovedWithoutGivingLikes();
  EXPECT_EQ(screens_.shown, (std::vector<std::string>{"extra life"})) << "a strike with no lives left is ignored";
  service_->RefillStrikeSystemAfterPurchase(1);
  service_->onCustomerMovedWithoutGivingLikes();
  EXPECT_EQ(screens_.shown, (std::vector<std::string>{"extra life", "result"}));

  const struct { int likes, thrown, left; } cases[] = {{1, 1, 0}, {0, 1, 0}, {5, 1, 4}};
  for (const auto& c : cases) {
    Global::pelbinEventLikesCollectedInLevel = c.likes;
    service_->DecreaseLikeForFoodItemsThrown(c.thrown);
    EXPECT_EQ(Global::pelbinEventLikesCollectedInLevel, c.left) << c.likes << " less " << c.thrown;
  }
  service_->IncreaseTicketsForLevelsCleared(Global::pelbinTicketsEarnedPlayingNormalLevels);
  EXPECT_EQ(Global::PelbinEventTicketsCollected(), 53);
}

TEST_F(PelbinRulesTest, TheRemoteRecordSetsTheSeasonOnlyWhenItIsOne) {
  const struct {
    const char* label;
    bool enabled;
    int64_t start, end;
    bool on, applies;
  } cases[] = {
      {"off by default", false, 0, 0, false, true},
      {"on with a season", true, kSeasonStart, kSeasonEnd, true, true},
      {"on without a start", true, 0, kSeasonEnd, false, false},
      {"on with the end before the start", true, kSeasonEnd, kSeasonStart, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    SuperChefFirebaseData record;
    record.pelbinEventEnabled = c.enabled;
    record.pelbinEventStart = c.start;
    record.pelbinEventEnd = c.end;
    std::string why;
    EXPECT_EQ(ApplyPelbinSeason(record, why), c.applies) << why;
    EXPECT_EQ(Global::IsPelbinEventEnabledFromSwrve, c.on);
    if (c.on) {
      EXPECT_EQ(Global::ConvertDate(Global::PelbinEventStartDateFromServer()), At(kSeasonStart));
    }
  }
}

}  // namespace
}  // namespace events::chef::pelbintest
