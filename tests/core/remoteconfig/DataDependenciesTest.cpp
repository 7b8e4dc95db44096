// The registry of remote data: what Initialize registers and builds, and that
// every property reaches one shared object of its own class.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace {

using Corvane::Tarvello::Dependepncy::DataDependencies;
using Corvane::Tarvello::Dependepncy::RemoteConfigDataHandler;
using InHouse = Vessik::Core::Dependency::DependencyResolver;

// One way to reach a handler. The tests call "read" later, so making a list of these builds no
// handler. "name" marks the failure messages, and "className" is what HandlerName has to return.
struct Accessor {
  std::string name;
  std::string className;
  std::function<std::shared_ptr<RemoteConfigDataHandler>()> read;
};

// Turns the property's name into text and wraps its call in a lambda. The typed pointer is
// converted to the common base, so that handlers of different classes fit into one list; a
// property whose class does not derive from that base fails to compile here.
#define PROPERTY(Property, ClassName)                                                                           \
  Accessor {                                                                                                    \
#Property, ClassName, [] { return std::shared_ptr<RemoteConfigDataHandler>(DataDependencies::Property()); } \
  }
// The same for types reached through Get; the name in failure messages keeps the leading colons as
// written.
#define GET(Type, ClassName)                                                                                 \
  Accessor {                                                                                                 \
#Type, ClassName, [] { return std::shared_ptr<RemoteConfigDataHandler>(DataDependencies::Get<Type>()); } \
  }

