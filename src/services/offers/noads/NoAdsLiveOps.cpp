/*
 * Turns the remote text into the no-ads record and tells the offer's manager through
 * onRecordTaken. The record is replaced before the callback runs, so the callback can read the new
 * one from liveOpsData().
 */
#include "services/offers/noads/NoAdsLiveOps.h"

#include <optional>
#include <string>

#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"

namespace offers::noads {

void NoAdsLiveOpsDataHandler::SetFirebaseData(std::string_view rawJson) {
  const std::string_view text = engine::jsontext::Trim(rawJson);
  if (text.empty()) return;
  // Handled apart from parsing so that remote configuration can clear a record: after "null" the
  // defaults apply and the callback still fires.
  if (text == "null") {
    record_ = LiveOpsData{};
  } else if (std::optional<LiveOpsData> parsed = engine::FromJson<LiveOpsData>(text)) {
    record_ = std::move(*parsed);
  } else {
    engine::Log::Error("[No Ads] The LiveOps Data does not read as the no-ads record; the record in use stays");
    return;
  }
  engine::Log::Info("[No Ads] LiveOps Data - " + engine::ToJson(record_));
  if (onRecordTaken) onRecordTaken();
}

std::shared_ptr<NoAdsLiveOpsDataHandler> NoAdsLiveOpsDataHandler::Resolve() {
  // The cast gives null while the registry holds nothing or another handler type.
  return std::dynamic_pointer_cast<NoAdsLiveOpsDataHandler>(
      ::DependencyResolver::Resolve<::Corvane::NoAds::Manager::LiveOpsDataHandler>());
}

void NoAdsLiveOpsDataHandler::Register() {
  ::DependencyResolver::Register<::Corvane::NoAds::Manager::LiveOpsDataHandler, NoAdsLiveOpsDataHandler>();
}

}  // namespace offers::noads
