// The run's A/B values, the launch sequence's overrides, the in-app-message
// blocker, the push scan and the outside links.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/CloudSave.h"
#include "contracts/Offers.h"
#include "engine/core/GameObject.h"
#include "engine/system/Application.h"
#include "services/analytics/variants/PushLinks.h"
#include "services/analytics/variants/SwrveManager.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using analytics::variants::IAP_type;
using analytics::variants::PushLinks;
using analytics::variants::PushPayload;
using analytics::variants::SwrveManager;
using analytics::variants::XpRebalancingVariant;
using contracts::LevelCompleteAdBoosterType;
using contracts::StarterPackSkuSet;
using contracts::StarterPackType;

// Tests the run's SwrveManager as an engine service, with recorders in place to note inbox reads,
// party bus settings and opened links. CheckAnyABTestingEnabled writes a fixed set of values into
// the manager, Global, SessionHandler and the offers service once per manager object, and the
// launch sequence's overrides compete with it, so the order of the two decides the outcome. Pushes
// lead at most to inbox reads, and links pass through a list of allowed hosts. Much of this state
// is static or shared between table rows, so tests that need a new assignment have to remove the
// service and install it again.
struct InboxRecorder : contracts::CloudSave {
  int reads = 0;
  void FetchInboxData() override { ++reads; }
};

// The party bus's converter as the offers feature would serve it.
struct BusCapRecorder : contracts::Offers {
  // Optional so that a setter that was never called can be told apart from one called with false
  // or 0.
  std::optional<bool> capEnabled;
  std::optional<int> capLimit;
  void set_partyBusCapEnabled(bool enabled) override { capEnabled = enabled; }
  void set_capLimit(int limit) override { capLimit = limit; }
};

class SwrveManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    // Starts at false so that a later true proves that the assignment wrote it. TearDown puts it
    // back to true, because it is static and would reach the tests that follow.
    SessionHandler::isMiniStoreEnabled = false;
    engine().SetService<contracts::CloudSave>(inbox);
    engine().SetService<contracts::Offers>(bus);
    engine::Application::SetUrlOpener(opener);
    SwrveManager::InstallForRun(engine());
  }
  void TearDown() override {
    engine::Application::ResetForTests();
    PushLinks::ResetForTests();
    SessionHandler::isMiniStoreEnabled = true;
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  // Dereferences without a check, so a test that removes the service has to call InstallForRun
  // again before using this.
  SwrveManager& swrve() { return *SwrveManager::Instance(); }

  // The launch sequence's writes for a player of `days`.
  void LaunchOverrides(int days) {
    // The border lies at 8 days: 8 counts as an older player and 7 as a new one. The older branch
    // writes four values and the new one only two, so a new player's starter pack and its SKU set
    // keep whatever they held before. That gap is what makes the order of the writes visible in
    // the tests below.
    SwrveManager& s = SwrveManager::GetInstance();
    if (days >= 8) {
      SwrveManager::SetStarHaul(true);
      s.levelCompleteAdBoosterType = LevelCompleteAdBoosterType::var_trv_50percentcoin_ad_offforall;
      s.starterPackType = StarterPackType::var_no_starter_pack;
      s.starterPackSkuSet = StarterPackSkuSet::var_large_combo_pack;
    } else {
      SwrveManager::SetStarHaul(false);
      s.levelCompleteAdBoosterType = LevelCompleteAdBoosterType::var_trv_50percentcoin_ad_onforall;
    }
  }

  std::shared_ptr<InboxRecorder> inbox = std::make_shared<InboxRecorder>();
  std::shared_ptr<BusCapRecorder> bus = std::make_shared<BusCapRecorder>();
  std::shared_ptr<engine::RecordingUrlOpener> opener = std::make_shared<engine::RecordingUrlOpener>();
};

