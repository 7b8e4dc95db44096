// The analytics dispatch as the outside services see it: what the shipped
// routing sends where for each kind of event, with the values read from the
// game's fields at the moment the event is named, and the fields an event
// uses up cleared after it.

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Offers.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Rewards.h"
#include "contracts/Store.h"
#include "contracts/events/Festival.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/events/VoredEvent.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "gameplay/level/session/GameManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsSources.h"
#include "services/analytics/RecordingOutlets.h"
#include "services/analytics/catalogue/AnalyticsEventNames.h"
#include "services/analytics/catalogue/EventRouting.h"
#include "services/analytics/inhouse/AnalyticValue.h"
#include "services/rewards/RewardsService.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

using analytics::AnalyticsManager;
using analytics::AnalyticsValue;
using analyticstest::RecordingOutlets;
using analyticstest::SentEvent;
using E = contracts::AnalyticsEventName;

// Gives each test a manager with the shipped routing table and recording outlets where the real
// services would be. A test fills the game's fields, names an event, and then reads from the
// outlets' lists what each service received, in the order it was sent.
class AnalyticsDispatchTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Global's fields are static and outlive a test, so they are cleared here and again in
    // TearDown. Otherwise a street or level set by one test would show up in the values another
    // test expects.
    Global::ResetForTests();
    analytics::RoutingTable shipped = analytics::LoadRoutingTable();
    // The names and keys expected below are those of the shipped routing. If it could not be read,
    // the fixture stops here instead of letting each test fail on its own for the same cause.
    ASSERT_TRUE(shipped.fromData) << "the shipped routing did not read";
    manager.set_routing(std::move(shipped));
    // The fixture and the manager work on the same outlets object, which is why a test can read
    // what was sent, or switch a service's readiness, through its own pointer.
    manager.set_outlets(outlets);
  }
  void TearDown() override {
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  void Consent(bool allowsIds) {
    // The flag is captured by value because the manager calls the function later, when this
    // parameter no longer exists.
    manager.set_consentAllowsIds([allowsIds] { return allowsIds; });
  }
  // The one event GameStateLabs received.
  SentEvent OnlyGameStateLabsEvent() {
    // This check is not a fatal one because gtest's ASSERT macros need a function returning void.
    // With no event an empty SentEvent comes back, so the caller's comparisons fail in the
    // ordinary way instead of reading the front of an empty list.
    EXPECT_EQ(outlets->gameStateLabs.size(), 1u)
        << ::testing::PrintToString(RecordingOutlets::Names(outlets->gameStateLabs));
    return outlets->gameStateLabs.empty() ? SentEvent{} : outlets->gameStateLabs.front();
  }
  // Assigns over the object and keeps the pointer, so the manager still writes to the outlets the
  // test reads. This also puts facebookReady and firebaseReady back to their defaults, so a test
  // must set them after Forget, not before. The manager's own switches and Global's fields are
  // left as they are.
  void Forget() { *outlets = RecordingOutlets(); }

  AnalyticsManager manager;
  std::shared_ptr<RecordingOutlets> outlets = std::make_shared<RecordingOutlets>();
};

// Keeps three outcomes apart in a failure message: a property that was not sent, one sent as
// absent, and one sent with a value, which may be an empty text. Tests that care whether a value
// is a number or a text compare the AnalyticsValue itself instead.
std::string Text(const std::optional<AnalyticsValue>& value) {
  if (!value) return "<no key>";
  if (std::holds_alternative<analytics::Absent>(*value)) return "<absent>";
  return analytics::ValueText(*value);
}

// The level number the events carry is held to the analytics range first,
// and the held value is what the game keeps.
TEST_F(AnalyticsDispatchTest, TheLevelNumberIsHeldToOneToFortyBeforeTheEventIsSent) {
  // Both ends of the range are covered from either side: 0 and -3 rise to 1, 41 and 57 fall to 40,
  // and 1, 12 and 40 pass unchanged.
  const struct { int stored, sent; } cases[] = {{0, 1}, {57, 40}, {-3, 1}, {1, 1}, {12, 12}, {40, 40}, {41, 40}};
  for (const auto& c : cases) {
    Forget();
    Global::set_levelNoForAnalytics(c.stored);
    // Coins without gems make a single currency event, as OnlyGameStateLabsEvent requires.
    manager.SendCurrencySunk({5, 0, "upgrade", std::nullopt, 0});
    EXPECT_EQ(Global::levelNoForAnalytics(), c.sent) << "stored " << c.stored;
    EXPECT_EQ(Text(OnlyGameStateLabsEvent().Value("level_id")), std::to_string(c.sent)) << "stored " << c.stored;
  }
}

TEST_F(AnalyticsDispatchTest, TheStreetIdIsTheIndexPlusOneAndTheFestivalTruckStreetIs1001) {
  const struct {
    int index;
    // Index 23 still follows the rule and gives 24. Index 24 would give 25 by it, but is the
    // festival truck street and gives 1001.
    std::string sent;
  } cases[] = {{0, "1"}, {2, "3"}, {23, "24"}, {24, "1001"}};
  for (const auto& c : cases) {
    Forget();
    Global::cityID = c.index;
    manager.SendAnalyticsEvent(E::party_bus_screen_shown);
    EXPECT_EQ(Text(OnlyGameStateLabsEvent().Value("street_id")), c.sent) << "street index " << c.index;
    EXPECT_EQ(manager.GetCityIdForAnalytics(), std::stoi(c.sent));
  }
  EXPECT_EQ(manager.GetCityNameBasedOnID(0), "Pasta Street");
  // Index 18 has no name of its own here and gets a numbered one, counted from one like the street
  // id. From index 19 on, and below 0, the name is empty.
  EXPECT_EQ(manager.GetCityNameBasedOnID(18), "City 19");
  EXPECT_EQ(manager.GetCityNameBasedOnID(19), "");
  EXPECT_EQ(manager.GetCityNameBasedOnID(-1), "");
}

TEST_F(AnalyticsDispatchTest, AStreetUnlockNamesTheStreetByItsIdAndItsMapName) {
  const struct {
    int index;
    std::string id, name;
    // The same id goes out twice, as a text in street_id and as a number in street_no: index 6
    // gives "7" and 7. The festival truck street has no map name, so its street_name is sent as an
    // empty text and not as "null".
    int number;
  } cases[] = {{0, "1", "pastaStreet", 1}, {6, "7", "bbqStreet", 7}, {24, "1001", "", 1001}};
  for (const auto& c : cases) {
    Forget();
    Global::cityID = c.index;
    manager.Track_Street_Unlock_VIZ_Event();
    const SentEvent sent = OnlyGameStateLabsEvent();
    EXPECT_EQ(sent.name, "street_unlock");
    EXPECT_EQ(sent.Keys(), (std::vector<std::string>{"street_id", "street_no", "street_name"}));
    // Compared as typed values, not through Text, so that a street_no sent as the text "7" would
    // fail.
    EXPECT_EQ(sent.Value("street_id"), std::optional<AnalyticsValue>(c.id));
    EXPECT_EQ(sent.Value("street_no"), std::optional<AnalyticsValue>(c.number));
    EXPECT_EQ(sent.Value("street_name"), std::optional<AnalyticsValue>(c.name));
  }
}

// Only the segment events reach Facebook, only through SendAnalyticsEvent,
// only while Facebook is on and initialised.
TEST_F(AnalyticsDispatchTest, OnlySegmentEventsNamedThroughTheFullEntryReachFacebook) {
  const struct {
    E event;
    // The last three rows repeat the first with one condition changed each: the direct entry,
    // Facebook not ready, and Facebook switched off. So each condition is shown to block the event
    // by itself.
    bool fullEntry, facebookReady, enabled, reachesFacebook;
  } cases[] = {
      {E::Seg_party_bus_unlocked, true, true, true, true},    {E::Seg_deviceType_phone, true, true, true, true},
      {E::Seg_retention_d360_passed, true, true, true, true}, {E::ftue_l1_app_start, true, true, true, false},
      {E::store_screen_shown, true, true, true, false},       {E::Seg_party_bus_unlocked, false, true, true, false},
      {E::Seg_party_bus_unlocked, true, false, true, false},  {E::Seg_party_bus_unlocked, true, true, false, false},
  };
  for (const auto& c : cases) {
    Forget();
    // Set after Forget, which has just replaced the outlets and their readiness with the defaults.
    outlets->facebookReady = c.facebookReady;
    manager.enableFacebookAnalytics = c.enabled;
    if (c.fullEntry)
      manager.SendAnalyticsEvent(c.event);
    else
      manager.SendAnalyticsEventForAmazon(c.event);
    const std::string name(analytics::EventNameText(c.event));
    EXPECT_EQ(RecordingOutlets::Names(outlets->facebook),
              c.reachesFacebook ? std::vector<std::string>{name} : std::vector<std::string>{})
        << name << " full entry " << c.fullEntry << " ready " << c.facebookReady << " on " << c.enabled;
  }
  // A tutorial step reaches no service at all.
  Forget();
  // The last row above left Facebook switched off. Without turning it on again, the empty Facebook
  // list below would prove nothing about the tutorial step.
  manager.enableFacebookAnalytics = true;
  manager.SendAnalyticsEvent(E::ftue_l1_app_start);
  EXPECT_TRUE(outlets->gameStateLabs.empty() && outlets->facebook.empty() && outlets->singular.empty() &&
              outlets->firebase.empty());
}

