#pragma once
// The screen state (StateID 15) that stands while the Pelbin event's own
// panels show over a level of that event: the ticket-buying panel opened
// during play, the extra-life purchase panel and the event's level result.
// It has no panels of its own: it keeps the city map's menu HUD and the
// level's gameplay view visible behind the event's panels, and its back key
// does nothing (the panels provide their own ways out). The panels and their
// logic are the Pelbin event's (contracts::PelbinEvent).
//
// One per scene: the first created registers itself; a second copy removes
// itself together with the object that carries it, so the state sits on an
// object of its own in the scene.

#include "app/menusystem/MenuState.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"

class PelbinEventUIState : public MenuState {
  TRV_COMPONENT(PelbinEventUIState, "PelbinEventUIState")

 public:
  PelbinEventUIState();

  // The registered instance, else the first found in the loaded scenes (then
  // kept); null when the scene has none.
  static PelbinEventUIState* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests();

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  void OnEnter() override;
  void OnExit() override;
  void OnBack() override {}

 private:
  static inline engine::Ref<PelbinEventUIState> _instance;
};
