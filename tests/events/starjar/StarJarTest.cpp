// The star jar on a settable server clock over kept preferences: the
// milestone file's checks, a run opened on the window handed in, the stars
// newly won (three at most per level, the jar capped at the last milestone),
// the claims in order and each paid once across a restart, and a window
// moved while a run is open.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Rewards.h"
#include "core/registry/DependencyResolver.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "events/starjar/StarJarConfig.h"
#include "events/starjar/StarJarKeys.h"
#include "events/starjar/StarJarService.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace events::starjar {
namespace {

// The clock, the window bounds and a run's end are counted in whole seconds here, so a length in
// hours is multiplied by this before it is added to a start.
constexpr int64_t kHour = 3600;
constexpr int64_t kStart = 1'704'067'200;  // 2024-01-01 00:00 UTC

// Takes the place of the reward service and keeps the value of each reward handed over, in order.
// The values are ints, so a test sees the whole gems paid and not the fraction in the milestone
// row. The amounts returned are empty.
struct PaidGems : contracts::Rewards {
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    for (const contracts::RewardsData& r : rewards) paid.push_back(r.rewardValue);
    return {};
  }
  std::vector<int> paid;
};

// The jar's reports as the analytics fields read when each was sent.
struct JarReports : contracts::Analytics {
  // The event itself carries no details: they sit in Global fields, so they must be copied at the
  // moment of the call, before a later report overwrites them. Overriding one overload hides the
  // base's others of the same name, which is why the using-declaration follows.
  void SendFirebaseEvent(contracts::AnalyticsEventName name, int, int) override {
    if (name != contracts::AnalyticsEventName::n_limited_time_event) return;
    // Both the enum and the text must name the star haul. If either is wrong the entry gets a
    // prefix, and the exact comparison of the report list then fails.
    const bool jar = Global::limitedTypeEventName == Global::LimitedTypeEventName::StarHaul &&
                     Global::event_type.value_or("") == "StarHaul";
    // An entry reads status, milestones cleared, result: "Playing 1 null" is a running event with
    // one milestone paid and the result text "null". An unset status reads as empty text.
    sent.push_back((jar ? "" : "not the jar's: ") + Global::event_status.value_or("") + " " +
                   std::to_string(Global::mileStone_cleared) + " " + Global::event_result);
  }
  using contracts::Analytics::SendFirebaseEvent;
  void SendAnalyticsEvent(contracts::AnalyticsEventName name) override {
    if (name == contracts::AnalyticsEventName::star_haul_milestone_completed)
      sent.push_back("milestone " + std::to_string(static_cast<int>(Global::starCollectMilestoneNumber)));
    if (name == contracts::AnalyticsEventName::star_haul_screen_shown) sent.push_back("screen shown");
  }
  std::vector<std::string> sent;
};

Milestones Rows() { return {Milestone{3, 5}, Milestone{6, 7.9f}, Milestone{9, 25}}; }

// The reward and report recorders outlive a Restart(), while the jar does not, so payments made
// before and after a restart land in one list. Time moves only when a test assigns now_, and the
// tests then call the jar again to let it notice.
class StarJarTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A run starts only with a connection, so the tests begin online and the offline test switches
    // this off itself.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine().SetService<contracts::Rewards>(rewards_);
    engine().SetService<contracts::Analytics>(reports_);
    StarHaulFirebaseDataHandler::Register();
    auto handler = std::dynamic_pointer_cast<StarHaulFirebaseDataHandler>(
        ::DependencyResolver::Resolve<::StarHaulFirebaseDataHandler>());
    // This record switches the feature on, without which a window handed in starts no run. The
    // windows the tests run on come from OpenWindow(), not from the day and hours written here.
    handler->ReceiveRemoteData(
        R"({"eventDataVersion":"V_1.0","enableFeature":true,"eventData":[{"eventActiveDay":1,"startHour":0,"startMins":0,"eventRuntimeInHours":48,"themeId":2}]})");
    Restart();
  }
  // A new object over the same preferences, as after a kill.
  void Restart() {
    // The clock is a lambda that reads now_ through the fixture, so a later change of now_ reaches
    // the jar already built. The new object gets no window: what it knows of an open run can come
    // only from the preferences.
    jar_ = std::make_unique<StarJarService>([this] { return now_; }, [] { return std::optional(Rows()); });
  }
  // Hands in a window and then asks for the check that may start a run. 48 hours from kStart end
  // at 1'704'067'200 + 172'800 = 1'704'240'000. A run is not certain to start: being offline or
  // switched off prevents it, and a run already open keeps its own end.
  void OpenWindow(int64_t start, int hours) {
    jar_->SetStarHaulWindow({start, start + hours * kHour, 0, false}, hours, 2);
    jar_->CheckTriggerCondition();
  }

  std::shared_ptr<PaidGems> rewards_ = std::make_shared<PaidGems>();
  std::shared_ptr<JarReports> reports_ = std::make_shared<JarReports>();
  std::unique_ptr<StarJarService> jar_;
  // One hour into the window that begins at kStart, so OpenWindow(kStart, 48) can start a run at
  // once.
  int64_t now_ = kStart + kHour;
};

