/*
 * Adapts event records, the energy wallet and the game's reward model to the plain settings and
 * callbacks that the board code takes. The energy and reward callbacks keep a pointer or reference
 * to their source, which must outlive them; settings are copied.
 */
#include "events/merge/board/PortLinks.h"

#include <algorithm>
#include <map>
#include <optional>

#include "contracts/Rewards.h"
#include "engine/core/Log.h"
#include "events/merge/game/RewardTypes.h"

namespace Corvane::Modules::MergeEvent {

GridManager::Energy EnergyOf(EnergySystem::Handlers::EnergyHandler* handler,
                             const EnergySystem::LiveOps::LiveOpsSettings& settings, std::function<void()> openStore) {
  GridManager::Energy energy;
  // Copied into the callbacks, so a later change to the settings does not reach a board already
  // built.
  const bool active = settings.isActive;
  const uint32_t cost = settings.consumption;
  energy.isActive = [active] { return active; };
  energy.consumption = [cost] { return cost; };
  // A null handler answers false here and in consume, and its balance reads 0.
  energy.canConsume = [handler](uint32_t n) { return handler && handler->CanReduce(n); };
  energy.consume = [handler](uint32_t n) { return handler && handler->Reduce(n); };
  energy.giveBack = [handler](uint32_t n) {
    if (handler) handler->Add(n, true);
  };
  energy.balance = [handler] { return handler ? handler->Balance() : 0u; };
  energy.openStore = std::move(openStore);
  return energy;
}

KitchenManager::Settings KitchenSettingsOf(const MergeEventLiveOpsInfo& core, const ExtensionDealLiveOpsInfo& extension,
                                           bool reviveOffered) {
  KitchenManager::Settings settings;
  // Both are needed: a screen to show the offer and the booster switched on in the record.
  settings.reviveActive = reviveOffered && core.IsReviveBoosterActive();
  settings.customersToBeAdded = core.reviveBoosterInfo.customersToBeAdded;
  settings.extensionActive = extension.isActive;
  settings.tokenMultiplier = extension.tokenMultiplier;
  return settings;
}

DishCatalogue DishCatalogueOf(const EventMeta& event) {
  std::map<std::string, int> highest;
  for (const Level& level : event.levels.levels)
    for (const DishProbability& asked : level.askProbability) {
      // emplace leaves an existing entry alone, so the larger level is kept by hand: a dish asked
      // at levels 2, 4 and 1 ends at 4.
      auto [at, added] = highest.emplace(asked.id, asked.level);
      if (!added) at->second = std::max(at->second, asked.level);
    }
  DishCatalogue catalogue;
  // The map is ordered by id, so the catalogue's order does not depend on the order of the event's
  // levels.
  for (const auto& [id, top] : highest) {
    DishCatalogueEntry entry;
    entry.id = id;
    entry.dishName = id;
    // The top level is included: a highest level of 2 gives three pictures, 0, 1 and 2.
    for (int level = 0; level <= top; ++level)
      entry.dishLevels.push_back({level, kDishSpriteStem + id + "_" + std::to_string(level)});
    catalogue.spritesData.push_back(std::move(entry));
  }
  return catalogue;
}

PendingRewardGrant GameRewardGrant(contracts::Rewards& rewards, std::function<void(bool)> save) {
  PendingRewardGrant grant;
  grant.save = std::move(save);
  grant.give = [&rewards](const MilestoneReward& milestone) {
    std::vector<contracts::RewardsData> paid;
    // The group wins over the milestone's own type and counts, which are read only when no group
    // is named.
    if (!milestone.rewardGroupId.empty()) {
      paid = rewards.GetRewardData(milestone.rewardGroupId);
    } else if (const auto kind = events::merge::GameRewardTypeOf(milestone.type)) {
      contracts::RewardsData one;
      one.rewardType = *kind;
      one.rewardValue = milestone.counts;
      paid.push_back(one);
    }
    // A named group that yields no rewards ends here too, as does an unknown kind. The milestone
    // is already marked claimed when CollectPendingRewards calls this.
    if (paid.empty()) {
      engine::Log::Write(engine::LogType::Warning, "[Merge-Event] Milestone " + std::to_string(milestone.id) +
                                                       " names no reward the game knows (type " +
                                                       std::to_string(milestone.type) + "); nothing paid");
      return;
    }
    // Each reward of a group carries the same milestone id, so tracking can tie them together.
    for (auto& reward : paid) {
      reward.analyticsSource = "merge_event";
      reward.trackingValue = "merge_event_milestone";
      reward.trackingValueMetric3 = milestone.id;
    }
    rewards.GiveRewards(paid, false, engine::Vector3{}, true, 1);
  };
  return grant;
}

}  // namespace Corvane::Modules::MergeEvent
