#pragma once
// What the progress wipe and the profile deletion ask of the features built
// after them. Each is installed as an engine service by its feature
// (engine::Engine::Current().SetService<contracts::Social>(...)) while the
// feature exists; the wipe looks a link up when it needs it and skips the call
// (and, for a kept value, the keeping) while it is absent, as the game skips a
// manager that is not in the scene.
//
// Links declared elsewhere that the wipe also uses: PopUpManagerLink
// (app/popups/PopupQueueLink.h), UpgradeManagerLink
// (state/experience/ProgressionLinks.h) and GlobalSessionLink
// (state/global/GlobalLinks.h); the missions, achievements, daily quests and
// daily reward through their contracts (contracts/).

#include <string>

#include "engine/text/DateTime.h"
#include "state/global/GlobalTypes.h"
#include "state/snapshot/PBGameData.h"

// --- The settings screen and the screen host -----------------------------------------

// SettingScript.SetLanguage() (static): the language rule of the device language.
class SettingScriptLanguageLink {
 public:
  virtual ~SettingScriptLanguageLink() = default;
  virtual void SetLanguage() = 0;
};

// PauseMenuState.isGamePause (static).
class PauseMenuStateLink {
 public:
  virtual ~PauseMenuStateLink() = default;
  virtual void set_isGamePause(bool value) = 0;
};

// --- Values kept across the wipe ------------------------------------------------------------

// --- Features reset by the wipe ----------------------------------------------------------------

// The upgrade catalogue's resets and saves (UpgradeManager).
class UpgradeManagerWipeLink {
 public:
  virtual ~UpgradeManagerWipeLink() = default;
  virtual void ResetUpgradeLevel() = 0;
  virtual void ResetInteriorUpgradeTimer() = 0;
  virtual void ResetObject() = 0;
  virtual void SaveUpgradeLevel() = 0;
  virtual void SaveObject() = 0;
  virtual void set_extraTipAmount(int amount) = 0;
};

// --- The delete mail ------------------------------------------------------------------------------
