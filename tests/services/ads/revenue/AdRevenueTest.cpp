// Ad revenue tracking: the reported currency, what one paid impression
// sends and in what order, the lifetime milestones and their labels, a
// failing step leaving the totals where they were, and the lifecycle events.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "services/ads/manager/AdManager.h"
#include "services/ads/manager/FakeFront.h"
#include "services/ads/revenue/AdRevenue.h"
#include "services/analytics/inhouse/AnalyticValue.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

namespace revenue = ads::revenue;
using Corvane::Engine::Modules::Analytics::DataMap;
using Corvane::Engine::Modules::Analytics::TextOf;

// What the game handed the analytics front, one line per call.
class Recorder final : public contracts::Analytics {
 public:
  std::vector<std::string> calls;
  // Holds the data of the last "ad_event", and stays unset until one gets through.
  std::optional<CustomData> adEvent;
  std::vector<double> impressionMetrics;
  std::vector<std::string> impressionAttributes;
  bool failAdEvent = false;

  void TrackEvent(const std::string& name, const std::optional<CustomData>& data, bool isCrmEvent) override {
    if (name == "ad_event") {
      // Thrown before anything is noted, so a failing call leaves neither an entry in calls nor
      // new data in adEvent.
      if (failAdEvent) throw std::runtime_error("the attribution service is down");
      adEvent = data;
    }
    // The suffixes make the optional arguments visible in the text: "TrackEvent ad_event data crm"
    // had data and the CRM flag, "TrackEvent ad_revenue_over_0_0" had neither.
    calls.push_back("TrackEvent " + name + (data ? " data" : "") + (isCrmEvent ? " crm" : ""));
  }
  void SendFacebookEvents(const std::string& name, const FacebookParameters& parameters,
                          std::optional<float> value) override {
    // An entry without the suffix proves that neither parameters nor a value were passed.
    calls.push_back("Facebook " + name + (parameters.empty() && !value ? "" : " with values"));
  }
  void SendFirebaseEvent(contracts::AnalyticsEventName name, int, int, const std::vector<double>& metrics,
                         const std::vector<std::string>& attributes, const std::string&, const std::string&) override {
    // Only the impression event is told apart by name. The two lists below are overwritten by
    // whichever Firebase event came last.
    calls.push_back(name == contracts::AnalyticsEventName::custom_ad_impression ? "Firebase custom_ad_impression"
                                                                                : "Firebase other");
    impressionMetrics = metrics;
    impressionAttributes = attributes;
  }
  void TrackRevenue(const std::string& sdk, const std::string& currency, double value, const std::string& placement,
                    const std::string& network, const std::string& unit) override {
    calls.push_back("TrackRevenue " + sdk + " " + currency + " " + TextOf(value) + " " + placement + " " + network +
                    " " + unit);
  }
};

class AdRevenueTest : public testing_support::EngineTest {
 protected:
  // The modules keep their state in statics, so both are reset before the front is subscribed. The
  // recorder is registered first, so it is in place for the first event.
  void SetUp() override {
    EngineTest::SetUp();
    ads::manager::ResetForTests();
    revenue::ResetForTests();
    engine().SetService<contracts::Analytics>(analytics_);
    revenue::Subscribe(&front_);
  }
  void TearDown() override {
    revenue::ResetForTests();
    ads::manager::ResetForTests();
    // The lifecycle test fills these two globals, and a leftover would replace the placement in
    // the next test's events.
    Global::placementName.reset();
    Global::ad_placement_type.reset();
    EngineTest::TearDown();
  }
  // Raises one revenue event as the front would. The SDK "AppLovin" and the network
  // "AppLovinExchange" differ on purpose of telling the two apart in the expected lines, and the
  // placement is given both in the ad and in the revenue data.
  void Paid(double amount, const std::string& currency = "USD", const std::string& placement = "Free_Coins") {
    ads::system::AdBaseInfo ad{"AppLovin", "rv-unit-1", "AppLovinExchange", placement, "REWARDED", "imp-1"};
    ads::system::AdRevenueData data;
    data.adFormat = "REWARDED";
    data.sdkPlacement = placement;
    data.revenue = amount;
    data.currencyCode = currency;
    front_.AdRevenueCapturedEvent.Raise(ad, data);
  }
  // Keeps the milestone entries in the order they were sent. Searching backwards from position 0
  // can match only at the very start, so this is a prefix test.
  std::vector<std::string> Milestones() const {
    std::vector<std::string> out;
    for (const std::string& c : analytics_->calls)
      if (c.rfind("Facebook ad_revenue_", 0) == 0 || c.rfind("TrackEvent ad_revenue_over_", 0) == 0) out.push_back(c);
    return out;
  }