TEST_F(AnalyticsDispatchTest, ASegmentEventCarriesThePlayersRecordAndTheFacebookIdOnlyWithConsent) {
  Global::cityID = 2;
  Global::set_levelNoForAnalytics(12);
  GameManagerWallet::set_TC(340);
  GameManagerWallet::set_TG(7);
  Global::missionCompletedCount = 5;
  // The keys are compared as a list, so their order counts as well as their presence.
  const std::vector<std::string> record = {
      "content_city_number",     "content_level_number", "player_level",    "achievement_count", "mission_count",
      "wallet_balance_gc",       "wallet_balance_pc",    "days_retained",   "session_count",     "lifetime_seconds",
      "current_session_seconds", "total_friend_count",   "monetized_gc",    "monetized_pc",      "device_make",
      "custom_metric_1",         "custom_metric_2",      "custom_metric_3", "custom_metric_4",   "custom_attrib_1",
      "custom_attrib_2",         "custom_attrib_3",      "custom_attrib_4"};
  for (bool consent : {false, true}) {
    Forget();
    Consent(consent);
    manager.SendAnalyticsEvent(E::Seg_deviceType_phone);
    ASSERT_EQ(outlets->facebook.size(), 1u);
    const SentEvent& sent = outlets->facebook.front();
    std::vector<std::string> expected = record;
    // With consent the Facebook id comes ahead of the record. Without it the key is missing
    // altogether, not sent with an empty value.
    if (consent) expected.insert(expected.begin(), "fbid");
    EXPECT_EQ(sent.Keys(), expected) << "consent " << consent;
    EXPECT_EQ(Text(sent.Value("content_city_number")), "2");  // the raw street index
    EXPECT_EQ(Text(sent.Value("content_level_number")), "12");
    EXPECT_EQ(Text(sent.Value("wallet_balance_gc")), "340");
    EXPECT_EQ(Text(sent.Value("wallet_balance_pc")), "7");
    EXPECT_EQ(Text(sent.Value("mission_count")), "5");
    EXPECT_EQ(Text(sent.Value("custom_metric_4")), "0");
    // A slot nobody filled still goes out: a metric as 0, an attribute as the text "null".
    EXPECT_EQ(Text(sent.Value("custom_attrib_1")), "null");
    // The manager keeps the pairs of its last Facebook event, and they must be the ones the
    // service received.
    EXPECT_EQ(manager.paramForFB(), sent.texts);
  }
}

// The defaults the in-house trackers add to each of their events: the
// player's record as numbers, the raw street index, no device id ever, and
// the Facebook id only once consent allows it.
TEST_F(AnalyticsDispatchTest, TheTrackersDefaultPropertiesCarryTheRecordAndTheFacebookIdOnlyWithConsent) {
  using Corvane::Engine::Modules::Analytics::DataMap;
  using Corvane::Engine::Modules::Analytics::Value;
  Global::cityID = 2;
  Global::set_levelNoForAnalytics(12);
  GameManagerWallet::set_TC(340);
  GameManagerWallet::set_TG(7);
  Global::missionCompletedCount = 5;
  const auto keys = [](const DataMap& map) {
    std::vector<std::string> out;
    for (const auto& [key, value] : map) out.push_back(key);
    return out;
  };
  // A missing key comes back as a text that no expected value uses, so the comparison fails and
  // shows the reason, where dereferencing the null from Find would crash.
  const auto at = [](const DataMap& map, const char* key) {
    const Value* value = map.Find(key);
    return value ? *value : Value(std::string("<no key>"));
  };
  // The same names as in a segment event's record, but in the trackers' own order. device_make is
  // left out because it is put in front further down, ahead of the Facebook id.
  const std::vector<std::string> facebookRecord = {
      "total_friend_count",      "player_level",    "content_city_number", "content_level_number", "wallet_balance_gc",
      "wallet_balance_pc",       "monetized_gc",    "monetized_pc",        "session_count",        "lifetime_seconds",
      "current_session_seconds", "days_retained",   "achievement_count",   "mission_count",        "custom_metric_1",
      "custom_metric_2",         "custom_metric_3", "custom_metric_4",     "custom_attrib_1",      "custom_attrib_2",
      "custom_attrib_3",         "custom_attrib_4"};
  for (bool consent : {false, true}) {
    Consent(consent);
    DataMap firebaseMetrics, firebaseAttributes;
    manager.GetFirebaseDefaultProperties("level_start", firebaseMetrics, firebaseAttributes);
    // Firebase gets these five metrics with or without consent: its defaults never include the
    // Facebook id, so the expected list does not change between the passes.
    EXPECT_EQ(keys(firebaseMetrics),
              (std::vector<std::string>{"player_level", "content_city_number", "content_level_number",
                                        "wallet_balance_gc", "wallet_balance_pc"}))
        << "consent " << consent;
    EXPECT_TRUE(firebaseAttributes.empty()) << "the device id never leaves, consent " << consent;
    // Value remembers which type it holds, and two values of different types are unequal. The
    // int32 here therefore checks the type too: a 2 stored as a double or as a text would fail.
    EXPECT_EQ(at(firebaseMetrics, "content_city_number"), Value(std::int32_t{2}));  // the raw street index
    EXPECT_EQ(at(firebaseMetrics, "content_level_number"), Value(std::int32_t{12}));
    EXPECT_EQ(at(firebaseMetrics, "wallet_balance_gc"), Value(std::int32_t{340}));

    DataMap facebookMetrics, facebookAttributes;
    manager.GetFacebookDefaultProperties("Seg_deviceType_phone", facebookMetrics, facebookAttributes);
    std::vector<std::string> expected = facebookRecord;
    if (consent) expected.insert(expected.begin(), "fbid");
    // Inserted at the front after fbid, so it ends up before it: device_make, fbid, then the
    // record with consent, and device_make, then the record without.
    expected.insert(expected.begin(), "device_make");
    EXPECT_EQ(keys(facebookMetrics), expected) << "consent " << consent;
    EXPECT_TRUE(facebookAttributes.empty());
    // One property made of two parts, the device model and the network type, with a bar between
    // them.
    EXPECT_EQ(at(facebookMetrics, "device_make"),
              Value(engine::SystemInfo::deviceModel() + "|" + Global::NetworkType()));
    EXPECT_EQ(at(facebookMetrics, "content_city_number"), Value(std::int32_t{2}));
    EXPECT_EQ(at(facebookMetrics, "wallet_balance_pc"), Value(std::int32_t{7}));
    EXPECT_EQ(at(facebookMetrics, "mission_count"), Value(std::int32_t{5}));
    // Only the type is checked: days_retained is a fractional number here, unlike the int32 counts
    // around it.
    EXPECT_TRUE(std::holds_alternative<double>(at(facebookMetrics, "days_retained")));
    EXPECT_EQ(at(facebookMetrics, "custom_metric_3"), Value(std::int32_t{0}));
    // An unset attribute is an empty Value in the trackers' map, while the segment event sent to
    // Facebook carries the text "null" for it.
    EXPECT_EQ(at(facebookMetrics, "custom_attrib_2"), Value(std::monostate()));
  }
}

// Each currency event reports both currencies, the one spent or earned, or
// none; the tickets-bought count goes with the first event only.
TEST_F(AnalyticsDispatchTest, ACurrencyEventReportsBothCurrenciesOneOrNone) {
  struct Expected {
    // amountKey is part of the expectation because it varies: a spend of neither currency puts its
    // 0 under currency_id_Spent, the others use currency_Spent.
    std::string currency, amountKey;
    int amount, balance, tickets;
  };
  const struct {
    // Amounts go out as whole numbers with the fraction cut off: 50.9 coins are sent as 50, not
    // 51. A spend of 0 and 0 still sends one event, and it names Coins.
    double coins, gems;
    std::vector<Expected> sent;
  } cases[] = {
      {50, 3, {{"Coins", "currency_Spent", 50, 340, 4}, {"Gems", "currency_Spent", 3, 7, 0}}},
      {50.9, 0, {{"Coins", "currency_Spent", 50, 340, 4}}},
      {0, 3, {{"Gems", "currency_Spent", 3, 7, 4}}},
      {0, 0, {{"Coins", "currency_id_Spent", 0, 340, 4}}},
  };
  GameManagerWallet::set_TC(340);
  GameManagerWallet::set_TG(7);
  for (const auto& c : cases) {
    Forget();
    // Filled again in each pass because the event before used the count up.
    Global::superChef_Analytics_NumberOfTicketsBought = 4;
    Global::milestoneNum = 2;
    manager.SendCurrencySunk({c.coins, c.gems, "upgrade", std::nullopt, 0});
    ASSERT_EQ(outlets->gameStateLabs.size(), c.sent.size()) << c.coins << " coins " << c.gems << " gems";
    for (size_t i = 0; i < c.sent.size(); ++i) {
      const SentEvent& sent = outlets->gameStateLabs[i];
      const Expected& want = c.sent[i];
      EXPECT_EQ(sent.name, "currency_sunk");
      EXPECT_EQ(Text(sent.Value("currency_id")), want.currency);
      EXPECT_EQ(Text(sent.Value(want.amountKey)), std::to_string(want.amount));
      // A spend of neither currency must not carry the usual amount key beside the other one.
      if (want.amountKey != "currency_Spent") {
        EXPECT_FALSE(sent.Value("currency_Spent"));
      }
      // The balance is what the wallet holds at the time of sending. The event takes nothing off
      // it: 50 coins spent are reported with a balance of 340, the amount set above.
      EXPECT_EQ(sent.Value("currency_balance"), std::optional<AnalyticsValue>(want.balance));
      // In a spend of 50 coins and 3 gems the Coins event carries 4 tickets and the Gems event 0,
      // so the count is cleared between the two sends and not after both.
      EXPECT_EQ(sent.Value("superChef_Number_of_Tickets_bought"), std::optional<AnalyticsValue>(want.tickets));
      // The milestone is sent as a double and the balance as an integer, so the literal has to be
      // 2.0: an integer 2 would compare unequal.
      EXPECT_EQ(sent.Value("milestone_Num"), std::optional<AnalyticsValue>(2.0));
      EXPECT_EQ(Text(sent.Value("sunk_type")), "upgrade");
    }
    EXPECT_EQ(Global::superChef_Analytics_NumberOfTicketsBought, 0);
  }
}

