#pragma once
// The rolling offers' data holders (Corvane.RollingOffers.Manager): the
// live-ops record of "TRV_RollingOffers" and the player's saved progression.
//
// RollingOffersLiveOpsHandler takes over the registry's stand-in
// ::Corvane::RollingOffers::Manager::RollingOffersLiveOpsHandler; it starts
// with the record of defaults (no offers), so nothing runs until remote
// configuration delivers one.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "services/offers/rollingoffers/RollingOffersModel.h"

namespace offers::rollingoffers {

class RollingOffersLiveOpsHandler : public ::Corvane::RollingOffers::Manager::RollingOffersLiveOpsHandler {
 public:
  const RollingOffersLiveOpsData& LiveOpsData() const { return record_; }

  // An empty or blank text changes nothing; "null" gives the record of
  // defaults; a text that does not read as the record leaves the record in
  // use, with a log line.
  void SetFirebaseData(std::string_view rawJson);
  void ReceiveRemoteData(std::string_view rawJson) override { SetFirebaseData(rawJson); }

  // Told after each record taken.
  std::function<void()> onRecordTaken;

  // The run's handler; null before the feature registers it.
  static std::shared_ptr<RollingOffersLiveOpsHandler> Resolve();
  static void Register();

 private:
  RollingOffersLiveOpsData record_;
};

// The progression of the run joined, under "rollingOffersProgression".
class RollingOffersProgressionHandler {
 public:
  using SaveToCloud = std::function<void()>;
  explicit RollingOffersProgressionHandler(SaveToCloud saveToCloud = {});

  RollingOffersProgressionData& ProgressionData() { return data_; }
  const RollingOffersProgressionData& ProgressionData() const { return data_; }
  void set_ProgressionData(const RollingOffersProgressionData& data) { data_ = data; }

  // An empty text gives a fresh record; a text that does not read also does,
  // with a log line (the saved text stays until the next save).
  void LoadData();
  void ResetProgress() { data_ = RollingOffersProgressionData{}; }
  void SaveData(bool syncToCloud);

  // The cloud copy's record and its restore (saved without a cloud sync); a
  // restored text that does not read changes nothing.
  std::string ProgressDataJson() const;
  void RestoreProgressData(const std::string& json);

  static constexpr std::string_view rollingOffersProgressionPP = "rollingOffersProgression";

 private:
  RollingOffersProgressionData data_;
  SaveToCloud saveToCloud_;
};

}  // namespace offers::rollingoffers
