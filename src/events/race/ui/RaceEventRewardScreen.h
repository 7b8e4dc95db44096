#pragma once
// The round's reward screen, opened by the track when the player's truck
// finished among the first three. Three taps, by its buttons or the back key:
// the first claims (the place's reward is granted once through the reward
// model, its items appear and the race moves on to its next round), the
// second collects (the items fly off to the HUD and their arrival closes the
// screen), the third closes it. Closing it closes the main screen under it;
// the next round's announcement, or the event-over popup after the last
// round, follows through the popup queue.

#include <vector>

#include "contracts/Rewards.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/race/ui/RaceEventView.h"

class UiLocalize;

namespace events::race::ui {

// One reward item: its amount and its coin or gem picture.
class RaceEventReward : public engine::Behaviour {
  TRV_COMPONENT(RaceEventReward, "Corvane.Tarvello.RaceEvent.RaceEventReward")

 public:
  engine::Ref<engine::ui::Text> txtReward;
  engine::Ref<engine::GameObject> gemRewardObj;
  engine::Ref<engine::GameObject> coinRewardObj;
  contracts::RewardsData rewardType;

  void SetReward(const contracts::RewardsData& reward);
  // The coin picture for coins, the gem picture for every other kind.
  void EnableIconBasedOnType(contracts::RewardDataType type);
};

// On the presentation's animated object: the claim clip's sounds.
class RaceEventReardAnimationEvent : public engine::Behaviour {
  TRV_COMPONENT(RaceEventReardAnimationEvent, "Corvane.Tarvello.RaceEvent.RaceEventReardAnimationEvent")

 public:
  // Fireworks, the win and the crowd's cheer (an animation event).
  void PlayRewardClaimSFX();
};

class RaceEventRewardScreen : public RaceEventView {
  TRV_COMPONENT(RaceEventRewardScreen, "Corvane.Tarvello.RaceEvent.RaceEventRewardScreen")

 public:
  engine::Ref<engine::ui::Button> claimBtn;
  engine::Ref<engine::ui::Button> closeBtn;
  // The claim button's label: "Claim", then "Collect" once claimed.
  engine::Ref<UiLocalize> claimLabel;
  // The presentation, shown a second after the screen opens.
  engine::Ref<engine::GameObject> rewardScreenAnim;
  // The presentation's "In" when it shows and "Open" at the claim.
  engine::Ref<engine::Animator> rewardScreenAnimator;
  // First, second and third place.
  std::vector<engine::Ref<engine::GameObject>> trophies;
  engine::Ref<engine::ui::Text> roundTxt;
  engine::Ref<engine::ui::Text> rewardDescTxt;
  // The hidden item the shown items are copied from, and where they go.
  engine::Ref<RaceEventReward> rewardObj;
  engine::Ref<engine::GameObject> rewardParent;

  std::vector<engine::Ref<RaceEventReward>> lstReward;
  bool isRewardClaimed = false;
  bool isCollected = false;

  void OnEnable() override;
  void OnDisable() override;

  void OnClickCloseButton();
  // The three taps; false only for a closed screen or the closing tap's
  // base answer.
  bool OnBack() override;
  void OnClickPlayButton();
  void ClaimReward();
  void CreateRewards(const std::string& rewardId);

 private:
  engine::Routine InitRewardScreen();
  engine::Routine FlyItems();
  void ShowTrophy(int place);
  void LabelClaim(const char* key);
  engine::Coroutine initCoroutine_;
  engine::Coroutine flight_;
};

}  // namespace events::race::ui
