#pragma once
// The remote-configuration handlers of the piggy bank, the customised
// extra-time booster, the street-unlock prices and the forced win of the
// first levels. The first two cache their key's JSON text in the preference
// store, so the next run starts from the last value received; the street
// prices and the forced win last for the run only. Like the switches'
// handlers (FeatureSwitchHandlers.h) each takes over the registry's stand-in
// of its name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/RemoteConfig.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/unlockcondition/TriggerOptions.h"
#include "engine/json/JsonRecord.h"
#include "gameplay/level/boosters/ExtraTimeBooster.h"

namespace liveops::handlers {

using ::Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler;

// ------------------------------------------------------------------ piggy bank

struct PiggyBankMilestoneData {
  TRV_JSON_FIELDS(PiggyBankMilestoneData, minMilestone, maxMilestone, androidSkuId, iOSSkuId, defaultUsdValue)
  int minMilestone = 0;  // the bank's smallest and largest gem amounts
  int maxMilestone = 0;
  std::string androidSkuId;  // the product that buys the bank
  std::string iOSSkuId;
  std::string defaultUsdValue;  // its price in US dollars, as shown
};

// An inclusive bracket of the player level.
struct PiggyBankXPData {
  TRV_JSON_FIELDS(PiggyBankXPData, minXp, maxXp, payerData, nonPayerData)
  int minXp = 0;
  int maxXp = 0;
  PiggyBankMilestoneData payerData;
  PiggyBankMilestoneData nonPayerData;
};

struct PiggyBankFirebaseData {
  TRV_JSON_FIELDS(PiggyBankFirebaseData, enableFeature, unlockCondition, payerGemFillRate, nonPayerGemFillRate,
                  countdownTimerInMinutes, xpDatas)
  bool enableFeature = false;
  ::Corvane::Utility::UnlockCondition::EventTrigger unlockCondition;
  int payerGemFillRate = 10;  // the gem pay-out for a player who has bought anything
  int nonPayerGemFillRate = 5;
  int countdownTimerInMinutes = 1440;  // starts when the bank is full
  std::vector<PiggyBankXPData> xpDatas;
};

class PiggyBankFirebaseDataHandler
    : public RemoteConfigRecordHandler<PiggyBankFirebaseData,
                                       ::Corvane::Tarvello::PiggyBankFirebase::Manager::PiggyBankFirebaseDataHandler> {
 public:
  static constexpr std::string_view PiggyBankFirebaseDataPp = "PiggyBankFirebaseData";
  PiggyBankFirebaseDataHandler();
  const PiggyBankFirebaseData& piggyBankFirebaseData() const { return record(); }
  // A cached text that gives no record, or one without level brackets, is
  // deleted, so the default text is parsed instead.
  void FixVersion();
  // FixVersion, then the pattern's apply.
  void SetFirebasePiggyBankData();
  void ReceiveRemoteData(std::string_view rawJson) override;
  void ApplyStoredData() override { SetFirebasePiggyBankData(); }
};

// ------------------------------------------------------------------ customised extra-time booster

// The record is the booster's own (ExtraTimeBooster.h), which reads the same
// preference.
class EtbFirebaseDataHandler : public RemoteConfigRecordHandler<::EtbFirebaseData, ::EtbFirebaseDataHandler> {
 public:
  static constexpr std::string_view FirebaseEtbDataPp = ::EtbFirebaseData::kPreferenceKey;
  EtbFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(FirebaseEtbDataPp)) {}
  const ::EtbFirebaseData& etbFirebaseData() const { return record(); }
};

// ------------------------------------------------------------------ street-unlock prices

struct CityUnlockFirebaseData {
  TRV_JSON_FIELDS(CityUnlockFirebaseData, enableFeature, cityUnlockCoinsRequired, cityUnlockGemsRequired,
                  cityUnlockExpRequired)
  bool enableFeature = false;
  std::vector<int> cityUnlockCoinsRequired;  // indexed by street id
  std::vector<int> cityUnlockGemsRequired;
  std::vector<int> cityUnlockExpRequired;  // not applied
};

// Not cached: every run starts from the built-in prices and takes the remote
// ones at its first online apply.
class CityUnlockFirebaseDataHandler : public ::Corvane::Tarvello::CityUnlock::Manager::CityUnlockFirebaseDataHandler {
 public:
  const CityUnlockFirebaseData& cityUnlockFirebaseData() const { return cityUnlockFirebaseData_; }
  // Parses text; when the feature is on, its coin and gem prices replace the
  // streets' prices entry by entry. Entries past the game's streets are left
  // out; a text that gives no record changes no price.
  void FirebaseCityUnlockData(std::string_view text);
  void ReceiveRemoteData(std::string_view rawJson) override { FirebaseCityUnlockData(rawJson); }

 private:
  CityUnlockFirebaseData cityUnlockFirebaseData_;
};

// ------------------------------------------------------------------ forced win

// Whether an early level of the first street ends as soon as its third star
// is reached: levels up to levelCount.
struct ForcedWinLiveOpsData {
  TRV_JSON_FIELDS(ForcedWinLiveOpsData, featureEnabled, levelCount)
  bool featureEnabled = true;
  int levelCount = 3;
};

// Every run starts with the default record (on, 3 levels).
class ForcedWinLiveOpsHandler : public ::ForcedWinLiveOpsHandler {
 public:
  const ForcedWinLiveOpsData& LiveOpsData() const { return liveOpsData_; }
  // An empty text changes nothing; one that gives no record gives the default.
  void SetFirebaseData(std::string_view rawJson);
  void ReceiveRemoteData(std::string_view rawJson) override { SetFirebaseData(rawJson); }

 private:
  ForcedWinLiveOpsData liveOpsData_;
};

// ------------------------------------------------------------------ the registry's objects

PiggyBankFirebaseDataHandler* PiggyBank();
EtbFirebaseDataHandler* Etb();
CityUnlockFirebaseDataHandler* CityUnlock();
ForcedWinLiveOpsHandler* ForcedWin();

// What contracts::RemoteConfig answers: the handler's record, or the defaults
// without it.
contracts::ForcedWinData ForcedWinRecord();

}  // namespace liveops::handlers
