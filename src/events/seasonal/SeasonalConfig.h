#pragma once
// The seasonal event's remote record ("TRV_SeasonalEvent", cached under
// "SeasonalEventFirebaseData"): whether a season is on, its start and its
// final end, and the version of the event's art bundle. A record without
// members, or one switched off, sets no season.

#include <string>
#include <string_view>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/json/JsonRecord.h"

namespace events::seasonal {

struct SeasonalEventFirebaseData {
  TRV_JSON_FIELDS(SeasonalEventFirebaseData, enableFeature, eventStartDate, eventFinalEndDate, assetBundleVersion)
  bool enableFeature = false;
  // Date texts ("2027-01-10 14:00:00"); the final end may also be Unix seconds.
  std::string eventStartDate;
  std::string eventFinalEndDate;
  // The art bundle's published version ("V_1.0"); another form fetches nothing.
  std::string assetBundleVersion = "V_1.0";
};

class SeasonalEventFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<SeasonalEventFirebaseData,
                                                                       ::SeasonalEventFirebaseDataHandler> {
 public:
  static constexpr std::string_view kPreferenceKey = "SeasonalEventFirebaseData";
  SeasonalEventFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(kPreferenceKey)) {}

  const SeasonalEventFirebaseData& seasonalEventFirebaseData() const { return record(); }

  // The registry's handler while it is the event's; the default record otherwise.
  static SeasonalEventFirebaseData Current();
  // Puts this class in the registry in place of the stand-in.
  static void Register();
};

}  // namespace events::seasonal
