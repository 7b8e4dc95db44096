#pragma once
// The merge event's levels inside "MergeGame": the hub (mergeviews'
// EventHubDashboardView over the running event's records; its back key leaves the event),
// the level coordinator's host (a fresh play of the saved next level on the
// running event's records, energy wallet and revive prices, saved through the
// port) and the end flow's pending rewards screen (paid as it opens, then the
// next end screen, or back to the map when the game has none for it).

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "events/merge/data/EventCoreData.h"
#include "events/merge/port/MergeEventStateHandler.h"
#include "scenes/mergeviews/MergeEventManager.h"

namespace events::merge {
class MergeEventPort;
}

namespace mergegame {

// The builders of the hub and the pending rewards screen (once per run).
void RegisterMergeScreens();
// The coordinator's host for the running port: its plays, the hub after a
// quit, the settings screen the level's pause popup opens, and the store the
// refill and the revive offer open when the wallet is short.
void HostMergeLevels(mergeviews::MergeEventManager& manager, events::merge::MergeEventPort& port,
                     std::function<void()> openSettings = {}, std::function<void()> openStore = {},
                     std::function<bool()> storeShown = {});

}  // namespace mergegame
