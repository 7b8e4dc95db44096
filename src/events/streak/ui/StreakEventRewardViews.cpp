/*
 * Turns a ladder step into a centred row of reward tiles. SetData looks up the step's rewards,
 * hides the pooled tiles, then takes, fills and places one tile per reward it shows. Each tile
 * picks its own sprite, first from its template's list and then from a fixed fallback per kind. A
 * tile's active flag is the only mark that it is taken, so hiding a tile returns it to the pool.
 */
#include "events/streak/ui/StreakEventRewardViews.h"

#include "contracts/Contract.h"
#include "contracts/Partners.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace events::streak::ui {

using contracts::RewardDataType;

std::string StreakEventRewardView::DefaultSprite(RewardDataType type) {
  switch (type) {
    case RewardDataType::Gems:
      return "Icon_Gem";
    case RewardDataType::NoBurn:
      return "NoBurnIndicator";
    case RewardDataType::JukeBox:
      return "JukeNotes";
    case RewardDataType::KCash:
      return "Icon_Trophy";
    default:
      return "Icon_Coin";
  }
}

std::string StreakEventRewardView::SpriteFor(RewardDataType type) const {
  // An entry with an empty sprite name is passed over, so a later entry of the same kind can still
  // supply the icon.
  for (const StreakEventRewardIcon& icon : streakEventRewardIcons)
    if (icon.RewardType == type && !icon.sprite.empty()) return icon.sprite;
  return DefaultSprite(type);
}

void StreakEventRewardView::SetReward(const contracts::RewardsData& reward) {
  if (engine::ui::Image* icon = IconImg.get()) icon->set_sprite(engine::Sprites::Get(SpriteFor(reward.rewardType)));
  if (engine::ui::Text* value = rewardValue.get()) value->set_text(std::to_string(reward.rewardValue));
}

// The caller must activate the returned tile before asking again, or the next call hands out the
// same one. Null means there is no template name or the copy has no StreakEventRewardView.
StreakEventRewardView* StreakEventMileStoneCompleteRewardView::TakeTile() {
  for (const auto& tile : lstRewardobj)
    if (StreakEventRewardView* view = tile.get(); view && !view->gameObject()->activeSelf()) return view;
  if (rewardObj.empty()) return nullptr;
  engine::Transform* parent = toolTipParent ? toolTipParent.get() : transform();
  engine::GameObject* made = engine::Instantiate(rewardObj, parent);
  StreakEventRewardView* view = made ? made->GetComponent<StreakEventRewardView>() : nullptr;
  if (!view) {
    engine::Log::Error("[Streak Event] no reward tile from " + rewardObj);
    // Without this the useless copy would stay under the row as a stray object.
    if (made) engine::Destroy(made);
    return nullptr;
  }
  lstRewardobj.emplace_back(view);
  return view;
}

bool StreakEventMileStoneCompleteRewardView::SetData(const StreakEventMilestoneData* mileStone) {
  if (!mileStone) return false;
  const std::vector<contracts::RewardsData> rewards =
      contracts::Get<contracts::Rewards>().GetRewardData(mileStone->rewardId);
  if (rewards.empty()) {
    engine::Log::Error("[Streak Event] the ladder's reward \"" + mileStone->rewardId + "\" names no reward");
    return false;
  }
  // Hiding comes after both failure checks, so a false result leaves the old row untouched.
  for (const auto& tile : lstRewardobj)
    if (StreakEventRewardView* view = tile.get()) view->gameObject()->SetActive(false);
  // The partner's currency shows only while the partner side is on.
  const bool partnerOff = contracts::Get<contracts::Partners>().IsKillSwitchEnabled();
  std::vector<StreakEventRewardView*> shown;
  for (const contracts::RewardsData& reward : rewards) {
    if (partnerOff && reward.rewardType == RewardDataType::KCash) continue;
    StreakEventRewardView* tile = TakeTile();
    // The tiles filled so far are still laid out, and the result is still true.
    if (!tile) break;
    tile->gameObject()->SetActive(true);
    tile->SetReward(reward);
    shown.push_back(tile);
  }
  // Three tiles 96 apart start at -96 and land on -96, 0 and 96; two land on -48 and 48. With no
  // tile shown the loop below does not run.
  const float first = -tileSpacing * static_cast<float>(shown.size() - 1) / 2;
  for (size_t i = 0; i < shown.size(); ++i)
    if (auto* rect = engine::ui::RectTransform::Of(shown[i]))
      rect->set_anchoredPosition({first + tileSpacing * static_cast<float>(i), 0});
  return true;
}

int StreakEventMileStoneCompleteRewardView::ShownTiles() const {
  int n = 0;
  for (const auto& tile : lstRewardobj)
    if (const StreakEventRewardView* view = tile.get(); view && view->gameObject()->activeSelf()) ++n;
  return n;
}

}  // namespace events::streak::ui