// A spend's report names what it took and for what, whatever an earlier
// spend named: a report without an item name sends "null" and one without a
// level sends 0. The sink type stays behind as the last spend's, for the
// kitchen upgrade's timer end to name.
TEST_F(AnalyticsDispatchTest, ASpendReportSendsItsOwnSinkNotTheOneAnEarlierSpendLeft) {
  struct Expected {
    std::string currency;
    int amount;
  };
  const struct {
    // The report holds coins, gems, sink type, item name and level, in that order. The last row
    // leaves out name and level, so it is the one where values from the earlier spend could slip
    // in.
    contracts::CurrencySunkReport report;
    std::string name, level;
    std::vector<Expected> sent;
  } cases[] = {
      {{0, 15, "AutoCooker Purchase", "Loc1_AutoCooker", 0}, "Loc1_AutoCooker", "0", {{"Gems", 15}}},
      {{300, 4, "Equipment_Upgrade", "Loc1_Oven_Lev2", 2}, "Loc1_Oven_Lev2", "2", {{"Coins", 300}, {"Gems", 4}}},
      {{10, 0, "Tower Entry", std::nullopt, 0}, "null", "0", {{"Coins", 10}}},
  };
  GameManagerWallet::set_TC(340);
  GameManagerWallet::set_TG(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report.type);
    Forget();
    // An earlier spend, with its item and level.
    manager.SendCurrencySunk({999, 99, "an earlier sink", "an earlier item", 7});
    // Drops the events of the earlier spend but not what it left in the game's fields. Those
    // leftovers are what the next report must not pick up.
    Forget();
    manager.SendCurrencySunk(c.report);
    EXPECT_EQ(Global::sinkType, c.report.type);
    // Stops here on a wrong count, because the loop below indexes the sent events by the expected
    // ones.
    ASSERT_EQ(outlets->gameStateLabs.size(), c.sent.size());
    for (size_t i = 0; i < c.sent.size(); ++i) {
      const SentEvent& sent = outlets->gameStateLabs[i];
      EXPECT_EQ(sent.name, "currency_sunk");
      EXPECT_EQ(Text(sent.Value("currency_id")), c.sent[i].currency);
      EXPECT_EQ(Text(sent.Value("currency_Spent")), std::to_string(c.sent[i].amount));
      EXPECT_EQ(Text(sent.Value("sunk_type")), c.report.type);
      EXPECT_EQ(Text(sent.Value("upgrade_Name")), c.name);
      EXPECT_EQ(Text(sent.Value("itemCurrentUpgradeLevel")), c.level);
    }
  }
}

TEST_F(AnalyticsDispatchTest, ACurrencySourcedEventReportsEachCurrencyAndHonoursTheOneShotSkip) {
  const struct {
    double coins, gems;
    // As with a spend, neither currency still makes one Coins event, here with its amount under
    // currency_id_Earned.
    std::vector<std::pair<std::string, std::string>> sent;  // currency, amount key
  } cases[] = {
      {20, 5, {{"Coins", "currency_Earned"}, {"Gems", "currency_Earned"}}},
      {20, 0, {{"Coins", "currency_Earned"}}},
      {0, 5, {{"Gems", "currency_Earned"}}},
      {0, 0, {{"Coins", "currency_id_Earned"}}},
  };
  for (const auto& c : cases) {
    Forget();
    // Both fields are used up by the event, so each pass has to fill them again.
    Global::milestoneNum = 3;
    Global::phaseNum = 1;
    manager.SendCurrencySourced({c.coins, c.gems, "Daily Reward Claim", "D 3"});
    ASSERT_EQ(outlets->gameStateLabs.size(), c.sent.size()) << c.coins << " coins " << c.gems << " gems";
    for (size_t i = 0; i < c.sent.size(); ++i) {
      EXPECT_EQ(Text(outlets->gameStateLabs[i].Value("currency_id")), c.sent[i].first);
      EXPECT_TRUE(outlets->gameStateLabs[i].Value(c.sent[i].second)) << c.sent[i].second;
      // With 20 coins and 5 gems both events carry phase 1, so the phase is cleared only after the
      // last of them. The ticket count of a spend differs: it goes with the first event alone.
      EXPECT_EQ(outlets->gameStateLabs[i].Value("phase_num"), std::optional<AnalyticsValue>(1.0));
      EXPECT_EQ(Text(outlets->gameStateLabs[i].Value("source_type")), "Daily Reward Claim");
      EXPECT_EQ(Text(outlets->gameStateLabs[i].Value("source_name")), "D 3");
    }
    EXPECT_EQ(Global::milestoneNum, 0);
    EXPECT_EQ(Global::phaseNum, 0);
  }
  // A sender keeps the next one away from GameStateLabs; the one after goes again.
  Forget();
  Global::milestoneNum = 3;
  // Skips a single send. The skipping call sets the flag back to true itself, so the sender has
  // nothing to restore.
  manager.set_canTrackCurrencySource_VIZ(false);
  manager.SendCurrencySourced({20, 0, "Progression Bonus", "Pasta Street"});
  EXPECT_TRUE(outlets->gameStateLabs.empty());
  // The skipped event uses its fields up all the same. A milestone of 3 left standing here would
  // go out with the next reward.
  EXPECT_EQ(Global::milestoneNum, 0);
  EXPECT_TRUE(manager.canTrackCurrencySource_VIZ());
  manager.SendCurrencySourced({20, 0, "Level Complete Reward", "Pasta Street"});
  EXPECT_EQ(outlets->gameStateLabs.size(), 1u);
}

// The fields an event uses up are cleared after it, through either entry,
// and what was sent was read before the clearing.
TEST_F(AnalyticsDispatchTest, TheFieldsAnEventUsesUpAreClearedAfterIt) {
  const struct {
    const char* label;
    E event;
    // The two functions capture nothing and work on Global's static fields, which is why plain
    // function pointers are enough for a row to fill its fields and check them.
    void (*fill)();
    // For the street purchase, cleared means an empty text and not a missing value: value_or("?")
    // turns a missing one into "?", which fails the check.
    bool (*cleared)();
  } cases[] = {
      {"pop-up slots", E::pop_up,
       [] {
         Global::PopupCustomAttrib1 = "StarterPack";
         Global::PopupCustomAttrib2 = Global::PopupCustomAttrib3 = Global::PopupCustomAttrib4 = "x";
       },
       [] {
         return Global::PopupCustomAttrib1.empty() && Global::PopupCustomAttrib2.empty() &&
                Global::PopupCustomAttrib3.empty() && Global::PopupCustomAttrib4.empty();
       }},
      {"street purchase", E::restaurant_unlock_bought, [] { Global::IAPStreetPurchase = "street_pack"; },
       [] { return Global::IAPStreetPurchase.value_or("?").empty(); }},
      {"quest list from onboarding", E::quest_ui_list_opened, [] { Global::isDailyQuestOpenFromOnBoarding = true; },
       [] { return !Global::isDailyQuestOpenFromOnBoarding; }},
      {"super-chef attempts", E::superchef_milestone_completed,
       [] { Global::superChef_Analytics_OneXAttempts = Global::superChef_Analytics_ThreeXAttempts = 2; },
       [] { return Global::superChef_Analytics_OneXAttempts == 0 && Global::superChef_Analytics_ThreeXAttempts == 0; }},
      {"pelbin attempts", E::pelbin_milestone_completed, [] { Global::pelbinEvent_Analytics_TwoXAttempts = 3; },
       [] { return Global::pelbinEvent_Analytics_TwoXAttempts == 0; }},
      {"tickets bought", E::currency_sunk, [] { Global::superChef_Analytics_NumberOfTicketsBought = 9; },
       [] { return Global::superChef_Analytics_NumberOfTicketsBought == 0; }},
      {"milestone and phase", E::currency_sourced, [] { Global::milestoneNum = Global::phaseNum = 4; },
       [] { return Global::milestoneNum == 0 && Global::phaseNum == 0; }},
  };
  // SendAnalyticsEvent and SendAnalyticsEventForAmazon must both clear the fields, so each row
  // runs through one and then the other.
  for (bool fullEntry : {true, false}) {
    for (const auto& c : cases) {
      // Filling inside the loop matters for the second pass, which would otherwise find the fields
      // already empty and pass without testing the direct entry.
      c.fill();
      if (fullEntry)
        manager.SendAnalyticsEvent(c.event);
      else
        manager.SendAnalyticsEventForAmazon(c.event);
      EXPECT_TRUE(c.cleared()) << c.label << (fullEntry ? "" : " (direct entry)");
    }
  }
  // The pop-up's name was read before it was cleared; with none, "null".
  Forget();
  Global::PopupCustomAttrib1 = "StarterPack";
  manager.SendAnalyticsEvent(E::pop_up);
  // The same event with nothing filled in between: the first send takes "StarterPack" and clears
  // it, so the second finds an empty name.
  manager.SendAnalyticsEvent(E::pop_up);
  ASSERT_EQ(outlets->gameStateLabs.size(), 2u);
  EXPECT_EQ(Text(outlets->gameStateLabs[0].Value("pop_up_name")), "StarterPack");
  EXPECT_EQ(Text(outlets->gameStateLabs[1].Value("pop_up_name")), "null");
}

