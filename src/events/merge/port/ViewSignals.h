#pragma once
// The merge event's view signals, on the program's SignalManager. A screen
// never opens, closes or leaves by itself: it fires one of these and the one
// switcher (MergeEventStateHandler) hears them.
//
//   ScreenChangeSignal         open a screen: Show replaces the top one,
//                              ShowAsDialog opens over it
//   GoBackOnScreenSignal       close the top screen
//   LoadGamePlaySceneSignal    into "MergeGame" from the scene on view
//   CloseEventSignal           out of the event, back where the player came from
//   ResetAllScreenSignal       close every screen
//   HandlerMainGameStateMachineSignal  fired by the switcher once the event is left
//   CheckForEventExpireSignal  the HUD button's countdown ended (heard by the port)
//   EnableHudSignal            the game's coin and gem counters over the event
//                              show (the refill, the revive offer, the store)
//   DisableHudSignal           they go
//   TreasuryUpdated            a purchase changed the wallet: they refresh
//
// The HUD button's signals (UpdateHudSignal) are the side HUD's
// (ui/sidehud/SideHudSignals.h); the purchase signals are the store's.

#include <string_view>

#include "events/merge/port/MergeEventStateHandler.h"

namespace Corvane::Modules::MergeEvent::View::Signals {

struct ScreenChangeSignal {
  static constexpr std::string_view StaticTypeName = "ScreenChangeSignal";
  EventScreen Screen = EventScreen::EventHub;
  ScreenOption ShowHideOption = ScreenOption::Show;
};

struct GoBackOnScreenSignal {
  static constexpr std::string_view StaticTypeName = "GoBackOnScreenSignal";
};

struct CloseEventSignal {
  static constexpr std::string_view StaticTypeName = "CloseEventSignal";
};

struct HandlerMainGameStateMachineSignal {
  static constexpr std::string_view StaticTypeName = "HandlerMainGameStateMachineSignal";
};

struct LoadGamePlaySceneSignal {
  static constexpr std::string_view StaticTypeName = "LoadGamePlaySceneSignal";
};

struct ResetAllScreenSignal {
  static constexpr std::string_view StaticTypeName = "ResetAllScreenSignal";
};

// The HUD button's countdown reached the event's end: the port runs the end
// flow when the running event has ended.
struct CheckForEventExpireSignal {
  static constexpr std::string_view StaticTypeName = "CheckForEventExpireSignal";
};

struct EnableHudSignal {
  static constexpr std::string_view StaticTypeName = "EnableHudSignal";
};

struct DisableHudSignal {
  static constexpr std::string_view StaticTypeName = "DisableHudSignal";
};

struct TreasuryUpdated {
  static constexpr std::string_view StaticTypeName = "TreasuryUpdated";
};

// Fire helpers for the screens.
void FireScreenChange(EventScreen screen, ScreenOption option);
void FireGoBackOnScreen();
void FireCloseEvent();
void FireLoadGamePlayScene();
void FireResetAllScreens();
void FireEnableHud();
void FireDisableHud();
void FireTreasuryUpdated();

}  // namespace Corvane::Modules::MergeEvent::View::Signals
