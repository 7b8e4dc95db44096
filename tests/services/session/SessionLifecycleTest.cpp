// Waking, the one live copy, and what the session object serves while it lives.

#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "app/announcement/ZuzePopupManager.h"
#include "app/connectivity/InterstitialAdsFirebaseDataHandler.h"
#include "content/analytics/AssetBundleAnalyticsHandler.h"
#include "content/islands/NewMapDependency.h"
#include "content/versions/DataVersionHandler.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "core/app/AppDependencies.h"
#include "core/remoteconfig/DataDependencies.h"
#include "services/session/SessionService.h"
#include "ui/genericui/GenericUi.h"

namespace session_test {
namespace {

// Adds nothing to the shared fixture. It only gives these tests a suite name of their own.
class SessionLifecycleTest : public SessionTest {};

TEST_F(SessionLifecycleTest, OutsideALiveBuildTheLogStaysOn) {
  // Removed first, so a value from the surrounding environment cannot make this a live build.
  unsetenv(SessionHandler::kLiveBuildVariable);
  engine::GameObject::Create("SessionHandler")->AddComponent<SessionHandler>();
  EXPECT_TRUE(engine::Log::Enabled());
  EXPECT_TRUE(log().Contains("######## Server control version : SERVER_LIVE ######## "));
}

TEST_F(SessionLifecycleTest, WakingRegistersEveryServiceInOrderAndInALiveBuildSwitchesTheLogOff) {
  // The variable has to be set before the component is added, because waking is when it is read.
  setenv(SessionHandler::kLiveBuildVariable, "1", 1);
  engine::GameObject::Create("SessionHandler")->AddComponent<SessionHandler>();
  // Environment variables belong to the whole process, so it is taken away as soon as waking is
  // done and before any check can end the test.
  unsetenv(SessionHandler::kLiveBuildVariable);

  EXPECT_FALSE(engine::Log::Enabled());
  // The device identifier ties a log to one device: it is never logged.
  EXPECT_FALSE(log().Contains(engine::SystemInfo::deviceUniqueIdentifier()));
  EXPECT_FALSE(log().Contains("backend-device"));
  // The line is in the log although logging is off by now, so waking must write it before it
  // throws the switch.
  EXPECT_TRUE(log().Contains("######## Server control version : SERVER_LIVE ######## "));

  // Every feature built later registers, then loads, in the one fixed order,
  // whichever contract it answers; the account progression manager comes
  // between the delivery event and the player profile.
  const std::vector<std::string> expectedWake = {
      "LLDependencies", "RidoveDependencies", "RvfDependencies", "LevelReplayabilityDependency",
      "GooglePlayPointsDependency", "ZadudUvAruziraDependency", "RewardDependency", "DynamicDataDependency",
      "IAPDependency", "CarnivalDependency", "DailyRewardsDependency", "LTDDependency", "StarterPackDependency",
      "CappedTvDependencies", "StreakEventDependencies", "StarHaulDependency", "RaceEventDependencies",
      "VoredEventDependencies", "CVProgressionManager", "PlayerProfileDependencies", "RollingOffersDependencies",
      "DailyChallengeDependencies", "NoAdsDependencies",
      // The data loads.
      "RewardDataHandler", "RewardsGroupDataHandler", "RidoveDependencies.LoadData", "LeaderboardDataHandler",
      "XpRewardDataHandler", "SpecialItemRefillCostDataHandler", "LevelReplayabilityDataHandler",
      "LevelReplayabilityEventAssets", "IAPDataHandler", "CarnivalDataHandler", "StarHaulDataHandler",
      "RaceEventDataHandler", "SuperChefDataHandler", "PlayerProfileResourceHandler", "SkuIDMapperDataHandler"};
  // The whole list is compared, so a missing, extra or moved entry fails. A feature added to the
  // waking order has to be added to the list at the same place. Note that RidoveDependencies
  // stands in it twice, once registering and once loading its data.
  EXPECT_EQ(features->woke, expectedWake);
  // The features that exist register themselves for real.
  EXPECT_NE(Corvane::Tarvello::Generi::Ui::GenericUiDependencies::GenericUi(), nullptr);
  EXPECT_NE(Corvane::Tarvello::ZuzePopup::ZuzePopupDependencies::ZuzePopupManager(), nullptr);
  EXPECT_NE(Corvane::Tarvello::InterstitialAds::InterstitialAdsDependencies::InterstitialAdsFirebaseDataHandler(),
            nullptr);

  // The sets that are part of this build were registered for real.
  EXPECT_TRUE(Corvane::Tarvello::Utilities::AppDependencies::ApplicationHandler());
  EXPECT_TRUE(Corvane::Tarvello::Dependepncy::DataDependencies::PlatformVariablesFirebaseDataHandler());
  EXPECT_TRUE(Corvane::Tarvello::NewMapExpansion::NewMapDependency::NewMapManager());
  EXPECT_TRUE(Corvane::Tarvello::AssetBundleAnalytics::AssetBundleAnalyticsDependency::AssetBundleAnalyticsHandler());
  auto versions = Corvane::Tarvello::DataVersioning::DataVersionDependency::DataVersionHandler();
  // Stops the test when the handler is missing, since the next line reads through it.
  ASSERT_TRUE(versions);
  EXPECT_FALSE(versions->AssetVersioning.LevelDataVersion().empty()) << "the built-in versions were loaded";
}

TEST_F(SessionLifecycleTest, ASecondCopyDestroysItselfAndDoesNothingElse) {
  SessionHandler* first = MakeSession("first");
  // Taken after the first session woke, so any registration made by the second copy raises the
  // count.
  const size_t registrations = features->woke.size();

  // The reference turns false once its object is destroyed, which a raw pointer could not show.
  engine::Ref<engine::GameObject> secondObject = engine::GameObject::Create("second");
  secondObject->AddComponent<SessionHandler>();
  // The second copy is only looked at after a frame, which gives its destruction time to take
  // effect.
  Step();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(SessionHandler::instance(), first);
  EXPECT_EQ(features->woke.size(), registrations);

  // Network changes reach the one live copy only.
  SessionHandler::canGetTimeFromServer = true;
  // The reply has no date, so the server time stays unknown and cannot be what holds back another
  // request. If both copies were listening, this one signal could bring two.
  Reply(R"({"android_rate":true})");
  Hub::Me().Fire(OnNetworkChangedSignal{ConnectionStatus::Connected});
  Step(4);
  EXPECT_EQ(fake->requests().size(), 1u);
}

TEST_F(SessionLifecycleTest, TheSessionsContractReadsTheLiveObjectAndTheRunsSwitches) {
  // Installed before any session object exists, so the contract has to find the live object at
  // each call and cannot hold on to one from the start.
  InstallSessionForRun(engine());
  contracts::Session& contract = contracts::Get<contracts::Session>();
  ASSERT_TRUE(contracts::Served<contracts::Session>());

  // Before a session object exists: the device's clock, no records, but the
  // run's switches already hold.
  EXPECT_EQ(contract.CurrentTimeFromServerViaTimestamp(), engine::DateTime::Now());
  EXPECT_FALSE(contract.ContactTimes().has_value());
  contract.GetServerTimeIfNotKnown();
  EXPECT_TRUE(fake->requests().empty()) << "no session object, no request";
  // The switches are static on the handler, so they can be written with no object alive. They are
  // checked in both directions: written through the contract and read on the handler, then the
  // reverse.
  contract.set_isChallengeExpired(true);
  EXPECT_TRUE(SessionHandler::isChallengeExpired);
  contract.set_partyBusDataReadingStarted(true);
  EXPECT_TRUE(SessionHandler::partyBusDataReadingStarted);
  SessionHandler::isChallengeExpired = false;
  EXPECT_FALSE(contract.isChallengeExpired());

  SessionHandler* session = MakeSession();
  // Two different values, so a contract that swapped them would be noticed.
  session->weekDayTime = 3600;
  session->weekendTime = 7200;
  const auto times = contract.ContactTimes();
  ASSERT_TRUE(times.has_value());
  EXPECT_EQ(times->weekDayTime, 3600);
  EXPECT_EQ(times->weekendTime, 7200);

  // No server time yet: the contract asks the time service.
  SessionHandler::canGetTimeFromServer = true;
  Reply(R"({"date":"2026-03-14 09:26:53","timestamp":1773480413})");
  // The call that did nothing without a session object now starts a fetch, since the object
  // exists, the gate is open and no server time is known.
  contract.GetServerTimeIfNotKnown();
  Step(4);
  EXPECT_EQ(fake->requests().size(), 1u);
  EXPECT_TRUE(contract.isServerTimeFetched());
  EXPECT_EQ(contract.CurrentTimeFromServerViaTimestamp(), session->CurrentTimeFromServerViaTimestamp());
  // The device's clock stands at another time than the reply, so this shows that the answer really
  // comes from the server's clock.
  EXPECT_NE(contract.CurrentTimeFromServerViaTimestamp(), engine::DateTime::Now());
  contract.GetServerTimeIfNotKnown();
  Step(4);
  EXPECT_EQ(fake->requests().size(), 1u) << "a known server time is not asked again";

  // With the object gone the contract falls back to the device's clock and has no contact times,
  // even though a server time was fetched earlier in the same run.
  engine::DestroyImmediate(session->gameObject());
  EXPECT_EQ(SessionHandler::instance(), nullptr);
  EXPECT_EQ(contract.CurrentTimeFromServerViaTimestamp(), engine::DateTime::Now()) << "the device's clock again";
  EXPECT_FALSE(contract.ContactTimes().has_value());
}

TEST_F(SessionLifecycleTest, ADisabledSessionIgnoresNetworkChanges) {
  SessionHandler* session = MakeSession();
  // The component is switched off after it woke, so this is about a session that was already
  // listening, not one that never started.
  session->set_enabled(false);
  // The gate is open, so it cannot be the reason that no request goes out.
  SessionHandler::canGetTimeFromServer = true;
  Hub::Me().Fire(OnNetworkChangedSignal{ConnectionStatus::Connected});
  Step(4);
  EXPECT_TRUE(fake->requests().empty());
}

TEST_F(SessionLifecycleTest, TheOldOfferIsNeverAvailableButThePayerTypeIsRefreshed) {
  EXPECT_FALSE(SessionHandler::IsOfferAvailable());
  // The answer is false either way, but asking has a side effect that must stay: the store is told
  // once to refresh the payer type.
  EXPECT_EQ(features->Count("SetTypeOfPayer"), 1);
  engine().RemoveService<contracts::Store>();
  // Without a store there is nobody to refresh the payer type, and the call must still return its
  // answer.
  EXPECT_FALSE(SessionHandler::IsOfferAvailable());
}

}  // namespace
}  // namespace session_test
