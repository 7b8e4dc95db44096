// Each kind of player property: what its setter parks while it cannot send,
// what Firebase receives once the flush sends it, and the stored values that
// read back as nothing parked.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/analytics/properties/PropertiesTestSupport.h"
#include "support/CaseTables.h"

namespace properties_test {
namespace {

using TopicsAndProperties::ChallengeModeDay;

// Runs the property setters against a recorded send list and a preference store, and checks which
// of the two a value reaches. While a value cannot go out, the setter parks it in the store under
// the property's name; a later CheckAllThePropertiesIfStored reads it back, sends it as text and
// removes it. One table-driven test takes each kind of value through that whole path, and the
// single tests after it cover absent days, mistyped entries, replaced values, send order and
// quitting. Parking depends on the connection state at the moment of the call, so GoOnline has to
// come after the setters whose values are meant to wait.
struct KindCase {
  const char* label;
  // A callable rather than a member pointer, because the setters take different argument types and
  // one test body has to drive them all.
  std::function<void(PropertiesManager&)> set;
  const char* property;
  // The type counts as well as the number: flags and days are parked as int32_t, so a row must
  // spell out int32_t{1} and not true.
  engine::PreferenceValue parked;
  const char* sentText;
  // Stored values that mean nothing is parked.
  std::vector<engine::PreferenceValue> nothingParked;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KindCase. A failing row is then printed by its label instead of as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.label; }

class PropertyKindTest : public PropertiesTest, public kitchenkit::WithCase<KindCase> {};

// Takes one row through four states in a fixed order: offline, online without Firebase, fully
// online, and fully online with a mark in the store. The later counts build on the earlier sends,
// since the send list is not cleared in between.
KITCHEN_TEST_P(PropertyKindTest, ParksOfflineAndTheFlushSendsItOnceOnline) {
  const KindCase& c = GetParam();
  PropertiesManager& manager = *PropertiesManager::GetInstance();

  c.set(manager);
  EXPECT_TRUE(sent.empty());
  // Has to be an ASSERT, as the next line dereferences the optional and must not run when nothing
  // was stored.
  ASSERT_TRUE(Stored(c.property).has_value()) << "nothing parked under " << c.property;
  EXPECT_TRUE(engine::SamePreferenceValue(*Stored(c.property), c.parked));

  // Online but Firebase not ready: the flush gives it to the setter, which parks it again.
  online = true;
  // The flush must not lose a value it cannot deliver. It may take the entry out while handing it
  // over, but the entry has to be back in the store when the call returns.
  properties().CheckAllThePropertiesIfStored();
  EXPECT_TRUE(sent.empty());
  ASSERT_TRUE(Stored(c.property).has_value());

  GoOnline();
  properties().CheckAllThePropertiesIfStored();
  EXPECT_EQ(SentFor(c.property), std::vector<std::string>{c.sentText});
  EXPECT_FALSE(Stored(c.property).has_value()) << "the sent value was left parked";

  // Online and ready, the setter sends at once.
  c.set(manager);
  // The list now holds two equal texts, one from the flush and one from this direct call. The
  // extra parentheses keep the preprocessor from splitting the macro argument at the comma inside
  // the braces.
  EXPECT_EQ(SentFor(c.property), (std::vector<std::string>{c.sentText, c.sentText}));
  EXPECT_FALSE(Stored(c.property).has_value());

  // The marks are written straight into the store, because a setter would send at once here. The
  // count has to stay at the 2 reached above; a third entry would mean that a mark such as -1 was
  // taken for a real value.
  for (const engine::PreferenceValue& mark : c.nothingParked) {
    Store(c.property, mark);
    properties().CheckAllThePropertiesIfStored();
    EXPECT_EQ(SentFor(c.property).size(), 2u) << "a stored mark was sent as a value";
  }
}

// Each row gives a setter call, the property it writes, the parked form, the sent text and the
// marks. For whole numbers -1 is the mark, so the below-zero row uses -2 to show that other
// negative numbers do travel. Flags are parked as 1 or 0 and sent as True or False, and 2 or 7
// reads as nothing parked. Days are parked as 0 for Friday and 2 for Sunday, so 3 and -5 lie
// outside the range. The float 13/6 is sent as 2.1666667. The label becomes part of the test's
// name, so it must be unique and free of spaces.
KITCHEN_CASES(Kinds, PropertyKindTest,
              kitchenkit::Cases(KindCase{"Int",
                                         [](PropertiesManager& m) { m.SetPlayerTotalSessions(6); },
                                         "player_total_sessions",
                                         int32_t{6},
                                         "6",
                                         {int32_t{-1}}},
                                KindCase{"IntBelowZero",
                                         [](PropertiesManager& m) { m.SetStatPastaLevel(-2); },
                                         "pasta_level",
                                         int32_t{-2},
                                         "-2",
                                         {int32_t{-1}}},
                                KindCase{"Float",
                                         [](PropertiesManager& m) { m.SetPlayerSessionFrequency(13.0f / 6.0f); },
                                         "player_session_frequency",
                                         13.0f / 6.0f,
                                         "2.1666667",
                                         {-1.0f}},
                                KindCase{"BoolTrue",
                                         [](PropertiesManager& m) { m.SetPushnotification(true); },
                                         "PushNotifications",
                                         int32_t{1},
                                         "True",
                                         {int32_t{-1}, int32_t{2}}},
                                KindCase{"BoolFalse",
                                         [](PropertiesManager& m) { m.SetChallengeModeActive(false); },
                                         "challenge_mode_active",
                                         int32_t{0},
                                         "False",
                                         {int32_t{-1}, int32_t{7}}},
                                KindCase{"DateText",
                                         [](PropertiesManager& m) { m.SetLastPartyStartTime("12/31/2026 18:05:09"); },
                                         "last_party_start_time",
                                         std::string("12/31/2026 18:05:09"),
                                         "12/31/2026 18:05:09",
                                         {std::string("0")}},
                                KindCase{"League",
                                         [](PropertiesManager& m) { m.SetLeaderboardLeague("Gold League"); },
                                         "Player_league",
                                         std::string("Gold League"),
                                         "Gold League",
                                         {std::string("-1")}},
                                KindCase{"DayFriday",
                                         [](PropertiesManager& m) { m.SetChallengeModeDay(ChallengeModeDay::Friday); },
                                         "challenge_mode_day",
                                         int32_t{0},
                                         "Friday",
                                         {int32_t{-1}, int32_t{3}}},
                                KindCase{"DaySunday",
                                         [](PropertiesManager& m) { m.SetChallengeModeDay(ChallengeModeDay::Sunday); },
                                         "challenge_mode_day",
                                         int32_t{2},
                                         "Sunday",
                                         {int32_t{-1}, int32_t{-5}}}),
              [](const testing::TestParamInfo<KindCase>& p) { return std::string(p.param.label); });

// An absent day behaves differently on the two paths. Offline it overwrites the slot with -1,
// which the flush skips; online it goes out directly as the text null.
TEST_F(PropertiesTest, AnAbsentDayIsSentAsNullButNeverWaits) {
  PropertiesManager& manager = *PropertiesManager::GetInstance();
  manager.SetChallengeModeDay(ChallengeModeDay::Saturday);
  manager.SetChallengeModeDay(std::nullopt);
  // The absent day parks its mark over the Saturday: nothing waits any more.
  ASSERT_TRUE(Stored("challenge_mode_day").has_value());
  EXPECT_TRUE(engine::SamePreferenceValue(*Stored("challenge_mode_day"), int32_t{-1}));
  GoOnline();
  properties().CheckAllThePropertiesIfStored();
  EXPECT_TRUE(SentFor("challenge_mode_day").empty());

  // The flush before this sent nothing, so the single null found afterwards can only come from
  // this direct call.
  manager.SetChallengeModeDay(std::nullopt);
  EXPECT_EQ(SentFor("challenge_mode_day"), std::vector<std::string>{"null"});
}

// The flush checks the stored type and does not convert: text under a whole-number property is
// skipped, and so is the whole number 3 under a float property, although it would fit. Skipping
// must not delete either, which the text entry shows by still being there afterwards.
TEST_F(PropertiesTest, AValueStoredUnderAnotherTypeReadsAsNothingParkedAndIsKept) {
  Store("player_total_sessions", std::string("six"));
  Store("player_session_frequency", int32_t{3});
  GoOnline();
  properties().CheckAllThePropertiesIfStored();
  EXPECT_TRUE(sent.empty());
  ASSERT_TRUE(Stored("player_total_sessions").has_value());
  EXPECT_TRUE(engine::SamePreferenceValue(*Stored("player_total_sessions"), std::string("six")));
}

// A property has one slot, so 6 replaces 5 and the earlier value is never sent.
TEST_F(PropertiesTest, OnlyTheLatestValueWaitsAndTheFlushSendsItOnce) {
  PropertiesManager& manager = *PropertiesManager::GetInstance();
  manager.SetPlayerTotalSessions(5);
  manager.SetPlayerTotalSessions(6);
  GoOnline();
  properties().CheckAllThePropertiesIfStored();
  // The second flush finds the slot empty, because the first removed the entry when it sent it.
  // Without that removal the list would hold 6 twice.
  properties().CheckAllThePropertiesIfStored();
  EXPECT_EQ(SentFor("player_total_sessions"), std::vector<std::string>{"6"});
  EXPECT_FALSE(Stored("player_total_sessions").has_value());
}

// A direct send also has to clear the slot. If the parked 2 survived, the next flush would send it
// after the 3 and leave Firebase with the older number.
TEST_F(PropertiesTest, AValueSentOnlineMakesTheParkedOneObsolete) {
  PropertiesManager& manager = *PropertiesManager::GetInstance();
  manager.SetTotalAdsViewed(2);
  GoOnline();
  manager.SetTotalAdsViewed(3);
  EXPECT_FALSE(Stored("total_ads_viewed").has_value());
  properties().CheckAllThePropertiesIfStored();
  EXPECT_EQ(SentFor("total_ads_viewed"), std::vector<std::string>{"3"});
}

// Goes through all four combinations of the two conditions. The value must end up in exactly one
// place: sent when both hold, parked otherwise.
TEST_F(PropertiesTest, AValueIsSentOnlyWhenTheNetworkIsUpAndFirebaseIsReady) {
  struct Row {
    bool online;
    bool ready;
    bool sends;
  };
  for (const Row& row :
       {Row{false, false, false}, Row{false, true, false}, Row{true, false, false}, Row{true, true, true}}) {
    SCOPED_TRACE(testing::Message() << "online " << row.online << ", ready " << row.ready);
    // The rows share one fixture, so both the send list and the store are emptied first; a value
    // left from the row before would satisfy or spoil the checks below.
    sent.clear();
    engine::PlayerPrefs::DeleteAll();
    online = row.online;
    firebaseReady = row.ready;
    PropertiesManager::GetInstance()->Settotalcallenderdays(12);
    EXPECT_EQ(SentFor("TotalCalendarDays"), row.sends ? std::vector<std::string>{"12"} : std::vector<std::string>{});
    EXPECT_EQ(Stored("TotalCalendarDays").has_value(), !row.sends);
  }
}

// The setters are called in the row order 36, 5, 45, 1 and the flush has to send 1, 5, 36, 45. The
// whole send list is compared, so an extra send would fail the test too.
TEST_F(PropertiesTest, TheFlushSendsInTheCataloguesOrder) {
  PropertiesManager& manager = *PropertiesManager::GetInstance();
  manager.SetHighestLevel(40);           // row 36
  manager.SetPlayerMaxAge(9);            // row 5
  manager.SetLeaderboardLeague("Jade");  // row 45
  manager.SetPlayerTotalRevenue(4.0f);   // row 1
  GoOnline();
  properties().CheckAllThePropertiesIfStored();
  EXPECT_EQ(
      sent,
      (std::vector<Sent>{
          {"player_total_revenue", "4"}, {"player_max_age", "9"}, {"Highestlevel", "40"}, {"Player_league", "Jade"}}));
}

// Both properties get 12.75, but the flush sends 12 for the revenue and 12.75 for the lifetime
// value, so the cut belongs to one property and not to floats in general.
TEST_F(PropertiesTest, TheFlushCutsTheParkedRevenueButNotTheLifetimeValue) {
  PropertiesManager& manager = *PropertiesManager::GetInstance();
  manager.SetPlayerTotalRevenue(12.75f);
  manager.SetplayerTotalSum(12.75f);
  GoOnline();
  properties().CheckAllThePropertiesIfStored();
  EXPECT_EQ(SentFor("player_total_revenue"), std::vector<std::string>{"12"});
  EXPECT_EQ(SentFor("PlayerLTV"), std::vector<std::string>{"12.75"});

  // Going offline again is needed, because the setter would otherwise send at once and the flush
  // would have nothing to cut. With -3.5 the result is -3, which shows a cut toward zero; rounding
  // down would give -4.
  GoOffline();
  manager.SetPlayerTotalRevenue(-3.5f);
  GoOnline();
  properties().CheckAllThePropertiesIfStored();
  EXPECT_EQ(SentFor("player_total_revenue"), (std::vector<std::string>{"12", "-3"}));
}

// The parked number only says that something waits. It is 0 when stored, yet the flush sends 5,
// because the setter looks at the unlock flags again at that moment.
TEST_F(PropertiesTest, TheHighestUnlockedStreetIsWorkedOutAfreshWhenItIsFlushed) {
  PropertiesManager& manager = *PropertiesManager::GetInstance();
  manager.SetHighestCityUnlocked();
  EXPECT_TRUE(engine::SamePreferenceValue(*Stored("highest_city_unlocked"), int32_t{0}))
      << "with no street unlocked the highest is 0";
  // Indexes 0, 3 and 5 are set with gaps between them. The answer 5 is therefore the highest
  // index, not the count of 3 and not the end of an unbroken run.
  Global::citiesUnlocked[0] = true;
  Global::citiesUnlocked[3] = true;
  Global::citiesUnlocked[5] = true;
  GoOnline();
  properties().CheckAllThePropertiesIfStored();
  EXPECT_EQ(SentFor("highest_city_unlocked"), std::vector<std::string>{"5"});

  // Through the contract's member, as the street unlock calls it.
  Global::citiesUnlocked[7] = true;
  properties().SetHighestCityUnlocked();
  EXPECT_EQ(SentFor("highest_city_unlocked"), (std::vector<std::string>{"5", "7"}));
}

// The calls go through the contract and not through PropertiesManager::GetInstance, so the first
// of them has to create the scene object itself. The null check at the start rules out that it
// already existed.
TEST_F(PropertiesTest, TheContractsSettersMakeTheSceneObjectAndSendThroughIt) {
  ASSERT_EQ(PropertiesManager::Instance(), nullptr);
  GoOnline();
  properties().SetPlayerTotalSessions(3);
  properties().SetPlayerMaxAge(1);
  properties().SetPlayerSessionFrequency(3.0f);
  properties().Settotalcallenderdays(1);
  properties().SetplayerLastactiveday(0);
  properties().SetPlayerTotalConversions(2);
  ASSERT_NE(PropertiesManager::Instance(), nullptr);
  EXPECT_EQ(PropertiesManager::Instance()->gameObject()->name(), "PropertiesManager");
  // Comparing the full list in order ties each contract member to its own property name, so two
  // members wired to each other's property would show up here.
  EXPECT_EQ(sent, (std::vector<Sent>{{"player_total_sessions", "3"},
                                     {"player_max_age", "1"},
                                     {"player_session_frequency", "3"},
                                     {"TotalCalendarDays", "1"},
                                     {"LastActiveDays", "0"},
                                     {"player_total_conversions", "2"}}));
}

}  // namespace
}  // namespace properties_test

namespace properties_test {
namespace {

// The object is made first so that the quit has something to take away. Afterwards the contract's
// setter must still store the 8 without bringing a new object to life, so parking cannot depend on
// the scene object.
TEST_F(PropertiesTest, AfterTheQuitASetterStillParksButMakesNoSceneObject) {
  PropertiesManager::GetInstance();
  engine().Quit();
  ASSERT_EQ(PropertiesManager::Instance(), nullptr);
  properties().SetPlayerTotalSessions(8);
  EXPECT_EQ(PropertiesManager::Instance(), nullptr);
  EXPECT_TRUE(engine::SamePreferenceValue(*Stored("player_total_sessions"), int32_t{8}));
}

}  // namespace
}  // namespace properties_test
