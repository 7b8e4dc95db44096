/*
 * Drives the campaign popups, the purchase loader and the HUD icon, and builds the sample
 * campaigns. The icon asks the campaigns service for a popup; KinoaUIManager picks the view for
 * the campaign's kind, fills it, activates it and has its picture shown or fetched. Button presses
 * go back to the service directly or after a rewarded ad, and the views then redraw from what the
 * service says is paid or collected. Because ads, downloads and bar animations end later, their
 * callbacks hold a reference or look the view up again and check that it is alive. The manager
 * also shares out the back key, topmost view first.
 */
#include "services/campaigns/CampaignViews.h"

#include <algorithm>
#include <memory>

#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopupStacking.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/Sound.h"
#include "core/net/LLServerDateTime.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "core/singletons/PlainSingleton.h"
#include "core/storage/Utility.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/TimeSpan.h"
#include "services/campaigns/CampaignRewards.h"
#include "services/campaigns/CampaignsService.h"

namespace {

// Null when the registered Campaigns contract is some other implementation, so callers check the
// result before using it.
campaigns::CampaignsService* Service() {
  return dynamic_cast<campaigns::CampaignsService*>(&contracts::Get<contracts::Campaigns>());
}

// A button's label shows the text of `key`, also once the popup is shown:
// a label made with a key of its own puts that one back when it is shown,
// so its key changes too.
void ShowText(engine::ui::Text* label, const std::string& key) {
  if (!label) return;
  if (auto* localize = label->gameObject()->GetComponent<UiLocalize>()) localize->key = key;
  label->set_text(Localization::Get(key));
}

}  // namespace

namespace campaigns {

// Without a backend address the result is empty, and ShowPicture then hides the image and fetches
// nothing.
std::string SamplePictureAddress() {
  const std::string root = BackendSession::AddressFromEnvironment();
  return root.empty() ? std::string() : root + kSamplePicturePath;
}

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
  campaign.imageUrl = SamplePictureAddress();
  // The end is reckoned from the server clock at the moment of the call, so a sample made later
  // also ends later.
  campaign.endsAtUnix = LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds() + 24 * 60 * 60;
  return campaign;
}

namespace {

contracts::RewardsData Reward(contracts::RewardDataType type, int value) {
  contracts::RewardsData reward;
  reward.rewardType = type;
  reward.rewardValue = value;
  return reward;
}

}  // namespace

KinoaCampaign SampleTwoOfferCampaign() {
  using T = contracts::RewardDataType;
  KinoaCampaign campaign;
  campaign.uuid = "sample-two-cta";
  campaign.kind = Corvane::Tarvello::KinoaClient::KinoaPopup::twoCtaTemplate;
  campaign.headerKey = "kinoaSampleOffersHeader";
  campaign.bodyKey = "kinoaSampleOffersBody";
  // The last field of each box is its store product; left empty, it makes the box one that is paid
  // for by watching an ad.
  campaign.boxes = {{"kinoaSampleSnackBox", "kinoaWatchAd", {Reward(T::Coins, 150)}, ""},
                    {"kinoaSampleFeastBox", "kinoaWatchAd", {Reward(T::Gems, 10), Reward(T::XPMultiplier, 2)}, ""}};
  campaign.imageUrl = SamplePictureAddress();
  campaign.endsAtUnix = LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds() + 2 * 24 * 60 * 60;
  return campaign;
}

KinoaCampaign SampleStoreOfferCampaign() {
  KinoaCampaign campaign = SampleTwoOfferCampaign();
  campaign.uuid = "sample-store-offer";
  campaign.bodyKey = "kinoaSampleStoreOffersBody";
  campaign.boxes[1].ctaKey = "RVF_BuyKey_Buy";
  // A product id is what turns the second box into a store box: its button then starts a purchase
  // and no ad. The first box keeps its ad.
  campaign.boxes[1].skuId = kSampleStoreProduct;
  return campaign;
}

KinoaCampaign SampleMilestoneCampaign() {
  using T = contracts::RewardDataType;
  KinoaCampaign campaign;
  campaign.uuid = "sample-milestones";
  campaign.kind = Corvane::Tarvello::KinoaClient::KinoaPopup::milestoneProgressionTemplate;
  campaign.headerKey = "kinoaSampleMilestoneHeader";
  campaign.bodyKey = "kinoaSampleMilestoneBody";
  // Scores rise and the grand prize comes last, as KinoaMilestoneUiView::Fill expects: it takes
  // the last score as the bar's maximum.
  campaign.milestones = {{"m1", 250, {Reward(T::Coins, 100)}},
                         {"m2", 500, {Reward(T::Coins, 200), Reward(T::Gems, 5)}},
                         {"m3", 750, {Reward(T::Gems, 10)}},
                         {"grand", 1000, {Reward(T::Coins, 500), Reward(T::Gems, 20)}}};
  // Against the maximum of 1000 the bar fills to 0.6, past the boxes at 0.25 and 0.5 and short of
  // the one at 0.75.
  campaign.score = 600;
  campaign.endsAtUnix = LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds() + 3 * 24 * 60 * 60;
  return campaign;
}

