#pragma once
// The campaign popups on the menu scene and the campaign a client delivered.
//
// A campaign arrives as a KinoaCampaign (from the campaign client, a test or
// the developer tools): its template, texts (localisation keys), the rewards
// its offer gives and when it ends. Delivering a one-offer campaign raises the
// popup queue's "KinoaOneCtaPopup" flag; when the queue reaches the entry on
// a screen where popups may show, the gate (PopupConditions.h) is asked and
// the popup opens filled from the campaign.
//
// A two-offer campaign raises "KinoaTwoCtaPopup" and shows two offer boxes,
// each with its own rewards and button; a milestone campaign raises
// "KinoaOneProgression" and shows the player's score on a bar with a gift box
// at each milestone score and the grand prize at its end.
//
// KinoaUiView is every campaign popup's base: the close button and the back
// key close it (not while another popup animates out), and its close
// callback runs once. An offer's button watches a rewarded ad of the Kinoa
// placement: its rewards are paid only when the ad module answers that the
// back end granted the ad, and once per offer of a delivered campaign. A
// milestone the campaign's score has reached opens the milestone reward popup
// when the bar has filled; its collect button pays that milestone once.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "contracts/Rewards.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/campaigns/CampaignImages.h"
#include "services/campaigns/CampaignRecords.h"

namespace campaigns {

// One offer box of a two-offer campaign (left, then right).
struct KinoaOfferBox {
  // Localisation keys.
  std::string headerKey;
  std::string ctaKey;
  std::vector<contracts::RewardsData> rewards;
  // A store product: the box is bought through the store, which pays the
  // product as its own catalogue says; empty for a watched ad.
  std::string skuId;
};

// One milestone of a milestone campaign: its id at the campaign service, the
// score that reaches it and what collecting it gives.
struct KinoaMilestone {
  std::string id;
  int64_t score = 0;
  std::vector<contracts::RewardsData> rewards;
};

struct KinoaCampaign {
  std::string uuid;
  Corvane::Tarvello::KinoaClient::KinoaPopup kind = Corvane::Tarvello::KinoaClient::KinoaPopup::oneCtaTemplate;
  // Localisation keys.
  std::string headerKey;
  std::string bodyKey;
  std::string ctaKey;
  std::vector<contracts::RewardsData> rewards;
  // Whole seconds since 1970 on the server clock; 0 for no end.
  int64_t endsAtUnix = 0;
  // A two-offer campaign's boxes.
  std::vector<KinoaOfferBox> boxes;
  // A milestone campaign's milestones by rising score; the last one is the
  // grand prize at the bar's end, whose score is the bar's whole range.
  std::vector<KinoaMilestone> milestones;
  // The player's score in a milestone campaign, as the campaign reports it.
  int64_t score = 0;
  // The popup's picture at the campaign service; empty for none. Fetched
  // when the popup opens; the popup shows it once it has come.
  std::string imageUrl;
};

// The developer tools' samples, with their texts in every language: a
// one-offer gift of 250 coins and 5 gems for a watched ad; two offers (coins,
// or gems and an XP multiplier); a milestone campaign at 600 of 1000 points
// with milestones at 250 and 500 reached and the grand prize at 1000. The
// two offer popups show the sample picture of the run's back end, which
// serves it from its content folder ("Kinoa/Pictures/SampleCampaign.png");
// without a back end they show none.
inline constexpr const char* kSamplePicturePath = "Kinoa/Pictures/SampleCampaign.png";
std::string SamplePictureAddress();
KinoaCampaign SampleCampaign();
KinoaCampaign SampleTwoOfferCampaign();
// The two offers with the right box sold by the store instead (its first
// coin pack, paid from the store's own catalogue on the store's word): the
// developer panel's sample, so both ways of taking an offer can be played.
inline constexpr const char* kSampleStoreProduct = "starter_coin_pack1";
KinoaCampaign SampleStoreOfferCampaign();
KinoaCampaign SampleMilestoneCampaign();

// The badges of an offer (KinoaResourceSpawner): one per reward with a badge,
// made under the row by the scene's template, replaced by each fill.
struct KinoaResourceSpawner {
  engine::Ref<engine::Transform> rewardsParent;
  std::function<engine::GameObject*(engine::Transform*, const RewardBadge&)> makeBadge;
  std::vector<engine::Ref<engine::GameObject>> spawnedRewards;

