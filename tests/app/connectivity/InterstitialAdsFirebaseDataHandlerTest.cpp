// The interstitial settings: the saved remote text read into a record, with a
// default record for anything that gives none, and the handler taking over the
// registry's stand-in.

#include <gtest/gtest.h>

#include <memory>

#include "app/connectivity/InterstitialAdsFirebaseDataHandler.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace {

using Corvane::Tarvello::InterstitialAds::InterstitialAdsDependencies;
using Handler = Corvane::Tarvello::InterstitialAds::InterstitialAdsFirebaseDataHandler;

// The members follow the order of the record's JSON text, so the brace list {true, 2, 5} reads as
// enabled, interval 2, unlock at 5, which is the default record.
struct Expected {
  bool enableFeature;
  int adIntervel;
  int unlockAtXp;
};

void ExpectRecord(const InterstitialAdsFirebaseData& r, Expected e) {
  EXPECT_EQ(r.enableFeature, e.enableFeature);
  EXPECT_EQ(r.adIntervel, e.adIntervel);
  EXPECT_EQ(r.unlockAtXp, e.unlockAtXp);
}

// Saved texts and both registries are process-wide, so they are cleared before and after each
// test; otherwise a text or handler left by one test would decide what the next one reads.
class InterstitialAdsFirebaseDataHandlerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
  }
  void TearDown() override {
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(InterstitialAdsFirebaseDataHandlerTest, NothingSavedGivesTheDefaults) {
  Handler handler;
  EXPECT_EQ(handler.rawDefaultData, R"({"enableFeature":true,"adIntervel":2,"unlockAtXp":5})");
  // With nothing saved the text getter falls back on the raw default, so text and parsed record
  // must agree: adIntervel 2 and unlockAtXp 5 appear in both.
  EXPECT_EQ(handler.FirebaseInterstitialEventData(), handler.rawDefaultData);
  ExpectRecord(handler.InterstitialEventFirebaseData(), {true, 2, 5});
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("InterstitialEventFirebaseData")) << "reading saves nothing";
}

TEST_F(InterstitialAdsFirebaseDataHandlerTest, SavedTextIsReadOnConstructionAndOnEverySet) {
  // A member of the wrong type costs just that member: with "many" for adIntervel the interval
  // stays 2 while unlockAtXp still becomes 7, and the unknown "other" is ignored. Text that does
  // not parse to an object gives the whole default record.
  struct Case {
    const char* saved;
    Expected expected;
  } cases[] = {
      {R"({"enableFeature":false,"adIntervel":4,"unlockAtXp":9})", {false, 4, 9}},
      {R"({"adIntervel":3})", {true, 3, 5}},  // missing members keep their defaults
      {R"({"adIntervel":"many","unlockAtXp":7,"other":1})", {true, 2, 7}},
      {"not json at all", {true, 2, 5}},
      {R"({"enableFeature":false)", {true, 2, 5}},  // cut short
      {"[1,2]", {true, 2, 5}},
      {"null", {true, 2, 5}},
      {"", {true, 2, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    // The text must be in place before the handler exists, because construction is what reads it;
    // hence a new handler for every row.
    engine::PlayerPrefs::SetString(Handler::INTERSTITIAL_ADS_FIREBASE_DATA_PP, c.saved);
    Handler fresh;
    ExpectRecord(fresh.InterstitialEventFirebaseData(), c.expected);
  }

  // A good record followed by a bad text: back to the defaults, not the last good one.
  Handler handler;
  handler.set_FirebaseInterstitialEventData(R"({"enableFeature":false,"adIntervel":6,"unlockAtXp":1})");
  handler.SetInterstitialData();
  ExpectRecord(handler.InterstitialEventFirebaseData(), {false, 6, 1});
  handler.set_FirebaseInterstitialEventData("{oops");
  handler.SetInterstitialData();
  ExpectRecord(handler.InterstitialEventFirebaseData(), {true, 2, 5});
}

TEST_F(InterstitialAdsFirebaseDataHandlerTest, TheRegistryHandsOutThisHandlerForTheStandIn) {
  Corvane::Tarvello::Dependepncy::DataDependencies::Initialize();
  InterstitialAdsDependencies::Initialize();
  auto shared = Corvane::Tarvello::Dependepncy::DataDependencies::InterstitialAdsFirebaseDataHandler();
  auto own = InterstitialAdsDependencies::InterstitialAdsFirebaseDataHandler();
  ASSERT_TRUE(own);
  // The accessors return different pointer types, so the own handler is cast to the global base
  // class before the addresses are compared.
  EXPECT_EQ(static_cast<::InterstitialAdsFirebaseDataHandler*>(own.get()), shared.get());
  EXPECT_EQ(shared->HandlerName(), "InterstitialAdsFirebaseDataHandler");

  // What the live-ops dispatcher does with the value of "InterstitialAdsData".
  shared->ReceiveRemoteData(R"({"enableFeature":false,"adIntervel":3,"unlockAtXp":8})");
  // The text went in through the shared pointer and is read back through the own one. The received
  // text is also saved unchanged, ready for the next construction.
  ExpectRecord(own->InterstitialEventFirebaseData(), {false, 3, 8});
  EXPECT_EQ(engine::PlayerPrefs::GetString("InterstitialEventFirebaseData"),
            R"({"enableFeature":false,"adIntervel":3,"unlockAtXp":8})");
}

TEST_F(InterstitialAdsFirebaseDataHandlerTest, WithoutTheTakeOverTheOwnAccessorGivesNothing) {
  Corvane::Tarvello::Dependepncy::DataDependencies::Initialize();
  EXPECT_FALSE(InterstitialAdsDependencies::InterstitialAdsFirebaseDataHandler());
}

}  // namespace