TEST_F(SwrveManagerTest, TheRunStartsOnTheInitialValuesAndTheFirstCallAssignsTheFixedOnes) {
  SwrveManager& s = swrve();
  EXPECT_EQ(&SwrveManager::GetInstance(), &s) << "one object for the run";
  EXPECT_EQ(s.iAP_Type, IAP_type::case_Only_1_D);
  EXPECT_EQ(s.starterPackType, StarterPackType::var_new_starter_pack);
  EXPECT_EQ(s.starterPackSkuSet, StarterPackSkuSet::var_escalating_combo_pack);
  EXPECT_EQ(s.xpRebalancingVariant, XpRebalancingVariant::variant_a);
  EXPECT_FALSE(s._redirectToLastPlayedCity || s._ramenEnabled || s._tacoEnabled || s._isStarCollectEventOn);
  EXPECT_FALSE(s.isABTestingValuesAssigned);

  // These values differ on purpose from what the assignment writes, so that an untouched field
  // fails the checks below. For example, the level at index 15 must go from 99 to 36, and the
  // earnings factor from 2.5 to 0.
  Global::unlockCityExperienceLevel[15] = 99;
  Global::unlockCityExperienceLevel[16] = 99;
  Global::isDemoLevelEnabled = false;
  Global::dailyEarningsFactorFromSwrve = 2.5f;
  s.CheckAnyABTestingEnabled();

  EXPECT_TRUE(s.isABTestingValuesAssigned);
  EXPECT_TRUE(s._redirectToLastPlayedCity && s._ramenEnabled && s._tacoEnabled && s._isStarCollectEventOn);
  // Some fields end on the value they started with, so only the changed ones, such as the SKU set
  // and the XP variant, show that the assignment ran.
  EXPECT_EQ(s.iAP_Type, IAP_type::case_Only_1_D);
  EXPECT_EQ(s.levelCompleteAdBoosterType, LevelCompleteAdBoosterType::var_trv_50percentcoin_ad_onforall);
  EXPECT_EQ(s.starterPackType, StarterPackType::var_new_starter_pack);
  EXPECT_EQ(s.starterPackSkuSet, StarterPackSkuSet::var_large_combo_pack);
  EXPECT_EQ(s.rateUsVariant, contracts::RateUsVariantNew::var_rate_us_old_flow);
  EXPECT_EQ(s.xpRebalancingVariant, XpRebalancingVariant::variant_b);
  EXPECT_EQ(Global::unlockCityExperienceLevel[15], 36);
  EXPECT_EQ(Global::unlockCityExperienceLevel[16], 38);
  EXPECT_TRUE(Global::isDemoLevelEnabled);
  EXPECT_TRUE(Global::isDailyQuestEnabledFromSwrve);
  EXPECT_EQ(Global::dailyQuestVariant, "B");
  EXPECT_TRUE(SessionHandler::isMiniStoreEnabled);
  EXPECT_TRUE(Global::isOfferWallEnabledFromServer);
  EXPECT_TRUE(Global::IsResturantOfferEnabledFromSwrve());
  EXPECT_EQ(Global::dailyEarningsFactorFromSwrve, 0.0f);
  // The cap does not live in the manager. It arrives through the offers service, so the recorder
  // is the place to look for it.
  EXPECT_EQ(bus->capEnabled, std::optional<bool>(true)) << "the party bus's cap is on";
  EXPECT_EQ(bus->capLimit, std::optional<int>(60));
}

// The rate-us flow follows the served A/B value; an unknown or absent one
// keeps the main screens' popup.
TEST_F(SwrveManagerTest, TheRateUsFlowIsTheServedABValueAndAnUnknownOneKeepsTheOldFlow) {
  const std::vector<std::pair<std::string, contracts::RateUsVariantNew>> cases = {
      {"0", contracts::RateUsVariantNew::var_rate_us_old_flow},
      {"1", contracts::RateUsVariantNew::var_rate_us_no_reward},
      {"2", contracts::RateUsVariantNew::var_rate_us_with_reward},
      {"3", contracts::RateUsVariantNew::var_rate_us_old_flow},
      {"", contracts::RateUsVariantNew::var_rate_us_old_flow},
  };
  for (const auto& [served, variant] : cases) {
    SCOPED_TRACE("served \"" + served + "\"");
    Global::set_F_RMC_AB_Value_TRV_RateUs_Feature(served);
    // A fresh local object for each row, because an object assigns its values only once. The
    // served text must be set before the call, as it is read during the assignment.
    SwrveManager s;
    s.CheckAnyABTestingEnabled();
    EXPECT_EQ(s.rateUsVariant, variant);
  }
}

