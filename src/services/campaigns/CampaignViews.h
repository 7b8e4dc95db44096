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
// KinoaUiView is every campaign popup's base: the close button and the back
// key close it (not while another popup animates out), and its close
// callback runs once. The one-offer popup's main button watches a rewarded ad
// of the Kinoa placement: the offer's rewards are paid only when the ad module
// answers that the back end granted the ad, and once per delivered campaign.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "contracts/Rewards.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/campaigns/CampaignImages.h"
#include "services/campaigns/CampaignRecords.h"

namespace campaigns {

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
};

// The developer tools' sample: a one-offer gift of 250 coins and 5 gems for
// a watched ad, with its texts in every language.
KinoaCampaign SampleCampaign();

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
  engine::Ref<engine::Transform> rewardsParent;
  // Makes one badge under the parent (the scene's template).
  std::function<engine::GameObject*(engine::Transform*, const campaigns::RewardBadge&)> makeBadge;

  // Fills the popup from the campaign (texts and one badge per reward).
  void Fill(const campaigns::KinoaCampaign& campaign);
  void PopulateRewards(const std::vector<contracts::RewardsData>& rewards);
  // Watches the campaign's ad; pays on a granted one.
  void OnPressMainCta();
  size_t BadgeCount() const { return spawnedRewards_.size(); }

 private:
  std::vector<engine::Ref<engine::GameObject>> spawnedRewards_;
  std::string campaignUuid_;
};

// The scene's holder of the campaign popups; a later one removes itself.
class KinoaUIManager : public engine::Behaviour {
  TRV_COMPONENT(KinoaUIManager, "Corvane.Tarvello.KinoaClient.View.KinoaUIManager")

 public:
  engine::Ref<KinoaOneCtaPopupView> oneCtaPopup;

  static KinoaUIManager* Instance();
  void Awake() override;
  void OnDestroy() override;

  bool ShowPopup(const campaigns::KinoaCampaign& campaign);
  bool OnBack();
};

// The campaign's icon on the menu HUD's right column (HUD id 114): shown on
// the allowed screens while a delivered campaign's offer is open (not paid,
// not over), with its countdown (two fields: the column is an icon wide); a tap opens the popup where the gate allows
// it. It is looked at again on each screen change and when the campaign or
// the shown second changes, not on every frame.
class KinoaIconHandler : public engine::Behaviour {
  TRV_COMPONENT(KinoaIconHandler, "Corvane.Tarvello.KinoaClient.View.KinoaIconHandler")

 public:
  engine::Ref<engine::GameObject> icon;
  engine::Ref<engine::ui::Text> timerText;
  std::vector<StateID> allowedStates = {StateID::CitySelectionState, StateID::LevelSelectionState};

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void CheckAndUpdateHudIcons();
  void OnPressIcon();

 private:
  void OnStateChanged(StateID state);
  int shownVersion_ = -1;
  int64_t shownSecond_ = -1;
};

}  // namespace Corvane::Tarvello::KinoaClient::View
