#pragma once
// Small helpers shared by the settings screen's source files. Internal.

#include "app/localisation/ScriptLocalize.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/Contract.h"
#include "contracts/PauseScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace settings_detail {

inline void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

// The engine's helpers, taking the screen's weak fields too.
using engine::SetShown;
inline void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) { engine::SetShown(go.get(), shown); }
using engine::ShownInHierarchy;
inline bool ShownInHierarchy(const engine::Ref<engine::GameObject>& go) { return engine::ShownInHierarchy(go.get()); }

// An object shown under a parent: both together.
inline void SetShownWithParent(engine::GameObject* go, bool shown) {
  if (!engine::IsAlive(go)) return;
  if (engine::GameObject* parent = go->parentObject()) parent->SetActive(shown);
  go->SetActive(shown);
}

inline StateID CurrentStateID() {
  MenuSystem* host = MenuSystem::instance();
  return host ? host->currentStateID : StateID::NullStateID;
}

inline bool IsPauseScreenCurrent() { return CurrentStateID() == StateID::PauseMenuState; }

// PauseMenuState.isGamePause; no pause screen, no paused level.
inline bool IsGamePause() { return contracts::Get<contracts::PauseScreen>().isGamePause(); }

// Places the Facebook icon beside the log-in label shown.
inline void CorrectFacebookIcon() {
  if (ScriptLocalize* localize = ScriptLocalize::info.get()) localize->CorrectImagePositions();
}

}  // namespace settings_detail
