#include "services/campaigns/CampaignsService.h"

#include <memory>

#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/net/LLServerDateTime.h"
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

void CampaignsService::DeliverCampaign(KinoaCampaign campaign) {
  using Corvane::Tarvello::KinoaClient::KinoaPopup;
  engine::Log::Info("[Kinoa] Campaign delivered - " + campaign.uuid + " (" +
                    std::string(Corvane::Tarvello::KinoaClient::KinoaPopupName(campaign.kind)) + ")");
  const KinoaPopup kind = campaign.kind;
  campaign_ = std::move(campaign);
  ++version_;
  if (kind != KinoaPopup::oneCtaTemplate) return;
  PopUpManager::set_IsKinoaOneCtaPopupEnableForUser(true);
  if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
}

bool CampaignsService::ShowQueuedPopup(contracts::CampaignQueueKind kind) {
  using Corvane::Tarvello::KinoaClient::KinoaPopup;
  if (kind != contracts::CampaignQueueKind::OneCta || !campaign_ || campaign_->kind != KinoaPopup::oneCtaTemplate) {
    engine::Log::Info("[Kinoa] No campaign waits for this popup entry");
    return false;
  }
  if (!IsOfferOpen(LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds())) {
    engine::Log::Info("[Kinoa] The campaign's offer is over or taken: " + campaign_->uuid);
    return false;
  }
  if (!IsShowPopupConditionMet()) return false;
  auto* views = Corvane::Tarvello::KinoaClient::View::KinoaUIManager::Instance();
  return views && views->ShowPopup(*campaign_);
}

bool CampaignsService::OnBack() {
  auto* views = Corvane::Tarvello::KinoaClient::View::KinoaUIManager::Instance();
  return views && views->OnBack();
}

bool CampaignsService::PayCampaignReward(const std::string& uuid) {
  if (!campaign_ || campaign_->uuid != uuid || uuid.empty()) return false;
  std::vector<std::string> paid;
  if (const std::string text = kKinoaRewardedCampaigns.GetString(); !text.empty()) {
    std::optional<std::vector<std::string>> read = engine::FromJson<std::vector<std::string>>(text);
    if (!read) {
      // Unreadable: nothing more is paid until it reads, so nothing is paid twice.
      engine::Log::Error("[Kinoa] The list of paid campaign rewards does not read; no campaign reward is paid");
      return false;
    }
    paid = std::move(*read);
  }
  for (const std::string& id : paid)
    if (id == uuid) return false;
  std::vector<contracts::RewardsData> rewards = campaign_->rewards;
  for (contracts::RewardsData& reward : rewards) reward.trackingValue = "Kinoa";
  paid.push_back(uuid);
  kKinoaRewardedCampaigns.SetString(engine::ToJson(paid));
  ++version_;
  contracts::Get<contracts::Rewards>().GiveRewards(rewards, /*dontUpdateHud=*/false, engine::Vector3{},
                                                   /*trackAnalytics=*/true, 1);
  engine::Log::Info("[Kinoa] Campaign reward paid - " + uuid);
  return true;
}

bool CampaignsService::IsOfferOpen(int64_t nowUnix) const {
  if (!campaign_ || (campaign_->endsAtUnix > 0 && nowUnix >= campaign_->endsAtUnix)) return false;
  const std::string text = kKinoaRewardedCampaigns.GetString();
  if (text.empty()) return true;
  std::optional<std::vector<std::string>> paid = engine::FromJson<std::vector<std::string>>(text);
  if (!paid) return false;
  for (const std::string& id : *paid)
    if (id == campaign_->uuid) return false;
  return true;
}

void InstallCampaignsForRun(engine::Engine&, CampaignsService* serving, EventPopupProbes probes) {
  if (!serving) return;
  RegisterCampaignHandlers();
  Probes() = std::move(probes);
}

}  // namespace campaigns
