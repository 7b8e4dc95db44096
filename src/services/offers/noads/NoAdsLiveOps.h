#pragma once
// The no-ads offer's live-ops record (LiveOpsDataHandler): the dispatch pass
// hands it the value of "TRV_NoAds". It starts with the record of defaults,
// so the offer is off until remote configuration arrives, and keeps no copy
// of its own. Every new record is handed on to the offer's manager at once,
// so a manager made before remote configuration arrived sells the products
// the record names from then on.
//
// It takes over the registry's stand-in ::Corvane::NoAds::Manager::LiveOpsDataHandler.

#include <functional>
#include <memory>
#include <string_view>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "services/offers/noads/NoAdsRecords.h"

namespace offers::noads {

class NoAdsLiveOpsDataHandler : public ::Corvane::NoAds::Manager::LiveOpsDataHandler {
 public:
  const LiveOpsData& liveOpsData() const { return record_; }

  // An empty text changes nothing; "null" gives the record of defaults; a
  // text that does not read as the record leaves the record as it was, with
  // a log line.
  void SetFirebaseData(std::string_view rawJson);
  void ReceiveRemoteData(std::string_view rawJson) override { SetFirebaseData(rawJson); }

  // Called after each record taken.
  std::function<void()> onRecordTaken;

  // The run's handler through the registry; null before the offer registers it.
  static std::shared_ptr<NoAdsLiveOpsDataHandler> Resolve();
  static void Register();

 private:
  LiveOpsData record_;
};

}  // namespace offers::noads
