#pragma once
// The one object answering contracts::DailyReward for the run: the
// seven-day login reward of the city map and its reward table.

#include "contracts/DailyReward.h"

namespace engine {
class Engine;
}

namespace dailyreward {

class DailyRewardService final : public contracts::DailyReward {};

void InstallDailyRewardForRun(engine::Engine& engine);

}  // namespace dailyreward
