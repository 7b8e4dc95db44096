#include "services/campaigns/CampaignViews.h"

#include <memory>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopupStacking.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/Sound.h"
#include "core/net/LLServerDateTime.h"
#include "core/signals/SignalManager.h"
#include "core/singletons/PlainSingleton.h"
#include "core/storage/Utility.h"
#include "engine/core/Log.h"
#include "engine/text/TimeSpan.h"
#include "services/campaigns/CampaignRewards.h"
#include "services/campaigns/CampaignsService.h"

namespace campaigns {

KinoaCampaign SampleCampaign() {
  KinoaCampaign campaign;
  campaign.uuid = "sample-one-cta";
  campaign.headerKey = "kinoaSampleHeader";
  campaign.bodyKey = "kinoaSampleBody";
  campaign.ctaKey = "kinoaWatchAd";
  contracts::RewardsData coins;
  coins.rewardType = contracts::RewardDataType::Coins;
  coins.rewardValue = 250;
  contracts::RewardsData gems;
  gems.rewardType = contracts::RewardDataType::Gems;
  gems.rewardValue = 5;
  campaign.rewards = {coins, gems};
  campaign.endsAtUnix = LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds() + 24 * 60 * 60;
  return campaign;
}

}  // namespace campaigns

namespace Corvane::Tarvello::KinoaClient::View {
namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

engine::Ref<KinoaUIManager>& Registered() {
  static engine::Ref<KinoaUIManager> holder;
  return holder;
}

campaigns::CampaignsService* Service() {
  return dynamic_cast<campaigns::CampaignsService*>(&contracts::Get<contracts::Campaigns>());
}

}  // namespace

// --- Every campaign popup ---------------------------------------------------------------------

bool KinoaUiView::OnBack() {
  if (!IsSceneObjectActive() || MenuSystem::isBackDisabled) return false;
  // A popup opened over this one takes the key first.
  if (popups::IsUnderAnotherPopup(gameObject())) return false;
  // The templates have no exit animation: the popup closes at once.
  DisablePopup();
  return true;
}

void KinoaUiView::DisablePopup() {
  gameObject()->SetActive(false);
  std::function<void()> closed = std::move(onClosePopUp);
  onClosePopUp = nullptr;
  Hub::Me().Fire(campaigns::UpdateKinoaHudSignal{});
  if (closed) closed();
}

void KinoaUiView::OnPressedCloseBtn() {
  contracts::Get<contracts::Sound>().PlayButtonTap();
  OnBack();
}

// --- The one-offer popup ------------------------------------------------------------------------

void KinoaOneCtaPopupView::Fill(const campaigns::KinoaCampaign& campaign) {
  campaignUuid_ = campaign.uuid;
  if (headerLabel) headerLabel->set_text(Localization::Get(campaign.headerKey));
  if (upperLabel) upperLabel->set_text(Localization::Get(campaign.bodyKey));
  if (ctaLabel) ctaLabel->set_text(Localization::Get(campaign.ctaKey));
  PopulateRewards(campaign.rewards);
}

void KinoaOneCtaPopupView::PopulateRewards(const std::vector<contracts::RewardsData>& rewards) {
  for (engine::Ref<engine::GameObject>& badge : spawnedRewards_)
    if (engine::GameObject* go = badge.get(); engine::IsAlive(go)) engine::DestroyImmediate(go);
  spawnedRewards_.clear();
  if (!makeBadge || !rewardsParent) return;
  for (const campaigns::RewardBadge& badge : campaigns::RewardBadges(rewards))
    if (engine::GameObject* made = makeBadge(rewardsParent.get(), badge)) spawnedRewards_.emplace_back(made);
}

void KinoaOneCtaPopupView::OnPressMainCta() {
  contracts::Get<contracts::Sound>().PlayButtonTap();
  campaigns::CampaignsService* service = Service();
  if (!service) return;
  const std::string uuid = campaignUuid_;
  engine::Ref<KinoaOneCtaPopupView> self(this);
  contracts::Get<contracts::Ads>().ShowRewardedAd(contracts::AdPlacement::Kinoa, [self, uuid](bool granted) {
    campaigns::CampaignsService* again = Service();
    if (!granted || !again) return;
    again->PayCampaignReward(uuid);
    if (KinoaOneCtaPopupView* view = self.get(); engine::IsAlive(view) && view->IsSceneObjectActive())
      view->DisablePopup();
  });
}

// --- The holder ---------------------------------------------------------------------------------

KinoaUIManager* KinoaUIManager::Instance() { return Registered().get(); }

void KinoaUIManager::Awake() {
  if (Registered() && Registered().get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Registered() = this;
}

void KinoaUIManager::OnDestroy() {
  if (Registered().get() == this) Registered() = nullptr;
}

bool KinoaUIManager::ShowPopup(const campaigns::KinoaCampaign& campaign) {
  KinoaOneCtaPopupView* view = oneCtaPopup.get();
  if (campaign.kind != KinoaPopup::oneCtaTemplate || !engine::IsAlive(view)) {
    engine::Log::Warning(std::string("[Kinoa] No screen for the campaign's ") +
                         std::string(KinoaPopupName(campaign.kind)));
    return false;
  }
  view->Fill(campaign);
  view->gameObject()->SetActive(true);
  return true;
}

bool KinoaUIManager::OnBack() {
  KinoaOneCtaPopupView* view = oneCtaPopup.get();
  return engine::IsAlive(view) && view->OnBack();
}

// --- The HUD icon ---------------------------------------------------------------------------------

void KinoaIconHandler::OnEnable() {
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &KinoaIconHandler::OnStateChanged));
  CheckAndUpdateHudIcons();
}

void KinoaIconHandler::OnDisable() {
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &KinoaIconHandler::OnStateChanged));
}

void KinoaIconHandler::OnStateChanged(StateID) { CheckAndUpdateHudIcons(); }

void KinoaIconHandler::Update() {
  campaigns::CampaignsService* service = Service();
  if (!service || !service->Campaign()) return;
  const int64_t now = LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds();
  if (service->version() != shownVersion_ || now != shownSecond_) CheckAndUpdateHudIcons();
}

void KinoaIconHandler::CheckAndUpdateHudIcons() {
  campaigns::CampaignsService* service = Service();
  const int64_t now = LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds();
  shownVersion_ = service ? service->version() : -1;
  shownSecond_ = now;
  const MenuSystem* menu = MenuSystem::instance();
  const StateID state = menu ? menu->currentStateID : StateID::NullStateID;
  bool allowed = false;
  for (StateID s : allowedStates) allowed = allowed || s == state;
  const bool show = allowed && service && service->IsOfferOpen(now);
  if (engine::GameObject* go = icon.get(); engine::IsAlive(go) && go->activeSelf() != show) go->SetActive(show);
  if (!show || !timerText) return;
  const int64_t end = service->Campaign()->endsAtUnix;
  timerText->gameObject()->SetActive(end > 0);
  // The HUD column is an icon wide: the two-field countdown ("23h:59m",
  // "05m:09s"), where the popups show three fields.
  if (end > 0)
    timerText->set_text(Vessik::Core::Utilities::Utility::ToTimeFormatTwoDigit(
        engine::TimeSpan::FromSeconds(static_cast<double>(end - now))));
}

void KinoaIconHandler::OnPressIcon() {
  contracts::Get<contracts::Sound>().PlayButtonTap();
  if (campaigns::CampaignsService* service = Service()) service->ShowQueuedPopup(contracts::CampaignQueueKind::OneCta);
}

}  // namespace Corvane::Tarvello::KinoaClient::View