TEST_F(AnalyticsDispatchTest, StoreTransactionsNameTheirPlatformAndFailures) {
  const struct {
    E event;
    // Events that differ by platform share one name at GameStateLabs and are told apart by the
    // platform property. The gp double verification goes out as iap_transaction_failed from its
    // initiated event on, and it carries a fail reason.
    std::string gameStateLabs, platform;
    bool failure;
  } cases[] = {
      {E::iap_gp_transaction_initated, "iap_transaction_initiated", "gp", false},
      {E::iap_apple_transaction_initated, "iap_transaction_initiated", "apple", false},
      {E::iap_gp_double_verification_initiated, "iap_transaction_failed", "gp", true},
      {E::iap_gp_transaction_failed, "iap_transaction_failed", "gp", true},
      {E::iap_double_verification_failed, "iap_transaction_failed", "apple", true},
      {E::iap_apple_transaction_failed, "iap_transaction_failed", "apple", true},
  };
  // An empty currency code is sent as "null", and so is the product id, which this test never
  // sets.
  Global::IAPCurrencyCode = "";
  // Set for the initiated events too, so that the missing fail_reason on them comes from the kind
  // of event and not from an empty field.
  Global::IAPFailReason = "UserCancelled";
  for (const auto& c : cases) {
    Forget();
    manager.SendAnalyticsEvent(c.event);
    const SentEvent sent = OnlyGameStateLabsEvent();
    EXPECT_EQ(sent.name, c.gameStateLabs);
    EXPECT_EQ(Text(sent.Value("platform")), c.platform);
    EXPECT_EQ(Text(sent.Value("productsku")), "null");
    EXPECT_EQ(Text(sent.Value("iap_local_currency")), "null");
    EXPECT_EQ(Text(sent.Value("fail_reason")), c.failure ? "UserCancelled" : "<no key>");
  }
}

// A rewarded ad is told to Facebook, then to GameStateLabs, each value falling
// back on the ad's placement attribute when its own field is empty.
TEST_F(AnalyticsDispatchTest, ARewardedAdGoesToFacebookThenGameStateLabsWithItsFallbacks) {
  const struct {
    // The rows show a field with a value, one without, and one holding an empty text; the last two
    // count as empty alike. With "attr" as the attribute, an empty placement name is sent as
    // "attr", and with no attribute either, as "null". The reward type never takes the attribute:
    // it falls back on "Rewarded Video".
    std::optional<std::string> placementType, placementName, rewardType;
    std::string attrib, adId, placementId, adType;
  } cases[] = {
      {"level_end", "LevelEnd_2x", "coins", "attr", "level_end", "LevelEnd_2x", "coins"},
      {std::nullopt, std::string(), std::nullopt, "attr", "attr", "attr", "Rewarded Video"},
      {std::string(), std::nullopt, std::string(), "", "null", "null", "Rewarded Video"},
  };
  Global::cityID = 1;
  Global::set_levelNoForAnalytics(4);
  for (const auto& c : cases) {
    Forget();
    Global::ad_placement_type = c.placementType;
    Global::placementName = c.placementName;
    Global::ad_reward_type = c.rewardType;
    Global::CustomAttrib1 = c.attrib;
    // This goes through the direct entry and still reaches Facebook, which a segment event sent
    // this way does not.
    manager.SendAnalyticsEventForAmazon(E::ad_rewarded);
    ASSERT_EQ(outlets->facebook.size(), 1u);
    EXPECT_EQ(outlets->facebook[0].name, "RV_Complete");
    // Facebook gets the placement attribute as it stands. In the first row it receives "attr"
    // while GameStateLabs gets "level_end", and in the last row it receives the empty text, not
    // "null".
    EXPECT_EQ(outlets->facebook[0].texts, (analytics::TextPairs{{"placement", c.attrib}}));
    const SentEvent sent = OnlyGameStateLabsEvent();
    EXPECT_EQ(sent.name, "ad_rewarded");
    EXPECT_EQ(sent.Keys(), (std::vector<std::string>{"ad_id", "ad_placementId", "ad_type", "level_id", "street_id"}));
    EXPECT_EQ(Text(sent.Value("ad_id")), c.adId);
    EXPECT_EQ(Text(sent.Value("ad_placementId")), c.placementId);
    EXPECT_EQ(Text(sent.Value("ad_type")), c.adType);
    EXPECT_EQ(Text(sent.Value("level_id")), "4");
    EXPECT_EQ(Text(sent.Value("street_id")), "2");
  }
}

// The event features' reporters, as the feature would serve them.
template <class EventContract>
class ReportingFeature : public EventContract {
 public:
  // Returns the address of the feature's own slots, so a change a test makes to them shows in the
  // next event without serving the feature again.
  const contracts::EventAnalyticsSlots* AnalyticsReporter() override { return &slots; }
  contracts::EventAnalyticsSlots slots;
};

class TripOfTheBus : public contracts::Offers {
 public:
  int coinsOffered() override { return 300; }
  int gemsOffered() override { return 12; }
};

// The tower, streak, race and Vored events carry their feature's reporter
// slots; with no feature serving, the texts go as "null" and the metrics as 0.
TEST_F(AnalyticsDispatchTest, TheEventFeaturesEventsCarryTheirReportersSlots) {
  // Four metrics, then four attributes, each with a different value, so that a slot read in place
  // of another shows up at once. A coins_sourced of 3, for instance, can only come from the third
  // metric.
  const contracts::EventAnalyticsSlots filled{1, 2, 3, 4, "a1", "a2", "a3", "a4"};
  const struct {
    E event;
    std::string name;
    // The pairs stand in the order of sending. The same property may come from different slots:
    // stage_num is the second metric in tof_ftue_main and the fourth attribute in
    // tof_level_attempt. Without a reporter it is therefore "0" in the first and "null" in the
    // second.
    std::vector<std::pair<std::string, std::string>> withReporter, without;
  } cases[] = {
      {E::tof_ftue_main,
       "tof_ftue_main",
       {{"FTUE_state", "a1"}, {"tower_of_fortune_id", "a2"}, {"stage_num", "2"}},
       {{"FTUE_state", "null"}, {"tower_of_fortune_id", "null"}, {"stage_num", "0"}}},
      {E::golden_skillet,
       "golden_skillet",
       {{"tower_of_fortune_id", "a2"}, {"skillet_Collected", "1"}, {"requiredSkillet", "2"}},
       {{"tower_of_fortune_id", "null"}, {"skillet_Collected", "0"}, {"requiredSkillet", "0"}}},
      {E::tower_of_fortune, "tower_of_fortune", {}, {}},
      {E::tof_level_attempt,
       "tof_level_attempt",
       {{"attempt_result", "a1"},
        {"tower_of_fortune_id", "a2"},
        {"replayed_status", "a3"},
        {"stage_num", "a4"},
        {"booster_sourced", "1"},
        {"gems_sourced", "2"},
        {"coins_sourced", "3"}},
       {{"attempt_result", "null"},
        {"tower_of_fortune_id", "null"},
        {"replayed_status", "null"},
        {"stage_num", "null"},
        {"booster_sourced", "0"},
        {"gems_sourced", "0"},
        {"coins_sourced", "0"}}},
      {E::streak,
       "streak",
       {{"streak_status", "a1"}, {"streak_result", "a2"}, {"milestone_num", "1"}},
       {{"streak_status", "null"}, {"streak_result", "null"}, {"milestone_num", "0"}}},
      {E::race_start,
       "race_start",
       {{"race_status", "a1"}, {"race_milestone_id", "a3"}, {"rank", "2"}},
       {{"race_status", "null"}, {"race_milestone_id", "null"}, {"rank", "0"}}},
      {E::race_fin,
       "race_finished",
       {{"race_status", "a1"}, {"race_milestone_id", "a3"}, {"rank", "2"}, {"race_result", "a2"}},
       {{"race_status", "null"}, {"race_milestone_id", "null"}, {"rank", "0"}, {"race_result", "null"}}},
      {E::vored_order,
       "vored_order",
       {{"order_id", "a1"}, {"order_status", "a3"}},
       {{"order_id", "null"}, {"order_status", "null"}}},
  };
  const auto check = [&](bool served) {
    for (const auto& c : cases) {
      Forget();
      manager.SendAnalyticsEvent(c.event);
      const SentEvent sent = OnlyGameStateLabsEvent();
      EXPECT_EQ(sent.name, c.name);
      const auto& expected = served ? c.withReporter : c.without;
      std::vector<std::string> keys;
      for (const auto& [key, value] : expected) {
        keys.push_back(key);
        EXPECT_EQ(Text(sent.Value(key)), value) << c.name << " " << key << (served ? " served" : " not served");
      }
      // The key list must match exactly, which gives tower_of_fortune its meaning here: that event
      // goes out with no property at all.
      EXPECT_EQ(sent.Keys(), keys) << c.name;
    }
  };
  // This has to run before the features are registered, because they stay registered for the rest
  // of the test.
  check(false);
  auto tower = std::make_shared<ReportingFeature<contracts::TowerEvent>>();
  auto streak = std::make_shared<ReportingFeature<contracts::StreakEvent>>();
  auto race = std::make_shared<ReportingFeature<contracts::RaceEvent>>();
  auto vored = std::make_shared<ReportingFeature<contracts::VoredEvent>>();
  // Each feature gets a copy of the slots, so clearing a text in the tower's below leaves the
  // others alone.
  tower->slots = streak->slots = race->slots = vored->slots = filled;
  engine().SetService<contracts::TowerEvent>(tower);
  engine().SetService<contracts::StreakEvent>(streak);
  engine().SetService<contracts::RaceEvent>(race);
  engine().SetService<contracts::VoredEvent>(vored);
  check(true);
  // An empty text in a served reporter is "not set" too.
  tower->slots.CustomAttrib2.clear();
  Forget();
  manager.SendAnalyticsEvent(E::golden_skillet);
  EXPECT_EQ(Text(OnlyGameStateLabsEvent().Value("tower_of_fortune_id")), "null");
}

