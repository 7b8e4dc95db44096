#include "progression/dailyreward/DailyRewardService.h"

#include "engine/core/Engine.h"

namespace dailyreward {

void InstallDailyRewardForRun(engine::Engine& engine) {
  engine.SetService<contracts::DailyReward>(std::make_shared<DailyRewardService>());
}

}  // namespace dailyreward
