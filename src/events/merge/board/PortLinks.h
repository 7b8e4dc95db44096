#pragma once
// What a merge level takes from the event's records and wallet: the basket's
// energy from the event's energy handler (a dish paid when the energy system
// is on; the unit given back, past the maximum if need be, when the board
// was full), and the scorekeeper's revive and extension settings from the
// core and extension records.

#include <functional>

#include "events/merge/board/GridManager.h"
#include "events/merge/board/KitchenManager.h"
#include "events/merge/board/PendingRewards.h"
#include "events/merge/data/LiveOpsRecords.h"
#include "events/merge/energy/EnergyHandler.h"

namespace contracts {
class Rewards;
}

namespace Corvane::Modules::MergeEvent {

// `handler` may be null (no wallet yet): every paid tap then opens the store.
GridManager::Energy EnergyOf(EnergySystem::Handlers::EnergyHandler* handler,
                             const EnergySystem::LiveOps::LiveOpsSettings& settings, std::function<void()> openStore);

// `reviveOffered`: a screen offers the revive; without one a loss fails the level.
KitchenManager::Settings KitchenSettingsOf(const MergeEventLiveOpsInfo& core, const ExtensionDealLiveOpsInfo& extension,
                                           bool reviveOffered);

// The dish kinds an event's levels ask for, each merging from level 0 up to
// the highest level any of its levels asks. Each level's picture is the
// game's sprite "MergeDish_<dish id>_<level>" ("MergeDish_noodle_0").
inline constexpr const char* kDishSpriteStem = "MergeDish_";
DishCatalogue DishCatalogueOf(const EventMeta& event);

// The pending rewards paid through the game's reward model: a milestone
// naming a reward group pays that group; else its kind, the module's number
// (0 coins, 1 gems, 4 the No-Burn and 5 the Jukebox booster), `counts` of
// it. A kind the game does not know is logged and pays nothing.
PendingRewardGrant GameRewardGrant(contracts::Rewards& rewards, std::function<void(bool)> save);

}  // namespace Corvane::Modules::MergeEvent