// The festival, as the reward model's booster grants and its own reports see it.
class BoosterCountingFestival : public ReportingFeature<contracts::Festival> {
 public:
  bool BoostersCounted() override { return true; }
  void AddBoosterCount(contracts::BoosterType, int count) override { added += count; }
  // The sum of the counts handed over, with which the test can tell that a grant reached the
  // festival once and in full.
  int added = 0;
};

// booster_sourced has two senders with their own slots: a grant of event
// boosters through the reward model and the festival's own reports. Each
// send is one report carrying its sender's values; a grant's values do not
// stay to stand in for the festival's next report.
TEST_F(AnalyticsDispatchTest, BoosterSourcedCarriesTheValuesOfTheOneWhoSendsIt) {
  auto festival = std::make_shared<BoosterCountingFestival>();
  // The slots hold values the grant below does not use, such as the metrics 5 and 1, so that a
  // mixture of the two reports would be seen.
  festival->slots = {2, 0, 5, 1, "rvf_milestone_free", "Jukebox", "9", "new_user"};
  engine().SetService<contracts::Festival>(festival);
  // The manager is a member of the fixture and was not made with new, so the shared pointer gets a
  // deleter that does nothing. The default one would try to delete it.
  engine().SetService<contracts::Analytics>(std::shared_ptr<contracts::Analytics>(&manager, [](auto*) {}));
  auto model = std::make_shared<rewards::RewardsService>();
  engine().SetService<contracts::Rewards>(model);
  // Reads the eight slots by name in a fixed order, metrics before attributes, which is how both
  // senders' expected lists are written. OnlyGameStateLabsEvent also makes sure that a send makes
  // one report and not one for each sender.
  const auto sentValues = [&] {
    const SentEvent sent = OnlyGameStateLabsEvent();
    EXPECT_EQ(sent.name, "booster_sourced");
    std::vector<std::string> values;
    for (const char* key : {"custom_metric_1", "custom_metric_2", "custom_metric_3", "custom_metric_4",
                            "custom_attrib_1", "custom_attrib_2", "custom_attrib_3", "custom_attrib_4"})
      values.push_back(Text(sent.Value(key)));
    return values;
  };
  const std::vector<std::string> festivalsOwn{"2", "0", "5", "1", "rvf_milestone_free", "Jukebox", "9", "new_user"};

  Forget();
  manager.SendAnalyticsEventForAmazon(E::booster_sourced);
  EXPECT_EQ(sentValues(), festivalsOwn);

  contracts::RewardsData granted;
  granted.rewardType = contracts::RewardDataType::NoBurn;
  // A value of 3 is expected in two places: as the count added to the festival and as the report's
  // first metric.
  granted.rewardValue = 3;
  granted.trackingValue = "tof_grand_reward";
  granted.trackingValueAttri3 = "pitch_7";
  Forget();
  model->GiveRewards(std::vector<contracts::RewardsData>{granted}, true, engine::Vector3{}, true, 1);
  EXPECT_EQ(festival->added, 3);
  // The grant fills the first metric with its value, the first attribute with its tracking value,
  // the second with the booster's name and the third with trackingValueAttri3. The slots it leaves
  // open go out as 0 and "null", not as the festival's 5, 1 and "new_user".
  EXPECT_EQ(sentValues(),
            (std::vector<std::string>{"3", "0", "0", "0", "tof_grand_reward", "No Burn", "pitch_7", "null"}))
      << "the grant's report carries the festival's last values";
  // The reward model offers its report only while the grant is being sent. If it stayed, the
  // festival's next booster_sourced would find it.
  EXPECT_EQ(model->BoosterReport(), nullptr);

  Forget();
  // The same call as before the grant must give the same values as before it.
  manager.SendAnalyticsEventForAmazon(E::booster_sourced);
  EXPECT_EQ(sentValues(), festivalsOwn) << "the festival's report carries the last grant's values";
}

// The party bus's claim reports the current trip's coins and gems, 0 without a bus.
TEST_F(AnalyticsDispatchTest, APartyBusClaimReportsTheTripsCoinsAndGems) {
  Global::cityID = 2;
  for (const bool withBus : {false, true}) {
    // The service is registered in the second pass only, so the pass without a bus has to come
    // first.
    if (withBus) engine().SetService<contracts::Offers>(std::make_shared<TripOfTheBus>());
    Forget();
    manager.SendAnalyticsEvent(E::party_bus_reward_claimed);
    const SentEvent sent = OnlyGameStateLabsEvent();
    EXPECT_EQ(sent.name, "party_bus_reward_claimed");
    EXPECT_EQ(sent.Keys(), (std::vector<std::string>{"currency_1_id", "currency_1_amount", "currency_2_id",
                                                     "currency_2_amount", "street_id"}));
    EXPECT_EQ(Text(sent.Value("currency_1_id")), "Coins");
    // Without a bus the amounts are the number 0, not an absent value, so the five keys are the
    // same in both passes.
    EXPECT_EQ(sent.Value("currency_1_amount"), std::optional<AnalyticsValue>(withBus ? 300 : 0));
    EXPECT_EQ(Text(sent.Value("currency_2_id")), "Gems");
    EXPECT_EQ(sent.Value("currency_2_amount"), std::optional<AnalyticsValue>(withBus ? 12 : 0));
    EXPECT_EQ(Text(sent.Value("street_id")), "3");
  }
}

// The store, the restaurant offer and the product sheet as a bought street sees them.
struct StreetPurchaseWorld : contracts::Store {
  contracts::TypeOfPayer payer = contracts::TypeOfPayer::NonPayer;
  contracts::TypeOfPayer typeOfPayer() override { return payer; }
};
struct RestaurantOffer : contracts::Offers {
  // The default lies outside the streets; each row below sets its own.
  int street = -1;
  int CityIDForResturantOffer() override { return street; }
};
struct DollarPrices : contracts::RemoteConfig {
  // Only street_pack_3 has a price. Another id, such as the blank one below, is priced 0, which is
  // what the rows bought by the offer expect.
  float GetDefaultValueForSkuId(const std::string& skuId) override { return skuId == "street_pack_3" ? 4.99f : 0.0f; }
};

// A bought street sends the street's unlock first, then the purchase: named by
// the map when bought in the store, by the offer's street and the payer
// status otherwise; the product id is cleared after.
TEST_F(AnalyticsDispatchTest, ABoughtStreetSendsItsUnlockThenThePurchaseByHowItWasBought) {
  auto store = std::make_shared<StreetPurchaseWorld>();
  auto offer = std::make_shared<RestaurantOffer>();
  engine().SetService<contracts::Store>(store);
  engine().SetService<contracts::Offers>(offer);
  engine().SetService<contracts::RemoteConfig>(std::make_shared<DollarPrices>());
  const struct {
    const char* name;
    // No value, an empty text and a text of two spaces count alike as not bought in the store, and
    // the offer then names the street. The blank text is still sent as iap_id unchanged.
    std::optional<std::string> purchase;
    int offerStreet;
    contracts::TypeOfPayer payer;
    // An offer's purchase builds its name from a fixed start, the offer's street and the payer
    // status: street 5 and a non-payer give restaurant_unlock_bought_for_orientalStreet_np. A
    // payer's name ends in _p, and OfferConvertedPayer counts as a payer. Street 40 has no name,
    // which leaves two underscores in a row.
    std::string streetName, method, payerStatus, iapId;
    // The price comes as a float and is widened to a double. The row writes 4.99f so that it goes
    // through the same widening: the double 4.99 is a slightly different number and would not
    // compare equal.
    double price;
    bool namedInLog;
  } cases[] = {
      {"in the store", "street_pack_3", 9, contracts::TypeOfPayer::Payer, "bakerStreet", "IAPStreetPurchase", "payer",
       "street_pack_3", 4.99f, false},
      {"by the offer", std::nullopt, 5, contracts::TypeOfPayer::NonPayer,
       "restaurant_unlock_bought_for_orientalStreet_np", "restaurant_offer", "non_payer", "", 0.0, false},
      {"by the offer, a payer", std::string("  "), 5, contracts::TypeOfPayer::OfferConvertedPayer,
       "restaurant_unlock_bought_for_orientalStreet_p", "restaurant_offer", "payer", "  ", 0.0, true},
      {"an offer outside the streets", std::string(), 40, contracts::TypeOfPayer::NonPayer,
       "restaurant_unlock_bought_for__np", "restaurant_offer", "non_payer", "", 0.0, false},
  };
  // The current street is bakerStreet. The store purchase is named by it, although the offer's
  // street is 9 in that row.
  Global::cityID = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    // Made anew in each pass, so that the log check below sees only the lines of this send.
    engine::LogCapture log;
    Global::IAPStreetPurchase = c.purchase;
    offer->street = c.offerStreet;
    store->payer = c.payer;
    manager.SendAnalyticsEvent(E::restaurant_unlock_bought);
    ASSERT_EQ(outlets->gameStateLabs.size(), 2u)
        << ::testing::PrintToString(RecordingOutlets::Names(outlets->gameStateLabs));
    EXPECT_EQ(outlets->gameStateLabs[0].name, "street_unlock");
    // The unlock names the current street in each row, also where the purchase after it is named
    // by the offer's street 5 or 40.
    EXPECT_EQ(Text(outlets->gameStateLabs[0].Value("street_name")), "bakerStreet");
    const SentEvent& sent = outlets->gameStateLabs[1];
    EXPECT_EQ(sent.name, "restaurant_unlock_bought");
    EXPECT_EQ(sent.Keys(), (std::vector<std::string>{"street_name", "street_unlock_method", "payer_status", "iap_id",
                                                     "iap_global_amount_1"}));
    EXPECT_EQ(Text(sent.Value("street_name")), c.streetName);
    EXPECT_EQ(Text(sent.Value("street_unlock_method")), c.method);
    EXPECT_EQ(Text(sent.Value("payer_status")), c.payerStatus);
    EXPECT_EQ(Text(sent.Value("iap_id")), c.iapId);
    EXPECT_EQ(sent.Value("iap_global_amount_1"), std::optional<AnalyticsValue>(c.price));
    // The log names the purchase only in the row with the blank product id: it is bought by the
    // offer, yet its id is not empty.
    EXPECT_EQ(log.Contains("values " + c.streetName), c.namedInLog);
    EXPECT_EQ(Global::IAPStreetPurchase, std::optional<std::string>(std::string())) << "cleared after the events";
  }
}

