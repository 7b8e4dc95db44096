#pragma once
// VoredEventUiManager: the delivery event's one screen manager for the run,
// the events' popup set over the event's name table (each kind made hidden
// once per scene from its template; without the event's bundle only the
// download popup). It opens a screen with a close callback and keeps the open
// screens in the order they opened: the back key goes to the last one only,
// and a screen already open is left as it is. It hands the announcement to
// the automatic popup queue.
//
//   VoredEventUiManager& ui = VoredEventUiManager::Instance();
//   ui.ShowPopup(VoredEventPopup::infoScreen, [&] { ui.ShowPopup(VoredEventPopup::mainScreen, nullptr); });
//   if (ui.OnBack()) return;  // the screen opened last took the key
//
// The screens are scene objects and die with their scene; the next scene
// starts with nothing made and nothing open.

#include <functional>
#include <string_view>
#include <vector>

#include "contracts/events/VoredEvent.h"
#include "events/kit/EventPopups.h"
#include "events/vored/VoredViewsPort.h"
#include "events/vored/ui/VoredEventUIView.h"

namespace events::vored::ui {

struct VoredEventPrefabType {
  contracts::VoredEventPopup voredEventPopup;
  std::string_view prefabName;
};

// The name table: each kind's template; the download popup's is built into
// the app, the others come with the event's bundle.
const std::vector<VoredEventPrefabType>& VoredEventPrefabNames();
// The kind's template name; empty for a kind not in the table.
std::string_view GetPrefabName(contracts::VoredEventPopup popup);
// The kind's name as the log gives it ("rewardScreen").
std::string_view KindName(contracts::VoredEventPopup popup);

class VoredEventUiManager final : public VoredViewsPort,
                                  public kit::EventPopups<contracts::VoredEventPopup, VoredEventUIView> {
 public:
  VoredEventUiManager();
  ~VoredEventUiManager() override;

  // The kinds the popup queue may open.
  std::vector<contracts::VoredEventPopup> autoPopups = {contracts::VoredEventPopup::announcementScreen};

  // Made when needed and opened with onDone as its close callback, unless it
  // is open already (then nothing changes and onDone is dropped). A screen
  // that cannot be made opens nothing and its callback never runs.
  void ShowPopup(contracts::VoredEventPopup popup, std::function<void()> onDone) override;
  // The screen opened last takes the key, or nothing does.
  bool OnBack() override;
  bool IsAnyPopupActive();
  void RemovePopupFromShown(const VoredEventUIView* view);
  // An open info screen closed at once (its close action runs): an order's
  // outcome must not play under it.
  void CheckAndForceCloseInfoScreen();
  // The open screens, first opened first.
  std::vector<VoredEventUIView*> ShownPopups();

  void PreLoadAutoPopups() override;
  // The queue's entries of the automatic screens made in this scene.
  std::vector<PopUp*> GetPopUpForAutoPopup() override;

  // The run's manager, made on first use.
  static VoredEventUiManager& Instance();
  // Installs the run's manager as the serving object's screens.
  static void InstallForRun();

 private:
  bool TemplatesAvailable(contracts::VoredEventPopup popup) const override;
  void ReportNotMade(contracts::VoredEventPopup popup, const std::string& why) const override;
  void DropGone();

  std::vector<engine::Ref<VoredEventUIView>> shownVoredPopups_;
};

}  // namespace events::vored::ui