// Rebuilds the whole row on each call, so filling a popup twice doesn't double its badges. The old
// ones are destroyed at once and not at the end of the frame, so old and new never stand side by
// side.
void KinoaResourceSpawner::PopulateRewards(const std::vector<contracts::RewardsData>& rewards) {
  for (engine::Ref<engine::GameObject>& badge : spawnedRewards)
    if (engine::GameObject* go = badge.get(); engine::IsAlive(go)) engine::DestroyImmediate(go);
  spawnedRewards.clear();
  // The old badges are gone by now: without a maker or a parent the row stays empty.
  if (!makeBadge || !rewardsParent) return;
  for (const RewardBadge& badge : RewardBadges(rewards))
    if (engine::GameObject* made = makeBadge(rewardsParent.get(), badge)) spawnedRewards.emplace_back(made);
}

}  // namespace campaigns

namespace Corvane::Tarvello::KinoaClient::View {
namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// The holder is made on the first call, so it doesn't depend on the order in which other statics
// are set up.
engine::Ref<KinoaUIManager>& Registered() {
  static engine::Ref<KinoaUIManager> holder;
  return holder;
}

}  // namespace

// --- Every campaign popup ---------------------------------------------------------------------

bool KinoaUiView::OnBack() {
  // False leaves the key to whoever is asked next: a hidden popup, or any popup while back is
  // disabled, doesn't use it up.
  if (!IsSceneObjectActive() || MenuSystem::isBackDisabled) return false;
  // A popup opened over this one takes the key first.
  if (popups::IsUnderAnotherPopup(gameObject())) return false;
  // The templates have no exit animation: the popup closes at once.
  DisablePopup();
  // True stops KinoaUIManager::OnBack from offering the same key press to the next view.
  return true;
}

// Hides the popup, then fires the HUD signal, then tells whoever waited for the close.
void KinoaUiView::DisablePopup() {
  gameObject()->SetActive(false);
  // The callback is moved out and the member cleared before the call, so it runs once and may set
  // a new onClosePopUp or open the popup again without losing it.
  std::function<void()> closed = std::move(onClosePopUp);
  onClosePopUp = nullptr;
  Hub::Me().Fire(campaigns::UpdateKinoaHudSignal{});
  if (closed) closed();
}

// Runs when the popup is shown and again when its picture arrives. The first run may find nothing
// cached and queue the download; the second finds the picture in the cache and draws it.
void KinoaUiView::ShowPicture(const std::string& url) {
  engine::ui::Image* picture = offerImage.get();
  if (!engine::IsAlive(picture)) return;
  campaigns::KinoaImageDownloadHandler& images = campaigns::ImageDownloadHandler();
  std::optional<campaigns::CampaignPicture> held = images.TryGetSprite(url);
  // The image is hidden until its own picture is there, so one left from an earlier campaign
  // doesn't show meanwhile.
  picture->gameObject()->SetActive(held && held->sprite);
  if (held && held->sprite) {
    picture->set_sprite(held->sprite);
    return;
  }
  if (url.empty()) return;
  // The handler has room for one callback, so each call replaces the last. It captures no view and
  // asks for the manager on arrival, so a popup destroyed during the download is never touched. It
  // is set before Pump, ahead of any fetch that starts there.
  images.onArrived = [](const std::string& arrived) {
    if (KinoaUIManager* views = KinoaUIManager::Instance()) views->OnPictureArrived(arrived);
  };
  images.DownloadImage(url);
  images.Pump();
}

void KinoaUiView::OnPressedCloseBtn() {
  contracts::Get<contracts::Sound>().PlayButtonTap();
  // Goes through OnBack so that the button obeys the same conditions as the back key.
  OnBack();
}

// --- The one-offer popup ------------------------------------------------------------------------

void KinoaOneCtaPopupView::Fill(const campaigns::KinoaCampaign& campaign) {
  // Kept for the button, which pays by this id and not by whatever campaign the service holds when
  // the ad ends.
  campaignUuid_ = campaign.uuid;
  if (headerLabel) headerLabel->set_text(Localization::Get(campaign.headerKey));
  if (upperLabel) upperLabel->set_text(Localization::Get(campaign.bodyKey));
  // The button's label goes through ShowText because its key differs between campaigns and has to
  // survive the label being shown again.
  ShowText(ctaLabel.get(), campaign.ctaKey);
  PopulateRewards(campaign.rewards);
}

