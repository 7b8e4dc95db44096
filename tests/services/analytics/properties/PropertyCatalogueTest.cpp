// The property list as data: the packaged list serves every setter with its
// kind, and a list or row that cannot be used is logged and costs nothing
// already parked.

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/analytics/properties/PropertiesTestSupport.h"
#include "services/analytics/properties/PropertyKeys.h"

namespace properties_test {
namespace {

using TopicsAndProperties::ChallengeModeDay;
using TopicsAndProperties::kPropertyKeyList;
using TopicsAndProperties::PropertyKind;

// Checks the property list from both ends: the packaged list against the compiled key list and the
// setters, and hand-written lists for what happens when a list or a row is unusable. The fixture
// loads the packaged catalogue, and Use replaces it, together with the PlayerProperties service
// built over it, when a test needs another. Tests start offline, so an accepted value shows up in
// the preference store, while a dropped one leaves only a warning. A LogCapture therefore has to
// exist before the step whose warnings it checks.
TEST_F(PropertiesTest, ThePackagedListNamesEveryKeyOnceInTheFlushOrder) {
  const auto& rows = properties().catalogue().rows();
  // Stops the test on a size mismatch, since the loop and the fixed indexes below would otherwise
  // read past the end.
  ASSERT_EQ(rows.size(), std::size(kPropertyKeyList));
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].name, kPropertyKeyList[i].name) << "row " << i;
  EXPECT_EQ(rows.front().name, "player_total_revenue");
  EXPECT_EQ(rows[26].name, "IsPayer");
  EXPECT_EQ(rows.back().name, "highest_city_unlocked");
  EXPECT_EQ(rows[13].kind, PropertyKind::Day);
  EXPECT_EQ(rows[44].kind, PropertyKind::Text);
}

// The setters are called in list order, so the call at position 13, counted from zero, is the
// challenge day that row 13 holds. A setter added to the list needs a call here too, or its key
// fails the last check as not parked.
TEST_F(PropertiesTest, EverySetterFindsItsRowWithTheKindItGives) {
  engine::LogCapture log;
  PropertiesManager& m = *PropertiesManager::GetInstance();
  m.SetPlayerTotalRevenue(1.5f);
  m.SetPlayerTotalConversions(1);
  m.SetPlayerFirstLaunchDate("d");
  m.SetPlayerLastLaunchDate("d");
  m.SetPlayerMaxAge(1);
  m.SetPlayerTotalLocationsOpened(1);
  m.SetPlayerTotalChallengesBoughtIn(1);
  m.SetPlayerTotalChallengesCleared(1);
  m.SetPlayerTotalSessions(1);
  m.SetPlayerTotalPartiesStarted(1);
  m.SetPlayerSessionFrequency(1.5f);
  m.SetChallengeModeActive(true);
  m.SetChallengeModeClearance(1);
  m.SetChallengeModeDay(ChallengeModeDay::Friday);
  m.SetTotalAdsViewed(1);
  m.SetTotalOffersCompleted(1);
  m.SetLastPartyStartTime("d");
  m.SetLastPartyClaimTime("d");
  m.SetLastPurchaseTime("d");
  m.SetStatPartyActive(true);
  m.SetStatPastaLevel(1);
  m.SetLastActiveDate("d");
  m.SetWalletPcAtLaunch(1);
  m.SetWalletGcAtLaunch(1);
  m.SetLastLocationPlayed(1);
  m.SetLastLevelPlayed(1);
  m.SetPayerorNonpayer(true);
  m.SetplayerTotalSum(1.5f);
  m.SetplayerLastactiveday(1);
  m.Settotalcallenderdays(1);
  m.SettotaLostLevel(1);
  m.SettotaWonLevel(1);
  m.SetRewardCount(1);
  m.SetPlayerInstallStatus(true);
  m.SetPushnotification(true);
  m.SetHighestLevel(1);
  m.SetHighestLocation(1);
  m.SetPlayerCurrentXP(1);
  m.SetPlayerGemWallet(1);
  m.SetPlayerCoinWallet(1);
  m.SetTotalInvites(1);
  m.SetTotalOfferwallRecived(1);
  m.SetTotalOfActiveDaysContinuesly(1);
  m.SetLastDayPurchaseCountfromCurrentDate(1);
  m.SetLeaderboardLeague("d");
  // Takes no argument, unlike the other setters, but must still park a value under its key.
  m.SetHighestCityUnlocked();
  EXPECT_FALSE(log.Contains(engine::LogType::Warning, "dropped")) << "a setter found no row of its kind";
  // Being offline is what makes this work: online, the values could be sent and leave nothing in
  // the store. The log check above catches a setter without a fitting row, and this one catches a
  // key that no call fills.
  for (const auto& key : kPropertyKeyList) EXPECT_TRUE(Stored(key.name).has_value()) << key.name << " was not parked";
}