// The numbers in the file are quoted texts, so the reader has to convert each one as well as check
// its range and order.
TEST(StarJarMilestoneFile, ReadsThreeWholeStarRowsAndRefusesTheRest) {
  const std::string good =
      R"({"StarCollect":[{"MileStone":"1","CoinReward":"0","GemsReward":"7.9","StarsRequired":"3"},)"
      R"({"MileStone":"2","CoinReward":"0","GemsReward":"10","StarsRequired":"6"},)"
      R"({"MileStone":"3","CoinReward":"0","GemsReward":"25","StarsRequired":"9"}]})";
  std::string why;
  const std::optional<Milestones> rows = ReadMilestones(good, why);
  ASSERT_TRUE(rows) << why;
  EXPECT_EQ((*rows)[2].starsRequired, 9);
  // The fraction survives reading; it is dropped only when the milestone is paid.
  EXPECT_FLOAT_EQ((*rows)[0].gems, 7.9f);

  const struct {
    const char* what;
    std::string text;
  } bad[] = {
      {"not JSON", "{"},
      {"two rows",
       R"({"StarCollect":[{"GemsReward":"1","StarsRequired":"3"},{"GemsReward":"1","StarsRequired":"6"}]})"},
      {"a star count with a fraction",
       R"({"StarCollect":[{"GemsReward":"1","StarsRequired":"3.5"},{"GemsReward":"1","StarsRequired":"6"},{"GemsReward":"1","StarsRequired":"9"}]})"},
      {"counts that do not grow",
       R"({"StarCollect":[{"GemsReward":"1","StarsRequired":"6"},{"GemsReward":"1","StarsRequired":"6"},{"GemsReward":"1","StarsRequired":"9"}]})"},
      {"gems that are no number",
       R"({"StarCollect":[{"GemsReward":"x","StarsRequired":"3"},{"GemsReward":"1","StarsRequired":"6"},{"GemsReward":"1","StarsRequired":"9"}]})"},
  };
  // The reason is emptied before each text, otherwise the message left by the row before would
  // satisfy the second check.
  for (const auto& row : bad) {
    why.clear();
    EXPECT_FALSE(ReadMilestones(row.text, why)) << row.what;
    EXPECT_FALSE(why.empty()) << row.what;
  }
}

// The stretch each jar shows for the stars counted and the milestones paid
// (rows needing 3, 6 and 9 stars).
TEST(StarJarStretch, EachJarShowsTheStretchItsRuleChooses) {
  const Milestones rows{{{3, 5}, {6, 10}, {9, 25}}};
  struct Case {
    int stars;
    std::array<bool, 3> paid;
    // No value means the jar is given no stretch to show. The bounds are kept as floats beside the
    // fill and turned back to int for the comparison.
    std::optional<std::array<float, 3>> result;  // from, to, fill
    std::optional<std::array<float, 3>> hud;
  };
  // The fill is the share of the stretch covered, (stars - from) / (to - from). With 4 stars and
  // the first milestone paid that is (4 - 3) / (6 - 3) = 1/3, and with 8 stars and two paid (8 -
  // 6) / (9 - 6) = 2/3. With all three paid at 9 stars the HUD still gets 6 to 9, but empty, while
  // the result screen gets nothing.
  const Case cases[] = {
      {0, {false, false, false}, {{0, 3, 0}}, {{0, 3, 0}}},
      {2, {false, false, false}, {{0, 3, 2.0f / 3}}, {{0, 3, 2.0f / 3}}},
      // On a milestone: the result's jar full, the HUD's empty.
      {3, {false, false, false}, {{0, 3, 1}}, {{0, 3, 0}}},
      // Past an unpaid milestone neither jar changes.
      {4, {false, false, false}, std::nullopt, std::nullopt},
      {4, {true, false, false}, {{3, 6, 1.0f / 3}}, {{3, 6, 1.0f / 3}}},
      {8, {true, true, false}, {{6, 9, 2.0f / 3}}, {{6, 9, 2.0f / 3}}},
      // The result's jar needs the milestones before paid and none after.
      {8, {true, false, false}, std::nullopt, std::nullopt},
      {5, {true, false, true}, std::nullopt, {{3, 6, 2.0f / 3}}},
      {9, {true, true, true}, std::nullopt, {{6, 9, 0}}},
      {10, {true, true, false}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stars << " stars, paid " << c.paid[0] << c.paid[1] << c.paid[2]);
    // An ASSERT here leaves only the lambda, so a wrong result stretch does not stop the HUD check
    // or the cases after it.
    const auto check = [](const std::optional<JarStretch>& got, const std::optional<std::array<float, 3>>& want) {
      ASSERT_EQ(got.has_value(), want.has_value());
      // Both are empty at this point, which is a match, and there is nothing to dereference.
      if (!got) return;
      EXPECT_EQ(got->from, static_cast<int>((*want)[0]));
      EXPECT_EQ(got->to, static_cast<int>((*want)[1]));
      EXPECT_FLOAT_EQ(got->fill, (*want)[2]);
    };
    check(ResultJarStretch(c.stars, rows, c.paid), c.result);
    check(HudJarStretch(c.stars, rows, c.paid), c.hud);
  }
}

