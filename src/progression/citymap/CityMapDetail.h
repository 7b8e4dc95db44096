#pragma once
// Small helpers the city map's source files share. Internal to this library.

#include <string>
#include <string_view>

#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "contracts/TutorialSteps.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "state/global/GlobalLinks.h"

namespace citymap_detail {

inline bool Alive(const engine::GameObject* go) { return engine::IsAlive(go); }

// The map asks popups whether they are shown by their own flag (ShownSelf).
using engine::ParentOf;
using engine::SetShown;
using engine::ShownInHierarchy;
using engine::ShownSelf;

// A popup shown under a parent: both together.
inline void SetShownWithParent(engine::GameObject* go, bool on) {
  if (!engine::IsAlive(go)) return;
  SetShown(ParentOf(go), on);
  go->SetActive(on);
}

inline void SetPlainText(engine::ui::Text* label, const std::string& text) {
  if (engine::IsAlive(label)) label->set_text(text);
}
// A localised or game-made text as the player reads it: shaped and re-aligned
// for Arabic.
inline void SetDisplayText(engine::ui::Text* label, const std::string& text) {
  if (!engine::IsAlive(label)) return;
  if (Localization::IsArabicSelected()) {
    label->set_text(Localization::ArabicFix(text, false));
    AlignForArabic(*label);
    return;
  }
  label->set_text(text);
}
inline void SetLocalisedText(engine::ui::Text* label, std::string_view key) {
  SetDisplayText(label, Localization::Get(key));
}

inline void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

// The map's one clock: the time service's time once it is known, the
// device's clock offline. The daily bonus, the discount and every countdown
// of the map read it.
inline engine::DateTime MapNow() { return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp(); }

inline StateID CurrentStateID() {
  MenuSystem* host = MenuSystem::instance();
  return host ? host->currentStateID : StateID::NullStateID;
}
inline bool OnMap() { return CurrentStateID() == StateID::CitySelectionState; }

// The object of a component that may be gone; null then.
inline engine::GameObject* ObjectOf(engine::Component* c) { return engine::IsAlive(c) ? c->gameObject() : nullptr; }

// The tutorial's step ids the map meets (InGameBoardingIDs).
inline constexpr InGameBoardingIDs kOurFirstStop = InGameBoardingIDs::ourFirstStop;
inline constexpr InGameBoardingIDs kStatsOnBoarding = InGameBoardingIDs::statsOnBoarding;
inline constexpr InGameBoardingIDs kStatsEarningInfo = InGameBoardingIDs::statsEarningInfo;
inline constexpr InGameBoardingIDs kTapOnSpaceStreetUnlockBtn = InGameBoardingIDs::tapOnSpaceStreetUnlockBtn;
inline constexpr InGameBoardingIDs kDefaultID = InGameBoardingIDs::defaultID;

bool TutorialPlaying();
// The tutorial plays this step now.
bool TutorialAt(InGameBoardingIDs step);
void HideTutorialStep(InGameBoardingIDs step);
void SetCanTapOnArrow(bool value);
bool TappedOnMapArrow();
void SetTappedOnMapArrow(bool value);
// The shown map of the expanded city map (0 without the map manager).
int CurrentMapState();

// The street grid's local x for the desktop's place `x`, moved as little as
// it takes to show the street's button whole in the map's view (the
// window's room in its canvas's units).
float GridXShowingStreet(const engine::Transform* grid, float x, int street);

}  // namespace citymap_detail
