#pragma once
// The achievement check the street kitchens' shared steps make (not part of
// the folder's interface).

#include "contracts/Achievements.h"
#include "contracts/Contract.h"

namespace streetkitchen {

inline void CheckGPAchievement(contracts::GPAchievementID id) {
  contracts::Get<contracts::Achievements>().CheckGPAchievement(id);
}

}  // namespace streetkitchen