TEST_F(StarJarTest, StarsNewlyWonGoIntoTheJarOnlyWhileARunIsOpenAndAreCapped) {
  jar_->InstantiateStarsForAnim(2);
  EXPECT_EQ(jar_->EventStarsCollected(), 0) << "no run is open before a window is handed in";

  OpenWindow(kStart, 48);
  ASSERT_TRUE(jar_->IsStarCollectEventTimerStarted());
  jar_->InstantiateStarsForAnim(7);
  EXPECT_EQ(jar_->EventStarsCollected(), 3) << "one level adds three stars at most";
  EXPECT_EQ(jar_->TempTotalStarsCollected(), 3);
  // Four more levels would bring 3 + 4 * 3 = 15 stars, well past the last row's 9.
  for (int i = 0; i < 4; ++i) jar_->InstantiateStarsForAnim(3);
  EXPECT_EQ(jar_->EventStarsCollected(), 9) << "the jar holds no more than the last milestone needs";
  jar_->set_EventStarsCollected(jar_->TempTotalStarsCollected());
  EXPECT_EQ(jar_->EventStarsCollected(), 9) << "the maps' adoption of the pending total counts nothing twice";
}

TEST_F(StarJarTest, MilestonesArePaidInOrderOnceEachAndSurviveARestart) {
  OpenWindow(kStart, 48);
  // Two levels are needed for 6 stars, because one call adds three at most. That reaches the rows
  // at 3 and 6 but not the one at 9.
  jar_->InstantiateStarsForAnim(3);
  jar_->InstantiateStarsForAnim(3);
  EXPECT_EQ(jar_->MilestoneToClaim(), 1) << "with milestones 1 and 2 reached, 1 comes first";
  jar_->ClaimMileStoneReward();
  EXPECT_TRUE(jar_->MilestoneRewardCollected(1));
  EXPECT_EQ(jar_->MilestoneToClaim(), 2);

  Restart();
  // No window was handed to the new object, so this check has to pick the run up from the
  // preferences alone.
  jar_->CheckTriggerCondition();
  EXPECT_TRUE(jar_->IsStarCollectEventTimerStarted()) << "the open run resumes after a restart";
  EXPECT_EQ(jar_->EventStarsCollected(), 6) << "a restart keeps the jar";
  // The first of these two claims pays milestone 2. The second finds nothing reached, as 6 stars
  // are short of 9, and must leave the paid list alone.
  jar_->ClaimMileStoneReward();
  jar_->ClaimMileStoneReward();
  EXPECT_EQ(rewards_->paid, (std::vector<int>{5, 7})) << "7.9 gems pay 7; a claim with nothing reached pays nothing";
  // The total adds the whole gems paid, 5 + 7, and includes the claim made before the restart.
  EXPECT_EQ(jar_->EventGemsCollected(), 12);
}

