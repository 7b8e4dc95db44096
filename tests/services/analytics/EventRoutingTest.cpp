// The event routing as data: the shipped table reads whole, a table that
// cannot be read is refused with its reason, and then the game runs on the
// defaults (nothing leaves, the fields the game relies on are still cleared).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/RecordingOutlets.h"
#include "services/analytics/catalogue/AnalyticsEventNames.h"
#include "services/analytics/catalogue/EventRouting.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using analytics::RoutingTable;
using E = contracts::AnalyticsEventName;

// Names are compared letter for letter in both directions, so a changed letter in an event's name
// fails here.
TEST(AnalyticsEventNames, EveryCatalogueEventHasItsNameBothWays) {
  const struct {
    E event;
    const char* name;
  } cases[] = {{E::currency_sunk, "currency_sunk"},
               {E::ftue_L1_nonLinear_go_home_at_level1_end, "ftue_L1_nonLinear_go_home_at_level1_end"},
               {E::Seg_party_bus_unlocked, "Seg_party_bus_unlocked"},
               {E::iap_gp_double_verification_succesful, "iap_gp_double_verification_succesful"},
               {E::RV_Complete, "RV_Complete"},
               {E::progression_ms, "progression_ms"}};
  for (const auto& c : cases) {
    EXPECT_EQ(analytics::EventNameText(c.event), c.name);
    EXPECT_EQ(analytics::EventNamed(c.name), c.event);
  }
  // Walks the numeric values from 0 up to the count, which needs the enumerators to run on without
  // a gap. The ASSERT stops at the first value without a name, before that empty name is looked
  // up. Two events sharing a name would fail too: the lookup can give back only one of them, so
  // the other's number would not match.
  for (int i = 0; i < analytics::kAnalyticsEventCount; ++i) {
    const std::string_view name = analytics::EventNameText(static_cast<E>(i));
    ASSERT_FALSE(name.empty()) << i;
    EXPECT_EQ(analytics::EventNamed(name), static_cast<E>(i)) << name << " is named twice";
  }
  // A number that stands for no event gives an empty text. "Seg_" begins real names such as
  // Seg_party_bus_unlocked, so the second check holds the lookup to whole names.
  EXPECT_EQ(analytics::EventNameText(static_cast<E>(315)), "");
  EXPECT_FALSE(analytics::EventNamed("Seg_"));
}

TEST(EventRouting, ATableThatCannotBeReadIsRefusedWithItsReason) {
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"", "not JSON"},
      {"{\"events\": {", "not JSON"},
      {"[]", "not a JSON object"},
      {"{}", "no object of events"},
      {R"({"events": {"pop_upp": {}}})", "'pop_upp' is not in the catalogue"},
      {R"({"events": {"pop_up": []}})", "'pop_up' is not an object"},
      {R"({"events": {"pop_up": {"gameStateLabs": 3}}})", "pop_up.gameStateLabs is not a text"},
      {R"({"events": {"pop_up": {"handler": "launch_rockets"}}})", "handler 'launch_rockets'"},
      {R"({"events": {"pop_up": {"properties": [["k", "PopupCustomAttrib1"]]}}})", "[key, source, kind]"},
      {R"({"events": {"pop_up": {"properties": [["k", "PopupCustomAttrib1", "float"]]}}})", "kind 'float'"},
      {R"({"events": {"pop_up": {"properties": [["k", "playerEmail", "text"]]}}})", "source 'playerEmail'"},
      {R"({"events": {"pop_up": {"clears": ["TC"]}}})", "clears 'TC'"},
      {R"({"events": {"pop_up": {"clears": "PopupCustomAttrib1"}}})", "pop_up.clears is not a list"},
      {R"({"idKeys": [1], "events": {}})", "idKeys holds a value that is not a text"},
      {R"({"facebookSegments": {"nameContains": 1}, "events": {}})", "facebookSegments"},
  };
  // Each row starts from fresh defaults marked with the id key "kept". The parser fills the table
  // it is handed, so the mark shows that a refusal left it alone, also in the row whose own idKeys
  // list is the bad part. The reason is searched for as a part of the message, which may say more
  // around it.
  for (const auto& c : cases) {
    RoutingTable table = analytics::DefaultRoutingTable();
    table.idKeys = {"kept"};
    std::string why;
    EXPECT_FALSE(analytics::ParseRoutingTable(c.text, table, why)) << c.text;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " gave: " << why;
    EXPECT_EQ(table.idKeys, std::vector<std::string>{"kept"}) << "a refused table changed the one in place";
  }
}

