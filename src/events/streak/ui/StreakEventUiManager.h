#pragma once
// StreakEventUiManager: the streak's one popup manager for the run, the
// events' popup set over the streak's name table (each kind made once per
// scene from its template, the back key in the table's order, all closed when
// the active scene changes) that shows a popup with a close callback and
// hands the main screen to the automatic popup queue.
//
//   StreakEventUiManager& ui = StreakEventUiManager::Instance();
//   ui.ShowPopup(StreakEventPopup::mainScreen, [] { ... });  // made once, then re-shown
//   if (ui.OnBack()) return;                                 // the first open popup took the key
//
// The popups are scene objects and die with their scene; a kind whose popup
// is gone counts as not made, so the next request makes it again. Every kind
// but the download popup is made only while the streak's bundle is loaded,
// from the template the bundle names for it under "Assets/Resources/".

#include <functional>
#include <string_view>
#include <vector>

#include "contracts/events/StreakEvent.h"
#include "events/kit/EventPopups.h"
#include "events/streak/StreakViewsPort.h"
#include "events/streak/ui/StreakEventUi.h"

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

class StreakEventUiManager final : public StreakViewsPort,
                                   public kit::EventPopups<contracts::StreakEventPopup, StreakEventUi> {
 public:
  StreakEventUiManager();
  ~StreakEventUiManager() override;
  StreakEventUiManager(const StreakEventUiManager&) = delete;
  StreakEventUiManager& operator=(const StreakEventUiManager&) = delete;

  // Made and shown with onDone as its close callback. A popup that cannot be
  // made shows nothing; for the main screen the callback still runs, so the
  // retry or restart waiting on it goes on.
  void ShowPopup(contracts::StreakEventPopup popup, std::function<void()> onDone) override;
  // The popups' back handling in the name table's order; true at the first
  // that took it.
  bool OnBack() override { return EventPopups::OnBack(); }

  // The main screen and its entry in the automatic popup queue.
  bool IsMainPopupLoaded() override;
  PopUp* LoadMainPopup() override;
  // The scene's HUD icon handler, when there is one.
  void RefreshIconState() override;

  // A hidden copy of the goal screen's ladder under `parent`; none while the
  // streak's templates are not there.
  engine::GameObject* MakeGoalsLadder(engine::Transform* parent);

  // The run's manager, made on first use.
  static StreakEventUiManager& Instance();
  // Installs the run's manager as the serving object's popups.
  static void InstallForRun();

 private:
  bool TemplatesAvailable(contracts::StreakEventPopup popup) const override;
  // The goal screen's milestone bar is a row of the table, not a popup.
  bool MadeFromTemplate(contracts::StreakEventPopup popup) const override;
  // From the streak's bundle, which names each screen's template; the
  // built-in copy for the download popup and when the developer tools ask.
  engine::GameObject* MakeCopy(contracts::StreakEventPopup popup, const std::string& name) override;
};

// The saved streak was lost and the player is shown the loss: the lost state
// is kept aside for the restore's ad and the progress drops the lost step, so
// the next retry or restart goes straight on. False when no loss was waiting.
bool PutTheLossAside();

}  // namespace events::streak::ui
