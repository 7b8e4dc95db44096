#pragma once
// RaceEventUIManager: the race's one popup manager for the run, the events'
// popup set over the race's name table (each kind made once per scene from
// its template, the back key in the table's order, all closed when the
// active scene changes) that shows a popup with a close callback and hands
// the popups that may open by themselves to the automatic popup queue.
//
//   RaceEventUIManager& ui = RaceEventUIManager::Instance();
//   ui.ShowPopup(RaceEventPopup::announcementScreen, nullptr);  // made once, then re-shown
//   if (ui.OnBack()) return;                                    // the first open popup took the key
//
// The popups are scene objects and die with their scene; a kind whose popup
// is gone counts as not made, so the next request makes it again. Every kind
// but the download popup is made only while the race's bundle is loaded.

#include <functional>
#include <string_view>
#include <vector>

#include "contracts/events/RaceEvent.h"
#include "events/kit/EventPopups.h"
#include "events/race/RaceViewsPort.h"
#include "events/race/ui/RaceEventView.h"

namespace events::race::ui {

struct RaceEventPrefabType {
  contracts::RaceEventPopup raceEventPopup;
  std::string_view prefabName;
};

// The name table: each kind's template, in the order the back key and the
// forced close visit the popups (the ones shown over others first).
const std::vector<RaceEventPrefabType>& RaceEventPrefabNames();
// The kind's template name; empty for a kind not in the table.
std::string_view GetPrefabName(contracts::RaceEventPopup popup);
// The popup queue's kind of an automatic popup's entry.
PopupItemList AutoPopupKind(contracts::RaceEventPopup popup);

class RaceEventUIManager final : public RaceViewsPort,
                                 public kit::EventPopups<contracts::RaceEventPopup, RaceEventView> {
 public:
  RaceEventUIManager();
  ~RaceEventUIManager() override;
  RaceEventUIManager(const RaceEventUIManager&) = delete;
  RaceEventUIManager& operator=(const RaceEventUIManager&) = delete;

  // The kinds the popup queue may open, in the order they are handed over.
  std::vector<contracts::RaceEventPopup> autoPopups = {
      contracts::RaceEventPopup::announcementScreen, contracts::RaceEventPopup::mainScreen,
      contracts::RaceEventPopup::lostScreen, contracts::RaceEventPopup::eventOverScreen};

  // Made and shown with onDone as its close callback. A popup that cannot be
  // made shows nothing and its callback never runs.
  void ShowPopup(contracts::RaceEventPopup popup, std::function<void()> onDone) override;
  // The popups' back handling in the name table's order; true at the first
  // that took it.
  bool OnBack() override { return EventPopups::OnBack(); }

  engine::GameObject* MainScreen() override;
  // With the race's bundle loaded, makes the automatic popups not yet made.
  void PreLoadAutoPopups() override;
  // The queue's entries of the automatic popups made in this scene.
  std::vector<PopUp*> GetPopUpForAutoPopup() override;
  void RefreshIconState() override;

  // The run's manager, made on first use.
  static RaceEventUIManager& Instance();
  // Installs the run's manager as the serving object's popups.
  static void InstallForRun();

 private:
  bool TemplatesAvailable(contracts::RaceEventPopup popup) const override;
};

}  // namespace events::race::ui
