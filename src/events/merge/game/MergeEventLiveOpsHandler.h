#pragma once
// The merge event's remote records as the game receives them: the core
// record ("TRV_MergeEvent"), the energy settings ("TRV_MergeEvent_EnergySystem")
// and the extension deal ("TRV_MergeEvent_ExtensionDeal"). Each key's last
// text is kept on the device, so a start without network still has the last
// values; a record whose text gives nothing (never received, "null", not
// JSON) is a record of defaults, which keeps the event switched off.
//
// The content delivery's base address (SetAwsBaseURL) is kept in memory and
// stays with the core record when a newer text replaces it.

#include <memory>
#include <string>
#include <string_view>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "events/merge/data/LiveOpsRecords.h"
#include "events/merge/energy/LiveOpsSettings.h"

namespace events::merge {

class MergeEventLiveOpsHandler : public ::MergeEventLiveOpsHandler {
 public:
  static constexpr std::string_view MERGE_EVENT_CORE_LIVE_OPS_KEY = "TRV_MergeEvent";
  static constexpr std::string_view MERGE_EVENT_ENERGY_SYSTEM_LIVE_OPS_KEY = "TRV_MergeEvent_EnergySystem";
  static constexpr std::string_view MERGE_EVENT_EXTENSION_DEAL_LIVE_OPS_KEY = "TRV_MergeEvent_ExtensionDeal";

  MergeEventLiveOpsHandler();

  const Corvane::Modules::MergeEvent::MergeEventLiveOpsInfo& MergeEventCoreLiveOpsData() const { return core_; }
  const Corvane::Modules::EnergySystem::LiveOps::LiveOpsSettings& MergeEventEnergySystemLiveOpsData() const {
    return energy_;
  }
  const Corvane::Modules::MergeEvent::ExtensionDealLiveOpsInfo& MergeEventExtensionDealLiveOpsData() const {
    return extension_;
  }

  // The kept texts, or a default record's text while none was received.
  std::string MergeEventCoreLiveOpsPref() const;
  std::string MergeEventEnergySystemLiveOpsPref() const;
  std::string MergeEventExtensionDealLiveOpsPref() const;
  // Keeps the text and reads its record again at once.
  void set_MergeEventCoreLiveOpsPref(std::string_view text);
  void set_MergeEventEnergySystemLiveOpsPref(std::string_view text);
  void set_MergeEventExtensionDealLiveOpsPref(std::string_view text);

  void SetCoreLiveOpsData();
  void SetEnergySystemLiveOpsData();
  void SetExtensionDealLiveOpsData();

  // The remote-configuration pass.
  void ReceiveRemoteDataFor(std::string_view key, std::string_view rawJson) override;
  void ApplyStoredDataFor(std::string_view key) override;
  void SetAwsBaseURL(std::string_view baseUrl) override;

  // The registry's handler while it is this class; a handler of defaults otherwise.
  static std::shared_ptr<MergeEventLiveOpsHandler> Current();
  // Puts this class in the registry in place of the stand-in.
  static void Register();

 private:
  std::string defaultRawMergeLiveOpsData_;
  std::string defaultRawMergeEnergy_;
  std::string defaultRawExtensionDealInfo_;
  Corvane::Modules::MergeEvent::MergeEventLiveOpsInfo core_;
  Corvane::Modules::EnergySystem::LiveOps::LiveOpsSettings energy_;
  Corvane::Modules::MergeEvent::ExtensionDealLiveOpsInfo extension_;
};

}  // namespace events::merge
