#pragma once
// Small steps the result screen's source files share: bounds-checked reads of
// Global's per-street lists, showing and hiding scene objects that may be
// gone, the screen's sounds, analytics events and its localised texts.
// Internal to the library.

#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "state/experience/PlayerExperienceLinks.h"

namespace levelresult {

// The demo's result is saved with its wipe, in one commit: from the result's
// entry to the wipe (LevelResultState::GotoLevelSection) the preference
// commits are held (engine/storage/PreferenceHolds.h), so a kill in between
// leaves the demo still to play, never its result without the wipe.
void HoldTheDemoResult();
void SaveTheDemoHandOver();
bool HoldsTheDemoResult();

// The streets the result screen treats apart.
inline constexpr int kSpaceStreet = 14;
inline constexpr int kTacoStreet = 16;

template <class T>
bool InRange(const std::vector<T>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size();
}

// v[i], or `fallback` outside the list.
template <class T>
T At(const std::vector<T>& v, int i, T fallback) {
  return InRange(v, i) ? v[static_cast<size_t>(i)] : fallback;
}

using engine::ParentOf;
using engine::SetShown;
using engine::ShownInHierarchy;
// The same for the screen's handles, which read null once their object is gone.
inline bool ShownInHierarchy(const engine::Ref<engine::GameObject>& go) { return ShownInHierarchy(go.get()); }
inline void SetShown(const engine::Ref<engine::GameObject>& go, bool on) { SetShown(go.get(), on); }
inline engine::GameObject* ParentOf(const engine::Ref<engine::GameObject>& go) { return ParentOf(go.get()); }

inline void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

// A catalogue event; nothing without analytics.
inline void SendAnalytics(contracts::AnalyticsEventName eventName) {
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(eventName);
}

// A text as the player reads it: in Arabic shaped for right-to-left reading
// and a middle-left alignment turned to middle-right.
inline void ShowText(engine::ui::Text* label, std::string text) {
  if (!engine::IsAlive(label)) return;
  if (Localization::IsArabicSelected()) {
    text = Localization::ArabicFix(text, false);
    AlignForArabic(*label);
  }
  label->set_text(std::move(text));
}
inline void ShowText(const engine::Ref<engine::ui::Text>& label, std::string text) {
  ShowText(label.get(), std::move(text));
}

}  // namespace levelresult