// The first assignment sets a flag on the object, and the second call has to return without
// writing. Everything changed in between is therefore still there, both in the manager and in
// Global.
TEST_F(SwrveManagerTest, ASecondAssignmentInTheRunChangesNothingThatWasWrittenSince) {
  SwrveManager& s = swrve();
  s.CheckAnyABTestingEnabled();
  LaunchOverrides(10);
  s.iAP_Type = IAP_type::case_none;
  Global::dailyQuestVariant = "C";
  // A fresh assignment would turn this text into 1. The feature still reads 0 at the end, which
  // shows that the second call did not look at the text again.
  Global::set_F_RMC_AB_Value_TRV_PartyBus_Casino_Feature("1");

  s.CheckAnyABTestingEnabled();
  EXPECT_EQ(s.starterPackType, StarterPackType::var_no_starter_pack);
  EXPECT_EQ(s.levelCompleteAdBoosterType, LevelCompleteAdBoosterType::var_trv_50percentcoin_ad_offforall);
  EXPECT_EQ(s.iAP_Type, IAP_type::case_none);
  EXPECT_EQ(Global::dailyQuestVariant, "C");
  EXPECT_EQ(Global::TRV_Feature_Enabled(), 0) << "the casino switch was read once, at the first assignment";
}

// Whichever of the two writers runs last decides. For 10 days with the launch first, the
// assignment puts the starter pack back to the new one and the booster back to on for all. For 3
// days with the launch first, it turns the star haul on again, although the launch had switched it
// off. For 3 days with the launch last, only the star haul ends up different from the fixed
// values.
TEST_F(SwrveManagerTest, TheLaterOfTheAgeOverridesAndTheFixedAssignmentWins) {
  struct Case {
    const char* name;
    int days;
    bool overridesFirst;
    StarterPackType pack;
    LevelCompleteAdBoosterType booster;
    bool starHaul;
  };
  const Case cases[] = {
      {"10 days, launch after the time reply", 10, false, StarterPackType::var_no_starter_pack,
       LevelCompleteAdBoosterType::var_trv_50percentcoin_ad_offforall, true},
      {"10 days, launch before the time reply", 10, true, StarterPackType::var_new_starter_pack,
       LevelCompleteAdBoosterType::var_trv_50percentcoin_ad_onforall, true},
      {"3 days, launch after the time reply", 3, false, StarterPackType::var_new_starter_pack,
       LevelCompleteAdBoosterType::var_trv_50percentcoin_ad_onforall, false},
      {"3 days, launch before the time reply", 3, true, StarterPackType::var_new_starter_pack,
       LevelCompleteAdBoosterType::var_trv_50percentcoin_ad_onforall, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing and installing again gives each row a manager that has not assigned yet. With the
    // old object the second row's assignment would do nothing.
    engine().RemoveService<SwrveManager>();
    SwrveManager::InstallForRun(engine());
    if (c.overridesFirst) LaunchOverrides(c.days);
    swrve().CheckAnyABTestingEnabled();
    if (!c.overridesFirst) LaunchOverrides(c.days);
    EXPECT_EQ(swrve().starterPackType, c.pack);
    EXPECT_EQ(swrve().levelCompleteAdBoosterType, c.booster);
    EXPECT_EQ(swrve()._isStarCollectEventOn, c.starHaul);
  }
}

// The text is compared as a whole and not parsed as a number: a leading space or a leading zero
// gives 0, although both would parse to 1.
TEST_F(SwrveManagerTest, OnlyTheTextOneSwitchesTheCasinoFeatureOn) {
  const std::pair<const char*, int> cases[] = {{"1", 1},  {"0", 0},    {"", 0}, {" 1", 0},
                                               {"01", 0}, {"true", 0}, {"2", 0}};
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    engine().RemoveService<SwrveManager>();
    SwrveManager::InstallForRun(engine());
    // Starts from 7, which no row expects, so that a result of 0 proves a write and not just a
    // leftover.
    Global::set_TRV_Feature_Enabled(7);
    Global::set_F_RMC_AB_Value_TRV_PartyBus_Casino_Feature(text);
    swrve().CheckAnyABTestingEnabled();
    EXPECT_EQ(Global::TRV_Feature_Enabled(), expected);
  }
}