// The built-in defaults clear what the shipped data clears, so a table that
// cannot be read never leaves a used field standing.
TEST(EventRouting, TheDefaultsClearWhatTheShippedTableClearsAndRouteNothing) {
  // The ASSERT on fromData matters: if loading had fallen back to the defaults, the loop below
  // would compare the defaults with themselves and prove nothing.
  const RoutingTable shipped = analytics::LoadRoutingTable();
  ASSERT_TRUE(shipped.fromData);
  const RoutingTable defaults = analytics::DefaultRoutingTable();
  EXPECT_FALSE(defaults.fromData);
  EXPECT_TRUE(defaults.facebookNameContains.empty());
  EXPECT_TRUE(defaults.firebaseCommonParameters.empty());
  // Event by event, the fields to clear must be equal while the defaults name no event for
  // GameStateLabs or Firebase. An event that gains a cleared field in the shipped data needs the
  // same field in the built-in defaults.
  for (int i = 0; i < analytics::kAnalyticsEventCount; ++i) {
    const E event = static_cast<E>(i);
    EXPECT_EQ(defaults.RouteOf(event).clears, shipped.RouteOf(event).clears) << analytics::EventNameText(event);
    EXPECT_TRUE(defaults.RouteOf(event).gameStateLabs.empty());
    EXPECT_TRUE(defaults.RouteOf(event).firebase.empty());
  }
  EXPECT_EQ(shipped.facebookNameContains, "Seg_");
}

// Points the asset path at a temporary folder that has the Analytics directory but no table, so a
// test decides what the loader finds there.
class UnreadableRoutingTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    std::filesystem::create_directories(assets_.path() + "/resources/Analytics");
    engine::Paths::set_assetsPath(assets_.path());
  }
  // The asset path and the Global fields are static and outlive the test, so both are put back
  // here; otherwise a later test would look for its assets in this folder.
  void TearDown() override {
    engine::Paths::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  testing_support::TempFolder assets_{"analytics-routing"};
};

TEST_F(UnreadableRoutingTest, AMissingOrDamagedTableIsLoggedAndTheGameRunsOnTheDefaults) {
  // The null row stands for the missing file and has to come first, since the file written for the
  // second row stays in the folder.
  for (const char* contents :
       {static_cast<const char*>(nullptr), "{\"events\": {\"pop_up\": {\"clears\": [\"TC\"]}}}"}) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    if (contents) std::ofstream(assets_.path() + "/resources/Analytics/EventRouting.json") << contents;
    engine::LogCapture log;
    analytics::AnalyticsManager manager;
    auto outlets = std::make_shared<analyticstest::RecordingOutlets>();
    manager.set_outlets(outlets);
    manager.set_routing(analytics::LoadRoutingTable());
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "[Analytics] the event routing (Analytics/EventRouting) cannot be read"))
        << (contents ? contents : "missing");
    EXPECT_TRUE(log.Contains(contents ? "clears 'TC'" : "the file is missing"));

    // The recorder says Firebase and Facebook are ready unless told otherwise, so the empty lists
    // below come from the routing and not from a service that was not up. The popup field is
    // filled again in each pass because pop_up clears it even when the event goes nowhere.
    Global::PopupCustomAttrib1 = "StarterPack";
    manager.SendAnalyticsEvent(E::pop_up);
    manager.SendCurrencySunk({10, 0, "Tower Entry", std::nullopt, 0});
    manager.SendAnalyticsEvent(E::Seg_party_bus_unlocked);
    manager.SendFirebaseEvent(E::n_level);
    EXPECT_TRUE(outlets->gameStateLabs.empty() && outlets->facebook.empty() && outlets->firebase.empty());
    EXPECT_TRUE(Global::PopupCustomAttrib1.empty());
  }
}

}  // namespace