void KinoaOneCtaPopupView::OnPressMainCta() {
  contracts::Get<contracts::Sound>().PlayButtonTap();
  campaigns::CampaignsService* service = Service();
  if (!service) return;
  // Copied at the press, because the popup may be filled with another campaign before the ad ends.
  const std::string uuid = campaignUuid_;
  engine::Ref<KinoaOneCtaPopupView> self(this);
  contracts::Get<contracts::Ads>().ShowRewardedAd(contracts::AdPlacement::Kinoa, [self, uuid](bool granted) {
    // The service is looked up afresh, since the callback can run long after the press.
    campaigns::CampaignsService* again = Service();
    if (!granted || !again) return;
    // Paid before the view is looked at, so a player whose popup has gone in the meantime still
    // gets the reward.
    again->PayCampaignReward(uuid);
    // An already hidden popup is left alone; DisablePopup would fire the HUD signal a second time.
    if (KinoaOneCtaPopupView* view = self.get(); engine::IsAlive(view) && view->IsSceneObjectActive())
      view->DisablePopup();
  });
}

}  // namespace Corvane::Tarvello::KinoaClient::View

namespace Corvane::Tarvello::KinoaTwoCta::View {

// --- The two-offer popup ---------------------------------------------------------------------------

void KinoaTwoCtaBoxUIView::Fill(const std::string& campaignUuid, const campaigns::KinoaOfferBox& box, bool paid) {
  campaignUuid_ = campaignUuid;
  // Remembered from the product id, so the press knows whether to start a purchase or an ad
  // without having the box at hand.
  isStoreBox_ = !box.skuId.empty();
  if (headerLabel) headerLabel->set_text(Localization::Get(box.headerKey));
  // A paid box stays in view but says it is claimed, turns grey and can't be pressed.
  ShowText(ctaLabel.get(), paid ? "RVF_LevelMap_Claimed" : box.ctaKey);
  resourceSpawner.PopulateRewards(box.rewards);
  if (engine::GameObject* grey = greyImage.get(); engine::IsAlive(grey)) grey->SetActive(paid);
  if (mainCTABtn) mainCTABtn->set_interactable(!paid);
}

void KinoaTwoCtaBoxUIView::OnPressMainCta() {
  contracts::Get<contracts::Sound>().PlayButtonTap();
  campaigns::CampaignsService* service = Service();
  // The service is asked again at the press, since the box may have been paid after it was last
  // drawn.
  if (!service || service->IsOfferBoxPaid(campaignUuid_, boxIndex)) return;
  if (isStoreBox_) {
    // Nothing is redrawn here: a finished purchase comes back through
    // KinoaUIManager::OnPurchaseEnded.
    service->BuyOfferBox(campaignUuid_, boxIndex);
    return;
  }
  // The id and the index are copied because a refill may change both members while the ad runs.
  const std::string uuid = campaignUuid_;
  const int box = boxIndex;
  engine::Ref<KinoaTwoCtaBoxUIView> self(this);
  contracts::Get<contracts::Ads>().ShowRewardedAd(contracts::AdPlacement::Kinoa, [self, uuid, box](bool granted) {
    campaigns::CampaignsService* again = Service();
    // PayOfferBox comes last in the condition, so it is tried only for a watched ad. When it
    // returns false the popup is not redrawn.
    if (!granted || !again || !again->PayOfferBox(uuid, box)) return;
    KinoaTwoCtaBoxUIView* view = self.get();
    if (!engine::IsAlive(view)) return;
    if (auto* popup = view->gameObject()->GetComponentInParent<KinoaTwoCtaPopupView>(true)) popup->OnBoxPaid();
  });
}

// Views and offers are matched by position. With two box views and one offer the second view is
// hidden; offers beyond the last view are not drawn.
void KinoaTwoCtaPopupView::Fill(const campaigns::KinoaCampaign& campaign) {
  if (headerLabel) headerLabel->set_text(Localization::Get(campaign.headerKey));
  if (upperLabel) upperLabel->set_text(Localization::Get(campaign.bodyKey));
  campaigns::CampaignsService* service = Service();
  for (size_t i = 0; i < boxes.size(); ++i) {
    KinoaTwoCtaBoxUIView* box = boxes[i].get();
    if (!engine::IsAlive(box)) continue;
    const bool has = i < campaign.boxes.size();
    box->gameObject()->SetActive(has);
    if (!has) continue;
    // The index must match the campaign's own list, as the service pays and buys by it.
    box->boxIndex = static_cast<int>(i);
    box->Fill(campaign.uuid, campaign.boxes[i], service && service->IsOfferBoxPaid(campaign.uuid, static_cast<int>(i)));
  }
}

// Redraws from the service after a payment, so the paid box turns grey while another can still be
// taken. Once the offer is no longer open the popup closes instead.
void KinoaTwoCtaPopupView::OnBoxPaid() {
  campaigns::CampaignsService* service = Service();
  if (!service || !service->Campaign()) return;
  if (service->IsOfferOpen(LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds())) {
    Fill(*service->Campaign());
    return;
  }
  // The popup may have been closed during the ad or purchase, and closing it again would repeat
  // the HUD signal.
  if (IsSceneObjectActive()) DisablePopup();
}

}  // namespace Corvane::Tarvello::KinoaTwoCta::View