  void PopulateRewards(const std::vector<contracts::RewardsData>& rewards);
};

// UpdateKinoaHudSignal: a campaign popup's reward was claimed or it closed.
struct UpdateKinoaHudSignal {};
// OnRewardClaimedSignal: the campaign client granted a campaign reward.
struct OnRewardClaimedSignal {};

}  // namespace campaigns

namespace Corvane::Tarvello::KinoaClient::View {

class KinoaUiView : public engine::Behaviour {
 public:
  std::function<void()> onClosePopUp;
  engine::Ref<engine::ui::Button> closeBtn;
  // The campaign's picture, hidden while it has none.
  engine::Ref<engine::ui::Image> offerImage;

  // Shows the address's picture when it has come, else asks for it.
  void ShowPicture(const std::string& url);

  bool IsSceneObjectActive() const { return gameObject()->activeSelf(); }
  // Handled: false while hidden or while a popup animates out.
  virtual bool OnBack();
  // Hides the popup, then runs the close callback once.
  void DisablePopup();
  void OnPressedCloseBtn();
};

class KinoaOneCtaPopupView : public KinoaUiView {
  TRV_COMPONENT(KinoaOneCtaPopupView, "Corvane.Tarvello.KinoaClient.View.KinoaOneCtaPopupView")

 public:
  engine::Ref<engine::ui::Text> headerLabel;
  engine::Ref<engine::ui::Text> upperLabel;
  engine::Ref<engine::ui::Text> ctaLabel;
  engine::Ref<engine::ui::Button> mainCTABtn;
  campaigns::KinoaResourceSpawner resourceSpawner;

  // Fills the popup from the campaign (texts and one badge per reward).
  void Fill(const campaigns::KinoaCampaign& campaign);
  void PopulateRewards(const std::vector<contracts::RewardsData>& rewards) { resourceSpawner.PopulateRewards(rewards); }
  // Watches the campaign's ad; pays on a granted one.
  void OnPressMainCta();
  size_t BadgeCount() const { return resourceSpawner.spawnedRewards.size(); }

 private:
  std::string campaignUuid_;
};

}  // namespace Corvane::Tarvello::KinoaClient::View

namespace Corvane::Tarvello::KinoaTwoCta::View {

// One offer box: its header, badges and button; greyed once its offer is paid.
class KinoaTwoCtaBoxUIView : public engine::Behaviour {
  TRV_COMPONENT(KinoaTwoCtaBoxUIView, "Corvane.Tarvello.KinoaTwoCta.View.KinoaTwoCtaBoxUIView")

 public:
  engine::Ref<engine::ui::Text> headerLabel;
  engine::Ref<engine::ui::Text> ctaLabel;
  engine::Ref<engine::ui::Button> mainCTABtn;
  engine::Ref<engine::GameObject> greyImage;
  campaigns::KinoaResourceSpawner resourceSpawner;
  int boxIndex = 0;

  void Fill(const std::string& campaignUuid, const campaigns::KinoaOfferBox& box, bool paid);
  // Watches the offer's ad; pays this box on a granted one.
  void OnPressMainCta();
  size_t BadgeCount() const { return resourceSpawner.spawnedRewards.size(); }

 private:
  std::string campaignUuid_;
  bool isStoreBox_ = false;
};

class KinoaTwoCtaPopupView : public KinoaClient::View::KinoaUiView {
  TRV_COMPONENT(KinoaTwoCtaPopupView, "Corvane.Tarvello.KinoaTwoCta.View.KinoaTwoCtaPopupView")

