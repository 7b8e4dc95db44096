#include "scenes/dailyreward/DailyRewardScenes.h"

namespace dailyrewardscene {

void AddDailyRewardToMenuScene(engine::GameObject*, MenuSystem*, engine::GameObject*) {}

}  // namespace dailyrewardscene
