/*
 * Finds the streak's own service by casting the registered contract, then reaches its manager and
 * current ladder through it, answering null or none when the cast fails.
 */
#include "events/streak/ui/StreakUiParts.h"

#include "contracts/Contract.h"
#include "events/streak/StreakService.h"

namespace events::streak::ui {

StreakService* ServingStreak() { return dynamic_cast<StreakService*>(&contracts::Get<contracts::StreakEvent>()); }

StreakManager* ServingManager() {
  StreakService* service = ServingStreak();
  return service ? &service->manager() : nullptr;
}

std::optional<StreakEventData> CurrentLadder() {
  StreakManager* manager = ServingManager();
  return manager ? manager->GetEvent() : std::nullopt;
}

}  // namespace events::streak::ui