  adstest::FakeFront front_;
  std::shared_ptr<Recorder> analytics_ = std::make_shared<Recorder>();
};

TEST(AdRevenueCurrency, ThreeLettersAfterTrimmingStayOtherwiseUsdWithTheFallback) {
  // The text is trimmed and put in capitals, and must then be exactly three letters. "us" is too
  // short, "EURO" too long, and "1a2" has the length but contains digits.
  struct Case {
    const char* raw;
    const char* code;
    bool fallback;
  };
  const std::vector<Case> cases = {
      {"USD", "USD", false}, {"eur ", "EUR", false}, {"  gbp", "GBP", false}, {"us", "USD", true},
      {"", "USD", true},     {"EURO", "USD", true},  {"1a2", "USD", true},    {"   ", "USD", true},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected value, so a call that forgets to write the flag fails
    // in both directions.
    bool fallback = !c.fallback;
    EXPECT_EQ(revenue::NormalizeCurrencyCode(c.raw, fallback), c.code) << '"' << c.raw << '"';
    EXPECT_EQ(fallback, c.fallback) << '"' << c.raw << '"';
  }
}

TEST(AdRevenueMilestones, TheLabelIsTheThresholdsShortestTextWithAnUnderscore) {
  // A whole threshold keeps its decimal, so 10 gives "10_0", and 0.1f gives "0_1" without the
  // digits that widening the float to a double would bring in.
  const std::vector<std::pair<float, std::string>> cases = {
      {0.0f, "0_0"}, {0.1f, "0_1"}, {0.2f, "0_2"},   {0.9f, "0_9"},   {1.0f, "1_0"},
      {1.5f, "1_5"}, {2.5f, "2_5"}, {10.0f, "10_0"}, {20.0f, "20_0"}, {50.0f, "50_0"},
  };
  for (const auto& [threshold, label] : cases) EXPECT_EQ(revenue::MilestoneLabel(threshold), label) << threshold;
}

TEST(AdRevenueMilestones, OnlyTheLowestThresholdAboveTheLastReportedOneIsFound) {
  const std::span<const float> facebook(ads::manager::kThresholdForFacebook);
  struct Case {
    const char* what;
    float previous, additional, lastTrack;
    bool found;
    float threshold;
  };
  // The new total is previous plus additional. A last report of -1 lets 0 count as the first
  // threshold. 0.15 + 0.4 = 0.55 is past both 0.2 and 0.3, yet only 0.2 is found; with 0.2
  // reported, the next ad finds 0.3. 0.15 + 0.01 = 0.16 stays below 0.2, so nothing is found.
  const std::vector<Case> cases = {
      {"a new player's first ad", 0, 0.01f, -1, true, 0},
      {"0.15 then 0.4 after 0.1 was reported", 0.15f, 0.4f, 0.1f, true, 0.2f},
      {"the next ad once the total passed 0.3", 0.55f, 0.01f, 0.2f, true, 0.3f},
      {"the total below the next threshold", 0.15f, 0.01f, 0.1f, false, 0},
      {"past the last threshold", 60, 5, 50, false, 0},
  };
  for (const Case& c : cases) {
    const revenue::Milestone m = revenue::CheckForMilestone(facebook, c.previous, c.additional, c.lastTrack);
    EXPECT_EQ(m.found, c.found) << c.what;
    EXPECT_FLOAT_EQ(m.threshold, c.threshold) << c.what;
    // Nothing found gives threshold 0 and label "0_0", the same as the real first milestone, so a
    // caller has to look at found.
    if (!c.found) {
      EXPECT_EQ(m.label, "0_0") << c.what;
    }
  }
  // The total of 3.5 is well past 2, but with 2 already reported no higher threshold is left in
  // this list.
  EXPECT_FALSE(
      revenue::CheckForMilestone(std::span<const float>(ads::manager::kThresholdForSingular), 2.5f, 1, 2).found)
      << "Singular's last threshold is 2";
}

