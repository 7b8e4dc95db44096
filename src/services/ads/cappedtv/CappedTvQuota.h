#pragma once
// The capped TV's remote record and its daily quota (CappedTvFirebaseHandler,
// CappedTvManager): how many gem ads a player may watch in a server day, the
// gems each pays and the wait between two ads; the saved counters the cloud
// copy carries, and the quota test that rolls the day over at the server
// clock's midnight, at the first test of the new day.
//
//   CappedTvManager* quota = ads::cappedtv::Manager();
//   if (quota && quota->IsFeatureActive() && !quota->IsDailyQuotaExhausted()) ...

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/json/JsonRecord.h"
#include "engine/text/DateTime.h"

namespace ads::cappedtv {

// The value of "TRV_CappedTv"; a key the text lacks keeps its default.
struct CtFirebaseData {
  TRV_JSON_FIELDS(CtFirebaseData, enableFeature, adWatchInADay, rewardType, rewardAmount, minutesBetweenAds)
  bool enableFeature = true;
  int32_t adWatchInADay = 10;
  // Gem 0, Coin 1: carried only, the capped TV always pays gems.
  int32_t rewardType = 0;
  int32_t rewardAmount = 2;
  int32_t minutesBetweenAds = 240;
};

class CappedTvFirebaseHandler
    : public ::Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<CtFirebaseData, ::CappedTvFirebaseHandler> {
 public:
  static constexpr std::string_view RemoteConfigKey = "TRV_CappedTv";
  static constexpr std::string_view FirebaseCappedTvDataPP = "FirebaseCappedTvData";

  CappedTvFirebaseHandler();

  const std::string& defaultRawCapTVData() const { return defaultText(); }
  const CtFirebaseData& ctFirebaseData() const { return record(); }
  // The cached text, or the default record's JSON while nothing is cached.
  std::string FirebaseEtbData() const { return firebaseData(); }
  void set_FirebaseEtbData(std::string_view text) { set_firebaseData(text); }
  // Parses the cached text into a new record (the defaults when it gives
  // none) and publishes its gems per ad in Global::rewardAmountForCapTV.
  void SetCappedTvData();

  void ReceiveRemoteData(std::string_view rawJson) override;
  void ApplyStoredData() override { SetCappedTvData(); }

  // The run's handler through the registry; null before it is registered.
  static std::shared_ptr<CappedTvFirebaseHandler> Resolve();
  // Registers this class for the registry's stand-in (at the ads' install, so
  // the dispatch pass reaches it, and again by InitializeDependencies).
  static void Register();
};

class CappedTvManager {
 public:
  // Keeps the record it is given: a later re-parse of the handler's text is
  // seen only by a manager built in a later run.
  explicit CappedTvManager(CtFirebaseData record);

  const CtFirebaseData& cappedTvFirebaseData() const { return record_; }
  bool IsFeatureActive() const { return record_.enableFeature; }

  int TotalAdsWatched() const;
  void set_TotalAdsWatched(int value);
  int TotalAdsWatchedInDay() const;
  // Also stamps LastAdWatchedTime with the server clock's now.
  void set_TotalAdsWatchedInDay(int value);
  // Nothing stored reads as the server clock's now; a text that does not
  // parse as 100 days before it.
  engine::DateTime LastAdWatchedTime() const;
  void set_LastAdWatchedTime(engine::DateTime time);
  // The stored text as it is (for the cloud copy); nothing while none is stored.
  std::optional<std::string> LastAdWatchedTimeText() const;
  void set_LastAdWatchedTimeText(const std::string& text);

  // Today's ads are used up. A new server day resets the day's count (and
  // stamps the time) and answers false.
  bool IsDailyQuotaExhausted();

  // One capped-TV ad rewarded: both counts +1.
  void CountWatchedAd();

 private:
  CtFirebaseData record_;
};

// The run's manager, built on first use from the handler's record (the
// defaults without a handler); null before InitializeCappedTvDependencies.
CappedTvManager* Manager();

// CappedTvDependencies.Initialize: registers the handler (and makes the
// manager available). Once per run; a second call changes nothing.
void InitializeDependencies();
void ResetDependenciesForTests();

}  // namespace ads::cappedtv
