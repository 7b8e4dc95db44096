/*
 * Takes the delivered record text and keeps the player's progression on the device. A record that
 * reads replaces the one in use and then triggers onRecordTaken; the progression is loaded on
 * construction and written as JSON by SaveData, which can also call the cloud save.
 */
#include "services/offers/rollingoffers/RollingOffersLiveOps.h"

#include <optional>
#include <utility>

#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "services/offers/rollingoffers/RollingOffersKeys.h"

namespace offers::rollingoffers {

void RollingOffersLiveOpsHandler::SetFirebaseData(std::string_view rawJson) {
  const std::string_view text = engine::jsontext::Trim(rawJson);
  if (text.empty()) return;
  // The text null puts the default record in use and still calls onRecordTaken, whereas an empty
  // text changes nothing.
  if (text == "null") {
    record_ = RollingOffersLiveOpsData{};
  } else if (std::optional<RollingOffersLiveOpsData> parsed = engine::FromJson<RollingOffersLiveOpsData>(text)) {
    record_ = std::move(*parsed);
  } else {
    engine::Log::Error(
        "[Rolling Offers] The Firebase Data does not read as the rolling-offers record; the record in "
        "use stays");
    return;
  }
  engine::Log::Info("[Rolling Offers] Firebase Data " + std::string(text));
  // Called last, so the receiver reads the new record.
  if (onRecordTaken) onRecordTaken();
}

std::shared_ptr<RollingOffersLiveOpsHandler> RollingOffersLiveOpsHandler::Resolve() {
  // The registry knows the handler by another type; the cast gives null when the registered object
  // is not of this class.
  return std::dynamic_pointer_cast<RollingOffersLiveOpsHandler>(
      ::DependencyResolver::Resolve<::Corvane::RollingOffers::Manager::RollingOffersLiveOpsHandler>());
}

void RollingOffersLiveOpsHandler::Register() {
  ::DependencyResolver::Register<::Corvane::RollingOffers::Manager::RollingOffersLiveOpsHandler,
                                 RollingOffersLiveOpsHandler>();
}

RollingOffersProgressionHandler::RollingOffersProgressionHandler(SaveToCloud saveToCloud)
    : saveToCloud_(std::move(saveToCloud)) {
  LoadData();
}

void RollingOffersProgressionHandler::LoadData() {
  const std::string text = kRollingOffersKeys[rollingOffersProgressionPP].GetString();
  engine::Log::Info("[Rolling Offers] Progression data - " + text);
  // Reset before reading, so an empty or unreadable text leaves a fresh progression and nothing of
  // the one before.
  data_ = RollingOffersProgressionData{};
  if (engine::jsontext::Trim(text).empty()) return;
  if (std::optional<RollingOffersProgressionData> parsed = engine::FromJson<RollingOffersProgressionData>(text))
    data_ = std::move(*parsed);
  else
    engine::Log::Error("[Rolling Offers] The saved progression does not read; it starts fresh");
}

void RollingOffersProgressionHandler::SaveData(bool syncToCloud) {
  kRollingOffersKeys[rollingOffersProgressionPP].SetString(engine::ToJson(data_));
  if (syncToCloud && saveToCloud_) saveToCloud_();
}

std::string RollingOffersProgressionHandler::ProgressDataJson() const { return engine::ToJson(data_); }

void RollingOffersProgressionHandler::RestoreProgressData(const std::string& json) {
  std::optional<RollingOffersProgressionData> restored = engine::FromJson<RollingOffersProgressionData>(json);
  if (!restored) {
    engine::Log::Error("[Rolling Offers] The cloud copy's progression does not read; the device's stays");
    return;
  }
  data_ = std::move(*restored);
  // Written to the device only, since the data has just come from the cloud copy.
  SaveData(false);
}

}  // namespace offers::rollingoffers