TEST_F(StarJarTest, TheThirdMilestoneEndsTheRunAndTheEndPopupPreparesTheNext) {
  OpenWindow(kStart, 48);
  for (int i = 0; i < 3; ++i) jar_->InstantiateStarsForAnim(3);
  // Each call pays the lowest milestone reached and not yet paid, so three calls empty a full jar
  // in the order 5, 7, 25.
  for (int i = 0; i < 3; ++i) jar_->ClaimMileStoneReward();
  EXPECT_EQ(rewards_->paid, (std::vector<int>{5, 7, 25}));
  EXPECT_FALSE(jar_->IsStarCollectEventTimerStarted());
  EXPECT_TRUE(jar_->EndPopupDue());
  // The clock still stands one hour into the 48, so it is the finished run, not the time, that
  // keeps a new one from starting.
  jar_->CheckTriggerCondition();
  EXPECT_FALSE(jar_->IsStarCollectEventTimerStarted()) << "a finished run does not start again in its own window";

  // Closing the popup is what clears the stars and the claims; until then the finished run's
  // record stays.
  jar_->OnEventEndScreenCloseButtonTapped();
  EXPECT_EQ(jar_->EventStarsCollected(), 0);
  EXPECT_FALSE(jar_->MilestoneRewardCollected(3));
}

TEST_F(StarJarTest, EachClaimAndTheRunsEndAreReportedWithTheHighestMilestonePaid) {
  // A run whose time runs out after one claim is lost.
  OpenWindow(kStart, 48);
  jar_->InstantiateStarsForAnim(3);
  jar_->ClaimMileStoneReward();
  // The end is exclusive: at exactly start plus 48 hours the run is over.
  now_ = kStart + 48 * kHour;
  // This call notices that the time has run out and reports the end; opening the popup reports it
  // a second time. With one of three milestones paid, both say "Completed 1 Lost".
  jar_->CheckStateForButtonDisplay();
  jar_->OpenEventEndPopup();
  EXPECT_EQ(reports_->sent,
            (std::vector<std::string>{"Playing 1 null", "milestone 1", "Completed 1 Lost", "Completed 1 Lost"}));

  // The next week's run, all three paid: won, and its end popup says so.
  jar_->OnEventEndScreenCloseButtonTapped();
  // Emptied so that the list compared below holds the second run's reports alone.
  reports_->sent.clear();
  now_ = kStart + 7 * 24 * kHour + kHour;
  OpenWindow(kStart + 7 * 24 * kHour, 48);
  ASSERT_TRUE(jar_->IsStarCollectEventTimerStarted());
  for (int i = 0; i < 3; ++i) jar_->InstantiateStarsForAnim(3);
  for (int i = 0; i < 3; ++i) jar_->ClaimMileStoneReward();
  jar_->OpenEventEndPopup();
  // The third claim ends the run, so its event says "Completed 3 Won" where the first two say
  // "Playing". In each claim the event comes before the milestone report.
  EXPECT_EQ(reports_->sent, (std::vector<std::string>{"Playing 1 null", "milestone 1", "Playing 2 null", "milestone 2",
                                                      "Completed 3 Won", "milestone 3", "Completed 3 Won"}));
}