 public:
  engine::Ref<engine::ui::Text> headerLabel;
  engine::Ref<engine::ui::Text> upperLabel;
  // Left, then right.
  std::vector<engine::Ref<KinoaTwoCtaBoxUIView>> boxes;

  void Fill(const campaigns::KinoaCampaign& campaign);
  // A box's offer was paid: the box greys, and the popup closes once both are.
  void OnBoxPaid();
};

}  // namespace Corvane::Tarvello::KinoaTwoCta::View

namespace Corvane::Tarvello::KinoaMilestone::View {

// A gift box's tooltip: the box's coins and gems, closed by itself after
// displayTime seconds of game time unless asked to stay.
class KinoaMilestoneTooltip : public engine::Behaviour {
  TRV_COMPONENT(KinoaMilestoneTooltip, "Corvane.Tarvello.KinoaMilestone.View.KinoaMilestoneTooltip")

 public:
  engine::Ref<engine::GameObject> gemParent;
  engine::Ref<engine::GameObject> coinParent;
  engine::Ref<engine::ui::Text> gemVal;
  engine::Ref<engine::ui::Text> coinVal;
  float displayTime = 2.0f;

  void SetToolTip(int coinValue, int gemValue, bool dontAutoClose);
  void SetToolTipText(int coinValue, int gemValue);
  void Update() override;
  void OnDisable() override { closeIn_ = -1.0f; }

 private:
  // Seconds left before the automatic close; below 0 for none.
  float closeIn_ = -1.0f;
};

// One gift box on the bar: its score, its tick once collected and its tooltip.
class KinoaMilestoneRewardBoxHandler : public engine::Behaviour {
  TRV_COMPONENT(KinoaMilestoneRewardBoxHandler, "Corvane.Tarvello.KinoaMilestone.View.KinoaMilestoneRewardBoxHandler")

 public:
  engine::Ref<engine::GameObject> claimedTickMark;
  engine::Ref<engine::ui::Text> giftBoxTextVal;
  engine::Ref<KinoaMilestoneTooltip> toolTip;
  int64_t currentMilestoneScore = 0;
  int coinsCount = 0;
  int gemsCount = 0;

  void SetText(int64_t score);
  void SetRewardValues(const std::vector<contracts::RewardsData>& rewards);
  void SetTickMark(bool isMilestoneCollected);
  void OnGiftBoxClicked() { OpenCloseTooltip(false); }
  void OpenCloseTooltip(bool dontAutoClose);
};

// The grand prize's coins and gems beside the bar.
class KinoaMilestoneGrandRewardUISetup : public engine::Behaviour {
  TRV_COMPONENT(KinoaMilestoneGrandRewardUISetup,
                "Corvane.Tarvello.KinoaMilestone.View.KinoaMilestoneGrandRewardUISetup")

 public:
  engine::Ref<engine::GameObject> gemParent;
  engine::Ref<engine::GameObject> coinParent;
  engine::Ref<engine::ui::Text> gemVal;
  engine::Ref<engine::ui::Text> coinVal;

  void SetRewardValues(const std::vector<contracts::RewardsData>& rewards);
  void ResetRewardValues();
};

// The bar: its fill, the "600/1000" label and the marker ride from one score
// to another over animationDuration seconds (eased in and out); the gift
// boxes stand at their scores. Works only while a fill runs.
class KinoaMilestoneProgressBarHandler : public engine::Behaviour {
  TRV_COMPONENT(KinoaMilestoneProgressBarHandler,
                "Corvane.Tarvello.KinoaMilestone.View.KinoaMilestoneProgressBarHandler")