// Firebase events carry the current street and level, whatever the caller
// passes, and go out only while Firebase is on and ready.
TEST_F(AnalyticsDispatchTest, AFirebaseEventCarriesTheCurrentStreetAndLevelAndWaitsForNothing) {
  Global::cityID = 2;
  Global::set_levelNoForAnalytics(12);
  Global::coinsEarned_LevelResult = 35;
  // The 7 and 3 differ from the current street and level on purpose. The event must carry 3, which
  // is index 2 plus one, and 12.
  manager.SendFirebaseEvent(E::n_level, 7, 3);
  ASSERT_EQ(outlets->firebase.size(), 1u);
  const SentEvent& sent = outlets->firebase.front();
  EXPECT_EQ(sent.name, "n_level");
  // Firebase events count the street from one, unlike Facebook's event and the trackers' defaults,
  // which send the raw index 2 under the same key.
  EXPECT_EQ(Text(sent.Value("content_city_number")), "3");
  EXPECT_EQ(Text(sent.Value("content_level_number")), "12");
  // The test sets no result, so this is what the field holds after a reset.
  EXPECT_EQ(Text(sent.Value("Result")), "Win");
  EXPECT_EQ(Text(sent.Value("CoinsEarned")), "35");
  for (bool ready : {false}) {
    Forget();
    outlets->firebaseReady = ready;
    manager.SendFirebaseEvent(E::n_level);
    EXPECT_TRUE(outlets->firebase.empty());
  }
  Forget();
  // The service is ready again and only the manager's switch is off, so the empty list below is
  // the switch's doing.
  outlets->firebaseReady = true;
  manager.enableFirebaseAnalytics = false;
  manager.SendFirebaseEvent(E::n_level);
  EXPECT_TRUE(outlets->firebase.empty());
}

// Each Firebase event with parameters of its own sends them, in order, before
// the common ones.
TEST_F(AnalyticsDispatchTest, AFirebaseEventSendsItsOwnParametersBeforeTheCommonOnes) {
  using Params = std::vector<std::pair<std::string, std::string>>;
  // What the common parameters hold after a reset: street index 0 goes out as 1, and the level,
  // which no row sets, as 1.
  const Params common = {{"content_city_number", "1"},
                         {"content_level_number", "1"},
                         {"player_level", "1"},
                         {"wallet_balance_gc", "0"},
                         {"wallet_balance_pc", "0"}};
  const struct {
    E event;
    void (*fill)();
    // In the order of sending. A row may list properties its fill leaves alone, such as
    // EventResult or NumberOfTimesCasino: they go out with their field's value after a reset,
    // "false" and "0".
    Params own;
  } cases[] = {
      {E::n_iap,
       [] {
         Global::iap_product_bought = "gems_pack_1";
         Global::iap_product_price = 1.99;
         // An empty source is sent as "others".
         Global::iap_purchase_source = "";
       },
       {{"ProductID", "gems_pack_1"}, {"Price", "1.99"}, {"Source", "others"}}},
      {E::n_level,
       [] {
         Global::levelResultValue = Global::LevelResultValue::Lost;
         Global::coinsEarned_LevelResult = 12;
         // The level number picks the entries of the two attempt tables, so 3 leads to the 2 and
         // the 5 set below. It is not what the Level property sends: that stays at 1, like
         // content_level_number.
         GameManager::levelNumber = 3;
         Global::attempts_after_level_win[3] = 2;
         Global::attempts_before_level_win[3] = 5;
       },
       {{"Result", "Lost"},
        {"CoinsEarned", "12"},
        {"Level", "1"},
        {"attempts_after_level_win", "2"},
        {"attempts_before_level_win", "5"}}},
      {E::n_limited_time_event,
       [] {
         Global::limitedTypeEventName = Global::LimitedTypeEventName::SuperChef;
         Global::event_status = "started";
         Global::mileStone_cleared = 2;
         // This event's Level comes from a field of its own and goes out as 7, while
         // content_level_number beside it stays at 1.
         Global::firebase_analytics_level = 7;
       },
       {{"EventName", "SuperChef"},
        {"Status", "started"},
        {"MilestoneLevel", "2"},
        {"EventResult", "false"},
        {"Level", "7"}}},
      {E::n_casino,
       [] {
         Global::citymapEventsCashType = Global::CitymapEventCashType::Ad;
         Global::coin_used_for_conversion = 300;
         Global::casino_reward_type = "gems";
         Global::citymap_event_gems_recieved = 4;
       },
       {{"NumberOfTimesCasino", "0"},
        {"Type", "Ad"},
        {"CoinAmount", "300"},
        {"RewardType", "gems"},
        {"RewardAmount", "4"}}},
      {E::n_item_purchase,
       [] {
         Global::itemPurchaseType = Global::ItemPurchaseType::Appliances;
         Global::item_name = "Oven";
         Global::item_upgrade_level = 3;
         Global::item_cost_coin = 250;
         Global::item_cost_gem = 0;
         Global::Sunktype = "Coins";
       },
       {{"ItemType", "Appliances"},
        {"ItemName", "Oven"},
        {"ItemUpgradeLevel", "3"},
        {"SunkType", "Coins"},
        {"CoinCost", "250"},
        {"GemCost", "0"},
        {"Level", "1"}}},
      {E::n_ui_button_click, [] { Global::ui_button_click = "store_open"; }, {{"Button_click", "store_open"}}},
      {E::first_launch, [] {}, {}},
  };
  for (const auto& c : cases) {
    Forget();
    // Before the fill, so that a row starts from the defaults and not from what the rows before it
    // have set.
    Global::ResetForTests();
    c.fill();
    manager.SendFirebaseEvent(c.event);
    // The level number belongs to GameManager and not to Global, so it is put back by hand. This
    // stands before the assertion, which on failure would leave the test with the 3 still set.
    GameManager::levelNumber = 0;
    ASSERT_EQ(outlets->firebase.size(), 1u);
    Params sent;
    for (const auto& [key, value] : outlets->firebase[0].properties)
      sent.emplace_back(key, analytics::ValueText(value));
    // The whole list is compared, so a common parameter placed before an own one fails just as a
    // missing one does.
    Params expected = c.own;
    expected.insert(expected.end(), common.begin(), common.end());
    EXPECT_EQ(sent, expected) << analytics::EventNameText(c.event);
  }
}

