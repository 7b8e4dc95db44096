#include "services/campaigns/CampaignsService.h"

#include <memory>

#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "services/campaigns/CampaignHandlers.h"
#include "state/experience/PlayerExperience.h"

namespace campaigns {

bool CampaignsService::IsShowPopupConditionMet() {
  auto gate = std::dynamic_pointer_cast<KinoaPopupConditionChecker>(
      ::DependencyResolver::Resolve<::KinoaPopupConditionChecker>());
  return gate && gate->IsShowPopupConditionMet();
}

bool CampaignsService::IsTropheeActive(contracts::TropheePlacement placement) {
  return TropheeFirebaseDataHandler::Current().IsTropheeActive(placement, PlayerExperience::PL());
}

std::optional<std::string> CampaignsService::KinoaProgressionData() {
  std::shared_ptr<KinoaUserProgressionHandler> handler = ProgressionHandler();
  if (!handler) return std::nullopt;
  return engine::ToJson(handler->ProgressionData);
}

void CampaignsService::set_KinoaProgressionData(const std::string& json) {
  std::shared_ptr<KinoaUserProgressionHandler> handler = ProgressionHandler();
  if (!handler) return;
  std::optional<Corvane::Tarvello::KinoaClient::KinoaProgressionData> restored =
      engine::FromJson<Corvane::Tarvello::KinoaClient::KinoaProgressionData>(json);
  if (!restored) {
    engine::Log::Warning("[Kinoa] The cloud copy's campaign progression does not read; the device keeps its own");
    return;
  }
  handler->ProgressionData = std::move(*restored);
  handler->SaveData(false);
}

void InstallCampaignsForRun(engine::Engine&, CampaignsService* serving, EventPopupProbes probes) {
  if (!serving) return;
  RegisterCampaignHandlers();
  Probes() = std::move(probes);
}

}  // namespace campaigns
