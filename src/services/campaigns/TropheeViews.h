#pragma once
// The partner reward programme on the screens: its badges at the three
// placements (the city map, the level map, the exterior screen) and the
// notification of its final reward.
//
// TropheeGratificationHandler holds one placement's badges; the placement is
// its object's name ("CitySelectionScreen", "LevelSelection",
// "ExteriorScreen"). The badges follow OnTropheeGratificationUpdated for that
// name: CampaignsService::PublishProgrammeBadges sends one per placement,
// shown where the programme is on there (TropheeFirebaseData.IsTropheeActive),
// that placement's screen is up and its final reward was not paid yet. A
// handler asks for them when it is enabled and on each screen change. A tap
// on a badge stands in for the programme's client telling the game the
// player earned the placement's final reward: it is paid once
// (TropheeRewardHandler) and its notice reads "You earned: 100 Coins, 5 Gems".
// Main thread.

#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "contracts/Rewards.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Corvane::Tarvello::Trophee {

// A placement's badges are to show (`val`) or hide.
struct OnTropheeGratificationUpdated {
  std::string placement;
  bool val = false;
};

class TropheeGratificationHandler : public engine::Behaviour {
  TRV_COMPONENT(TropheeGratificationHandler, "Corvane.Tarvello.Trophee.TropheeGratificationHandler")

 public:
  std::vector<engine::Ref<engine::GameObject>> gratificationObjs;
  std::string placementId;

  void OnEnable() override;
  void OnDisable() override;
  void OnTropheeGratificationUpdate(const OnTropheeGratificationUpdated& signal);
  void SetGratification(bool val);
  // The placement's final reward, earned.
  void OnPressBadge();

 private:
  void OnStateChanged(StateID state);
};

// The final reward's notice: its text and the close button.
class TropheeRewardView : public engine::Behaviour {
  TRV_COMPONENT(TropheeRewardView, "Corvane.Tarvello.Trophee.TropheeRewardView")

 public:
  engine::Ref<engine::ui::Text> rewardInfo;
  engine::Ref<engine::ui::Button> closeBtn;

  // The scene's notice (the first made); null when it has none.
  static TropheeRewardView* Instance();
  void Awake() override;
  void OnDestroy() override;

  // "You earned: 100 Coins, 5 Gems" in the player's language.
  void Show(const std::vector<contracts::RewardsData>& rewards);
  static std::string NoticeText(const std::vector<contracts::RewardsData>& rewards);
  bool IsPopupActive() const { return gameObject()->activeSelf(); }
  // Closes once: the balances the grant held back are drawn, and a level-up
  // the reward brought is shown.
  void OnClose();
  bool OnBack();
};

}  // namespace Corvane::Tarvello::Trophee