// The events whose values come from the caller: each takes its metric and
// attribute values, and a button click its pop-up, to Firebase (own ones
// before the common ones) and, where it has one, its GameStateLabs event;
// an ad impression short of its ad names or revenue reaches neither.
TEST_F(AnalyticsDispatchTest, ListValuedFirebaseEventsCarryTheCallersValues) {
  using Params = std::vector<std::pair<std::string, std::string>>;
  // The number of common parameters at the end of a Firebase event, the same five the test above
  // lists by name.
  const size_t commonCount = 5;
  const std::vector<std::string> adNames = {"max", "applovin", "rv_unit", "REWARDED", "USD"};
  std::vector<std::string> adNamesWithFallback = adNames;
  // The sixth name is the fallback flag. With only five names the event goes out with
  // currency_fallback "false".
  adNamesWithFallback.push_back("true");
  const struct {
    const char* label;
    E event;
    // Values are matched by position: a milestone's 3, 500 and 2.5 become milestone, CoinsSourced
    // and GemsSourced. An impression takes its revenue from the first, sent as value to Firebase
    // and as ad_revenue to GameStateLabs.
    std::vector<double> metrics;
    // Also matched by position: a pop-up offer takes the product id, the pop-up's name and the
    // pop-up's id, in that order. Its coins_sourced comes from Global's gcSourced, not from the
    // caller. A rate-us takes its key and value from here.
    std::vector<std::string> attributes;
    // Firebase takes the pop-up only when both texts are given, so an id without a name is left
    // out there. GameStateLabs still gets the id on its own.
    std::string popUpId, popUpName;
    // An empty list is not the same as none: a rate-us with an empty key, or with one attribute,
    // still sends its event with only the common parameters.
    std::optional<Params> firebase;  // nullopt: no Firebase event
    std::vector<std::pair<std::string, Params>> gameStateLabs;
  } cases[] = {
      {"ad impression",
       E::custom_ad_impression,
       {0.25},
       adNames,
       "",
       "",
       Params{{"ad_platform", "max"},
              {"ad_source", "applovin"},
              {"ad_unit_name", "rv_unit"},
              {"ad_format", "REWARDED"},
              {"currency", "USD"},
              {"currency_fallback", "false"},
              {"value", "0.25"}},
       {{"custom_ad_impression",
         {{"ad_id", "null"},
          {"ad_placementId", "null"},
          {"ad_platform", "max"},
          {"ad_source", "applovin"},
          {"ad_unit_name", "rv_unit"},
          {"ad_format", "REWARDED"},
          {"currency", "USD"},
          {"currency_fallback", "false"},
          {"ad_revenue", "0.25"},
          {"ad_type", "Rewarded Video"},
          {"level_id", "1"},
          {"street_id", "3"}}}}},
      {"ad impression with its fallback flag",
       E::custom_ad_impression,
       {1.5},
       adNamesWithFallback,
       "",
       "",
       Params{{"ad_platform", "max"},
              {"ad_source", "applovin"},
              {"ad_unit_name", "rv_unit"},
              {"ad_format", "REWARDED"},
              {"currency", "USD"},
              {"currency_fallback", "true"},
              {"value", "1.5"}},
       {{"custom_ad_impression",
         {{"ad_id", "null"},
          {"ad_placementId", "null"},
          {"ad_platform", "max"},
          {"ad_source", "applovin"},
          {"ad_unit_name", "rv_unit"},
          {"ad_format", "REWARDED"},
          {"currency", "USD"},
          {"currency_fallback", "true"},
          {"ad_revenue", "1.5"},
          {"ad_type", "Rewarded Video"},
          {"level_id", "1"},
          {"street_id", "3"}}}}},
      {"ad impression with four names",
       E::custom_ad_impression,
       {0.25},
       {"max", "applovin", "rv_unit", "REWARDED"},
       "",
       "",
       std::nullopt,
       {}},
      {"ad impression without revenue", E::custom_ad_impression, {}, adNames, "", "", std::nullopt, {}},
      {"rate-us pair", E::RateUs, {}, {"rating", "5"}, "", "", Params{{"rating", "5"}}, {}},
      {"rate-us pair without a key", E::RateUs, {}, {"", "5"}, "", "", Params{}, {}},
      {"rate-us with one attribute", E::RateUs, {}, {"rating"}, "", "", Params{}, {}},
      {"pop-up offer",
       E::kinoa_popup,
       {},
       {"sku_7", "starter_offer", "p12"},
       "",
       "",
       Params{{"SKU_ID", "sku_7"},
              {"pop_up_name", "starter_offer"},
              {"pop_up_ID", "p12"},
              {"coins_sourced", "150"},
              {"gems_sourced", "null"}},
       {}},
      {"milestone",
       E::progression_ms,
       {3, 500, 2.5},
       {"quest"},
       "",
       "",
       Params{{"milestone", "3"}, {"CoinsSourced", "500"}, {"GemsSourced", "2.5"}, {"SourceType", "quest"}},
       {}},
      {"button with its pop-up",
       E::n_ui_button_click,
       {},
       {},
       "p12",
       "starter_offer",
       Params{{"Button_click", "buy"}, {"pop_up_id", "p12"}, {"pop_up_name", "starter_offer"}},
       {{"n_ui_button_click", {{"Button_click", "buy"}, {"pop_up_id", "p12"}, {"pop_up_name", "starter_offer"}}}}},
      {"button with a pop-up id only",
       E::n_ui_button_click,
       {},
       {},
       "p12",
       "",
       Params{{"Button_click", "buy"}},
       {{"n_ui_button_click", {{"Button_click", "buy"}, {"pop_up_id", "p12"}}}}},
  };
  for (const auto& c : cases) {
    Forget();
    Global::ResetForTests();
    // The reset has put the street back to 0, so it is set here for each row. Index 2 is the
    // street_id "3" the impressions expect.
    Global::cityID = 2;
    Global::gcSourced = "150";
    Global::ui_button_click = "buy";
    // The two zeros are the street and level arguments, which the event does not use.
    manager.SendFirebaseEvent(c.event, 0, 0, c.metrics, c.attributes, c.popUpId, c.popUpName);
    ASSERT_EQ(outlets->firebase.size(), c.firebase ? 1u : 0u) << c.label;
    if (c.firebase) {
      Params sent;
      for (const auto& [key, value] : outlets->firebase[0].properties) sent.emplace_back(key, Text(value));
      // The size is checked before the list is cut, because resize would hide a surplus own
      // parameter, or fill up a short list with empty pairs.
      ASSERT_EQ(sent.size(), c.firebase->size() + commonCount) << c.label;
      // Cuts off the common parameters at the end and leaves the event's own ones for comparison.
      sent.resize(c.firebase->size());
      EXPECT_EQ(sent, *c.firebase) << c.label;
    }
    std::vector<std::pair<std::string, Params>> labs;
    for (const SentEvent& event : outlets->gameStateLabs) {
      Params properties;
      for (const auto& [key, value] : event.properties) properties.emplace_back(key, Text(value));
      labs.emplace_back(event.name, properties);
    }
    EXPECT_EQ(labs, c.gameStateLabs) << c.label;
  }
  // Named as a catalogue event, a click or an impression goes nowhere: their
  // GameStateLabs event belongs to the Firebase send.
  Forget();
  manager.SendAnalyticsEvent(E::n_ui_button_click);
  manager.SendAnalyticsEvent(E::custom_ad_impression);
  EXPECT_TRUE(outlets->gameStateLabs.empty());
  // The placement the ad manager set goes with the impression.
  Forget();
  Global::ad_placement_type = "level_complete";
  Global::placementName = "rv_level_end";
  // The same impression as in the first row, which sent "null" for both placement properties
  // because the reset had emptied these fields.
  manager.SendFirebaseEvent(E::custom_ad_impression, 0, 0, {0.25}, adNames);
  ASSERT_EQ(outlets->gameStateLabs.size(), 1u);
  EXPECT_EQ(Text(outlets->gameStateLabs[0].Value("ad_id")), "level_complete");
  EXPECT_EQ(Text(outlets->gameStateLabs[0].Value("ad_placementId")), "rv_level_end");
  // Nothing of either goes out while Firebase is not ready.
  Forget();
  outlets->firebaseReady = false;
  manager.SendFirebaseEvent(E::custom_ad_impression, 0, 0, {0.25}, adNames);
  manager.SendFirebaseEvent(E::n_ui_button_click, 0, 0, {}, {}, "p12", "starter_offer");
  EXPECT_TRUE(outlets->firebase.empty());
  EXPECT_TRUE(outlets->gameStateLabs.empty());
}

// The device id goes out with no event; the other ids only once consent
// allows them.
TEST_F(AnalyticsDispatchTest, NoIdLeavesBeforeConsentAndTheDeviceIdNeverDoes) {
  // The installation id needs a value: with none to send, its absence before consent would show
  // nothing.
  Global::firebaseInstallationID = "fid-123";
  for (bool consent : {false, true}) {
    Forget();
    Consent(consent);
    // Walks through the whole catalogue by number and names each event at both entries, so an
    // event added later is covered without a change here. This relies on the enum's values running
    // from 0 without gaps.
    for (int i = 0; i < analytics::kAnalyticsEventCount; ++i) {
      manager.SendAnalyticsEvent(static_cast<E>(i));
      manager.SendFirebaseEvent(static_cast<E>(i));
    }
    // Here the id comes from the caller under a key of its own, so consent must also govern data
    // that the manager did not read itself.
    manager.TrackEvent("User_FID", contracts::Analytics::CustomData{{"User_FID", "fid-123"}}, true);
    // Each id found is noted as event name, dot, key, so that a failure says which event carried
    // it.
    std::vector<std::string> idKeysSent;
    for (const auto* service : {&outlets->gameStateLabs, &outlets->firebase, &outlets->facebook, &outlets->singular})
      for (const SentEvent& sent : *service)
        for (const std::string& key : sent.Keys())
          if (key == "udid" || key == "fbid" || key == "installation_id" || key == "User_FID")
            idKeysSent.push_back(sent.name + "." + key);
    EXPECT_EQ(std::count(idKeysSent.begin(), idKeysSent.end(), "n_level.udid"), 0);
    // Holds in both passes: consent frees the other ids but not the device id.
    for (const std::string& sent : idKeysSent) EXPECT_EQ(sent.find(".udid"), std::string::npos) << sent;
    if (!consent) {
      EXPECT_TRUE(idKeysSent.empty()) << ::testing::PrintToString(idKeysSent);
    } else {
      // Shows that the empty list before consent is consent's doing: each of the three other ids
      // does go out once it is given, one through Firebase's n_level, one in a free-named event
      // and one in a segment event.
      for (const char* expected : {"n_level.installation_id", "User_FID.User_FID", "Seg_party_bus_unlocked.fbid"})
        EXPECT_NE(std::find(idKeysSent.begin(), idKeysSent.end(), expected), idKeysSent.end()) << expected;
    }
  }
}

