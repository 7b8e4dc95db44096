#pragma once
// The streak's reward pictures: one tile (a reward's icon and amount) and a
// row that shows every reward of a ladder step from a pool of tiles. The
// ladder's bubbles and the claim popups show rewards through the row.
//
// A tile's icon is the one its template names for the reward's kind, else
// the game's picture of that kind. The row reuses its tiles: a step of three
// rewards after one of one shows three tiles, and the extra tiles of a longer
// earlier step stay hidden in the pool. A step whose reward id names nothing
// leaves the tiles as they were (with an error in the log), so a bad table row
// never blanks a popup the player is looking at. The partner's currency has
// no tile while the partner side is switched off; its step still counts as
// rewarded.

#include <string>
#include <vector>

#include "contracts/Rewards.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/streak/StreakConfig.h"

namespace events::streak::ui {

struct StreakEventRewardIcon {
  contracts::RewardDataType RewardType = contracts::RewardDataType::Coins;
  std::string sprite;
};

class StreakEventRewardView : public engine::Behaviour {
  TRV_COMPONENT(StreakEventRewardView, "Corvane.Tarvello.StreakEvent.StreakEventRewardView")

 public:
  engine::Ref<engine::ui::Image> IconImg;
  engine::Ref<engine::ui::Text> rewardValue;
  std::vector<StreakEventRewardIcon> streakEventRewardIcons;

  void SetReward(const contracts::RewardsData& reward);
  // The sprite the tile shows for a kind.
  std::string SpriteFor(contracts::RewardDataType type) const;
  // The game's picture of a kind.
  static std::string DefaultSprite(contracts::RewardDataType type);
};

class StreakEventMileStoneCompleteRewardView : public engine::Behaviour {
  TRV_COMPONENT(StreakEventMileStoneCompleteRewardView,
                "Corvane.Tarvello.StreakEvent.StreakEventMileStoneCompleteRewardView")

 public:
  // Where the tiles go, laid out in a centred row `tileSpacing` apart.
  engine::Ref<engine::Transform> toolTipParent;
  // The tile's template name; none: no tile is shown.
  std::string rewardObj;
  float tileSpacing = 96.0f;
  std::vector<engine::Ref<StreakEventRewardView>> lstRewardobj;

  // The step's rewards; false when the step has none (no step, or an id that
  // names no reward), which leaves the tiles as they were.
  bool SetData(const StreakEventMilestoneData* mileStone);
  // The tiles showing now.
  int ShownTiles() const;

 private:
  StreakEventRewardView* TakeTile();
};

}  // namespace events::streak::ui
