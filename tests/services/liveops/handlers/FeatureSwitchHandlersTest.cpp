// The live-ops switches' handlers: a fresh install's records, the remote texts
// each reads (and what a bad one leaves), the customised interstitial's
// spending threshold and the store variables of the build's store.

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "services/liveops/handlers/FeatureRecordHandlers.h"
#include "services/liveops/handlers/FeatureSwitchHandlers.h"
#include "services/liveops/handlers/HandlerFixture.h"

namespace liveops::handlers {
namespace {

using FeatureSwitchHandlersTest = liveopstest::HandlerTest;

// Feeds texts to the live-ops handlers through ReceiveRemoteData and compares the record each one
// then reports, beginning with the built-in records of an empty preference store. A second handler
// built over the same store stands for the next start of the app, so it shows what was really
// cached. Table-driven suites run one body over many texts or amounts. The interstitial threshold
// is tested twice: as a plain function of two amounts, and through its manager, which takes the
// spending from Global.
TEST_F(FeatureSwitchHandlersTest, AFreshInstallHasTheBuiltInRecords) {
  // This kill switch starts on, while those of the plane, the welcome-back offer and the test
  // colour start off, so the handlers cannot share one default for it.
  EXPECT_TRUE(BalancyFirebaseDataHandler().balancyFirebaseData().killSwitch);
  const RewardFirebaseDataHandler reward;
  EXPECT_EQ(reward.rewardFirebaseData().rewardDataVersion, "V_1.0");
  EXPECT_EQ(reward.rewardFirebaseData().rewardGroupDataVersion, "V_1.0");
  const CustomizedInterstitialFirebaseDataHandler interstitial;
  EXPECT_FALSE(interstitial.customizedInterstitialFirebaseData().enableFeature);
  EXPECT_DOUBLE_EQ(interstitial.customizedInterstitialFirebaseData().usdValue, 10.0);
  EXPECT_FALSE(PlaneFirebaseDataHandler().planeFirebaseData().killSwitch);
  // The list is an optional, so a fresh record can tell "no list" from "an empty list".
  EXPECT_FALSE(PlatformVariablesFirebaseDataHandler().platformVariablesFirebaseData().platformVariables.has_value());
  const WelcomeBackFirebaseDataHandler welcome;
  EXPECT_FALSE(welcome.welcomeBackFirebaseData().IsKillSwitchEnabled());
  EXPECT_EQ(welcome.welcomeBackFirebaseData().gemsToGive, 5);
  EXPECT_EQ(welcome.welcomeBackFirebaseData().inActiveDays, 17);
  EXPECT_FALSE(TestColorFirebaseDataHandler().TestColorData().killSwitch);
  // Nothing is written by merely reading the caches (the test colour alone
  // writes the text it applied, its defaults here).
  for (const char* key : {"BalancyFirebaseData", "RewardFirebaseData", "FirebaseCustomizedInterstitialData",
                          "planeFeatureFirebaseData", "PlatformVariablesFirebase", "WelcomeBackFirebase"})
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
  // With no text stored, the accessor gives the default record as JSON. The comparison is by text,
  // so it also fixes the order of the members and the absence of spaces.
  EXPECT_EQ(welcome.WelcomeBackDataFirebase(), R"({"killSwitch":false,"gemsToGive":5,"inActiveDays":17})");
}

// ------------------------------------------------------------------ texts

struct WelcomeCase {
  // Becomes the ending of the generated test's name, so it must be unique in the table and hold
  // only letters, digits and underscores.
  const char* name;
  const char* text;
  // The record expected after the text; where the text gives no usable member, the row holds the
  // built-in false, 5 gems or 17 days.
  bool killSwitch;
  int gems, days;
  bool warned;  // the key named in a warning
};

// WithParamInterface adds the parameter to a fixture that is already a gtest Test; TestWithParam
// would bring in a second Test base.
class WelcomeBackTextTest : public liveopstest::HandlerTest, public ::testing::WithParamInterface<WelcomeCase> {};

TEST_P(WelcomeBackTextTest, IsCachedAsItCameAndReadWithDefaults) {
  const WelcomeCase& c = GetParam();
  WelcomeBackFirebaseDataHandler handler;
  // A record that differs from the defaults and from all the rows, so a member carried over from
  // it would show: MissingMembers must end at 17 days, not at 2.
  handler.ReceiveRemoteData(R"({"killSwitch":true,"gemsToGive":40,"inActiveDays":2})");
  // From here on the log holds only what the row's own text causes.
  log_->Clear();
  handler.ReceiveRemoteData(c.text);
  // Even a text that cannot be read replaces the cached one, so the good record from above is not
  // there to fall back on.
  EXPECT_EQ(engine::PlayerPrefs::GetString("WelcomeBackFirebase"), c.text) << "the text stays until the next one";
  EXPECT_EQ(handler.WelcomeBackDataFirebase(), c.text);
  EXPECT_EQ(handler.welcomeBackFirebaseData().killSwitch, c.killSwitch);
  EXPECT_EQ(handler.welcomeBackFirebaseData().gemsToGive, c.gems);
  EXPECT_EQ(handler.welcomeBackFirebaseData().inActiveDays, c.days);
  // Comparing with the flag checks both ways: the warning must appear for the unreadable rows and
  // must stay away for the others.
  EXPECT_EQ(log_->Contains(engine::LogType::Warning, "\"WelcomeBackFirebase\""), c.warned);
  // The next start reads the same.
  const WelcomeBackFirebaseDataHandler next;
  EXPECT_EQ(next.welcomeBackFirebaseData().gemsToGive, c.gems);
}

// Damage is limited to what cannot be read. In WrongType the text "eight" costs only the gems,
// which go to 5, while the 4 days are kept and nothing is warned. Garbage lacks its closing brace
// and NotAnObject is a list, so there the whole record falls back to 5 and 17, with a warning.
INSTANTIATE_TEST_SUITE_P(
    Texts, WelcomeBackTextTest,
    ::testing::Values(WelcomeCase{"Complete", R"({"killSwitch":false,"gemsToGive":8,"inActiveDays":3})", false, 8, 3,
                                  false},
                      WelcomeCase{"MissingMembers", R"({"gemsToGive":8})", false, 8, 17, false},
                      WelcomeCase{"WrongType", R"({"gemsToGive":"eight","inActiveDays":4})", false, 5, 4, false},
                      WelcomeCase{"Garbage", R"({"gemsToGive":8)", false, 5, 17, true},
                      WelcomeCase{"NotAnObject", "[8]", false, 5, 17, true},
                      // An empty value reads as no record, quietly.
                      WelcomeCase{"Empty", "", false, 5, 17, false}),
    [](const ::testing::TestParamInfo<WelcomeCase>& p) { return std::string(p.param.name); });

TEST_F(FeatureSwitchHandlersTest, TheRewardVersionsAndTheInterstitialThresholdComeFromTheirTexts) {
  RewardFirebaseDataHandler reward;
  reward.ReceiveRemoteData(R"({"rewardDataVersion":"V_2.3"})");
  EXPECT_EQ(reward.rewardFirebaseData().rewardDataVersion, "V_2.3");
  // The text names only the other version, and this one comes from the defaults.
  EXPECT_EQ(reward.rewardFirebaseData().rewardGroupDataVersion, "V_1.0");
  // V_2.3 is in force at this point, so V_1.0 afterwards shows that a member of the wrong type
  // goes back to its default and not to its previous value.
  reward.ReceiveRemoteData(R"({"rewardDataVersion":2.3})");
  EXPECT_EQ(reward.rewardFirebaseData().rewardDataVersion, "V_1.0") << "a number is not a version text";

  CustomizedInterstitialFirebaseDataHandler interstitial;
  // The amount is written as a whole number and must still be read into the double.
  interstitial.ReceiveRemoteData(R"({"enableFeature":true,"usdValue":4})");
  EXPECT_TRUE(interstitial.customizedInterstitialFirebaseData().enableFeature);
  EXPECT_DOUBLE_EQ(interstitial.customizedInterstitialFirebaseData().usdValue, 4.0);
  // Stored for the next start, offline too.
  EXPECT_DOUBLE_EQ(CustomizedInterstitialFirebaseDataHandler().customizedInterstitialFirebaseData().usdValue, 4.0);
}

TEST_F(FeatureSwitchHandlersTest, ThePlaneLogsAroundItsApply) {
  PlaneFirebaseDataHandler plane;
  EXPECT_TRUE(log_->Contains("[PlaneFeature-RC] CONSTRUCTOR at "));
  // Nothing is stored yet, so the constructor works on a text of length 0.
  EXPECT_TRUE(log_->Contains("rawDataLength=0"));
  plane.ReceiveRemoteData(R"({"killSwitch":true})");
  EXPECT_TRUE(plane.planeFirebaseData().killSwitch);
  // The payload {"killSwitch":true} has 19 characters: 2 braces, 12 for the quoted name, 1 colon
  // and 4 for the value.
  EXPECT_TRUE(log_->Contains("rawDataLength=19"));
  // The search text ends at "at ", so whatever the handler prints after it is left open.
  EXPECT_TRUE(log_->Contains("[PlaneFeature-RC] APPLIED DONE - PlaneFirebaseData.killSwitch=True at "));
}

// ------------------------------------------------------------------ the interstitial threshold

struct SpendCase {
  // Spending is a float and the threshold a double. Ten is exact in both, so the first row tests
  // equality itself and not a rounding.
  float spent;
  double usdValue;
  bool shows;
};

// Needs no engine or preference store, because the function under test gets both amounts as
// arguments.
class InterstitialThresholdTest : public ::testing::TestWithParam<SpendCase> {};

// The comparison is strict: 9.99 against 10 shows the ad, 10 against 10 does not, and 0 against 0
// does not either, since 0 is not below 0.
TEST_P(InterstitialThresholdTest, ShowsOnlyBelowTheThreshold) {
  EXPECT_EQ(CustomizedInterstitialManager::CanShowIntersitialAds(GetParam().spent, GetParam().usdValue),
            GetParam().shows)
      << GetParam().spent << " spent, threshold " << GetParam().usdValue;
}

INSTANTIATE_TEST_SUITE_P(Spending, InterstitialThresholdTest,
                         ::testing::Values(SpendCase{10.0f, 10.0, false},   // exactly the threshold: met
                                           SpendCase{9.99f, 10.0, true},    // a cent less
                                           SpendCase{0.0f, 10.0, true},     //
                                           SpendCase{250.0f, 10.0, false},  //
                                           SpendCase{0.0f, 0.0, false}));   // a threshold of 0 hides them all

TEST_F(FeatureSwitchHandlersTest, TheManagerReadsThePlayersSpendingAndTheRegistrysRecord) {
  // One manager serves the whole test. Its answer must change when the spending in Global rises
  // from 9.5 to 10, so it may not keep the amount it first saw.
  CustomizedInterstitialManager manager;
  EXPECT_FALSE(manager.IsFeatureEnabled()) << "no handler in the registry";
  Global::set_totalUsdSpentOnIap(9.5f);
  // The answer follows the threshold alone here, although the feature was just reported as off.
  EXPECT_TRUE(manager.ShallDisplayInterstitial()) << "the built-in threshold of 10";
  Global::set_totalUsdSpentOnIap(10.0f);
  EXPECT_FALSE(manager.ShallDisplayInterstitial());
  EXPECT_TRUE(log_->Contains("[No Ads][Interstitial] Current LTV - 10"));
}

// ------------------------------------------------------------------ store variables

struct StoreCase {
  const char* name;
  const char* text;
  bool found;
  // Compared only when an entry is expected; the rows without one hold 0 as a filler.
  int versionCode;
};

class PlatformVariablesTest : public liveopstest::HandlerTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(PlatformVariablesTest, TheFirstAndroidEntryOfTheBuildsStore) {
  PlatformVariablesFirebaseDataHandler handler;
  handler.ReceiveRemoteData(GetParam().text);
  const auto entry = handler.platformVariablesFirebaseData().GetVariableForCurrentPlatform();
  // A mismatch ends the test here, so the block below is reached with an entry only in rows that
  // expect one.
  ASSERT_EQ(entry.has_value(), GetParam().found);
  if (entry) {
    EXPECT_EQ(entry->versionCode, GetParam().versionCode);
  }
}

// An entry must match in both platform and store. In GooglePlay the first entry fails on its
// store, the second matches and gives 91, and the third, with 92, is not reached because the first
// match wins. In AmazonOnly the platform fits but the store does not; in
// GooglePlayOnAnotherPlatform it is the other way round.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlatformVariablesTest,
    ::testing::Values(
        StoreCase{"AmazonOnly", R"({"platformVariables":[{"platform":11,"store":1,"versionCode":90}]})", false, 0},
        StoreCase{"GooglePlay",
                  R"({"platformVariables":[{"platform":11,"store":1,"versionCode":90},)"
                  R"({"platform":11,"store":0,"versionCode":91,"appLink":"market://x"},)"
                  R"({"platform":11,"store":0,"versionCode":92}]})",
                  true, 91},
        StoreCase{"GooglePlayOnAnotherPlatform", R"({"platformVariables":[{"platform":8,"store":0,"versionCode":5}]})",
                  false, 0},
        // The general reader: any letter case, a store by its name, numbers as text.
        StoreCase{"StoreByName", R"({"PlatformVariables":[{"Platform":"11","store":"GooglePlay","versionCode":93}]})",
                  true, 93},
        StoreCase{"EmptyList", R"({"platformVariables":[]})", false, 0}, StoreCase{"NoList", "{}", false, 0},
        StoreCase{"Garbage", "platformVariables", false, 0}, StoreCase{"Empty", "", false, 0}),
    [](const ::testing::TestParamInfo<StoreCase>& p) { return std::string(p.param.name); });

// ------------------------------------------------------------------ test colour

TEST_F(FeatureSwitchHandlersTest, TestColourCachesOnlyATextThatGivesARecord) {
  TestColorFirebaseDataHandler handler;
  handler.ReceiveRemoteData(R"({"killSwitch":true,"colorval":3})");
  EXPECT_TRUE(handler.TestColorData().killSwitch);
  EXPECT_EQ(handler.TestColorData().colorval, 3);
  EXPECT_TRUE(log_->Contains("[TestColor] Remote config applied | killSwitch=True, colorval=3"));

  // The name has no quotes and the brace is not closed, so nothing can be read. The live record
  // drops to the defaults and does not stay at 3.
  handler.ReceiveRemoteData("{colorval:4");
  EXPECT_EQ(handler.TestColorData().colorval, 0) << "the defaults";
  EXPECT_TRUE(log_->Contains(engine::LogType::Warning, "\"TestColorRemoteConfigData\""));
  // Unlike the welcome-back handler, which caches a text as it came, this one leaves the earlier
  // text in place when the new one gives no record.
  EXPECT_EQ(engine::PlayerPrefs::GetString("TestColorRemoteConfigData"), R"({"killSwitch":true,"colorval":3})");
  // An empty text must not reach the cache either; the handler built below would otherwise not
  // read 3.
  handler.ReceiveRemoteData("");
  EXPECT_FALSE(handler.TestColorData().killSwitch);

  // The next start reads the last good text.
  const TestColorFirebaseDataHandler next;
  EXPECT_EQ(next.TestColorData().colorval, 3);
}

}  // namespace
}  // namespace liveops::handlers