// A free-named event goes to the attribution service, started by its wrapper
// first, and to Facebook only when the caller asks; an ignored name never
// reaches Facebook.
TEST_F(AnalyticsDispatchTest, AFreeNamedEventReachesTheAttributionServiceAndFacebookWhenAsked) {
  using Data = contracts::Analytics::CustomData;
  const struct {
    // No data and empty data give the same result, an event without pairs.
    std::optional<Data> data;
    bool toFacebook;
    analytics::TextPairs sent;
  } cases[] = {
      {std::nullopt, false, {}},
      {std::nullopt, true, {}},
      {Data{{"pack", "starter"}, {"price", "1.99"}}, true, {{"pack", "starter"}, {"price", "1.99"}}},
      {Data{}, false, {}},
  };
  for (const auto& c : cases) {
    Forget();
    manager.TrackEvent("iap_store_screen_shown", c.data, c.toFacebook);
    ASSERT_EQ(outlets->singular.size(), 1u);
    EXPECT_EQ(outlets->singular[0].name, "iap_store_screen_shown");
    EXPECT_EQ(outlets->singular[0].texts, c.sent);
    // The wrapper notes the reason for which it was started. One entry means one start for the
    // call, and the text names the form of TrackEvent used: this one takes a dictionary.
    EXPECT_EQ(outlets->singularReasons, std::vector<std::string>{"TrackEvent(Dictionary)"});
    EXPECT_EQ(outlets->facebook.size(), c.toFacebook ? 1u : 0u);
    if (c.toFacebook) {
      EXPECT_EQ(outlets->facebook[0].texts, c.sent);
    }
  }
  Forget();
  // The list holds names, and matching is done per event: first_launch, sent right after, still
  // arrives.
  manager.facebooksEventsToIgnore.insert("app_launch");
  manager.SendFacebookEvents("app_launch");
  // The third argument is a number for Facebook to add up over events. It travels beside the
  // pairs, not among them.
  manager.SendFacebookEvents("first_launch", {}, 2.5f);
  EXPECT_EQ(RecordingOutlets::Names(outlets->facebook), std::vector<std::string>{"first_launch"});
  EXPECT_EQ(outlets->facebook[0].valueToSum, std::optional<float>(2.5f));
}

// The flat form pairs its arguments (a key left without a value is dropped)
// and says so to the attribution service's wrapper; an ad's Facebook event
// carries its type alone.
TEST_F(AnalyticsDispatchTest, AFlatArgumentEventAndAnAdEventReachTheirServices) {
  const struct {
    // Read two at a time as key and value: four arguments make two pairs, and three make one, with
    // "dangling" left over. No arguments still send the event.
    std::vector<std::string> args;
    bool toFacebook;
    analytics::TextPairs sent;
  } cases[] = {
      {{}, true, {}},
      {{"pack", "starter", "price", "1.99"}, false, {{"pack", "starter"}, {"price", "1.99"}}},
      {{"pack", "starter", "dangling"}, true, {{"pack", "starter"}}},
  };
  for (const auto& c : cases) {
    Forget();
    manager.TrackEvent("iap_store_screen_shown", c.toFacebook, c.args);
    ASSERT_EQ(outlets->singular.size(), 1u);
    // A list left with an odd end still sends its complete pairs; the event itself is not dropped.
    EXPECT_EQ(outlets->singular[0].texts, c.sent);
    EXPECT_EQ(outlets->singularReasons, std::vector<std::string>{"TrackEvent(Args)"});
    ASSERT_EQ(outlets->facebook.size(), c.toFacebook ? 1u : 0u);
    if (c.toFacebook) {
      EXPECT_EQ(outlets->facebook[0].texts, c.sent);
    }
  }
  Forget();
  manager.LogFacebookAdEvent("ad_interstitial_watch", "interstitial");
  ASSERT_EQ(outlets->facebook.size(), 1u);
  EXPECT_EQ(outlets->facebook[0].texts, (analytics::TextPairs{{"ad_type", "interstitial"}}));
  // The manager's kept pairs are replaced, not added to: nothing remains of the pack sent to
  // Facebook earlier in this test.
  EXPECT_EQ(manager.paramForFB(), (analytics::TextPairs{{"ad_type", "interstitial"}}));
  for (bool switchedOff : {true, false}) {
    Forget();
    manager.enableFacebookAnalytics = !switchedOff;
    // The flag is used both ways so that each pass fails a single condition: first the switch is
    // off with Facebook ready, then the switch is on with Facebook not ready.
    outlets->facebookReady = switchedOff;
    manager.LogFacebookAdEvent("ad_interstitial_watch", "interstitial");
    EXPECT_TRUE(outlets->facebook.empty());
  }
}

// The store and the ads report through the contract: the attribution
// service is started first with the call's own reason, the purchase goes to
// it and to the in-house trackers, and an id among its attributes waits for
// consent like every other.
TEST_F(AnalyticsDispatchTest, APurchaseGoesToTheAttributionServiceAndTheTrackersWithItsReason) {
  contracts::Analytics& front = manager;
  const contracts::StoreProduct pack{"com.tarvello.gems_100", 4.99, "EUR", true};
  const contracts::Analytics::CustomData attributes{{"fbid", "1234"}, {"pack", "gems_100"}};
  for (bool consent : {false, true}) {
    SCOPED_TRACE(consent ? "after consent" : "before consent");
    Forget();
    Consent(consent);
    // This first form has no event name. The second gives one, with no attributes and marked as
    // restored, so the two entries in each list can be told apart by their content.
    front.TrackIAP(pack, attributes, false);
    front.TrackIAP("iap_sing", pack, {}, true);
    EXPECT_EQ(outlets->singularReasons, (std::vector<std::string>{"TrackIAP(Product)", "TrackIAP(EventName,Product)"}));
    // Before consent only the pair with the id is taken out. The purchase itself still goes, with
    // its other attribute.
    const analytics::TextPairs sent = consent ? analytics::TextPairs{{"fbid", "1234"}, {"pack", "gems_100"}}
                                              : analytics::TextPairs{{"pack", "gems_100"}};
    ASSERT_EQ(outlets->singularPurchases.size(), 2u);
    ASSERT_EQ(outlets->inHousePurchases.size(), 2u);
    // Both services must get the same product, attributes and restored mark, so one set of checks
    // runs over both lists.
    for (const auto* purchases : {&outlets->singularPurchases, &outlets->inHousePurchases}) {
      const auto& unnamed = (*purchases)[0];
      const auto& named = (*purchases)[1];
      EXPECT_EQ(unnamed.product.id, "com.tarvello.gems_100");
      EXPECT_EQ(unnamed.product.price, 4.99);
      EXPECT_EQ(unnamed.product.currencyCode, "EUR");
      EXPECT_TRUE(unnamed.product.hasReceipt);
      EXPECT_EQ(unnamed.attributes, sent);
      EXPECT_FALSE(unnamed.isRestored);
      EXPECT_EQ(named.attributes, analytics::TextPairs{});
      EXPECT_TRUE(named.isRestored);
    }
    EXPECT_EQ(outlets->singularPurchases[0].eventName, std::nullopt);
    EXPECT_EQ(outlets->singularPurchases[1].eventName, std::optional<std::string>("iap_sing"));
    // A purchase without an event name reaches the two services differently: the attribution
    // service gets no name at all, the in-house trackers an empty text.
    EXPECT_EQ(outlets->inHousePurchases[0].eventName, std::optional<std::string>(""));
    EXPECT_EQ(outlets->inHousePurchases[1].eventName, std::optional<std::string>("iap_sing"));
  }
}

TEST_F(AnalyticsDispatchTest, AnAdsRevenueLeavesOutTheDetailsTheCallerLeftEmpty) {
  using analytics::AdRevenueReport;
  const struct {
    const char *placement, *network, *adUnit;
    // The report orders the details differently from the call: the arguments are placement,
    // network and ad unit, and the report ends with network, ad unit and placement. So
    // "RewardedVideo", "AdMob", "rv_main" comes back as "AdMob", "rv_main", "RewardedVideo". An
    // empty detail becomes no value, not an empty text.
    AdRevenueReport sent;
  } cases[] = {
      {"RewardedVideo", "AdMob", "rv_main", {"AppLovin", "USD", 0.0125, "AdMob", "rv_main", "RewardedVideo"}},
      {"", "", "", {"AppLovin", "USD", 0.0125, std::nullopt, std::nullopt, std::nullopt}},
      {"", "Meta", "", {"AppLovin", "USD", 0.0125, "Meta", std::nullopt, std::nullopt}},
      {"Interstitial", "", "int_main", {"AppLovin", "USD", 0.0125, std::nullopt, "int_main", "Interstitial"}},
  };
  contracts::Analytics& front = manager;
  for (const auto& c : cases) {
    Forget();
    front.TrackRevenue("AppLovin", "USD", 0.0125, c.placement, c.network, c.adUnit);
    EXPECT_EQ(outlets->singularReasons, std::vector<std::string>{"TrackRevenue"});
    ASSERT_EQ(outlets->adRevenue.size(), 1u);
    EXPECT_EQ(outlets->adRevenue[0], c.sent) << c.placement << "/" << c.network << "/" << c.adUnit;
  }
}

// The first manager of a run stays the one every caller reaches.
TEST_F(AnalyticsDispatchTest, ASecondManagerDoesNotTakeTheFirstsPlace) {
  // The fixture's manager is built before the test body runs, which makes it the first.
  EXPECT_EQ(AnalyticsManager::instance(), &manager);
  {
    // Lives only inside this block, so the check after the block covers its destruction: a manager
    // that never held the place must not clear it when it goes.
    AnalyticsManager second;
    EXPECT_EQ(AnalyticsManager::instance(), &manager);
  }
  EXPECT_EQ(AnalyticsManager::instance(), &manager);
}

// A decimal comma in the device's language changes no number sent.
TEST_F(AnalyticsDispatchTest, NumbersGoOutTheSameInEveryLanguage) {
  // Changes the decimal point alone. The rest of the locale stays the classic one, so a difference
  // in the sent price can only come from the comma.
  struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // std::locale::global returns the locale it replaces, which is kept for putting back. The new
  // facet is owned by the locale built around it and needs no delete.
  const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  Global::iap_product_price = 4.99;
  manager.SendFirebaseEvent(E::n_iap);
  // Put back before the assertions, because a fatal failure would leave the test early and the
  // comma would stay for the tests that follow in the same process.
  std::locale::global(saved);
  ASSERT_EQ(outlets->firebase.size(), 1u);
  EXPECT_EQ(Text(outlets->firebase.front().Value("Price")), "4.99");
}

}  // namespace
