#include "app/shells/SuperChefUIState.h"

#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/LevelScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"

namespace {

// Shown together with its parent, as the HUD and the level view are laid out.
void ShowWithParent(engine::GameObject* go) {
  if (!engine::IsAlive(go)) return;
  if (engine::GameObject* parent = go->parentObject()) parent->SetActive(true);
  go->SetActive(true);
}

}  // namespace

SuperChefUIState::SuperChefUIState() { stateID = StateID::SuperChefUIState; }

SuperChefUIState* SuperChefUIState::instance(const engine::SourceLocation& caller) {
  // The state is disabled except while current, so the search takes disabled ones too.
  if (!_instance) _instance = engine::FindObjectOfType<SuperChefUIState>(true);
  return engine::NoteIfMissing<SuperChefUIState>(_instance.get(), "SuperChefUIState::instance", caller);
}

void SuperChefUIState::ResetForTests() { _instance = nullptr; }

void SuperChefUIState::Awake() {
  if (!_instance) _instance = this;
  set_enabled(false);
  stateID = StateID::SuperChefUIState;
}

void SuperChefUIState::OnEnter() {
  set_enabled(true);
  ShowWithParent(contracts::Get<contracts::CityMapLive>().menuHUD());
  ShowWithParent(contracts::Get<contracts::LevelScreen>().gamePlay());
}

void SuperChefUIState::OnExit() { set_enabled(false); }
