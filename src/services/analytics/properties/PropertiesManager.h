#pragma once
// The player properties' scene object: one persistent "PropertiesManager" for
// the run, made by the first GetInstance() and kept across scene loads (a
// second one destroys itself). It holds one setter per property, each handing
// its value to the run's PlayerProperties (the setter rule is there), and two
// routines:
//
// - at its start, the flush loop (CheckAtInterval): after 5 seconds, one flush
//   pass every InternetConnectionCheckInterval seconds while the network is
//   reachable; a property that fails never ends it;
// - 2 seconds after its start, the launch-time properties (SendLaunchProperties):
//   the first launch date when it was never set, the launch and active dates
//   from the server clock, the party bus, purchases, the first street's level,
//   the weekly challenge's state, clearance and day, the wallet, the player
//   level, the payer flag and the notification permission.
//
// Main thread only.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "services/analytics/properties/PropertyCatalogue.h"

namespace TopicsAndProperties {

namespace Constants {
// Seconds between two flush passes, and between two topic checks.
inline constexpr float InternetConnectionCheckInterval = 10.0f;
}  // namespace Constants

class PropertiesManager : public engine::Behaviour {
  TRV_COMPONENT(PropertiesManager, "PropertiesManager")

 public:
  static constexpr float kFirstFlushDelaySeconds = 5.0f;
  static constexpr float kLaunchPropertiesDelaySeconds = 2.0f;

  // The live instance; one is made on a new persistent object when there is
  // none. Null without an engine, and once the application has quit.
  static PropertiesManager* GetInstance();
  static PropertiesManager* Instance() { return instance_.get(); }
  // Firebase's core has initialised (false while no PlayerProperties serves).
  static bool IsFirebaseReady();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  engine::Routine CheckAtInterval();
  void CheckAllThePropertiesIfStored();
  // The launch-time properties, as the start sends them.
  void SendLaunchProperties();

  void SetPlayerTotalRevenue(float value);
  void SetPlayerTotalConversions(int value);
  void SetPlayerFirstLaunchDate(const std::string& value);
  void SetPlayerLastLaunchDate(const std::string& value);
  void SetPlayerMaxAge(int value);
  void SetPlayerTotalLocationsOpened(int value);
  void SetPlayerTotalChallengesBoughtIn(int value);
  void SetPlayerTotalChallengesCleared(int value);
  void SetPlayerTotalSessions(int value);
  void SetPlayerTotalPartiesStarted(int value);
  void SetPlayerSessionFrequency(float value);
  void SetChallengeModeActive(bool value);
  void SetChallengeModeClearance(int value);
  void SetChallengeModeDay(std::optional<ChallengeModeDay> value);
  void SetTotalAdsViewed(int value);
  void SetTotalOffersCompleted(int value);
  void SetLastPartyStartTime(const std::string& value);
  void SetLastPartyClaimTime(const std::string& value);
  void SetLastPurchaseTime(const std::string& value);
  void SetStatPartyActive(bool value);
  void SetStatPastaLevel(int value);
  void SetLastActiveDate(const std::string& value);
  void SetWalletPcAtLaunch(int value);
  void SetWalletGcAtLaunch(int value);
  void SetLastLocationPlayed(int value);
  void SetLastLevelPlayed(int value);
  void SetPayerorNonpayer(bool value);
  void SetplayerTotalSum(float value);
  void SetplayerLastactiveday(int value);
  void Settotalcallenderdays(int value);
  void SettotaLostLevel(int value);
  void SettotaWonLevel(int value);
  void SetRewardCount(int value);
  void SetPlayerInstallStatus(bool value);
  void SetPushnotification(bool value);
  void SetHighestLevel(int value);
  void SetHighestLocation(int value);
  void SetPlayerCurrentXP(int value);
  void SetPlayerGemWallet(int value);
  void SetPlayerCoinWallet(int value);
  void SetTotalInvites(int value);
  void SetTotalOfferwallRecived(int value);
  void SetTotalOfActiveDaysContinuesly(int value);
  void SetLastDayPurchaseCountfromCurrentDate(int value);
  void SetLeaderboardLeague(const std::string& value);
  // Works its value out itself (PlayerProperties::HighestCityUnlocked).
  void SetHighestCityUnlocked();

  static void ResetForTests() {
    instance_ = nullptr;
    quitEngine_ = 0;
  }

 private:
  engine::Routine LaunchRoutine();

  static inline engine::Ref<PropertiesManager> instance_;
  // The engine whose application quit (its serial), 0 for none.
  static inline unsigned long long quitEngine_ = 0;
};

}  // namespace TopicsAndProperties
