// The live-ops handlers in the running program: the registry's objects are
// the live-ops module's, built on first use from the player's cached texts,
// and stay so once the session service registers the data handlers; a remote
// text handed to the registry's object reaches the readers of the contracts
// they answer.

#include <gtest/gtest.h>

#include "contracts/Contract.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Tutorial.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/level/boosters/ExtraTimeBooster.h"
#include "program/ProgramInProcess.h"
#include "services/liveops/handlers/FeatureRecordHandlers.h"
#include "services/liveops/handlers/FeatureSwitchHandlers.h"
#include "services/liveops/handlers/TapMechanicsFirebaseDataHandler.h"
#include "state/global/Global.h"

namespace {

using Corvane::Tarvello::Dependepncy::DataDependencies;

// The fixture adds no set-up of its own, so the test body alone decides when the cached texts are
// written, when the player is made and when the menus are reached. That order is what the test
// depends on.
class LiveOpsHandlersWiringTest : public programtest::ProgramInProcessTest {
 protected:
  LiveOpsHandlersWiringTest() : ProgramInProcessTest("liveops-handlers-wiring", "LiveOpsHandlersPassword#1") {}
};

TEST_F(LiveOpsHandlersWiringTest, TheRegistrysHandlersReadThePlayersCacheAndAnswerTheContractsForTheWholeRun) {
  // Texts cached by an earlier run, in the player's own preference store.
  engine::PlayerPrefs::SetString("WelcomeBackFirebase", R"({"gemsToGive":9})");
  // Both cached values have to be written before the first contract call below: the handlers are
  // built on first use and take their start values from the cache at that point.
  engine::PlayerPrefs::SetInt("TapMechanicsRemoteConfigValue", 1);
  // The reference is taken once and read again after the menus are reached, so the later checks
  // also show that the object answering at the start still gets the values received afterwards.
  contracts::RemoteConfig& config = contracts::Get<contracts::RemoteConfig>();
  ASSERT_TRUE(config.WelcomeBackFirebaseData().has_value());
  EXPECT_EQ(config.WelcomeBackFirebaseData()->gemsToGive, 9);
  // The cached text names only gemsToGive, so 17 is the record's own default: a field the text
  // leaves out keeps its built-in value.
  EXPECT_EQ(config.WelcomeBackFirebaseData()->inActiveDays, 17);
  EXPECT_TRUE(contracts::Get<contracts::TapMechanics>().IsTapEnabledForCity(0)) << "the cached switch, street 0 on";
  const liveops::handlers::TapMechanicsFirebaseDataHandler* tap = liveops::handlers::TapMechanics();
  // This has to be fatal. If the handler were null here and again after the menus, the two null
  // pointers would compare equal and the identity check would pass.
  ASSERT_NE(tap, nullptr);

  programtest::ReturningPastaPlayer(6, 7, 10);
  ASSERT_TRUE(ReachTheMenus());
  // The addresses are compared because a handler rebuilt from the same cache would give the same
  // answers, and no check of values would notice the swap.
  EXPECT_EQ(liveops::handlers::TapMechanics(), tap)
      << "the same handler after the session service registered the data handlers";
  // Each pair holds a name for the failure message and whether that handler exists. The check is
  // EXPECT, so one run names every handler that is absent instead of ending at the first.
  for (const auto& [what, found] :
       {std::pair{"welcome back", liveops::handlers::WelcomeBack() != nullptr},
        std::pair{"store variables", liveops::handlers::PlatformVariablesData() != nullptr},
        std::pair{"forced win", liveops::handlers::ForcedWin() != nullptr},
        std::pair{"street prices", liveops::handlers::CityUnlock() != nullptr},
        std::pair{"piggy bank", liveops::handlers::PiggyBank() != nullptr},
        std::pair{"extra-time booster", liveops::handlers::Etb() != nullptr},
        std::pair{"customised interstitials", liveops::handlers::CustomizedInterstitial() != nullptr},
        std::pair{"reward versions", liveops::handlers::Reward() != nullptr},
        std::pair{"plane", liveops::handlers::Plane() != nullptr},
        std::pair{"Balancy", liveops::handlers::Balancy() != nullptr},
        std::pair{"test colour", liveops::handlers::TestColor() != nullptr}})
    EXPECT_TRUE(found) << what;

  // The built-in records while no value came.
  EXPECT_TRUE(config.ForcedWinLiveOpsData().featureEnabled);
  EXPECT_EQ(config.ForcedWinLiveOpsData().levelCount, 3);
  // With no list received there is no built-in fallback for this record, unlike the forced win
  // above, so readers have to handle an empty optional.
  EXPECT_FALSE(config.GetVariableForCurrentPlatform().has_value());

  // Values handed to the registry's objects, as the dispatch pass hands them.
  DataDependencies::TapMechanicsFirebaseDataHandler()->ReceiveRemoteData(R"({"tapMechanics":true,"city1":1})");
  DataDependencies::Get<::ForcedWinLiveOpsHandler>()->ReceiveRemoteData(R"({"featureEnabled":false,"levelCount":1})");
  DataDependencies::WelcomeBackFirebaseDataHandler()->ReceiveRemoteData(R"({"gemsToGive":8,"inActiveDays":2})");
  // The list has a single entry, so the version code and link checked below can only come from it.
  DataDependencies::PlatformVariablesFirebaseDataHandler()->ReceiveRemoteData(
      R"({"platformVariables":[{"platform":11,"store":0,"versionCode":4000,"appLink":"market://tarvello"}]})");
  DataDependencies::EtbFirebaseDataHandler()->ReceiveRemoteData(R"({"enableFeature":true,"gemCost":30})");
  // The arrays are indexed by street: entry 1 gives street 1 a price of 777 coins and 3 gems. They
  // stop there, so that index 2 can show what happens past their end.
  DataDependencies::cityUnlockFirebaseDataHandler()->ReceiveRemoteData(
      R"({"enableFeature":true,"cityUnlockCoinsRequired":[0,777],"cityUnlockGemsRequired":[0,3]})");

  // The received record names only city1. Street 0, which was on from the cached switch alone,
  // therefore goes off while street 1 comes on.
  EXPECT_FALSE(contracts::Get<contracts::TapMechanics>().IsTapEnabledForCity(0));
  EXPECT_TRUE(contracts::Get<contracts::TapMechanics>().IsTapEnabledForCity(1));
  EXPECT_FALSE(config.ForcedWinLiveOpsData().featureEnabled);
  EXPECT_EQ(config.ForcedWinLiveOpsData().levelCount, 1);
  EXPECT_EQ(config.WelcomeBackFirebaseData()->gemsToGive, 8);
  EXPECT_EQ(config.WelcomeBackFirebaseData()->inActiveDays, 2);
  // The optional is dereferenced on the next lines, so an empty one has to end the test here.
  ASSERT_TRUE(config.GetVariableForCurrentPlatform().has_value());
  EXPECT_EQ(config.GetVariableForCurrentPlatform()->versionCode, 4000);
  EXPECT_EQ(config.GetVariableForCurrentPlatform()->appLink, "market://tarvello");
  EXPECT_EQ(EtbFirebaseData::Saved().gemCost, 30) << "the booster's own reader";
  EXPECT_EQ(Global::unlockCityCoinsRequired[1], 777);
  EXPECT_EQ(Global::unlockCityGemsRequired[1], 3);
  EXPECT_EQ(Global::unlockCityCoinsRequired[2], 10000) << "the built-in price past the received entries";
}

}  // namespace
