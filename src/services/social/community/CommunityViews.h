#pragma once
// The community popup's screens: the invitation (join opens the invite link
// and counts as the player's attempt), the reward view (it grants the joining
// reward as it opens, once), and the holder the popup queue, the back keys
// reach them through. Both views close at once: their templates
// have no exit animation, so no close ever holds the input.

#include <string>

#include "app/menusystem/StateID.h"
#include "contracts/Rewards.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace social::community {

class DiscordView : public engine::Behaviour {
 public:
  void ShowPopup() { gameObject()->SetActive(true); }
  void DisablePopup() { gameObject()->SetActive(false); }
  bool IsGameobjectActive() const { return gameObject()->activeInHierarchy(); }
  virtual bool OnBack();
};

class DiscordPoupupView : public DiscordView {
  TRV_COMPONENT(DiscordPoupupView, "DiscordPoupupView")

 public:
  engine::Ref<engine::ui::Text> gemTxt;
  // The reward's picture: the gem's for every kind but coins.
  engine::Ref<engine::GameObject> gemIcon;
  engine::Ref<engine::GameObject> coinIcon;
  engine::Ref<engine::ui::Text> acceptBtnTxt;
  engine::Ref<engine::GameObject> gemParentobj;

  void OnEnable() override;
  void OnDisable() override;
  void SetRewardData();
  void SetPopupState();
  void OnClose();
  void OnPressJoin();
};

class DiscordRewardView : public DiscordView {
  TRV_COMPONENT(DiscordRewardView, "DiscordRewardView")

 public:
  engine::Ref<engine::ui::Text> gemTxt;
  bool isRewardClaimed = false;
  std::string rewardDescData = "discordJoiningReward1";

  void OnEnable() override;
  void SetRewardData();
  void OnTapClaim();
  bool OnBack() override;
  // The reward's name in the description: singular for 1 or less.
  static std::string RewardTypeKey(const contracts::RewardsData& reward);
};

// The one holder of both views (DiscordPopupUIHandler); a later one removes itself.
class DiscordPopupUIHandler : public engine::Behaviour {
  TRV_COMPONENT(DiscordPopupUIHandler, "DiscordPopupUIHandler")

 public:
  engine::Ref<DiscordPoupupView> discordPopupObj;
  engine::Ref<DiscordRewardView> discordRewardObj;

  static DiscordPopupUIHandler* Instance();
  void Awake() override;
  void OnDestroy() override;

  void EnableDiscordPopup();
  void EnableRewardPopup();
  bool OnBack();
};

// The community icon on the city map's HUD: shown while the rule allows it
// (decided as the icon's holder wakes and on every screen change, as the
// record and the player's level come later than the HUD); its tap opens the
// invitation. The holder stays enabled while the icon hides.
class DiscordPopupIcon : public engine::Behaviour {
  TRV_COMPONENT(DiscordPopupIcon, "DiscordPopupIcon")

 public:
  engine::Ref<engine::GameObject> discordIcon;

  void OnEnable() override;
  void OnDisable() override;
  void InitIcon();
  void OnPressDiscord();

 private:
  void OnScreenChanged(StateID screen);
};

}  // namespace social::community
