/*
 * Runs a screen that wakes disabled, is enabled on entering and disabled again on leaving;
 * entering also shows the city map's HUD and the level's gameplay object, whichever of them exist.
 */
#include "progression/levelmap/PelbinEventUIState.h"

#include "app/menusystem/MenuSystem.h"
#include "core/extensions/EngineExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "gameplay/level/ingame/InGameState.h"
#include "progression/citymap/CitySelectionState.h"

namespace {

// Activates the direct parent too, because an active child under an inactive parent stays hidden;
// higher ancestors are left as they are.
void ShowWithParent(engine::GameObject* go) {
  if (!engine::IsAlive(go)) return;
  if (engine::GameObject* parent = go->parentObject()) parent->SetActive(true);
  go->SetActive(true);
}

}  // namespace

PelbinEventUIState::PelbinEventUIState() { stateID = StateID::PelbinEventUIState; }

PelbinEventUIState* PelbinEventUIState::instance(const engine::SourceLocation& caller) {
  // The state is disabled except while current, so the search takes disabled ones too.
  if (!_instance) _instance = engine::FindObjectOfType<PelbinEventUIState>(true);
  return engine::NoteIfMissing<PelbinEventUIState>(_instance.get(), "PelbinEventUIState::instance", caller);
}

void PelbinEventUIState::ResetForTests() { _instance = nullptr; }

void PelbinEventUIState::Awake() {
  // If instance() found this object before it woke, _instance already equals this and setup
  // continues; only a second copy destroys itself.
  if (_instance && _instance.get() != this) {
    Vessik::Engine::Extensions::SceneObjectExtensions::Destroy(this);
    return;
  }
  _instance = this;
  set_enabled(false);
  stateID = StateID::PelbinEventUIState;
}

void PelbinEventUIState::OnDestroy() {
  // A destroyed duplicate must not clear the reference to the live screen.
  if (_instance.get() == this) _instance = nullptr;
}

void PelbinEventUIState::OnApplicationQuit() { _instance = nullptr; }

void PelbinEventUIState::OnEnter() {
  set_enabled(true);
  if (CitySelectionState* cityMap = CitySelectionState::instance()) ShowWithParent(cityMap->menuHUD.get());
  if (MenuSystem* host = MenuSystem::instance())
    if (auto* level = host->gameObject()->GetComponent<InGameState>()) ShowWithParent(level->gamePlay.get());
}

// What OnEnter showed stays shown.
void PelbinEventUIState::OnExit() { set_enabled(false); }
