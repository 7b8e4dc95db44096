/*
 * Holds at most one delivered campaign and decides when its popup may show, what it still offers
 * and how its rewards are paid. DeliverCampaign replaces the held campaign and raises its popup's
 * flag; ShowQueuedPopup later tests the template, the offer and the gate before asking the view to
 * open. Campaign rewards go through PayOnce, whose saved list of keys is shared with bought boxes
 * and the open-offer test, so what one path pays the others see. A store purchase starts in
 * BuyOfferBox and ends by signal or by timeout, with pendingSku_ linking the two. Programme
 * rewards go through trophee_, which keeps its own list.
 */
#include "services/campaigns/CampaignsService.h"

#include <memory>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "core/singletons/PlainSingleton.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "services/campaigns/CampaignHandlers.h"
#include "services/campaigns/CampaignRewards.h"
#include "services/campaigns/TropheeViews.h"
#include "services/store/purchasing/BillingSystem.h"
#include "state/experience/PlayerExperience.h"

namespace campaigns {

bool CampaignsService::IsShowPopupConditionMet() {
  // The registry resolves the global base type, so the cast is needed to reach the derived class
  // in this namespace that owns the checks. A missing or different object gives null, and the gate
  // then counts as shut.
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

namespace {

using Corvane::Tarvello::KinoaClient::KinoaPopup;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// Both key forms go into the one paid list. For campaign "c7", box 1 becomes "c7#1" and milestone
// "m2" becomes "c7@m2", while a one-offer campaign uses the bare "c7". Changing either form would
// make rewards already paid look unpaid.
std::string BoxKey(const std::string& uuid, int box) { return uuid + "#" + std::to_string(box); }
std::string MilestoneKey(const std::string& uuid, const std::string& id) { return uuid + "@" + id; }

// The paid list; nothing when it does not read.
std::optional<std::vector<std::string>> PaidList() {
  // Empty text means nothing has been paid yet and gives an empty list; text that fails to parse
  // gives nullopt. Callers must keep the two apart, because taking damage for an empty list would
  // reopen rewards already paid.
  const std::string text = kKinoaRewardedCampaigns.GetString();
  if (text.empty()) return std::vector<std::string>{};
  return engine::FromJson<std::vector<std::string>>(text);
}

std::optional<KinoaPopup> PopupOfQueueKind(contracts::CampaignQueueKind kind) {
  switch (kind) {
    case contracts::CampaignQueueKind::OneCta:
      return KinoaPopup::oneCtaTemplate;
    case contracts::CampaignQueueKind::MilestoneProgression:
      return KinoaPopup::milestoneProgressionTemplate;
    case contracts::CampaignQueueKind::TwoCta:
      return KinoaPopup::twoCtaTemplate;
  }
  return std::nullopt;
}

}  // namespace

CampaignsService::CampaignsService() {
  // The hub is handed this object's address, so the destructor has to drop the same two signal and
  // method pairs.
  Hub::Me().SubscribeSignal<contracts::IapSuccessfulSignal>(this, &CampaignsService::OnIapSuccessful);
  Hub::Me().SubscribeSignal<store::IapFailSignal>(this, &CampaignsService::OnIapFail);
}

CampaignsService::~CampaignsService() {
  Hub::Me().UnsubscribeSignal<contracts::IapSuccessfulSignal>(this, &CampaignsService::OnIapSuccessful);
  Hub::Me().UnsubscribeSignal<store::IapFailSignal>(this, &CampaignsService::OnIapFail);
}

void CampaignsService::DeliverCampaign(KinoaCampaign campaign) {
  engine::Log::Info("[Kinoa] Campaign delivered - " + campaign.uuid + " (" +
                    std::string(Corvane::Tarvello::KinoaClient::KinoaPopupName(campaign.kind)) + ")");
  const KinoaPopup kind = campaign.kind;
  campaign_ = std::move(campaign);
  ++version_;
  switch (kind) {
    case KinoaPopup::oneCtaTemplate:
      PopUpManager::set_IsKinoaOneCtaPopupEnableForUser(true);
      break;
    case KinoaPopup::milestoneProgressionTemplate:
      PopUpManager::set_IsKinoaOneProgressionPopupEnableForUser(true);
      break;
    case KinoaPopup::twoCtaTemplate:
      PopUpManager::set_IsKinoaTwoCtaPopupEnableForUser(true);
      break;
    default:
      // The loader and the purchase and milestone notices are no campaigns of their own.
      engine::Log::Warning("[Kinoa] A campaign of this template has no popup entry");
      return;
  }
  if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
}

bool CampaignsService::ShowQueuedPopup(contracts::CampaignQueueKind kind) {
  const std::optional<KinoaPopup> popup = PopupOfQueueKind(kind);
  // The queue entry names only a template, and a later delivery may have replaced the campaign
  // that raised it, so the held campaign must still be of that template.
  if (!popup || !campaign_ || campaign_->kind != *popup) {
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
  if (auto* notice = Corvane::Tarvello::Trophee::TropheeRewardView::Instance(); notice && notice->OnBack()) return true;
  auto* views = Corvane::Tarvello::KinoaClient::View::KinoaUIManager::Instance();
  return views && views->OnBack();
}

namespace {

using contracts::TropheePlacement;

constexpr TropheePlacement kPlacements[] = {TropheePlacement::CitySelectionScreen, TropheePlacement::LevelSelection,
                                            TropheePlacement::ExteriorScreen};

// These names also go into the saved grant keys and the badge signal, so a changed spelling would
// make a reward already paid look unpaid.
const char* PlacementName(TropheePlacement placement) {
  switch (placement) {
    case TropheePlacement::CitySelectionScreen:
      return "CitySelectionScreen";
    case TropheePlacement::LevelSelection:
      return "LevelSelection";
    case TropheePlacement::ExteriorScreen:
      return "ExteriorScreen";
  }
  return "";
}

StateID ScreenOf(TropheePlacement placement) {
  switch (placement) {
    case TropheePlacement::CitySelectionScreen:
      return StateID::CitySelectionState;
    case TropheePlacement::LevelSelection:
      return StateID::LevelSelectionState;
    case TropheePlacement::ExteriorScreen:
      return StateID::ExteriorUpgradeState;
  }
  return StateID::NullStateID;
}

}  // namespace

void CampaignsService::PublishProgrammeBadges() {
  using Corvane::Tarvello::Trophee::OnTropheeGratificationUpdated;
  const Corvane::Tarvello::Trophee::TropheeFirebaseData record = TropheeFirebaseDataHandler::Current();
  const MenuSystem* menus = MenuSystem::instance();
  const StateID screen = menus ? menus->currentStateID : StateID::NullStateID;
  for (TropheePlacement placement : kPlacements) {
    const auto* data = record.GetTropheePLacement(placement);
    // The pointer test must come before the reads of finalRewardId. On LevelSelectionState only
    // the LevelSelection badge can be true; the other two are still sent, as false, so that their
    // listeners hear it.
    const bool show =
        screen == ScreenOf(placement) && record.IsTropheeActive(placement, PlayerExperience::PL()) && data &&
        !data->finalRewardId.empty() &&
        !Corvane::Tarvello::Trophee::TropheeRewardHandler::WasGranted(data->finalRewardId, PlacementName(placement));
    Hub::Me().Fire(OnTropheeGratificationUpdated{PlacementName(placement), show});
  }
}

bool CampaignsService::ClaimProgrammeReward(const std::string& placement) {
  for (TropheePlacement known : kPlacements) {
    if (placement != PlacementName(known)) continue;
    if (!IsTropheeActive(known)) {
      engine::Log::Info("[Trophee] The programme is off at " + placement);
      return false;
    }
    const Corvane::Tarvello::Trophee::TropheeFirebaseData record = TropheeFirebaseDataHandler::Current();
    const auto* data = record.GetTropheePLacement(known);
    // OnSetTropheeReward pays the reward and fills shownRewards, so the notice has to follow it.
    // It refuses an empty id, an unknown reward and one paid before, and then neither the notice
    // nor the badges are touched.
    if (!data || !trophee_.OnSetTropheeReward(data->finalRewardId, placement)) return false;
    if (auto* notice = Corvane::Tarvello::Trophee::TropheeRewardView::Instance()) notice->Show(trophee_.shownRewards);
    PublishProgrammeBadges();
    return true;
  }
  return false;
}

bool CampaignsService::IsPaid(const std::string& key) const {
  std::optional<std::vector<std::string>> paid = PaidList();
  // With an unreadable list everything counts as paid: offers look closed and milestones
  // collected, which agrees with PayOnce refusing to pay.
  if (!paid) return true;
  for (const std::string& id : *paid)
    if (id == key) return true;
  return false;
}

bool CampaignsService::PayOnce(const std::string& key, std::vector<contracts::RewardsData> rewards) {
  std::optional<std::vector<std::string>> paid = PaidList();
  if (!paid) {
    // Unreadable: nothing more is paid until it reads, so nothing is paid twice.
    engine::Log::Error("[Kinoa] The list of paid campaign rewards does not read; no campaign reward is paid");
    return false;
  }
  for (const std::string& id : *paid)
    if (id == key) return false;
  for (contracts::RewardsData& reward : rewards) reward.trackingValue = "Kinoa";
  paid->push_back(key);
  // Saved before anything is given. If the run ends between the two steps the player may miss the
  // reward, but a later attempt finds the key and cannot pay it again.
  kKinoaRewardedCampaigns.SetString(engine::ToJson(*paid));
  ++version_;
  contracts::Get<contracts::Rewards>().GiveRewards(rewards, /*dontUpdateHud=*/false, engine::Vector3{},
                                                   /*trackAnalytics=*/true, 1);
  // The reward grant has no balance for the two multipliers: they multiply
  // the level just played, and the campaign pays them.
  DistributeRewardsForMultiplier(rewards);
  engine::Log::Info("[Kinoa] Campaign reward paid - " + key);
  return true;
}

bool CampaignsService::PayCampaignReward(const std::string& uuid) {
  // The uuid must name the held campaign, so a popup left over from a replaced one cannot collect
  // the new campaign's reward. An empty uuid is refused even if the held campaign's is empty too.
  if (!campaign_ || campaign_->uuid != uuid || uuid.empty() || campaign_->kind != KinoaPopup::oneCtaTemplate)
    return false;
  return PayOnce(uuid, campaign_->rewards);
}

bool CampaignsService::PayOfferBox(const std::string& uuid, int box) {
  if (!campaign_ || campaign_->uuid != uuid || uuid.empty() || campaign_->kind != KinoaPopup::twoCtaTemplate ||
      box < 0 || box >= static_cast<int>(campaign_->boxes.size()))
    return false;
  return PayOnce(BoxKey(uuid, box), campaign_->boxes[static_cast<size_t>(box)].rewards);
}

bool CampaignsService::BuyOfferBox(const std::string& uuid, int box) {
  if (!campaign_ || campaign_->uuid != uuid || uuid.empty() || campaign_->kind != KinoaPopup::twoCtaTemplate ||
      box < 0 || box >= static_cast<int>(campaign_->boxes.size()))
    return false;
  const std::string& sku = campaign_->boxes[static_cast<size_t>(box)].skuId;
  // One purchase waits at a time, whichever box asked for it, since pendingSku_ holds a single
  // product. A second tap during the wait therefore returns false and fires no signal.
  if (sku.empty() || IsOfferBoxPaid(uuid, box) || !pendingSku_.empty()) return false;
  // Set before the signal is fired, so an answer arriving during Fire already finds the product it
  // belongs to.
  pendingSku_ = sku;
  if (auto* views = Corvane::Tarvello::KinoaClient::View::KinoaUIManager::Instance(); views && views->loader)
    views->loader->Show();
  engine::Log::Info("[Kinoa] Campaign purchase asked for - " + sku);
  Hub::Me().Fire(store::StartIapSignal{sku});
  return true;
}

void CampaignsService::OnIapSuccessful(const contracts::IapSuccessfulSignal& signal) {
  if (!campaign_ || campaign_->kind != KinoaPopup::twoCtaTemplate || signal.SkuId.empty()) return;
  // A success for a product no longer waited for still goes on to the box search, which is how an
  // answer after OnPurchaseWaitOver marks its box.
  if (signal.SkuId == pendingSku_) pendingSku_.clear();
  for (int box = 0; box < static_cast<int>(campaign_->boxes.size()); ++box) {
    if (campaign_->boxes[static_cast<size_t>(box)].skuId != signal.SkuId) continue;
    // The store paid the product; the box is only listed as taken.
    const std::string key = BoxKey(campaign_->uuid, box);
    std::optional<std::vector<std::string>> paid = PaidList();
    // Writing needs a list that was read: if it is unreadable, the stored text stays as it is
    // rather than being replaced by this one key. The IsPaid test keeps a repeated signal from
    // adding the key twice.
    if (paid && !IsPaid(key)) {
      paid->push_back(key);
      kKinoaRewardedCampaigns.SetString(engine::ToJson(*paid));
      ++version_;
      engine::Log::Info("[Kinoa] Campaign box bought - " + key);
    }
    break;
  }
  if (auto* views = Corvane::Tarvello::KinoaClient::View::KinoaUIManager::Instance()) views->OnPurchaseEnded(true);
}

void CampaignsService::OnIapFail(const store::IapFailSignal& signal) {
  if (pendingSku_.empty() || signal.SkuId != pendingSku_) return;
  engine::Log::Warning("[Kinoa] Campaign purchase failed - " + signal.SkuId + " (" + signal.Error + ")");
  pendingSku_.clear();
  if (auto* views = Corvane::Tarvello::KinoaClient::View::KinoaUIManager::Instance()) views->OnPurchaseEnded(false);
}

void CampaignsService::OnPurchaseWaitOver() {
  if (pendingSku_.empty()) return;
  engine::Log::Warning("[Kinoa] No answer from the store for " + pendingSku_);
  pendingSku_.clear();
  if (auto* views = Corvane::Tarvello::KinoaClient::View::KinoaUIManager::Instance()) views->OnPurchaseEnded(false);
}

bool CampaignsService::CollectMilestone(const std::string& uuid, const std::string& milestoneId) {
  if (!campaign_ || campaign_->uuid != uuid || uuid.empty() ||
      campaign_->kind != KinoaPopup::milestoneProgressionTemplate)
    return false;
  for (const KinoaMilestone& milestone : campaign_->milestones) {
    if (milestone.id != milestoneId || milestoneId.empty()) continue;
    // Reaching the threshold exactly is enough: for a milestone at 50, a score of 49 is refused
    // and 50 goes on to PayOnce.
    if (campaign_->score < milestone.score) {
      engine::Log::Warning("[Kinoa] Milestone " + milestoneId + " is not reached yet");
      return false;
    }
    return PayOnce(MilestoneKey(uuid, milestoneId), milestone.rewards);
  }
  return false;
}

// Looks only at the paid list, so it neither needs the campaign to be held nor checks the box
// number. It is also true while the list cannot be read.
bool CampaignsService::IsOfferBoxPaid(const std::string& uuid, int box) const { return IsPaid(BoxKey(uuid, box)); }

bool CampaignsService::IsMilestoneCollected(const std::string& uuid, const std::string& milestoneId) const {
  return IsPaid(MilestoneKey(uuid, milestoneId));
}

const KinoaMilestone* CampaignsService::NextMilestoneToCollect() const {
  if (!campaign_ || campaign_->kind != KinoaPopup::milestoneProgressionTemplate) return nullptr;
  // Goes in list order and does not sort by score. With thresholds 20, 40 and 80, a score of 50
  // and the first one collected, it returns the second. The pointer leads into campaign_, so it
  // must not be kept across DeliverCampaign.
  for (const KinoaMilestone& milestone : campaign_->milestones)
    if (milestone.score <= campaign_->score && !IsMilestoneCollected(campaign_->uuid, milestone.id)) return &milestone;
  return nullptr;
}

bool CampaignsService::IsOfferOpen(int64_t nowUnix) const {
  // An end of zero or less means the campaign has no end. The end second itself is already closed:
  // with an end of 1000, 999 is open and 1000 is not.
  if (!campaign_ || (campaign_->endsAtUnix > 0 && nowUnix >= campaign_->endsAtUnix)) return false;
  switch (campaign_->kind) {
    case KinoaPopup::oneCtaTemplate:
      return !IsPaid(campaign_->uuid);
    case KinoaPopup::twoCtaTemplate:
      for (int box = 0; box < static_cast<int>(campaign_->boxes.size()); ++box)
        if (!IsOfferBoxPaid(campaign_->uuid, box)) return true;
      return false;
    case KinoaPopup::milestoneProgressionTemplate:
      // Milestones the score has not reached count too, so the campaign stays open while one is
      // left to work towards. An empty list counts as closed.
      for (const KinoaMilestone& milestone : campaign_->milestones)
        if (!IsMilestoneCollected(campaign_->uuid, milestone.id)) return true;
      return false;
    default:
      return false;
  }
}

void InstallCampaignsForRun(engine::Engine&, CampaignsService* serving, EventPopupProbes probes) {
  // Without a service neither the handlers nor the probes are installed, and the probes stay as
  // they were.
  if (!serving) return;
  RegisterCampaignHandlers();
  Probes() = std::move(probes);
}

}  // namespace campaigns