namespace Corvane::Tarvello::KinoaMilestone::View {

// --- The milestone popup ---------------------------------------------------------------------------

void KinoaMilestoneTooltip::SetToolTip(int coinValue, int gemValue, bool dontAutoClose) {
  SetToolTipText(coinValue, gemValue);
  // A negative time means the tooltip stays until it is toggled off; Update leaves it alone.
  closeIn_ = dontAutoClose ? -1.0f : displayTime;
}

void KinoaMilestoneTooltip::SetToolTipText(int coinValue, int gemValue) {
  // An amount of 0 hides its whole part, so a box with only gems shows no coin icon.
  if (engine::GameObject* go = gemParent.get(); engine::IsAlive(go)) go->SetActive(gemValue != 0);
  if (engine::GameObject* go = coinParent.get(); engine::IsAlive(go)) go->SetActive(coinValue != 0);
  if (gemVal) gemVal->set_text(std::to_string(gemValue));
  if (coinVal) coinVal->set_text(std::to_string(coinValue));
}

void KinoaMilestoneTooltip::Update() {
  if (closeIn_ < 0.0f) return;
  // Counted in scaled game time, so the tooltip doesn't run out while the time scale is 0.
  closeIn_ -= engine::Time::deltaTime();
  if (closeIn_ <= 0.0f) gameObject()->SetActive(false);
}

void KinoaMilestoneRewardBoxHandler::SetText(int64_t score) {
  currentMilestoneScore = score;
  if (giftBoxTextVal) giftBoxTextVal->set_text(std::to_string(score));
}

// The amounts are only stored here; OpenCloseTooltip draws them when the box is tapped. A type
// missing from the rewards is stored as 0 and so hidden in the tooltip.
void KinoaMilestoneRewardBoxHandler::SetRewardValues(const std::vector<contracts::RewardsData>& rewards) {
  const campaigns::CoinsAndGems values = campaigns::CoinsAndGemsOf(rewards);
  coinsCount = values.coins;
  gemsCount = values.gems;
}

void KinoaMilestoneRewardBoxHandler::SetTickMark(bool isMilestoneCollected) {
  if (engine::GameObject* tick = claimedTickMark.get(); engine::IsAlive(tick)) tick->SetActive(isMilestoneCollected);
}

void KinoaMilestoneRewardBoxHandler::OpenCloseTooltip(bool dontAutoClose) {
  KinoaMilestoneTooltip* tip = toolTip.get();
  if (!engine::IsAlive(tip)) return;
  // A tap on a box whose tooltip is open closes it, so the same button serves for both.
  if (tip->gameObject()->activeInHierarchy()) {
    tip->gameObject()->SetActive(false);
    return;
  }
  tip->gameObject()->SetActive(true);
  // Each opening starts the display time anew, whatever was left from the last one.
  tip->SetToolTip(coinsCount, gemsCount, dontAutoClose);
}

// Only turns parts on and never off, so ResetRewardValues has to run first or a type from an
// earlier campaign would stay visible.
void KinoaMilestoneGrandRewardUISetup::SetRewardValues(const std::vector<contracts::RewardsData>& rewards) {
  for (const contracts::RewardsData& reward : rewards) {
    if (reward.rewardType == contracts::RewardDataType::Gems) {
      if (engine::GameObject* go = gemParent.get(); engine::IsAlive(go)) go->SetActive(true);
      if (gemVal) gemVal->set_text(std::to_string(reward.rewardValue));
    } else if (reward.rewardType == contracts::RewardDataType::Coins) {
      if (engine::GameObject* go = coinParent.get(); engine::IsAlive(go)) go->SetActive(true);
      if (coinVal) coinVal->set_text(std::to_string(reward.rewardValue));
    }
  }
}

void KinoaMilestoneGrandRewardUISetup::ResetRewardValues() {
  if (engine::GameObject* go = gemParent.get(); engine::IsAlive(go)) go->SetActive(false);
  if (engine::GameObject* go = coinParent.get(); engine::IsAlive(go)) go->SetActive(false);
  if (gemVal) gemVal->set_text("0");
  if (coinVal) coinVal->set_text("0");
}

// Restarts the fill from the beginning, even in mid-run; a run cut short this way never calls
// onFilled.
void KinoaMilestoneProgressBarHandler::AnimateProgress(double fromProgress, double toProgress, int64_t maxScore) {
  from_ = static_cast<float>(fromProgress);
  to_ = static_cast<float>(toProgress);
  maxScore_ = maxScore;
  elapsed_ = 0.0f;
  animating_ = true;
  // The first position is drawn at once, so no frame shows the end of an earlier run.
  UpdateProgressVisuals(from_, maxScore_);
}

void KinoaMilestoneProgressBarHandler::Update() {
  if (!animating_) return;
  // The end is handled on the update after the time has run out, and draws the exact target. This
  // also happens when start and target are equal, so onFilled still comes after a fill that
  // doesn't move.
  if (elapsed_ >= animationDuration) {
    // Cleared before onFilled, so that the callback may start another animation.
    animating_ = false;
    UpdateProgressVisuals(to_, maxScore_);
    if (onFilled) onFilled();
    return;
  }
  elapsed_ += engine::Time::deltaTime();
  // Eased in and out: a smooth step from (0, 0) to (1, 1).
  const float x = animationDuration > 0.0f ? std::clamp(elapsed_ / animationDuration, 0.0f, 1.0f) : 1.0f;
  // Slow at both ends: a quarter of the time gives 0.0625 * 2.5 = 0.156 of the way, half the time
  // gives 0.5. From 0 to 600 the text therefore reads 93 after the first quarter.
  const float t = std::clamp(x * x * (3.0f - 2.0f * x), 0.0f, 1.0f);
  UpdateProgressVisuals(from_ + (to_ - from_) * t, maxScore_);
}

void KinoaMilestoneProgressBarHandler::UpdateProgressVisuals(float currentProgress, int64_t maxScore) {
  // One fraction drives both the fill and the marker, so they can't drift apart.
  const float fraction = campaigns::MilestoneFraction(currentProgress, maxScore);
  if (currentProgressImage) currentProgressImage->set_fillAmount(fraction);
  if (currentProgressText) currentProgressText->set_text(campaigns::MilestoneProgressText(currentProgress, maxScore));
  PositionMarque(fraction);
}

// Finds the point on the bar in world space and converts it to the moved item's parent, so the
// item needn't be a child of the bar. Only x changes; the height is kept.
void KinoaMilestoneProgressBarHandler::PlaceAt(engine::ui::RectTransform* rect, float progressPercentage) {
  engine::ui::RectTransform* bar = progressBarTransform.get();
  if (!engine::IsAlive(bar) || !engine::IsAlive(rect)) return;
  const float width = bar->rect().width;
  const float left = bar->GetWorldCorners()[0].x;
  const float scale = bar->transform()->lossyScale().x;
  const float target = campaigns::MarqueWorldX(left, width, scale, progressPercentage);
  engine::Transform* parent = rect->transform()->parent();
  const float local = parent ? parent->InverseTransformPoint({target, 0, 0}).x : target;
  rect->set_anchoredPosition({local, rect->anchoredPosition().y});
}

void KinoaMilestoneProgressBarHandler::PositionMarque(float progressPercentage) {
  PlaceAt(marqueTransform.get(), progressPercentage);
}

void KinoaMilestoneProgressBarHandler::PositionRewardBox(KinoaMilestoneRewardBoxHandler* box,
                                                         float progressPercentage) {
  // Checked here because the component is fetched through the box before PlaceAt can do its own
  // check.
  if (!engine::IsAlive(box)) return;
  PlaceAt(box->gameObject()->GetComponent<engine::ui::RectTransform>(), progressPercentage);
}

const std::vector<engine::Ref<KinoaMilestoneRewardBoxHandler>>& KinoaMilestoneProgressBarHandler::InstantiateGiftBoxes(
    int count) {
  // Boxes of the previous campaign go first, so that refilling the popup doesn't pile them up.
  for (engine::Ref<KinoaMilestoneRewardBoxHandler>& box : rewardBoxes)
    if (KinoaMilestoneRewardBoxHandler* made = box.get(); engine::IsAlive(made))
      engine::DestroyImmediate(made->gameObject());
  rewardBoxes.clear();
  engine::Transform* parent = progressBarTransform ? progressBarTransform->transform() : transform();
  for (int i = 0; i < count && makeRewardBox; ++i) {
    KinoaMilestoneRewardBoxHandler* box = makeRewardBox(parent);
    if (!box) continue;
    // Kept hidden until Fill has given the box its score, rewards and place.
    box->gameObject()->SetActive(false);
    rewardBoxes.emplace_back(box);
  }
  return rewardBoxes;
}

// Expects the milestones in rising order with the grand prize last. The boxes are made before they
// are ticked, and the animation starts last, once everything it passes is in place.
void KinoaMilestoneUiView::Fill(const campaigns::KinoaCampaign& campaign) {
  if (headerLabel) headerLabel->set_text(Localization::Get(campaign.headerKey));
  if (upperLabel) upperLabel->set_text(Localization::Get(campaign.bodyKey));
  KinoaMilestoneProgressBarHandler* bar = progressBarHandler.get();
  if (!engine::IsAlive(bar)) return;
  const std::vector<campaigns::KinoaMilestone>& milestones = campaign.milestones;
  const int64_t maxScore = milestones.empty() ? 0 : milestones.back().score;
  // Every milestone but the grand prize is a gift box at its score.
  const int boxes = milestones.empty() ? 0 : static_cast<int>(milestones.size()) - 1;
  // This refers to the bar's own list, which the next InstantiateGiftBoxes call empties.
  const auto& made = bar->InstantiateGiftBoxes(boxes);
  for (size_t i = 0; i < made.size(); ++i) {
    KinoaMilestoneRewardBoxHandler* box = made[i].get();
    box->SetText(milestones[i].score);
    box->SetRewardValues(milestones[i].rewards);
    box->gameObject()->SetActive(true);
    // A box at 250 of a maximum of 1000 sits a quarter of the way along the bar.
    bar->PositionRewardBox(box, campaigns::MilestoneFraction(static_cast<double>(milestones[i].score), maxScore));
  }
  if (KinoaMilestoneRewardBoxHandler* grand = bar->grandPrizeRewardBox.get(); engine::IsAlive(grand)) {
    grand->SetText(maxScore);
    grand->SetRewardValues(milestones.empty() ? std::vector<contracts::RewardsData>{} : milestones.back().rewards);
  }
  if (KinoaMilestoneGrandRewardUISetup* grand = grandRewardUISetup.get(); engine::IsAlive(grand)) {
    // Cleared first because SetRewardValues only switches parts on; without milestones both parts
    // stay hidden.
    grand->ResetRewardValues();
    if (!milestones.empty()) grand->SetRewardValues(milestones.back().rewards);
  }
  // Another campaign fills from 0, while the same one goes on from the score it last showed.
  if (campaignUuid_ != campaign.uuid) shownScore_ = 0;
  campaignUuid_ = campaign.uuid;
  // Needs the new id and the new boxes, so it follows both.
  RefreshTicks();
  // A score of 1200 with a maximum of 1000 fills to 1000. The inner max keeps the upper limit from
  // falling below 0, which std::clamp doesn't allow.
  const int64_t to = std::clamp<int64_t>(campaign.score, 0, std::max<int64_t>(maxScore, 0));
  engine::Ref<KinoaMilestoneUiView> self(this);
  // Holds a reference and not the bare pointer, as the view may be destroyed before the bar has
  // filled.
  bar->onFilled = [self] {
    if (KinoaMilestoneUiView* view = self.get(); engine::IsAlive(view)) view->OnFilled();
  };
  // The smaller value is the start, so the bar never runs backwards: after showing 600, a score of
  // 400 starts and ends at 400.
  bar->AnimateProgress(static_cast<double>(std::min(shownScore_, to)), static_cast<double>(to), maxScore);
  // Noted as the fill starts, so a popup closed halfway doesn't repeat the same stretch when it is
  // opened again.
  shownScore_ = to;
}

void KinoaMilestoneUiView::RefreshTicks() {
  campaigns::CampaignsService* service = Service();
  KinoaMilestoneProgressBarHandler* bar = progressBarHandler.get();
  if (!service || !service->Campaign() || !engine::IsAlive(bar)) return;
  const std::vector<campaigns::KinoaMilestone>& milestones = service->Campaign()->milestones;
  // Boxes and milestones are paired by position, and the shorter list sets the limit. The grand
  // prize has no gift box and gets its tick separately below.
  for (size_t i = 0; i < bar->rewardBoxes.size() && i < milestones.size(); ++i)
    if (KinoaMilestoneRewardBoxHandler* box = bar->rewardBoxes[i].get(); engine::IsAlive(box))
      box->SetTickMark(service->IsMilestoneCollected(campaignUuid_, milestones[i].id));
  if (KinoaMilestoneRewardBoxHandler* grand = bar->grandPrizeRewardBox.get();
      engine::IsAlive(grand) && !milestones.empty())
    grand->SetTickMark(service->IsMilestoneCollected(campaignUuid_, milestones.back().id));
}

// The reward popup waits for the bar to fill. If the milestone popup was closed meanwhile nothing
// opens, and the next showing asks again when its own fill ends.
void KinoaMilestoneUiView::OnFilled() {
  campaigns::CampaignsService* service = Service();
  if (!service || !IsSceneObjectActive()) return;
  const campaigns::KinoaMilestone* next = service->NextMilestoneToCollect();
  auto* views = KinoaClient::View::KinoaUIManager::Instance();
  if (next && views) views->ShowMilestoneReward(campaignUuid_, *next);
}

void KinoaMilestoneRewardUIView::Fill(const std::string& campaignUuid, const campaigns::KinoaMilestone& milestone) {
  campaignUuid_ = campaignUuid;
  milestoneId_ = milestone.id;
  resourceSpawner.PopulateRewards(milestone.rewards);
}

// Collects one milestone, closes, and opens again for the next one, so several reached milestones
// are taken one after another in this same view.
void KinoaMilestoneRewardUIView::OnCollectButtonClicked() {
  contracts::Get<contracts::Sound>().PlayButtonTap();
  campaigns::CampaignsService* service = Service();
  // A hidden popup or a disabled back key makes the press do nothing, so a second press after
  // closing collects nothing more.
  if (!service || !IsSceneObjectActive() || MenuSystem::isBackDisabled) return;
  service->CollectMilestone(campaignUuid_, milestoneId_);
  // Has to come before the next reward is shown: that reward uses this same view, and closing
  // afterwards would hide it.
  DisablePopup();
  auto* views = KinoaClient::View::KinoaUIManager::Instance();
  if (!views) return;
  KinoaMilestoneUiView* milestones = views->milestonePopup.get();
  // The chain goes on only while the milestone popup is still open beneath.
  if (!engine::IsAlive(milestones) || !milestones->IsSceneObjectActive()) return;
  milestones->RefreshTicks();
  // The next reached milestone follows.
  if (const campaigns::KinoaMilestone* next = service->NextMilestoneToCollect())
    views->ShowMilestoneReward(campaignUuid_, *next);
}

}  // namespace Corvane::Tarvello::KinoaMilestone::View