// In the game's declaration order.
std::vector<Accessor> Properties() {
  // The class name is spelled out because it can differ from the property: MergeEventLiveOps gives
  // a MergeEventLiveOpsHandler, and IAPStreetUnlockFireBaseDataHandler an IAPStreetDataHandler. A
  // new property needs a row here and a higher count in the test that expects 80.
  return {
      PROPERTY(LeaderboardDataDownloader, "LeaderboardDataDownloader"),
      PROPERTY(DataVersionHandler, "DataVersionHandler"),
      PROPERTY(LeaderboardFirebaseDataHandler, "LeaderboardFirebaseDataHandler"),
      PROPERTY(PlayfabDataHandler, "PlayfabDataHandler"),
      PROPERTY(XpRewardDataHandler, "XpRewardDataHandler"),
      PROPERTY(XpRewardDataDownloader, "XpRewardDataDownloader"),
      PROPERTY(XpRewardFirebaseDataHandler, "XpRewardFirebaseDataHandler"),
      PROPERTY(SpecialItemRefillCostDataHandler, "SpecialItemRefillCostDataHandler"),
      PROPERTY(SpecialItemFirebaseDataHandler, "SpecialItemFirebaseDataHandler"),
      PROPERTY(SpecialItemRefillDataDownloader, "SpecialItemRefillDataDownloader"),
      PROPERTY(SuperChefFirebaseDataHandler, "SuperChefFirebaseDataHandler"),
      PROPERTY(LeaderboardCarnivalFirebaseDataHandler, "LeaderboardCarnivalFirebaseDataHandler"),
      PROPERTY(CustomizedInterstitialManager, "CustomizedInterstitialManager"),
      PROPERTY(CustomizedInterstitialFirebaseDataHandler, "CustomizedInterstitialFirebaseDataHandler"),
      PROPERTY(RvfFirebaseDataHandler, "RvfFirebaseDataHandler"),
      PROPERTY(RvfDataDownloader, "RvfDataDownloader"),
      PROPERTY(RvfLevelDataDownloadHandler, "RvfLevelDataDownloadHandler"),
      PROPERTY(LevelReplayabilityFirebaseDataHandler, "LevelReplayabilityFirebaseDataHandler"),
      PROPERTY(LevelReplayabilityDataDownloader, "LevelReplayabilityDataDownloader"),
      PROPERTY(LRLevelDataDownloadHandler, "LRLevelDataDownloadHandler"),
      PROPERTY(EtbFirebaseDataHandler, "EtbFirebaseDataHandler"),
      PROPERTY(GooglePlayPointsFirebaseDataHandler, "GooglePlayPointsFirebaseDataHandler"),
      PROPERTY(ZadudUvAruziraFirebaseDataHandler, "ZadudUvAruziraFirebaseDataHandler"),
      PROPERTY(RewardFirebaseDataHandler, "RewardFirebaseDataHandler"),
      PROPERTY(RewardGroupDataDownloader, "RewardGroupDataDownloader"),
      PROPERTY(RewardDataDownloadHandler, "RewardDataDownloadHandler"),
      PROPERTY(cityUnlockFirebaseDataHandler, "CityUnlockFirebaseDataHandler"),
      PROPERTY(piggyBankFirebaseDataHandler, "PiggyBankFirebaseDataHandler"),
      PROPERTY(iapFirebaseDataHandler, "IAPFirebaseDataHandler"),
      PROPERTY(DynamicDataFirebaseHandler, "DynamicDataFirebaseHandler"),
      PROPERTY(IAPCallBackManager, "IAPCallBackManager"),
      PROPERTY(PartyBusFirebaseDataHandler, "PartyBusFirebaseDataHandler"),
      PROPERTY(CarnivalFirebaseDataHandler, "CarnivalFirebaseDataHandler"),
      PROPERTY(IAPDataDownloader, "IAPDataDownloader"),
      PROPERTY(CarnivalDataDownloader, "CarnivalDataDownloader"),
      PROPERTY(CarnivalLevelDataDownloader, "CarnivalLevelDataDownloader"),
      PROPERTY(DebugToolFirebaseDataHandler, "DebugToolFirebaseDataHandler"),
      PROPERTY(PlatformVariablesFirebaseDataHandler, "PlatformVariablesFirebaseDataHandler"),
      PROPERTY(WelcomeBackFirebaseDataHandler, "WelcomeBackFirebaseDataHandler"),
      PROPERTY(DailyRewardsFirebaseDataHandler, "DailyRewardsFirebaseDataHandler"),
      PROPERTY(LTDFirebaseDataHandler, "LTDFirebaseDataHandler"),
      PROPERTY(StarterPackFirebaseDataHandler, "StarterPackFirebaseDataHandler"),
      PROPERTY(RateUsFirebaseDataHandler, "RateUsFirebaseDataHandler"),
      PROPERTY(RateUsNativeFirebaseDataHandler, "RateUsNativeFirebaseDataHandler"),
      PROPERTY(StarHaulFirebaseDataHandler, "StarHaulFirebaseDataHandler"),
      PROPERTY(StreakEventFirebaseDataHandler, "StreakEventFirebaseDataHandler"),
      PROPERTY(SuperChefDataHandler, "SuperChefDataHandler"),
      PROPERTY(SuperChefLevelDataDownloadHandler, "SuperChefLevelDataDownloadHandler"),
      PROPERTY(SuperChefEventDataDownloadHandler, "SuperChefEventDataDownloadHandler"),
      PROPERTY(RaceEventFirebaseDataHandler, "RaceEventFirebaseDataHandler"),
      PROPERTY(VoredEventFirebaseDataHandler, "VoredEventFirebaseDataHandler"),
      PROPERTY(DataConflictManager, "DataConflictManager"),
      PROPERTY(MergeEventLiveOps, "MergeEventLiveOpsHandler"),
      PROPERTY(ZuzePopupFirebaseDataHandler, "ZuzePopupFirebaseDataHandler"),
      PROPERTY(TestColorFirebaseDataHandler, "TestColorFirebaseDataHandler"),
      PROPERTY(TapMechanicsFirebaseDataHandler, "TapMechanicsFirebaseDataHandler"),
      PROPERTY(ZuzePopupManager, "ZuzePopupManager"),
      PROPERTY(DiscordPopupFirebaseDataHandler, "DiscordPopupFirebaseDataHandler"),
      PROPERTY(DiscordPopupManager, "DiscordPopupManager"),
      PROPERTY(IAPStreetUnlockFireBaseDataHandler, "IAPStreetDataHandler"),
      PROPERTY(ResturantUnlockFirebaseDataHandler, "ResturantUnlockFirebaseDataHandler"),
      PROPERTY(BalancyFirebaseDataHandler, "BalancyFirebaseDataHandler"),
      PROPERTY(PlaneFirebaseDataHandler, "PlaneFirebaseDataHandler"),
      PROPERTY(AnnouncementFirebaseDataHandler, "AnnouncementFirebaseDataHandler"),
      PROPERTY(AnnouncementManager, "AnnouncementManager"),
      PROPERTY(AnnouncementBundleHandler, "AnnouncementBundleHandler"),
      PROPERTY(InterstitialAdsFirebaseDataHandler, "InterstitialAdsFirebaseDataHandler"),
      PROPERTY(XsollaFirebaseDataHandler, "XsollaFirebaseDataHandler"),
      PROPERTY(XsollaManager, "XsollaManager"),
      PROPERTY(XsollaBundleHandler, "XsollaBundleHandler"),
      PROPERTY(CrossPromotionFirebaseHandler, "CrossPromotionFirebaseHandler"),
      PROPERTY(CrossPromotionProgressHandler, "CrossPromotionProgressHandler"),
      PROPERTY(KinoaDataHandler, "KinoaDataHandler"),
      PROPERTY(SkuIDMapperFirebaseHandler, "SkuIDMapperFirebaseHandler"),
      PROPERTY(SkuIDMapperDataHandler, "SkuIDMapperDataHandler"),
      PROPERTY(SkuIDMapperDataDownloader, "SkuIDMapperDataDownloader"),
      PROPERTY(TropheeFirebaseDataHandler, "TropheeFirebaseDataHandler"),
      PROPERTY(KinoaFirebaseHandler, "KinoaFirebaseHandler"),
      PROPERTY(KinoaUserProgressionHandler, "KinoaUserProgressionHandler"),
      PROPERTY(KinoaPopupConditionChecker, "KinoaPopupConditionChecker"),
  };
}

