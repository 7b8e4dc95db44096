/*
 * Registers the screens' templates, then gives the menu's host object the component that makes the
 * level map from one.
 */
#include "scenes/festivalscreens/FestivalScreensScene.h"

#include "engine/core/GameObject.h"
#include "events/festival/screens/FestivalScreens.h"
#include "scenes/festivalscreens/FestivalScreenTemplates.h"

namespace festivalscreens {

// Renaming either constant alone stops the build here.
static_assert(kLevelSelectionTemplate == Corvane::Tarvello::RuvaneFestival::Ui::FestivalLevelMapHost::kTemplate,
              "the host makes the level map from its template's name");

void AddFestivalScreensToMenuScene(engine::GameObject* hostObject) {
  RegisterFestivalScreenTemplates();
  // A null object still gets the templates registered; a repeated call adds no second host.
  if (hostObject && !hostObject->GetComponent<Corvane::Tarvello::RuvaneFestival::Ui::FestivalLevelMapHost>())
    hostObject->AddComponent<Corvane::Tarvello::RuvaneFestival::Ui::FestivalLevelMapHost>();
}

}  // namespace festivalscreens