TEST_F(AdRevenueTest, OnePaidImpressionSendsTheRecordTheEventsAndTheFirstMilestonesInOrder) {
  // The code arrives in small letters with a trailing space. It leaves as "USD" in the records and
  // as "usd" at the end of the Facebook event's name.
  Paid(0.01, "usd ");
  const std::vector<std::string> expected = {
      "TrackRevenue AppLovin USD 0.01 Free_Coins AppLovinExchange rv-unit-1",
      "TrackEvent ad_event data crm",
      "Firebase custom_ad_impression",
      "Facebook ad_revenue_0_0_usd",
      "TrackEvent ad_revenue_over_0_0",
  };
  // Comparing the whole list checks the order as well, and that nothing else was sent.
  EXPECT_EQ(analytics_->calls, expected);
  ASSERT_TRUE(analytics_->adEvent);
  // The values are text, the revenue too. Details the ad does not carry are sent as empty strings,
  // and the reward value as "0", rather than being left out.
  const contracts::Analytics::CustomData want = {
      {"location", "Free_Coins"}, {"type", "REWARDED"}, {"adUnit", "rv-unit-1"}, {"country", ""},
      {"precision", ""},          {"revenue", "0.01"},  {"currency", "USD"},     {"currency_fallback", "false"},
      {"reward_type", ""},        {"reward_value", "0"}};
  EXPECT_EQ(*analytics_->adEvent, want);
  EXPECT_EQ(analytics_->impressionMetrics, std::vector<double>{0.01});
  EXPECT_EQ(analytics_->impressionAttributes,
            (std::vector<std::string>{"AppLovin", "AppLovinExchange", "rv-unit-1", "REWARDED", "USD", "false"}));
  EXPECT_FLOAT_EQ(Global::totalAdsRevenue(), 0.01f);
  // Both marks moved from -1 to 0, so the 0 milestone is not reported again.
  EXPECT_FLOAT_EQ(Global::lastAdEventTrackedForFacebook(), 0);
  EXPECT_FLOAT_EQ(Global::lastAdEventTrackedForSingular(), 0);
  EXPECT_DOUBLE_EQ(revenue::lastCapturedAdRevenue(), 0.01);
}

TEST_F(AdRevenueTest, ABigAdReportsOneThresholdAndTheFollowingAdsTheRestOneEach) {
  // Both services start from the same point: a total of 0.15 with 0.1 as the last reported
  // threshold. The ad of 0.4 brings the total to 0.55.
  Global::set_totalAdsRevenue(0.15f);
  Global::set_lastAdEventTrackedForFacebook(0.1f);
  Global::set_lastAdEventTrackedForSingular(0.1f);
  Paid(0.4);
  EXPECT_EQ(Milestones(), (std::vector<std::string>{"Facebook ad_revenue_0_2_usd", "TrackEvent ad_revenue_over_0_2"}));
  // Milestones reads the whole list, so the first ad's entries have to go before the second ad is
  // checked.
  analytics_->calls.clear();
  // The tiny amount crosses no threshold by itself. It only gives the module another chance to
  // report 0.3, which the total had already passed.
  Paid(0.001);
  EXPECT_EQ(Milestones(), (std::vector<std::string>{"Facebook ad_revenue_0_3_usd", "TrackEvent ad_revenue_over_0_3"}));
  EXPECT_NEAR(Global::totalAdsRevenue(), 0.551f, 1e-5);
}

TEST_F(AdRevenueTest, AMissingCurrencyIsReportedAsUsdWithTheFallbackInBothEvents) {
  Paid(0.02, "");
  ASSERT_TRUE(analytics_->adEvent);
  EXPECT_EQ(analytics_->adEvent->at("currency"), "USD");
  EXPECT_EQ(analytics_->adEvent->at("currency_fallback"), "true");
  // Position 4 of the attributes is the currency and position 5 the fallback flag, in the order
  // the first impression test spells out.
  EXPECT_EQ(analytics_->impressionAttributes.at(4), "USD");
  EXPECT_EQ(analytics_->impressionAttributes.at(5), "true");
}