std::vector<Accessor> TypesWithoutProperty() {
  // Kept apart from Properties(), whose length is checked against the number of objects built.
  return {
      GET(::SkuIDMapperManager, "SkuIDMapperManager"),
      GET(::KinoaAdmonTimerManager, "KinoaAdmonTimerManager"),
      GET(::ThemesABLiveOpsManager, "ThemesABLiveOpsManager"),
      GET(::ThemesABBundleHandler, "ThemesABBundleHandler"),
      GET(::ForcedWinLiveOpsHandler, "ForcedWinLiveOpsHandler"),
      GET(::PocketsFullLiveOpsHandler, "PocketsFullLiveOpsHandler"),
      GET(::MiniStoreLiveOpsDataHandler, "MiniStoreLiveOpsDataHandler"),
  };
}

#undef PROPERTY
#undef GET

// Works on both registries, as Initialize fills the global one while the account login's handler
// sits in the in-house one. Both are static, so they are emptied before and after each test.
class DataDependenciesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ::DependencyResolver::ResetForTests();
    InHouse::ResetForTests();
  }
  void TearDown() override {
    ::DependencyResolver::ResetForTests();
    InHouse::ResetForTests();
    // Comes last, so that handlers dropped by the two resets go while the engine's test state
    // still stands.
    EngineTest::TearDown();
  }
};

TEST_F(DataDependenciesTest, PropertiesReadNullBeforeInitialize) {
  // With no mapping in place a property answers null; it neither throws nor builds a handler by
  // itself.
  for (const Accessor& a : Properties()) EXPECT_EQ(a.read(), nullptr) << a.name;
}

TEST_F(DataDependenciesTest, InitializeRegistersEveryTypeAndBuildsOnlyTheAccountLoginHandler) {
  DataDependencies::Initialize();

  // The 80 properties and the 7 types listed for Get make 87, so this count also covers registered
  // types that neither list names. It has to change with each type added to or taken from
  // Initialize.
  EXPECT_EQ(::DependencyResolver::types().size(), 90u);
  // Registering stores mappings only. A handler is built when it is first asked for, so no object
  // exists yet.
  EXPECT_TRUE(::DependencyResolver::instances().empty());
  // The account login's handler lives in the in-house registry only.
  EXPECT_NE(InHouse::Resolve<CVLoginFirebaseDataHandler>(), nullptr);
  // The same class asked of the global registry gives null, so code that needs this handler has to
  // look in the in-house one.
  EXPECT_EQ(::DependencyResolver::Resolve<CVLoginFirebaseDataHandler>(), nullptr);
}

TEST_F(DataDependenciesTest, EveryPropertyReachesOneSharedObjectOfItsClass) {
  DataDependencies::Initialize();
  const std::vector<Accessor> all = Properties();
  // Guards the list itself: a row lost or added shows up here, before a handler is read.
  ASSERT_EQ(all.size(), 80u);
  for (const Accessor& a : all) {
    std::shared_ptr<RemoteConfigDataHandler> first = a.read();
    // Ends the test on null, since the next check goes through the pointer.
    ASSERT_NE(first, nullptr) << a.name;
    // Shows that the property is wired to its own class; through the shared base pointer a mix-up
    // would go unnoticed.
    EXPECT_EQ(first->HandlerName(), a.className) << a.name;
    EXPECT_EQ(a.read(), first) << a.name;
  }
  // As many objects as properties. Two properties sharing a class would give fewer, and a handler
  // that pulled in a class outside the list would give more.
  EXPECT_EQ(::DependencyResolver::instances().size(), 80u);
}

