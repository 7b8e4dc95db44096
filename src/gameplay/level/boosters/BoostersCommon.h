#pragma once
// Steps both level-end offers share. Internal to the boosters library.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace boosters {

// Sound effects stay silent while an offer holds the level (the sound manager's
// own sources are switched off and on); nothing while effects are switched off.
void SetSoundEffectsEnabled(bool enabled);
// Shows or hides an object; nothing for a missing one.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown);
// Writes a label's text; nothing for a missing label.
void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text);
// Shows or hides an object together with its parent.
void SetShownWithParent(engine::GameObject* go, bool shown);
// The level map's menu HUD (with its parent and first child), shown over the
// festival street's level while an offer is open.
void SetLevelMapHudShown(bool shown);
bool IsFestivalStreet();
bool InGameScreenIsCurrent();
// Not enough gems: the missing amount is noted for the store's pack choice and
// the in-level mini store (or, switched off, the store) opens.
void OpenGemStore(int price, bool allowMiniStore);
void PlayButtonTap();

}  // namespace boosters
