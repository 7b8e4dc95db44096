#pragma once
// StreakEventUiManager: the streak's one popup manager for the run. It knows
// each popup kind's template through its name table, makes a popup from its
// template the first time it is asked for in a scene and keeps it, shows it
// with a close callback, offers the back key to the popups in the name
// table's order and closes them all when the active scene changes.
//
//   StreakEventUiManager& ui = StreakEventUiManager::Instance();
//   ui.ShowPopup(StreakEventPopup::mainScreen, [] { ... });  // made once, then re-shown
//   if (ui.OnBack()) return;                                 // the first open popup took the key
//
// The popups are scene objects and die with their scene; a kind whose popup
// is gone counts as not made, so the next request makes it again. Every kind
// but the download popup is made only while the streak's bundle is loaded.

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "contracts/events/StreakEvent.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "events/streak/StreakViewsPort.h"
#include "events/streak/ui/StreakEventUi.h"

namespace engine {
class Scene;
}

namespace events::streak::ui {

struct StreakEventPrefabType {
  contracts::StreakEventPopup streakEventPopup;
  std::string_view prefabName;
};

// The name table: each kind's template, in the order the back key and the
// forced close visit the popups (the ones shown over others first).
const std::vector<StreakEventPrefabType>& StreakEventPrefabNames();
// The kind's template name; empty for a kind not in the table.
std::string_view GetPrefabName(contracts::StreakEventPopup popup);

class StreakEventUiManager final : public StreakViewsPort {
 public:
  StreakEventUiManager();
  ~StreakEventUiManager() override;
  StreakEventUiManager(const StreakEventUiManager&) = delete;
  StreakEventUiManager& operator=(const StreakEventUiManager&) = delete;

  // Makes the kind's popup, hidden, when it is not made in this scene; null
  // (with an error in the log) when it cannot be.
  StreakEventUi* LoadPopup(contracts::StreakEventPopup popup);
  // Made and shown with onDone as its close callback. A popup that cannot be
  // made shows nothing; for the main screen the callback still runs, so the
  // retry or restart waiting on it goes on.
  void ShowPopup(contracts::StreakEventPopup popup, std::function<void()> onDone) override;
  // The kind's popup in this scene; null when not made.
  StreakEventUi* GetPopUp(contracts::StreakEventPopup popup) const;
  template <class V>
  V* GetPopUpAs(contracts::StreakEventPopup popup) const {
    return dynamic_cast<V*>(GetPopUp(popup));
  }
  bool IsOpen(contracts::StreakEventPopup popup) const;

  // The popups' back handling in the name table's order; true at the first
  // that took it.
  bool OnBack() override;
  // Every made popup's back handling, answers ignored.
  void ForceCloseAllPopup();

  // The main screen and its entry in the automatic popup queue.
  bool IsMainPopupLoaded() override;
  PopUp* LoadMainPopup() override;
  // The scene's HUD icon handler, when there is one.
  void RefreshIconState() override;

  // The run's manager, made on first use.
  static StreakEventUiManager& Instance();
  // Installs the run's manager as the serving object's popups.
  static void InstallForRun();

 private:
  void OnActiveSceneChanged(engine::Scene& from, engine::Scene& to);

  std::map<contracts::StreakEventPopup, engine::Ref<StreakEventUi>> dictStreakEventPopup_;
  engine::Connection sceneHook_;
};

// The saved streak was lost and the player is shown the loss: the lost state
// is kept aside for the restore's ad and the progress drops the lost step, so
// the next retry or restart goes straight on. False when no loss was waiting.
bool PutTheLossAside();

}  // namespace events::streak::ui
