/*
 * Keeps the capped TV's counts and last ad time in saved keys and tells whether today's allowance
 * is used up. The manager holds no counts itself, so one built later goes on from the saved
 * numbers. The handler turns the remote text into a record, and Manager() copies that record on
 * first use; until InitializeDependencies has run it gives null.
 */
#include "services/ads/cappedtv/CappedTvQuota.h"

#include <optional>

#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "services/ads/cappedtv/AdClock.h"
#include "services/ads/cappedtv/CappedTvKeys.h"
#include "state/global/Global.h"

namespace ads::cappedtv {
namespace {

const SavedKey& TotalKey() { return kCappedTvKeys["CappedTvTotalAdsWatched"]; }
const SavedKey& DayKey() { return kCappedTvKeys["CappedTvTotalAdsWatchedInDay"]; }
const SavedKey& LastKey() { return kCappedTvKeys["CappedTvLastAdWatchedTime"]; }

bool dependenciesReady = false;
std::unique_ptr<CappedTvManager>& ManagerSlot() {
  static std::unique_ptr<CappedTvManager> manager;
  return manager;
}

}  // namespace

CappedTvFirebaseHandler::CappedTvFirebaseHandler() : RemoteConfigRecordHandler(std::string(FirebaseCappedTvDataPP)) {
  SetCappedTvData();
}

void CappedTvFirebaseHandler::SetCappedTvData() {
  ApplyData();
  Global::rewardAmountForCapTV = record().rewardAmount;
}

void CappedTvFirebaseHandler::ReceiveRemoteData(std::string_view rawJson) {
  // The text has to be stored first, because SetCappedTvData parses what is stored; the other way
  // round the previous text would be applied.
  set_FirebaseEtbData(rawJson);
  SetCappedTvData();
}

std::shared_ptr<CappedTvFirebaseHandler> CappedTvFirebaseHandler::Resolve() {
  return std::dynamic_pointer_cast<CappedTvFirebaseHandler>(::DependencyResolver::Resolve<::CappedTvFirebaseHandler>());
}

CappedTvManager::CappedTvManager(CtFirebaseData record) : record_(record) {}

int CappedTvManager::TotalAdsWatched() const { return TotalKey().GetInt(0); }
void CappedTvManager::set_TotalAdsWatched(int value) { TotalKey().SetInt(value); }
int CappedTvManager::TotalAdsWatchedInDay() const { return DayKey().GetInt(0); }
void CappedTvManager::set_TotalAdsWatchedInDay(int value) {
  DayKey().SetInt(value);
  // The stamp is what makes IsDailyQuotaExhausted read this count as belonging to today.
  set_LastAdWatchedTime(Clock().serverNow());
}

engine::DateTime CappedTvManager::LastAdWatchedTime() const {
  const engine::DateTime now = Clock().serverNow();
  if (!LastKey().Has()) return now;
  engine::DateTime parsed;
  if (engine::DateTime::TryParse(LastKey().GetString(), parsed)) return parsed;
  engine::Log::Warning("CT:: the last capped-TV ad time \"" + LastKey().GetString() +
                       "\" does not read as a date; taken as 100 days ago");
  // A date this far back cannot be today, so the quota test resets the day's count and writes a
  // readable time over the bad text.
  return now.AddDays(-100);
}

void CappedTvManager::set_LastAdWatchedTime(engine::DateTime time) { LastKey().SetString(time.ToString()); }

std::optional<std::string> CappedTvManager::LastAdWatchedTimeText() const {
  if (!LastKey().Has()) return std::nullopt;
  return LastKey().GetString();
}

void CappedTvManager::set_LastAdWatchedTimeText(const std::string& text) { LastKey().SetString(text); }

bool CappedTvManager::IsDailyQuotaExhausted() {
  const engine::DateTime last = LastAdWatchedTime();
  engine::Log::Info("CT:: lastAdWatchedTime  : " + last.ToString());
  if (last == engine::DateTime::MinValue) return false;
  const engine::DateTime now = Clock().serverNow();
  engine::Log::Info("CT:: currentTime  : " + now.ToString());
  // Calendar dates are compared, not 24 hours: an ad at 23:50 no longer counts at 00:10.
  if (now.Date() == last.Date()) {
    engine::Log::Info("CT:: totalAdsWatchedInDay  : " + std::to_string(TotalAdsWatchedInDay()));
    engine::Log::Info("CT:: cappedTvFirebaseData.adWatchInADay  : " + std::to_string(record_.adWatchInADay));
    // With a limit of 10, a count of 9 still allows an ad and 10 does not.
    return TotalAdsWatchedInDay() >= record_.adWatchInADay;
  }
  // Writing the 0 also stamps now, so the next call on this date takes the branch above and leaves
  // the count alone.
  set_TotalAdsWatchedInDay(0);
  return false;
}

// Adds to whatever day count is saved, without looking at the date. On a new day
// IsDailyQuotaExhausted must run first, or yesterday's 10 becomes 11 stamped as today's.
void CappedTvManager::CountWatchedAd() {
  set_TotalAdsWatched(TotalAdsWatched() + 1);
  set_TotalAdsWatchedInDay(TotalAdsWatchedInDay() + 1);
}

CappedTvManager* Manager() {
  if (!dependenciesReady) return nullptr;
  std::unique_ptr<CappedTvManager>& slot = ManagerSlot();
  if (!slot) {
    std::shared_ptr<CappedTvFirebaseHandler> handler = CappedTvFirebaseHandler::Resolve();
    slot = std::make_unique<CappedTvManager>(handler ? handler->ctFirebaseData() : CtFirebaseData{});
  }
  return slot.get();
}

void CappedTvFirebaseHandler::Register() {
  ::DependencyResolver::Register<::CappedTvFirebaseHandler, CappedTvFirebaseHandler>();
}

void InitializeDependencies() {
  if (dependenciesReady) return;
  dependenciesReady = true;
  CappedTvFirebaseHandler::Register();
}

void ResetDependenciesForTests() {
  dependenciesReady = false;
  ManagerSlot().reset();
}

}  // namespace ads::cappedtv