 public:
  engine::Ref<engine::ui::RectTransform> progressBarTransform;
  engine::Ref<engine::ui::RectTransform> marqueTransform;
  engine::Ref<engine::ui::Text> currentProgressText;
  engine::Ref<engine::ui::Image> currentProgressImage;
  float animationDuration = 1.5f;
  // Makes one gift box on the bar (the scene's template), hidden.
  std::function<KinoaMilestoneRewardBoxHandler*(engine::Transform*)> makeRewardBox;
  engine::Ref<KinoaMilestoneRewardBoxHandler> grandPrizeRewardBox;
  std::vector<engine::Ref<KinoaMilestoneRewardBoxHandler>> rewardBoxes;
  // Runs when a fill has reached its end.
  std::function<void()> onFilled;

  void AnimateProgress(double fromProgress, double toProgress, int64_t maxScore);
  bool IsAnimating() const { return animating_; }
  void UpdateProgressVisuals(float currentProgress, int64_t maxScore);
  void PositionMarque(float progressPercentage);
  void PositionRewardBox(KinoaMilestoneRewardBoxHandler* box, float progressPercentage);
  // Destroys the boxes made before at once and makes `count` hidden ones.
  const std::vector<engine::Ref<KinoaMilestoneRewardBoxHandler>>& InstantiateGiftBoxes(int count);
  void Update() override;

 private:
  void PlaceAt(engine::ui::RectTransform* rect, float progressPercentage);
  bool animating_ = false;
  float from_ = 0;
  float to_ = 0;
  float elapsed_ = 0;
  int64_t maxScore_ = 0;
};

class KinoaMilestoneUiView : public KinoaClient::View::KinoaUiView {
  TRV_COMPONENT(KinoaMilestoneUiView, "Corvane.Tarvello.KinoaMilestone.View.KinoaMilestoneUiView")

 public:
  engine::Ref<engine::ui::Text> headerLabel;
  engine::Ref<engine::ui::Text> upperLabel;
  engine::Ref<KinoaMilestoneProgressBarHandler> progressBarHandler;
  engine::Ref<KinoaMilestoneGrandRewardUISetup> grandRewardUISetup;

  // Lays the milestones on the bar and fills it from the score shown last
  // time to the campaign's score.
  void Fill(const campaigns::KinoaCampaign& campaign);
  // The ticks of the collected milestones.
  void RefreshTicks();
  // The fill ended: a reached milestone not collected yet opens its reward popup.
  void OnFilled();

 private:
  std::string campaignUuid_;
  int64_t shownScore_ = 0;
};

// A reached milestone's reward: its badges and the collect button.
class KinoaMilestoneRewardUIView : public KinoaClient::View::KinoaUiView {
  TRV_COMPONENT(KinoaMilestoneRewardUIView, "Corvane.Tarvello.KinoaMilestone.View.KinoaMilestoneRewardUIView")

 public:
  engine::Ref<engine::ui::Text> headerLabel;
  engine::Ref<engine::ui::Button> collectButton;
  campaigns::KinoaResourceSpawner resourceSpawner;

  void Fill(const std::string& campaignUuid, const campaigns::KinoaMilestone& milestone);
  // Pays the milestone (once) and closes; the next reached one follows.
  void OnCollectButtonClicked();
  const std::string& milestoneId() const { return milestoneId_; }

 private:
  std::string campaignUuid_;
  std::string milestoneId_;
};

}  // namespace Corvane::Tarvello::KinoaMilestone::View

namespace Corvane::Tarvello::KinoaClient::View {

// Shown while a campaign purchase waits for the store: it waits `seconds`
// at most (then the purchase counts as failed), and the back key stops the
// wait. Works only while shown.
class KinoaLoaderUIView : public engine::Behaviour {
  TRV_COMPONENT(KinoaLoaderUIView, "Corvane.Tarvello.KinoaClient.View.KinoaLoaderUIView")

 public:
  static constexpr float kPurchaseWaitSeconds = 30.0f;

  void Show(float seconds = kPurchaseWaitSeconds);
  void Hide();
  bool IsShown() const { return gameObject()->activeSelf(); }
  void Update() override;
  bool OnBack();

