#include "events/merge/board/PortLinks.h"

namespace Corvane::Modules::MergeEvent {

GridManager::Energy EnergyOf(EnergySystem::Handlers::EnergyHandler* handler,
                             const EnergySystem::LiveOps::LiveOpsSettings& settings, std::function<void()> openStore) {
  GridManager::Energy energy;
  const bool active = settings.isActive;
  const uint32_t cost = settings.consumption;
  energy.isActive = [active] { return active; };
  energy.consumption = [cost] { return cost; };
  energy.canConsume = [handler](uint32_t n) { return handler && handler->CanReduce(n); };
  energy.consume = [handler](uint32_t n) { return handler && handler->Reduce(n); };
  energy.giveBack = [handler](uint32_t n) {
    if (handler) handler->Add(n, true);
  };
  energy.openStore = std::move(openStore);
  return energy;
}

KitchenManager::Settings KitchenSettingsOf(const MergeEventLiveOpsInfo& core, const ExtensionDealLiveOpsInfo& extension,
                                           bool reviveOffered) {
  KitchenManager::Settings settings;
  settings.reviveActive = reviveOffered && core.IsReviveBoosterActive();
  settings.customersToBeAdded = core.reviveBoosterInfo.customersToBeAdded;
  settings.extensionActive = extension.isActive;
  settings.tokenMultiplier = extension.tokenMultiplier;
  return settings;
}

}  // namespace Corvane::Modules::MergeEvent