// Follows the blocker through its states: not set, set but inactive, active, and destroyed. Only
// the active state counts as enabled.
TEST_F(SwrveManagerTest, TheBlockerIsOnWhileItsObjectIsActiveAndOnlyEnableChangesIt) {
  SwrveManager& s = swrve();
  EXPECT_FALSE(s.IsIamEnabled());
  s.EnableIamCollider();  // nothing set: nothing happens
  engine::GameObject* blocker = engine::GameObject::Create("iam");
  blocker->SetActive(false);
  s.colliderObjectForIAM = blocker;
  EXPECT_FALSE(s.IsIamEnabled());
  s.EnableIamCollider();
  EXPECT_TRUE(s.IsIamEnabled());
  Step(3);
  // This call leaves the object active and records the time, so code that wants the blocker gone
  // cannot rely on it.
  s.DisableIamCollider();
  EXPECT_TRUE(s.IsIamEnabled()) << "disabling only notes the time";
  EXPECT_GE(s.lastIamDisableTime(), 0.0);
  // The manager is not told about the destruction and its field is not cleared here, so
  // IsIamEnabled itself has to notice that the object is gone.
  engine::DestroyImmediate(blocker);
  EXPECT_FALSE(s.IsIamEnabled()) << "a destroyed blocker blocks nothing";
}