// `json` is the whole list text, and `warning` is a fragment the log must contain after parsing
// it.
struct BadList {
  const char* label;
  const char* json;
  const char* warning;
};

// A value parked earlier must outlive a run with an unreadable list, so that a later run with a
// good one can still send it.
TEST_F(PropertiesTest, AListThatCannotBeReadServesNothingAndLosesNothingParked) {
  for (const BadList& bad : {BadList{"not JSON", "{\"properties\": [", "does not read as JSON"},
                             BadList{"no list", "{\"rows\": []}", "has no \"properties\" list"},
                             BadList{"a bare list", "[]", "has no \"properties\" list"},
                             BadList{"a list of another type", "{\"properties\": 46}", "has no \"properties\" list"}}) {
    SCOPED_TRACE(bad.label);
    engine::PlayerPrefs::DeleteAll();
    sent.clear();
    Store("player_total_sessions", int32_t{5});
    engine::LogCapture log;
    // Parsing logs the warning, so the capture above has to be in place first.
    Use(PropertyCatalogue::Parse(bad.json));
    EXPECT_TRUE(properties().catalogue().rows().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, bad.warning));

    // Going online rules out the network as the reason nothing is sent: the flush has no rows to
    // walk, and the setter has no row to send through. The store must still hold 5, neither
    // removed by the flush nor replaced by the setter's 6.
    GoOnline();
    properties().CheckAllThePropertiesIfStored();
    properties().SetPlayerTotalSessions(6);
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(Stored("player_total_sessions").has_value());
    EXPECT_TRUE(engine::SamePreferenceValue(*Stored("player_total_sessions"), int32_t{5}));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no row for SetPlayerTotalSessions"));
    GoOffline();
    // GoOffline clears only the network flag, so Firebase is reset by hand to start the next case
    // as the first one did.
    firebaseReady = false;
  }
}

TEST_F(PropertiesTest, ARowThatCannotBeUsedIsSkippedAndTheOthersServe) {
  engine::LogCapture log;
  // Rows are numbered from zero in the warnings. Row 3 repeats the name of row 0 and row 4 repeats
  // its operation, and in both cases the earlier row wins. Row 6 is a bare string, so it does not
  // claim the name "PlayerLTV", and row 7 can still use it.
  Use(PropertyCatalogue::Parse(R"({"properties": [
      {"name": "player_total_sessions", "kind": "int", "operation": "SetPlayerTotalSessions"},
      {"name": "player_max_age", "kind": "integer", "operation": "SetPlayerMaxAge"},
      {"name": "player_secret", "kind": "int", "operation": "SetPlayerSecret"},
      {"name": "player_total_sessions", "kind": "int", "operation": "SetPlayerTotalSessionsAgain"},
      {"name": "TotalCalendarDays", "kind": "int", "operation": "SetPlayerTotalSessions"},
      {"name": "LastActiveDays", "kind": "int"},
      "PlayerLTV",
      {"name": "PlayerLTV", "kind": "float", "operation": "SetplayerTotalSum"}]})"));
  const auto& rows = properties().catalogue().rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "player_total_sessions");
  EXPECT_EQ(rows[1].name, "PlayerLTV");
  for (const char* skipped : {"row 1 is skipped (unknown kind)", "row 2 is skipped (no preference key",
                              "row 3 is skipped (its name or operation", "row 4 is skipped (its name or operation",
                              "row 5 is skipped (a name and an operation", "row 6 is skipped (not an object"})
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, skipped)) << skipped;
}

// The setter gives an int but the row says text, so the value is neither converted nor parked. Two
// calls produce a single warning, which keeps a setter that is called often from filling the log.
TEST_F(PropertiesTest, ARowListedAsAnotherKindDropsTheSettersValue) {
  Use(PropertyCatalogue::Parse(
      R"({"properties": [{"name": "player_total_sessions", "kind": "text", "operation": "SetPlayerTotalSessions"}]})"));
  engine::LogCapture log;
  PropertiesManager::GetInstance()->SetPlayerTotalSessions(6);
  PropertiesManager::GetInstance()->SetPlayerTotalSessions(7);
  EXPECT_FALSE(Stored("player_total_sessions").has_value());
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "is listed as text"));
}

}  // namespace
}  // namespace properties_test
