#pragma once
// The screen state (StateID 14) that is current while the super-chef event
// shows its purchase popups (extra life, tickets) and its level result over
// the level view. It keeps the city map's menu HUD and the level view
// visible; the super-chef screens switch to it with the back target recorded
// and handle the back key themselves, so its own OnBack does nothing.

#include "app/menusystem/MenuState.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"

class SuperChefUIState : public MenuState {
  TRV_COMPONENT(SuperChefUIState, "SuperChefUIState")

  SuperChefUIState();

  // The scene's one state: the first created registers itself; otherwise it
  // is found in the scene on first use and kept. Null when the scene has none.
  static SuperChefUIState* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests();

  void Awake() override;

  void OnEnter() override;
  void OnExit() override;
  void OnBack() override {}

 private:
  static inline engine::Ref<SuperChefUIState> _instance;
};
