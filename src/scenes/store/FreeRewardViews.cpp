#include "scenes/store/FreeRewardViews.h"

namespace storescene {

void BuildFreeRewardTiles(engine::Transform* /*parent*/) {}

}  // namespace storescene
