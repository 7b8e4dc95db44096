// The festival's reports as the analytics services receive them: each report
// fills all four metrics and all four texts, the shipped routing carries the
// eight through the festival's reporter (none of an earlier report is left
// over), the festival street goes out as street 1001, "Caribbean Street";
// the popup reports write the shared popup texts with the first event's
// number as the least; the player type is "golden" only with a validated pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "contracts/StreetIds.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "events/festival/FestivalAnalytics.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalService.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/RecordingOutlets.h"
#include "services/analytics/catalogue/EventRouting.h"
#include "services/analytics/inhouse/AnalyticValue.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using events::festival::FestivalAnalytics;
using events::festival::FestivalProgress;
using events::festival::LevelAttemptResult;
using events::festival::PopupType;
using E = contracts::AnalyticsEventName;

// Takes the save request and does nothing with it, so progress written during a test is never
// uploaded through this service.
struct NoCloud : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

class FestivalAnalyticsTest : public testing_support::EngineTest {
 protected:
  // The base fixture is set up first because the engine() calls below rely on it. Global is static
  // state shared by all tests in the process, so it is reset before anything is registered. The
  // manager gets its routing and outlets before it becomes the Analytics service.
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::CloudSave>(std::make_shared<NoCloud>());
    engine().SetService<contracts::Festival>(festival);
    analytics::RoutingTable shipped = analytics::LoadRoutingTable();
    // The check must come before the move below, which leaves the table unusable. A fatal failure
    // in SetUp makes gtest skip the test body, so no report is judged against a routing that did
    // not load.
    ASSERT_TRUE(shipped.fromData) << "the shipped routing did not read";
    manager->set_routing(std::move(shipped));
    manager->set_outlets(outlets);
    engine().SetService<contracts::Analytics>(manager);
    // This number is the "10" expected as the second custom text in the first test's cases, and as
    // the third text of a booster-sourced report.
    FestivalProgress::SetEventId(10);
  }
  // Undoes the static state that would outlive the fixture object, then lets the base class
  // finish, the reverse of the order in SetUp.
  void TearDown() override {
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
  // The values of the one event the report sent, by key, as texts.
  std::vector<std::string> Sent(const std::vector<std::string>& keys) {
    // An ASSERT cannot be used here because it needs a function returning void. A wrong count is
    // recorded as a failure and execution goes on, hence the check for an empty list below. Tests
    // that send more than one report must clear the list between reads.
    EXPECT_EQ(outlets->gameStateLabs.size(), 1u);
    std::vector<std::string> out;
    if (outlets->gameStateLabs.empty()) return out;
    for (const std::string& key : keys) {
      const auto value = outlets->gameStateLabs.front().Value(key);
      // Keeps three outcomes apart: a key the event does not carry gives "<no key>", a key carried
      // without a value gives "null", and the rest give their text. A routing that drops a key
      // therefore cannot pass for an unset value.
      out.push_back(!value                                              ? "<no key>"
                    : std::holds_alternative<analytics::Absent>(*value) ? "null"
                                                                        : analytics::ValueText(*value));
    }
    return out;
  }

  // Must stay declared before the reference below, which is initialised from it, as members are
  // built in declaration order. gtest creates a new fixture for each test, so slots filled in one
  // test are not seen by the next.
  std::shared_ptr<events::festival::FestivalService> festival = std::make_shared<events::festival::FestivalService>();
  FestivalAnalytics& reports = festival->Analytics();
  std::shared_ptr<analytics::AnalyticsManager> manager = std::make_shared<analytics::AnalyticsManager>();
  std::shared_ptr<analyticstest::RecordingOutlets> outlets = std::make_shared<analyticstest::RecordingOutlets>();
};

// The order matters: each expected row below lists the four metrics first and then the four texts,
// and is compared position by position.
const std::vector<std::string> kEight = {"custom_metric_1", "custom_metric_2", "custom_metric_3", "custom_metric_4",
                                         "custom_attrib_1", "custom_attrib_2", "custom_attrib_3", "custom_attrib_4"};

