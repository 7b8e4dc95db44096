#pragma once
// Small helpers shared by the level screen's source files. Not part of its
// interface.

#include <optional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/TutorialSteps.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "state/global/Global.h"

namespace ingame_detail {

using engine::ParentOf;
using engine::SetShown;
using engine::ShownInHierarchy;
using engine::ShownSelf;

// A view shown and hidden together with its parent.
inline void SetShownWithParent(engine::GameObject* go, bool on) {
  if (!engine::IsAlive(go)) return;
  SetShown(ParentOf(go), on);
  go->SetActive(on);
}

inline void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}
inline void PlayTap() { PlaySfx(SoundState::SFX_BUTTON_TAP); }

inline int Street() { return Global::cityID; }
inline bool ChefMode() { return Global::isSuperChefGameMode || Global::isPelbinEventGameMode; }

// Per-street tables have one entry per street 0 to 23; a street outside them
// reads as unset.
inline int StreetCount(const std::vector<int>& counts, int street) {
  return street >= 0 && street < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(street)] : 0;
}

inline const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The tutorial's shared flags (contracts::Tutorial).
bool TutorialPlaying();
bool LessonStepShown();
void MarkTutorialPlaying();
void ShowTutorialStep(InGameBoardingIDs id);

// The level at which entry `index` of a street's appliance or ingredient
// catalogue unlocks; nothing without a catalogue or entry.
std::optional<int> ApplianceUnlock(int street, int index);
std::optional<int> IngredientUnlock(int street, int index);

// Seasonal mode: a seasonal-event level is being played.
bool SeasonalMode();
bool IsSeasonalEventRunning();
bool IsDemoLevel();

}  // namespace ingame_detail