namespace Corvane::Tarvello::KinoaClient::View {

// --- The purchase's loader and failure ---------------------------------------------------------

void KinoaLoaderUIView::Show(float seconds) {
  // Set before the loader becomes active, so its updates count from the new time and not from what
  // an earlier wait left.
  waitLeft_ = seconds;
  gameObject()->SetActive(true);
}

void KinoaLoaderUIView::Hide() {
  if (IsShown()) gameObject()->SetActive(false);
}

void KinoaLoaderUIView::Update() {
  // Unscaled time, so the wait also runs out while the game's time scale is 0.
  waitLeft_ -= engine::Time::unscaledDeltaTime();
  if (waitLeft_ > 0) return;
  // Hidden before the service is told, so its answer starts with the loader out of the way.
  Hide();
  if (campaigns::CampaignsService* service = Service()) service->OnPurchaseWaitOver();
}

// The back key gives up the wait in the same way as running out of time does, and is always used
// up while the loader shows.
bool KinoaLoaderUIView::OnBack() {
  if (!IsShown()) return false;
  Hide();
  if (campaigns::CampaignsService* service = Service()) service->OnPurchaseWaitOver();
  return true;
}

void KinoaPurchaseFailPopupUIView::OnOkayButtonClicked() {
  contracts::Get<contracts::Sound>().PlayButtonTap();
  OnBack();
}

// --- The holder ---------------------------------------------------------------------------------

KinoaUIManager* KinoaUIManager::Instance() { return Registered().get(); }

void KinoaUIManager::Awake() {
  // The first manager stays; a later one destroys its own object and leaves the registration as it
  // is.
  if (Registered() && Registered().get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Registered() = this;
}

void KinoaUIManager::OnDestroy() {
  // The check matters for such a duplicate: when it is destroyed it must not clear the entry of
  // the manager still in use.
  if (Registered().get() == this) Registered() = nullptr;
}

// Shows the view that belongs to the campaign's kind. False means that nothing was opened, either
// because the kind isn't one of the three templates or because its view is gone.
bool KinoaUIManager::ShowPopup(const campaigns::KinoaCampaign& campaign) {
  KinoaUiView* shown = nullptr;
  if (campaign.kind == KinoaPopup::oneCtaTemplate && engine::IsAlive(oneCtaPopup.get())) {
    oneCtaPopup->Fill(campaign);
    shown = oneCtaPopup.get();
  } else if (campaign.kind == KinoaPopup::twoCtaTemplate && engine::IsAlive(twoCtaPopup.get())) {
    twoCtaPopup->Fill(campaign);
    shown = twoCtaPopup.get();
  } else if (campaign.kind == KinoaPopup::milestoneProgressionTemplate && engine::IsAlive(milestonePopup.get())) {
    shown = milestonePopup.get();
  }
  if (!shown) {
    engine::Log::Warning(std::string("[Kinoa] No screen for the campaign's ") +
                         std::string(KinoaPopupName(campaign.kind)));
    return false;
  }
  shown->gameObject()->SetActive(true);
  // The bar's fill starts with the popup shown.
  if (shown == milestonePopup.get()) milestonePopup->Fill(campaign);
  // Comes after the popup is active, for all three templates alike; a picture already cached is
  // drawn at once.
  shown->ShowPicture(campaign.imageUrl);
  return true;
}

void KinoaUIManager::OnPictureArrived(const std::string& url) {
  campaigns::CampaignsService* service = Service();
  // A picture for a campaign that has since been replaced is not drawn.
  if (!service || !service->Campaign() || service->Campaign()->imageUrl != url) return;
  KinoaUiView* views[] = {oneCtaPopup.get(), twoCtaPopup.get(), milestonePopup.get()};
  // Only an open popup is redrawn; a closed one finds the picture in the cache when it is next
  // shown.
  for (KinoaUiView* view : views)
    if (engine::IsAlive(view) && view->IsSceneObjectActive()) view->ShowPicture(url);
}

bool KinoaUIManager::ShowMilestoneReward(const std::string& campaignUuid, const campaigns::KinoaMilestone& milestone) {
  KinoaMilestone::View::KinoaMilestoneRewardUIView* view = milestoneRewardPopup.get();
  if (!engine::IsAlive(view)) return false;
  // Filled before it is activated, so the rewards of an earlier milestone are never seen.
  view->Fill(campaignUuid, milestone);
  view->gameObject()->SetActive(true);
  return true;
}

void KinoaUIManager::OnPurchaseEnded(bool bought) {
  // The loader goes whichever way the purchase ended, before the result is shown.
  if (KinoaLoaderUIView* wait = loader.get(); engine::IsAlive(wait)) wait->Hide();
  if (bought) {
    if (KinoaTwoCta::View::KinoaTwoCtaPopupView* two = twoCtaPopup.get();
        engine::IsAlive(two) && two->IsSceneObjectActive())
      two->OnBoxPaid();
    return;
  }
  if (KinoaPurchaseFailPopupUIView* failed = purchaseFailPopup.get(); engine::IsAlive(failed))
    failed->gameObject()->SetActive(true);
}

bool KinoaUIManager::OnBack() {
  // The loader is asked before all the popups, so a back press during a purchase ends the wait and
  // leaves the popup beneath open.
  if (KinoaLoaderUIView* wait = loader.get(); engine::IsAlive(wait) && wait->OnBack()) return true;
  // The notices and the milestone reward stand over the popups: they take the key first.
  KinoaUiView* views[] = {purchaseFailPopup.get(), milestoneRewardPopup.get(), oneCtaPopup.get(), twoCtaPopup.get(),
                          milestonePopup.get()};
  for (KinoaUiView* view : views)
    if (engine::IsAlive(view) && view->OnBack()) return true;
  return false;
}

// --- The HUD icon ---------------------------------------------------------------------------------

void KinoaHudIcon::OnEnable() {
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &KinoaHudIcon::OnStateChanged));
  // State changes are not heard while the icon is disabled, so it is brought up to date at once.
  CheckAndUpdateHudIcons();
}

