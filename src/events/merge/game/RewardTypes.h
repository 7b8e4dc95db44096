#pragma once
// The merge module's reward types as the game's: 0 coins, 1 gems, 4 the
// No-Burn booster, 5 the Jukebox booster. The module's other types (its own
// energy, tokens and stickers) are none of the game's.

#include <optional>

#include "contracts/Rewards.h"

namespace events::merge {

std::optional<contracts::RewardDataType> GameRewardTypeOf(int moduleType);

}  // namespace events::merge