 private:
  float waitLeft_ = 0;
};

// A campaign purchase did not go through: its okay button and the back key close it.
class KinoaPurchaseFailPopupUIView : public KinoaUiView {
  TRV_COMPONENT(KinoaPurchaseFailPopupUIView, "Corvane.Tarvello.KinoaClient.View.KinoaPurchaseFailPopupUIView")

 public:
  engine::Ref<engine::ui::Button> okayButton;
  void OnOkayButtonClicked();
};

// The scene's holder of the campaign popups; a later one removes itself.
class KinoaUIManager : public engine::Behaviour {
  TRV_COMPONENT(KinoaUIManager, "Corvane.Tarvello.KinoaClient.View.KinoaUIManager")

 public:
  engine::Ref<KinoaOneCtaPopupView> oneCtaPopup;
  engine::Ref<KinoaTwoCta::View::KinoaTwoCtaPopupView> twoCtaPopup;
  engine::Ref<KinoaMilestone::View::KinoaMilestoneUiView> milestonePopup;
  engine::Ref<KinoaMilestone::View::KinoaMilestoneRewardUIView> milestoneRewardPopup;
  engine::Ref<KinoaLoaderUIView> loader;
  engine::Ref<KinoaPurchaseFailPopupUIView> purchaseFailPopup;

  static KinoaUIManager* Instance();
  void Awake() override;
  void OnDestroy() override;

  bool ShowPopup(const campaigns::KinoaCampaign& campaign);
  // The reward popup of a reached milestone, over the milestone popup.
  bool ShowMilestoneReward(const std::string& campaignUuid, const campaigns::KinoaMilestone& milestone);
  // The top campaign popup takes the key.
  bool OnBack();
  // A campaign picture came: the open popup of its campaign shows it.
  void OnPictureArrived(const std::string& url);
  // The purchase's end: the loader goes, and a failure shows its popup; a
  // bought box greys (the two-offer popup closes once both are taken).
  void OnPurchaseEnded(bool bought);
};

// A campaign's icon on the menu HUD: shown on the allowed screens while a
// delivered campaign of its templates is open (not over, not all paid),
// with its countdown (two fields: the column is an icon wide); a tap opens
// the campaign's popup where the gate allows it. It is looked at again on
// each screen change and when the campaign or the shown second changes.
class KinoaHudIcon : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> icon;
  engine::Ref<engine::ui::Text> timerText;
  std::vector<StateID> allowedStates = {StateID::CitySelectionState, StateID::LevelSelectionState};

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void CheckAndUpdateHudIcons();
  void OnPressIcon();

 protected:
  virtual bool ShowsTemplate(KinoaPopup kind) const = 0;

 private:
  void OnStateChanged(StateID state);
  int shownVersion_ = -1;
  int64_t shownSecond_ = -1;
};

// The offer campaigns' icon in the right column (HUD id 114): the one-offer
// and two-offer templates.
class KinoaIconHandler : public KinoaHudIcon {
  TRV_COMPONENT(KinoaIconHandler, "Corvane.Tarvello.KinoaClient.View.KinoaIconHandler")

 protected:
  bool ShowsTemplate(KinoaPopup kind) const override {
    return kind == KinoaPopup::oneCtaTemplate || kind == KinoaPopup::twoCtaTemplate;
  }
};

}  // namespace Corvane::Tarvello::KinoaClient::View

namespace Corvane::Tarvello::KinoaMilestone::Controller {

// The milestone campaigns' icon in the events column (HUD id 10).
class KinoaEventIconHandler : public KinoaClient::View::KinoaHudIcon {
  TRV_COMPONENT(KinoaEventIconHandler, "Corvane.Tarvello.KinoaMilestone.Controller.KinoaEventIconHandler")

 protected:
  bool ShowsTemplate(KinoaClient::KinoaPopup kind) const override {
    return kind == KinoaClient::KinoaPopup::milestoneProgressionTemplate;
  }
};

}  // namespace Corvane::Tarvello::KinoaMilestone::Controller