void KinoaHudIcon::OnDisable() {
  // Names the same object and method as the Add in OnEnable, so each enabling is undone by one
  // disabling.
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &KinoaHudIcon::OnStateChanged));
}

void KinoaHudIcon::OnStateChanged(StateID) { CheckAndUpdateHudIcons(); }

void KinoaHudIcon::Update() {
  campaigns::CampaignsService* service = Service();
  if (!service || !service->Campaign()) return;
  const int64_t now = LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds();
  // The full check runs when the service's version changes or a new second begins, and not on
  // every frame; that is enough for the countdown.
  if (service->version() != shownVersion_ || now != shownSecond_) CheckAndUpdateHudIcons();
}

void KinoaHudIcon::CheckAndUpdateHudIcons() {
  campaigns::CampaignsService* service = Service();
  const int64_t now = LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds();
  // Both marks are stored before any early return, so Update doesn't repeat the check within the
  // same second.
  shownVersion_ = service ? service->version() : -1;
  shownSecond_ = now;
  const MenuSystem* menu = MenuSystem::instance();
  const StateID state = menu ? menu->currentStateID : StateID::NullStateID;
  bool allowed = false;
  for (StateID s : allowedStates) allowed = allowed || s == state;
  const bool mine = service && service->Campaign() && ShowsTemplate(service->Campaign()->kind);
  // Since mine is only true with a service and a campaign, show is too, and the code below may use
  // both without asking again.
  const bool show = allowed && mine && service->IsOfferOpen(now);
  // The object is only touched when its state really changes.
  if (engine::GameObject* go = icon.get(); engine::IsAlive(go) && go->activeSelf() != show) go->SetActive(show);
  if (!show || !timerText) return;
  const int64_t end = service->Campaign()->endsAtUnix;
  // An end of 0 or less hides the countdown but not the icon, whose showing rests on IsOfferOpen.
  timerText->gameObject()->SetActive(end > 0);
  // The HUD column is an icon wide: the two-field countdown ("23h:59m",
  // "05m:09s"), where the popups show three fields.
  if (end > 0)
    timerText->set_text(Vessik::Core::Utilities::Utility::ToTimeFormatTwoDigit(
        engine::TimeSpan::FromSeconds(static_cast<double>(end - now))));
}

void KinoaHudIcon::OnPressIcon() {
  contracts::Get<contracts::Sound>().PlayButtonTap();
  campaigns::CampaignsService* service = Service();
  if (!service || !service->Campaign()) return;
  // The popup is not opened from here: the service gets the queue kind that matches the campaign.
  // Any kind other than the two named goes to the one-offer queue.
  switch (service->Campaign()->kind) {
    case KinoaPopup::twoCtaTemplate:
      service->ShowQueuedPopup(contracts::CampaignQueueKind::TwoCta);
      return;
    case KinoaPopup::milestoneProgressionTemplate:
      service->ShowQueuedPopup(contracts::CampaignQueueKind::MilestoneProgression);
      return;
    default:
      service->ShowQueuedPopup(contracts::CampaignQueueKind::OneCta);
      return;
  }
}

}  // namespace Corvane::Tarvello::KinoaClient::View
