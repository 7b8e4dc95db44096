#include "events/streak/ui/StreakUiParts.h"

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "events/streak/StreakService.h"

namespace events::streak::ui {

StreakManager* ServingManager() {
  auto* service = dynamic_cast<StreakService*>(&contracts::Get<contracts::StreakEvent>());
  return service ? &service->manager() : nullptr;
}

std::optional<StreakEventData> CurrentLadder() {
  StreakManager* manager = ServingManager();
  return manager ? manager->GetEvent() : std::nullopt;
}

void ShowMenuHud(bool on) {
  if (MenuSystem* host = engine::FindObjectOfType<MenuSystem>()) host->EnableMainMenuHud(on);
}

}  // namespace events::streak::ui