// A push grants nothing on the device: customer-support keys ask for an
// inbox read, every other key is only logged, and neither the saved
// customer-support message nor the coins change.
TEST_F(SwrveManagerTest, PushKeysAskForAnInboxReadAndGrantNothing) {
  const std::string gift = R"({"gc":1000000,"pc":1000000,"playerLevel":45})";
  struct Case {
    const char* name;
    PushPayload payload;
    int inboxReads;
  };
  // Keys are matched whole and without regard to case, so Carnival_CS counts while csv, cs_extra
  // and a key with a leading space do not. Every matching key asks for its own read, which makes 2
  // when both are present. In the last row the length 3 is passed explicitly, because the text
  // begins with a zero byte and would otherwise end there; the read still happens, so it does not
  // depend on the value being readable.
  const Case cases[] = {
      {"cs", {{"cs", gift}}, 1},
      {"cs in capitals", {{"CS", gift}}, 1},
      {"carnival_cs mixed case", {{"Carnival_CS", gift}}, 1},
      {"both, with other keys", {{"title", "hi"}, {"cs", gift}, {"carnival_cs", gift}, {"url", "x"}}, 2},
      {"keys that only begin like cs", {{"csv", gift}, {"cs_extra", gift}, {"c", gift}, {" cs", gift}}, 0},
      {"empty", {}, 0},
      {"garbage values", {{"cs", std::string("\0\xff{", 3)}, {std::string(5000, 'k'), ""}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine().RemoveService<SwrveManager>();
    SwrveManager::InstallForRun(engine());
    // The recorder outlives the manager that is replaced for each row, so its count has to be
    // reset by hand.
    inbox->reads = 0;
    const int coins = Global::TC();
    Global::set_FirebaseMessage("");
    swrve().OnNotificationReceived(c.payload);
    EXPECT_EQ(inbox->reads, c.inboxReads);
    EXPECT_EQ(Global::FirebaseMessage(), "");
    EXPECT_EQ(Global::TC(), coins);
    EXPECT_TRUE(opener->opened.empty()) << "a push's data opens nothing by itself";
  }
}

// The limit applies to openings only. Two openings with the same payload make 1 read, and the
// arriving message after them still adds its own, which makes 2.
TEST_F(SwrveManagerTest, OnlyTheFirstOpeningFromAPushIsScanned) {
  const PushPayload payload = {{"cs", "{}"}};
  swrve().OnOpenedFromPushNotification(payload);
  swrve().OnOpenedFromPushNotification(payload);
  EXPECT_EQ(inbox->reads, 1);
  swrve().OnNotificationReceived(payload);
  EXPECT_EQ(inbox->reads, 2) << "arriving messages are scanned each time";
}

TEST_F(SwrveManagerTest, OutsideLinksOpenOnlyAllowedWebAddressesAndTheGamesSchemeIsReadAndDropped) {
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* link;
    // Empty means that the link must not be opened. Otherwise it holds the exact text handed to
    // the opener, with upper and lower case kept as given.
    std::optional<std::string> opened;
    Pairs pairs;
  };
  // A link opens only with https, a listed host and the standard port. The host is compared
  // without regard to case, and an explicit 443 is accepted while 8443 is not. Text before an @ is
  // user information, so the host there is the part after it, and a listed name at the front of a
  // longer host does not match. In the game's own scheme a name without a value gives an empty
  // text, x=1=2 also gives an empty value, a doubled question mark is tolerated and the fragment
  // is cut off.
  const Case cases[] = {
      {"https://tarvello.example/news", "https://tarvello.example/news", {}},
      {"https://WWW.Tarvello.example:443/a?b=c", "https://WWW.Tarvello.example:443/a?b=c", {}},
      {"https://evil.example/", std::nullopt, {}},
      {"http://tarvello.example/", std::nullopt, {}},
      {"https://tarvello.example@evil.example/", std::nullopt, {}},
      {"https://tarvello.example.evil.example/", std::nullopt, {}},
      {"https://tarvello.example:8443/", std::nullopt, {}},
      {"intent://tarvello.example/#Intent;end", std::nullopt, {}},
      {"file:///etc/passwd", std::nullopt, {}},
      {"tarvello://open?a=1&b", std::nullopt, {{"a", "1"}, {"b", ""}}},
      {"TARVELLO://open??x=1=2&y=2#frag", std::nullopt, {{"x", ""}, {"y", "2"}}},
      {"not a uri", std::nullopt, {}},
      {"", std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // All rows share one opener, so an address opened by an earlier row has to be removed before
    // the next check.
    opener->opened.clear();
    const Pairs pairs = swrve().HandleDeeplink(c.link);
    EXPECT_EQ(pairs, c.pairs);
    if (c.opened) {
      EXPECT_EQ(opener->opened, std::vector<std::string>{*c.opened});
    } else {
      EXPECT_TRUE(opener->opened.empty());
    }
  }
  // Checked once after all rows: no link, not even one in the game's own scheme, asks for an inbox
  // read.
  EXPECT_EQ(inbox->reads, 0);
}

TEST_F(SwrveManagerTest, AnUnusableLinkSettingOpensNoLink) {
  struct Case {
    const char* name;
    std::optional<std::string> text;
  };
  // One wrong entry spoils the whole setting: in the last row the valid host next to the number 7
  // is refused as well. Bad input therefore ends in an empty list and a warning that names the
  // setting, never in a partly filled list.
  const Case cases[] = {
      {"missing", std::nullopt},
      {"not JSON", std::string("linkHosts=tarvello.example")},
      {"no list", std::string(R"({"linkHosts":"tarvello.example"})")},
      {"a number in the list", std::string(R"({"linkHosts":["tarvello.example",7]})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    PushLinks::Apply(c.text);
    EXPECT_TRUE(PushLinks::hosts().empty());
    EXPECT_FALSE(PushLinks::IsAllowed("https://tarvello.example/"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "PushLinkSettings"));
  }
  // Loading the packaged setting afterwards replaces the empty list, so a bad setting does not
  // block links for good. The hosts are static, which is why TearDown resets PushLinks.
  PushLinks::Load();
  EXPECT_TRUE(PushLinks::IsAllowed("https://tarvello.example/")) << "the packaged setting";
}

}  // namespace