// The event screen's report goes out only while the open run still has
// stars to win and time left.
TEST_F(StarJarTest, TheEventScreensReportIsSentOnlyWithStarsToWinAndTimeLeft) {
  struct Case {
    const char* what;
    bool open;
    int stars;
    // The clock is moved here after the stars are in, so a case can fill the jar during the run
    // and ask for the report once it is over.
    int64_t at;
    bool sent;
  };
  const Case cases[] = {
      {"no run", false, 0, kStart + kHour, false},
      {"an open run", true, 0, kStart + kHour, true},
      {"one star short of the last milestone", true, 8, kStart + kHour, true},
      {"the jar full", true, 9, kStart + kHour, false},
      {"the run's last second", true, 0, kStart + 48 * kHour - 1, true},
      {"the run's time over", true, 0, kStart + 48 * kHour, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The preferences must be wiped before the jar is rebuilt, or the new object would resume the
    // run of the case before.
    engine::PlayerPrefs::DeleteAll();
    now_ = kStart + kHour;
    Restart();
    if (c.open) OpenWindow(kStart, 48);
    ASSERT_EQ(jar_->IsStarCollectEventTimerStarted(), c.open);
    // A level adds three stars at most, so the count goes in by portions: 8 becomes 3, 3 and 2.
    for (int left = c.stars; left > 0; left -= 3) jar_->InstantiateStarsForAnim(std::min(left, 3));
    ASSERT_EQ(jar_->EventStarsCollected(), c.stars);
    now_ = c.at;
    reports_->sent.clear();
    EXPECT_EQ(jar_->ReportScreenShown(), c.sent);
    // Exactly one report counts as sent, so a doubled one fails too. The return value is checked
    // apart from it, since the two must agree.
    const bool reported = std::count(reports_->sent.begin(), reports_->sent.end(), "screen shown") == 1;
    EXPECT_EQ(reported, c.sent);
  }
}

TEST_F(StarJarTest, ARunKeepsItsOwnEndWhenTheWindowMovesAndThenTheNewWindowOpens) {
  OpenWindow(kStart, 48);
  jar_->InstantiateStarsForAnim(2);
  // The server's schedule changes during the run: the run goes on.
  const int64_t moved = kStart + 24 * kHour;
  // Thirty hours in, the run has 18 left. The moved window lasts from hour 24 to hour 96, so both
  // cover this moment and the open run must win.
  now_ = kStart + 30 * kHour;
  OpenWindow(moved, 72);
  EXPECT_TRUE(jar_->IsStarCollectEventTimerStarted());
  EXPECT_EQ(jar_->EventStarsCollected(), 2);

  now_ = kStart + 48 * kHour;
  jar_->CheckStateForButtonDisplay();
  EXPECT_FALSE(jar_->IsStarCollectEventTimerStarted()) << "the run ends at the end it started with";
  EXPECT_TRUE(jar_->EndPopupDue());
  // At hour 48 the moved window has 48 hours to go, so closing the popup starts the new run by
  // itself, with no further check from the test.
  jar_->OnEventEndScreenCloseButtonTapped();
  EXPECT_TRUE(jar_->IsStarCollectEventTimerStarted()) << "the moved window still has time: a new run opens";
  EXPECT_EQ(jar_->EventStarsCollected(), 0);
}

TEST_F(StarJarTest, NextWeeksWindowOpensAFreshRunThoughTheEndPopupWasNotClosed) {
  OpenWindow(kStart, 48);
  jar_->InstantiateStarsForAnim(3);
  jar_->ClaimMileStoneReward();
  // Two hours past the end; the check that follows closes the run, and its end popup is
  // deliberately left open.
  now_ = kStart + 50 * kHour;
  jar_->CheckTriggerCondition();
  ASSERT_FALSE(jar_->IsStarCollectEventTimerStarted());

  now_ = kStart + 7 * 24 * kHour + kHour;
  // The new window has a different start, and that alone must replace the old run: nothing has
  // cleared its 3 stars and its claim before this call.
  OpenWindow(kStart + 7 * 24 * kHour, 48);
  ASSERT_TRUE(jar_->IsStarCollectEventTimerStarted());
  EXPECT_EQ(jar_->EventStarsCollected(), 0) << "last week's stars stay with last week's run";
  EXPECT_FALSE(jar_->MilestoneRewardCollected(1)) << "and so do its claims";
}

TEST_F(StarJarTest, OfflineNoRunStartsButAnOpenRunKeepsCountingToItsEnd) {
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  OpenWindow(kStart, 48);
  EXPECT_FALSE(jar_->IsStarCollectEventTimerStarted());

  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The window handed in while offline was kept, so the check alone starts the run once the
  // connection is back.
  jar_->CheckTriggerCondition();
  ASSERT_TRUE(jar_->IsStarCollectEventTimerStarted());
  // The connection matters for starting a run only; counting stars and reaching the end both go on
  // without it.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  jar_->InstantiateStarsForAnim(1);
  EXPECT_EQ(jar_->EventStarsCollected(), 1);
  now_ = kStart + 48 * kHour;
  jar_->CheckTriggerCondition();
  EXPECT_FALSE(jar_->IsStarCollectEventTimerStarted()) << "the run's end comes offline too";
}

TEST_F(StarJarTest, SwitchedOffTheJarStartsNothing) {
  // Replaces the record from SetUp() under a jar that already exists. The event data still has an
  // entry, so it is the switch and not a lack of data that leaves the window list empty.
  std::dynamic_pointer_cast<StarHaulFirebaseDataHandler>(::DependencyResolver::Resolve<::StarHaulFirebaseDataHandler>())
      ->ReceiveRemoteData(R"({"enableFeature":false,"eventData":[{"eventActiveDay":1,"eventRuntimeInHours":48}]})");
  EXPECT_TRUE(jar_->starHaulEventData().empty()) << "no window is computed while off";
  // A window handed in directly does not get round the switch either.
  OpenWindow(kStart, 48);
  EXPECT_FALSE(jar_->IsStarCollectEventTimerStarted());
  EXPECT_EQ(jar_->jarObjectLevelResult(), nullptr) << "no jar on the result screen while off";
}

}  // namespace
}  // namespace events::starjar
