/*
 * Turns remote text into feature records by two routes. The piggy bank's text goes through the
 * preference store: it is saved, checked by FixVersion and only then parsed, with the same check
 * and parse run at construction. The street prices and the forced win parse straight into a
 * member, and the street prices are also written over the shared lists in Global. The accessors at
 * the end fetch the registered handlers, and a caller has to allow for null.
 */
#include "services/liveops/handlers/FeatureRecordHandlers.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "services/liveops/handlers/RegisteredHandler.h"
#include "state/global/Global.h"

namespace liveops::handlers {

namespace {
// Entry i of `remote` over entry i of `prices`, for the entries both have.
void ApplyPrices(const std::vector<int>& remote, std::vector<int>& prices) {
  // The shorter list sets the count, and prices is never resized, so its street indices stay
  // valid. Three remote prices over five built-in ones replace the first three and keep the last
  // two; seven over five drop the last two.
  const size_t n = std::min(remote.size(), prices.size());
  std::copy_n(remote.begin(), n, prices.begin());
}

}  // namespace

// ------------------------------------------------------------------ piggy bank

PiggyBankFirebaseDataHandler::PiggyBankFirebaseDataHandler()
    : RemoteConfigRecordHandler(std::string(PiggyBankFirebaseDataPp)) {
  SetFirebasePiggyBankData();
}

// Checks the saved text, not the parsed record, so it has to run before ApplyData to have an
// effect on it.
void PiggyBankFirebaseDataHandler::FixVersion() {
  const SavedKeyName key{preferenceKey()};
  if (!key.Has()) return;
  const std::optional<PiggyBankFirebaseData> cached = engine::FromJson<PiggyBankFirebaseData>(key.GetString());
  if (cached && !cached->xpDatas.empty()) return;
  // The default record has no brackets either, so this is the usual path for it: not a warning.
  engine::Log::Info("[RC] The cached text of \"" + preferenceKey() +
                    "\" has no level brackets; it is deleted and the defaults are used");
  key.Delete();
}

void PiggyBankFirebaseDataHandler::SetFirebasePiggyBankData() {
  FixVersion();
  ApplyData();
}

void PiggyBankFirebaseDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  // The save comes first because the next call works from the preference store. A value without
  // level brackets therefore replaces the earlier text and is then deleted itself, which leaves
  // the defaults.
  set_firebaseData(rawJson);
  SetFirebasePiggyBankData();
}

// ------------------------------------------------------------------ street-unlock prices

void CityUnlockFirebaseDataHandler::FirebaseCityUnlockData(std::string_view text) {
  std::optional<CityUnlockFirebaseData> parsed = engine::FromJson<CityUnlockFirebaseData>(text);
  if (!parsed) {
    if (!text.empty())
      engine::Log::Warning("[RC] The value of \"TRV_CityUnlock\" gives no record; the street prices stay as they are");
    return;
  }
  // The record is kept even when its feature is off, so the getter shows the last one parsed. An
  // off record returns before the prices, which keep whatever they held, including values from an
  // earlier record.
  cityUnlockFirebaseData_ = std::move(*parsed);
  if (!cityUnlockFirebaseData_.enableFeature) return;
  ApplyPrices(cityUnlockFirebaseData_.cityUnlockCoinsRequired, Global::unlockCityCoinsRequired);
  ApplyPrices(cityUnlockFirebaseData_.cityUnlockGemsRequired, Global::unlockCityGemsRequired);
}

// ------------------------------------------------------------------ forced win

void ForcedWinLiveOpsHandler::SetFirebaseData(std::string_view rawJson) {
  if (rawJson.empty()) return;
  engine::Log::Info("[Forced Win] Firebase Data " + std::string(rawJson));
  std::optional<ForcedWinLiveOpsData> parsed = engine::FromJson<ForcedWinLiveOpsData>(rawJson);
  if (!parsed)
    engine::Log::Warning("[RC] The value of \"TRV_ForcedWin\" gives no record; the forced win uses its defaults");
  // The whole record is replaced: after one with levelCount 5, an unreadable text brings back the
  // default of 3 and does not keep the 5.
  liveOpsData_ = parsed.value_or(ForcedWinLiveOpsData{});
}

// ------------------------------------------------------------------ the registry's objects

PiggyBankFirebaseDataHandler* PiggyBank() {
  return Registered<PiggyBankFirebaseDataHandler,
                    ::Corvane::Tarvello::PiggyBankFirebase::Manager::PiggyBankFirebaseDataHandler>();
}
EtbFirebaseDataHandler* Etb() { return Registered<EtbFirebaseDataHandler, ::EtbFirebaseDataHandler>(); }
CityUnlockFirebaseDataHandler* CityUnlock() {
  return Registered<CityUnlockFirebaseDataHandler,
                    ::Corvane::Tarvello::CityUnlock::Manager::CityUnlockFirebaseDataHandler>();
}
ForcedWinLiveOpsHandler* ForcedWin() { return Registered<ForcedWinLiveOpsHandler, ::ForcedWinLiveOpsHandler>(); }

contracts::ForcedWinData ForcedWinRecord() {
  const ForcedWinLiveOpsHandler* handler = ForcedWin();
  // These defaults are those of contracts::ForcedWinData, declared apart from
  // ForcedWinLiveOpsData's, so changing one set does not change the other.
  if (!handler) return {};
  return contracts::ForcedWinData{handler->LiveOpsData().featureEnabled, handler->LiveOpsData().levelCount};
}

}  // namespace liveops::handlers