TEST_F(AdRevenueTest, AFailingStepDropsTheRestOfTheEventAndLeavesTheTotals) {
  analytics_->failAdEvent = true;
  Paid(0.5);
  // The one entry is TrackRevenue, which goes out before "ad_event". The exception does not come
  // out of the raise, or the test would have ended there.
  EXPECT_EQ(analytics_->calls.size(), 1u) << "steps after the failing one ran";
  EXPECT_FLOAT_EQ(Global::totalAdsRevenue(), 0);
  EXPECT_FLOAT_EQ(Global::lastAdEventTrackedForFacebook(), -1);
  analytics_->failAdEvent = false;
  Paid(0.5);
  // 0.5 and not 1.0: the totals are updated after the sending steps, so the failed impression was
  // not counted.
  EXPECT_FLOAT_EQ(Global::totalAdsRevenue(), 0.5f);
}

TEST_F(AdRevenueTest, EachRevenueEventIsReportedOnceAndADealSlotsRevenueIsKept) {
  Paid(0.03, "eur", "ltd_otd_rewards");
  Paid(0.04);
  int records = 0;
  // The comparison gives 0 or 1, so the sum counts the revenue records: one for each of the two
  // impressions.
  for (const std::string& c : analytics_->calls) records += c.rfind("TrackRevenue", 0) == 0;
  EXPECT_EQ(records, 2);
  // The second impression, on Free_Coins, does not overwrite the deal slot's 0.03, and the
  // currency is kept in its normalized form.
  EXPECT_DOUBLE_EQ(ads::manager::Statics()._lastLTDOTDAdRevenue, 0.03);
  EXPECT_EQ(ads::manager::Statics()._lastLTDOTDAdRevenueCurrency, "EUR");
}

TEST_F(AdRevenueTest, TheLifecycleGoesToGameStateLabsWithThePlacementTheGameNamed) {
  struct Event {
    std::string name;
    DataMap properties;
  };
  std::vector<Event> events;
  revenue::UseLifecycleSinkForTests([&](const std::string& n, const DataMap& p) { events.push_back({n, p}); });
  ads::system::AdBaseInfo ad{"AppLovin", "rv-unit-1", "", "Free_Coins", "", ""};
  // Raised while the game has named no placement, so the event takes the ad's own placement and
  // has "null" for its id.
  front_.RewardAdLoadedEvent.Raise(ad);
  // From here on the placement and type the game named win over the "Free_Coins" in the raised
  // events.
  Global::placementName = "Capped_TV";
  Global::ad_placement_type = "gems";
  Global::cityID = 2;
  front_.AdLoadRequestedEvent.Raise("Free_Coins", "rewarded");
  front_.AdShowRequestedEvent.Raise("Free_Coins", "");
  ASSERT_EQ(events.size(), 3u);
  // Tells a property that was not sent, "<absent>", from one sent with the text "null". The checks
  // below need both.
  auto text = [](const Event& e, const char* key) {
    const auto* v = e.properties.Find(key);
    return v ? TextOf(*v) : std::string("<absent>");
  };
  EXPECT_EQ(events[0].name, "ad_loaded_by_game");
  EXPECT_EQ(text(events[0], "ad_id"), "null");
  EXPECT_EQ(text(events[0], "ad_placementId"), "Free_Coins");
  EXPECT_EQ(text(events[0], "ad_platform"), ads::manager::CurrentNetworkName()) << "no network named: the manager's";
  EXPECT_EQ(text(events[0], "ad_type"), "null");
  EXPECT_EQ(events[1].name, "ad_requested_by_game");
  EXPECT_EQ(text(events[1], "ad_id"), "gems");
  EXPECT_EQ(text(events[1], "ad_placementId"), "Capped_TV");
  EXPECT_EQ(text(events[1], "ad_type"), "rewarded");
  EXPECT_EQ(events[2].name, "ad_requested_by_user");
  // The show request came with an empty format, which is sent as "null".
  EXPECT_EQ(text(events[2], "ad_type"), "null");
  EXPECT_EQ(text(events[2], "level_id"), std::to_string(Global::levelNoForAnalytics()));
  // The street is the city's number plus one: a cityID of 2 gives "3".
  EXPECT_EQ(text(events[2], "street_id"), "3");
  EXPECT_EQ(text(events[2], "ad_platform"), "<absent>");
  // TearDown does not put the city back, so the test does.
  Global::cityID = 0;
}

}  // namespace