TEST_F(FestivalAnalyticsTest, EachReportSendsItsEightValuesAndNothingOfTheReportBefore) {
  struct Case {
    const char* what;
    std::function<void(FestivalAnalytics&)> report;
    std::string event;
    std::vector<std::string> eight;
  };
  // In the rows, an unset metric goes out as "0" and an unset text as "null". Argument order is
  // not slot order: the booster call with 1, "No Burn", "free", 2, 6 puts 1 in metric 1, 6 in
  // metric 3 and 2 in text 4, with the event number in text 2.
  const std::vector<Case> cases = {
      {"event start",
       [](auto& r) { r.TrackEventStart(); },
       "ruvane_festival",
       {"0", "0", "0", "0", "main_event_start", "10", "null", "null"}},
      {"phase start",
       [](auto& r) { r.TrackPhaseStart(2, "free", "Caribbean Street"); },
       "ruvane_festival",
       {"2", "0", "0", "0", "phase_start", "10", "free", "Caribbean Street"}},
      {"level complete",
       [](auto& r) { r.TrackLevelComplete(1, 7, 12, "golden"); },
       "ruvane_festival",
       {"1", "7", "12", "0", "milestone", "10", "golden", "null"}},
      {"phase complete",
       [](auto& r) { r.TrackPhaseComplete(3, "free", "Caribbean Street"); },
       "ruvane_festival",
       {"3", "0", "0", "0", "phase_complete", "10", "free", "Caribbean Street"}},
      {"phase end",
       [](auto& r) { r.TrackPhaseEnd(4, 9, "free"); },
       "ruvane_festival",
       {"4", "9", "0", "0", "phase_end", "10", "free", "null"}},
      {"event end",
       [](auto& r) { r.TrackEventEnd(33, "golden"); },
       "ruvane_festival",
       {"33", "0", "0", "0", "main_event_end", "10", "golden", "null"}},
      {"tutorial start",
       [](auto& r) { r.TrackFtueStart(E::rvf_ftue_booster); },
       "rvf_ftue_booster",
       {"0", "0", "0", "0", "start", "10", "null", "null"}},
      {"tutorial complete",
       [](auto& r) { r.TrackFtueComplete(E::rvf_ftue_level_selection); },
       "rvf_ftue_level_selection",
       {"0", "0", "0", "0", "complete", "10", "null", "null"}},
      {"booster used",
       [](auto& r) { r.TrackBoosterSink(1, "No Burn", "free", 2, 6); },
       "booster_sunk",
       {"1", "0", "6", "0", "No Burn", "10", "free", "2"}},
      {"level failed",
       [](auto& r) { r.TrackLevelAttempt(5, 3, 120, LevelAttemptResult::LevelFailed, "free", 1); },
       "rvf_level_attempt",
       {"5", "3", "120", "0", "LevelFailed", "10", "free", "1"}},
      {"level left",
       [](auto& r) { r.TrackLevelAttempt(5, 0, 0, LevelAttemptResult::LevelAbandoned, "golden", 2); },
       "rvf_level_attempt",
       {"5", "0", "0", "0", "LevelAbandoned", "10", "golden", "2"}},
      {"life earned",
       [](auto& r) { r.TrackLifeEarned(5, 5, "Gems", "free", 1); },
       "life_earned",
       {"5", "5", "0", "0", "Gems", "10", "free", "1"}},
      {"life spent",
       [](auto& r) { r.TrackLifeSpent(1, "free", 3); },
       "life_spent",
       {"1", "0", "0", "0", "rvf_level_attempt", "10", "free", "3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A report before it that fills every value.
    reports.TrackLevelAttempt(91, 92, 93, LevelAttemptResult::LevelCleared, "before", 94);
    // Drops the filler event but not the reporter's state. The event start case, for example, must
    // then show 0 where 91, 92 and 93 stood, and "null" where "before" and 94 stood.
    outlets->gameStateLabs.clear();
    c.report(reports);
    // Fatal, since front() on an empty list is undefined. It ends the whole test, so later cases
    // do not run after a wrong count.
    ASSERT_EQ(outlets->gameStateLabs.size(), 1u);
    EXPECT_EQ(outlets->gameStateLabs.front().name, c.event);
    EXPECT_EQ(Sent(kEight), c.eight);
  }
}

TEST_F(FestivalAnalyticsTest, TheFestivalStreetGoesOutAs1001CaribbeanStreet) {
  // Set before the reports because the street is read from Global when a report is made, not
  // passed in.
  Global::cityID = contracts::kFestivalStreet;
  ASSERT_EQ(FestivalAnalytics::GetCityNameForCurrentCity(), "Caribbean Street");
  // The 1 is the amount and comes back as life_earned_amount; both level keys carry the street
  // number 1001 instead.
  reports.TrackLifeEarned(1, 4, "auto_refill", "free", 1);
  EXPECT_EQ(Sent({"level_id", "level_no", "life_earned_amount"}), (std::vector<std::string>{"1001", "1001", "1"}));

  outlets->gameStateLabs.clear();
  reports.TrackPhaseStart(2, "free", FestivalAnalytics::GetCityNameForCurrentCity());
  EXPECT_EQ(Sent({"custom_attrib_4"}), std::vector<std::string>{"Caribbean Street"});

  outlets->gameStateLabs.clear();
  // A spent life takes its level_id from this number, so 6 goes out although the current street is
  // still the festival's.
  Global::set_levelNoForAnalytics(6);
  reports.TrackLifeSpent(1, "free", 1);
  EXPECT_EQ(Sent({"level_id", "life_spent_amount"}), (std::vector<std::string>{"6", "1"}));

  Global::cityID = 3;
  EXPECT_EQ(FestivalAnalytics::GetCityNameForCurrentCity(), "") << "an ordinary street has no festival name";
}

// What a popup report leaves in Global's popup texts when it names pop_up.
struct PopupTexts : contracts::Analytics {
  std::vector<std::vector<std::string>> sent;
  // Copies the four texts at the moment of sending, as the next popup report overwrites them.
  // Other events are ignored, so the level report made first in the test below adds no row.
  void SendAnalyticsEventForAmazon(E event) override {
    if (event == E::pop_up)
      sent.push_back({Global::PopupCustomAttrib1, Global::PopupCustomAttrib2, Global::PopupCustomAttrib3,
                      Global::PopupCustomAttrib4});
  }
};

TEST_F(FestivalAnalyticsTest, APopupReportWritesThePopupTextsAndCountsTheFirstEventAtLeast) {
  auto texts = std::make_shared<PopupTexts>();
  // Takes the place of the manager registered in SetUp, so in this test nothing is read from the
  // recording outlets.
  engine().SetService<contracts::Analytics>(texts);
  // Puts 1, 2 and 3 in the metrics and fills the texts, so that the zeroing and the untouched text
  // checked at the end can be told from a fresh reporter.
  reports.TrackLevelComplete(1, 2, 3, "free");
  // A copy rather than a reference, as the reporter's slots change with the popup reports that
  // follow.
  const contracts::EventAnalyticsSlots before = reports.slots();

  // One below the least number, so the first row must show "10"; the later 12 is above it and goes
  // out unchanged.
  FestivalProgress::SetEventId(9);
  reports.TrackPopupOpened(PopupType::claim_golden, 4, 2);
  FestivalProgress::SetEventId(12);
  reports.TrackPopupOpened(PopupType::rvf_completed, 15, 4);
  // Has no numbers to give, so the last two texts must be empty rather than keep the 15 and 4 of
  // the popup before.
  reports.TrackPurchaseCancelled("battle_pass_purchase");
  EXPECT_EQ(texts->sent, (std::vector<std::vector<std::string>>{{"claim_golden", "10", "4", "2"},
                                                                {"rvf_completed", "12", "15", "4"},
                                                                {"battle_pass_purchase", "12", "", ""}}));
  EXPECT_EQ(reports.slots().CustomMetric1, 0) << "the metrics are zeroed";
  EXPECT_EQ(reports.slots().CustomMetric3, 0);
  EXPECT_EQ(reports.slots().CustomAttrib1, before.CustomAttrib1) << "the festival's own texts are left";
}

struct ValidatedPurchases : contracts::Store {
  std::vector<std::string> validated;
  // Matches the whole product id; with an empty list every product is refused, which is the state
  // for the first two "free" checks.
  bool HasValidatedPurchase(const std::string& productId) override {
    return std::find(validated.begin(), validated.end(), productId) != validated.end();
  }
};

TEST_F(FestivalAnalyticsTest, ThePlayerIsGoldenOnlyWithTheValidatedPass) {
  auto store = std::make_shared<ValidatedPurchases>();
  engine().SetService<contracts::Store>(store);
  contracts::Festival& served = contracts::Get<contracts::Festival>();
  EXPECT_EQ(served.PlayerTypeForAnalytics(), "free");
  // The saved data is read, changed in one field and written back whole, so the other fields keep
  // their values.
  events::festival::RvfGameData game = FestivalProgress::GameData();
  game.isGoldenKeyPurchased = true;
  FestivalProgress::SetGameData(game);
  EXPECT_EQ(served.PlayerTypeForAnalytics(), "free") << "a saved flag alone is no pass";
  for (const char* product : {"battle_pass_purchase", "golden_key_discounted_price"}) {
    // Assignment replaces the list, so each product is tried alone and either one is enough for
    // "golden".
    store->validated = {product};
    EXPECT_EQ(served.PlayerTypeForAnalytics(), "golden") << product;
  }
}

TEST_F(FestivalAnalyticsTest, TheContractsReportsReachTheFestivalsReporter) {
  contracts::Festival& served = contracts::Get<contracts::Festival>();
  // Traced through the slots: 3 goes to metric 1, 4 to metric 3 and 2 to metric 4, while metric 2
  // stays 0. The true flag selects the golden key source text, and here the event number sits in
  // text 3, after the booster name.
  served.TrackBoosterSourced(3, 4, 2, true, "Jukebox", "golden");
  const contracts::EventAnalyticsSlots* slots = served.AnalyticsReporter();
  ASSERT_NE(slots, nullptr);
  EXPECT_EQ(std::vector<int>({slots->CustomMetric1, slots->CustomMetric2, slots->CustomMetric3, slots->CustomMetric4}),
            std::vector<int>({3, 0, 4, 2}));
  EXPECT_EQ(std::vector<std::string>(
                {slots->CustomAttrib1, slots->CustomAttrib2, slots->CustomAttrib3, slots->CustomAttrib4}),
            std::vector<std::string>({"rvf_milestone_golden_key", "Jukebox", "10", "golden"}));
  served.TrackBoosterSourced(1, 1, 1, false, "No Burn", "free");
  // Read through the pointer fetched before this second report, so the test also holds the
  // contract to handing out the reporter's live slots and not a snapshot.
  EXPECT_EQ(slots->CustomAttrib1, "rvf_milestone_free");

  // Removes whatever the booster reports sent, because Sent expects exactly one event.
  outlets->gameStateLabs.clear();
  served.TrackFtueComplete(E::rvf_ftue_main);
  EXPECT_EQ(Sent({"custom_attrib_1", "custom_attrib_2"}), (std::vector<std::string>{"complete", "10"}));
}

}  // namespace
