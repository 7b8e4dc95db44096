/*
 * Hands the golden fridge's rewards to a callback at most once per saved game record, with the
 * collected flag as the guard.
 */
#include "events/festival/FestivalRewardScreenModel.h"

#include "engine/core/Log.h"
#include "events/festival/FestivalProgress.h"

namespace events::festival {

bool FestivalRewardScreenModel::HandOutFridge(const std::vector<RewardData>& rewards, const HandOut& handOut) {
  RvfGameData game = FestivalProgress::GameData();
  if (game.isGoldenFridgeRewardCollected) {
    engine::Log::Warning("[Festival] the golden fridge was collected already; nothing is paid again");
    return false;
  }
  // Saved before the callback runs, so a callback that comes back here finds the flag set.
  game.isGoldenFridgeRewardCollected = true;
  FestivalProgress::SetGameData(game);
  if (handOut && !rewards.empty()) handOut(rewards);
  return true;
}

}  // namespace events::festival
