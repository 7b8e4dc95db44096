#pragma once
// Objects of the start-up scenes that belong to small features of their own:
// the run-long watchers made with the first objects of the agreement scene,
// and the main menu's Zuze introduction and party-bus converter screen.

#include "engine/core/GameObject.h"

class SlotMachineState;

namespace startup {

// The converter screen's canvas (above the city map, below the map's popups).
inline constexpr const char* kSlotMachineCanvasName = "Canvas_SlotMachineState";
inline constexpr int kSlotMachineSortingOrder = 12;
// The Zuze introduction's canvas, above the city map's popups.
inline constexpr const char* kZuzePopupCanvasName = "Canvas_ZuzePopup";
inline constexpr int kZuzePopupSortingOrder = 45;

// The merge module's audio manager, the reachability watcher and the serial
// download manager: made once, they live for the run (later copies remove
// themselves).
void AddRunWatchers();

// The Zuze introduction's holder and its hidden view; the popup queue opens
// it on the city map when the manager queued it.
void AddZuzePopup();

// The party-bus converter screen (StateID 11) on the host's object, with its
// own HUD; `mainHUD` is the menu's HUD, hidden while it is shown.
SlotMachineState* AddSlotMachineScreen(engine::GameObject* hostObject, engine::GameObject* mainHUD);

}  // namespace startup
