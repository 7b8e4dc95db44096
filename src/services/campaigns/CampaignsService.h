#pragma once
// CampaignsService: the one object that answers contracts::Campaigns for the
// run. It stands on the registry's campaign objects (CampaignHandlers.h):
// the campaign and programme records from remote configuration, the saved
// campaign progression (which the cloud copy carries), the popup gate
// (PopupConditions.h), and the programme's final reward (TropheeReward.h).
// Main thread.

#include <optional>
#include <string>

#include "contracts/Campaigns.h"
#include "services/campaigns/PopupConditions.h"
#include "services/campaigns/TropheeReward.h"

namespace engine {
class Engine;
}

namespace campaigns {

class CampaignsService : public contracts::Campaigns {
 public:
  bool IsShowPopupConditionMet() override;
  bool IsTropheeActive(contracts::TropheePlacement placement) override;
  std::optional<std::string> KinoaProgressionData() override;
  // A restored record that does not read is logged and changes nothing.
  void set_KinoaProgressionData(const std::string& json) override;

  Corvane::Tarvello::Trophee::TropheeRewardHandler& TropheeReward() { return trophee_; }

 private:
  Corvane::Tarvello::Trophee::TropheeRewardHandler trophee_;
};

// The run's campaigns: the registry's objects over their stand-ins and the
// events' popup questions for the gate.
void InstallCampaignsForRun(engine::Engine& engine, CampaignsService* serving, EventPopupProbes probes);

}  // namespace campaigns