TEST_F(DataDependenciesTest, RenamedPropertiesAndGetShareTheirObject) {
  DataDependencies::Initialize();
  // Objects are cached by class, not by property name, so both ways end at the same one. The five
  // pairs here are the properties whose names differ from their classes, if only in the case of
  // the first letters.
  EXPECT_EQ(DataDependencies::cityUnlockFirebaseDataHandler(),
            DataDependencies::Get<Corvane::Tarvello::CityUnlock::Manager::CityUnlockFirebaseDataHandler>());
  EXPECT_EQ(DataDependencies::piggyBankFirebaseDataHandler(),
            DataDependencies::Get<Corvane::Tarvello::PiggyBankFirebase::Manager::PiggyBankFirebaseDataHandler>());
  EXPECT_EQ(DataDependencies::iapFirebaseDataHandler(),
            DataDependencies::Get<Corvane::Tarvello::IAPFirebase::Manager::IAPFirebaseDataHandler>());
  EXPECT_EQ(DataDependencies::MergeEventLiveOps(), DataDependencies::Get<::MergeEventLiveOpsHandler>());
  EXPECT_EQ(DataDependencies::IAPStreetUnlockFireBaseDataHandler(), DataDependencies::Get<::IAPStreetDataHandler>());
}

TEST_F(DataDependenciesTest, TypesWithoutPropertyAreReachedThroughGet) {
  DataDependencies::Initialize();
  // The same checks as for the properties: built on request, of the right class, and one object
  // for both reads.
  for (const Accessor& a : TypesWithoutProperty()) {
    std::shared_ptr<RemoteConfigDataHandler> first = a.read();
    ASSERT_NE(first, nullptr) << a.name;
    EXPECT_EQ(first->HandlerName(), a.className) << a.name;
    EXPECT_EQ(a.read(), first) << a.name;
  }
}

TEST_F(DataDependenciesTest, HandlerWhoseFeatureIsNotBuiltKeepsItsDefaults) {
  DataDependencies::Initialize();
  // The record switches the feature on and sets a value, yet nothing from it may end up in the
  // stored preferences.
  DataDependencies::CarnivalFirebaseDataHandler()->ReceiveRemoteData(R"({"enableFeature":true,"unlockAtXp":12})");
  // Looks at the whole store, so a key written under any name fails the test.
  EXPECT_TRUE(engine::PlayerPrefs::store().Keys().empty());
}

// A feature that took over its stand-in before Initialize (the live-ops
// module, when it is installed) keeps its class.
class TakenOverPlane : public ::PlaneFirebaseDataHandler {
 public:
  // The only difference from the base class, and the way the test sees which of the two was built.
  std::string_view HandlerName() const override { return "TakenOverPlane"; }
};

TEST_F(DataDependenciesTest, AStandInItsFeatureTookOverKeepsTheFeaturesClass) {
  ::DependencyResolver::Register<::PlaneFirebaseDataHandler, TakenOverPlane>();
  // Has to run after the mapping above: Initialize leaves a type alone that is already mapped. If
  // it overwrote the entry, the property would give a plain PlaneFirebaseDataHandler again.
  DataDependencies::Initialize();
  EXPECT_EQ(DataDependencies::PlaneFirebaseDataHandler()->HandlerName(), "TakenOverPlane");
  // The mapping made earlier is keyed by PlaneFirebaseDataHandler, so it fills one of the 90
  // places and adds none.
  EXPECT_EQ(::DependencyResolver::types().size(), 90u) << "every type registered still";
}

// A handler made outside the registry must not be handed out once it is gone.
TEST_F(DataDependenciesTest, AccountLoginHandlerLeavesTheRegistryWhenItDies) {
  // There is no Register call here: the constructor enters the object in the in-house registry
  // itself.
  auto handler = std::make_unique<CVLoginFirebaseDataHandler>();
  // The registry only refers to this object; the unique_ptr owns it and decides when it dies.
  EXPECT_EQ(InHouse::Resolve<CVLoginFirebaseDataHandler>().get(), handler.get());
  handler.reset();
  // Null and not a new handler: the entry went with the object, and Initialize was not called, so
  // there is no mapping to build another from. An entry that stayed would hand the next caller a
  // dangling pointer.
  EXPECT_EQ(InHouse::Resolve<CVLoginFirebaseDataHandler>(), nullptr);
}

}  // namespace
