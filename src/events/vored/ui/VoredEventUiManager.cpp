/*
 * Keeps the event's popups: a table maps each kind to its prefab, the EventPopups base is built on
 * that table, and shownVoredPopups_ lists the open screens in opening order. ShowPopup appends to
 * the list, OnBack acts on its last entry, and a closing screen takes itself out through
 * RemovePopupFromShown. References to destroyed views are dropped before the list is read for back
 * handling or queries.
 */
#include "events/vored/ui/VoredEventUiManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/popups/PopupTypes.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "events/kit/EventPopups.h"
#include "events/vored/VoredService.h"
#include "events/vored/ui/VoredEventRewards.h"

namespace events::vored::ui {

namespace {

using K = contracts::VoredEventPopup;

// A new kind needs a row here and a case in KindName. The download popup has a path apart from the
// others and is the one kind TemplatesAvailable allows before the bundle is loaded.
const std::vector<VoredEventPrefabType> kNames = {
    {K::mainScreen, "Prefabs/VoredEvent/VoredEventMainScreen"},
    {K::infoScreen, "Prefabs/VoredEvent/VoredEventInfoScreen"},
    {K::announcementScreen, "Prefabs/VoredEvent/VoredEventAnnouncement"},
    {K::rewardScreen, "Prefabs/VoredEvent/VoredEventRewardScreen"},
    {K::milestoneRewardScreen, "Prefabs/VoredEvent/VoredEventMilestoneRewardScreen"},
    {K::downloadPopup, "VoredEvent/PfUIVoredEventDownloadPopup"},
};

}  // namespace

const std::vector<VoredEventPrefabType>& VoredEventPrefabNames() { return kNames; }

// Empty for a kind without a row. Otherwise the view refers to text in the constant table, which
// stays valid for the run.
std::string_view GetPrefabName(K popup) {
  const auto it = std::find_if(kNames.begin(), kNames.end(),
                               [popup](const VoredEventPrefabType& row) { return row.voredEventPopup == popup; });
  return it == kNames.end() ? std::string_view() : it->prefabName;
}

std::string_view KindName(K popup) {
  switch (popup) {
    case K::mainScreen:
      return "mainScreen";
    case K::infoScreen:
      return "infoScreen";
    case K::announcementScreen:
      return "announcementScreen";
    case K::rewardScreen:
      return "rewardScreen";
    case K::milestoneRewardScreen:
      return "milestoneRewardScreen";
    case K::downloadPopup:
      return "downloadPopup";
  }
  // Reached only by a value outside the cases above, so the error log still gets a printable name.
  return "unknown";
}

VoredEventUiManager::VoredEventUiManager()
    : EventPopups(kNames, &VoredEventPrefabType::voredEventPopup, "Vored Event", "delivery") {}

VoredEventUiManager::~VoredEventUiManager() = default;

// Only the download popup shows before the event's bundle is there.
bool VoredEventUiManager::TemplatesAvailable(K popup) const {
  if (popup == K::downloadPopup) return true;
  auto* service = dynamic_cast<VoredService*>(&contracts::Get<contracts::VoredEvent>());
  return service != nullptr && service->IsBundleLoaded();
}

void VoredEventUiManager::ReportNotMade(K popup, const std::string& /*why*/) const {
  engine::Log::Error("Error : Vored Event popup is not assigned properly for " + std::string(KindName(popup)));
}

void VoredEventUiManager::DropGone() {
  std::erase_if(shownVoredPopups_,
                [](const engine::Ref<VoredEventUIView>& view) { return !engine::IsAlive(view.get()); });
}

void VoredEventUiManager::ShowPopup(K popup, std::function<void()> onDone) {
  VoredEventUIView* view = LoadPopup(popup);
  // A screen that cannot be made or is already open is left as it is, and onDone is then neither
  // stored nor called. This also lets a close callback ask for the main screen while it is already
  // up.
  if (!view || view->IsGameobjectActive()) return;
  view->ShowPopup(std::move(onDone));
  shownVoredPopups_.emplace_back(view);
}

bool VoredEventUiManager::OnBack() {
  DropGone();
  if (shownVoredPopups_.empty()) return false;
  VoredEventUIView* last = shownVoredPopups_.back().get();
  if (kit::UnderAnotherPopup(last->gameObject()) || !last->OnBack()) return false;
  // Removes by identity and not by position: closing the announcement can open the main screen
  // from its callback, which is then last in the list and must stay. If the screen has already
  // removed itself, this does nothing.
  RemovePopupFromShown(last);
  return true;
}

bool VoredEventUiManager::IsAnyPopupActive() {
  DropGone();
  return !shownVoredPopups_.empty();
}

void VoredEventUiManager::RemovePopupFromShown(const VoredEventUIView* view) {
  std::erase_if(shownVoredPopups_, [view](const engine::Ref<VoredEventUIView>& shown) { return shown.get() == view; });
}

// Calls DisablePopup directly, so it works while the back key is blocked and skips the exit clip;
// the info screen's close callback still runs.
void VoredEventUiManager::CheckAndForceCloseInfoScreen() {
  VoredEventUIView* info = GetPopUp(K::infoScreen);
  if (info && engine::IsAlive(info) && info->IsGameobjectActive()) info->DisablePopup();
}

std::vector<VoredEventUIView*> VoredEventUiManager::ShownPopups() {
  DropGone();
  std::vector<VoredEventUIView*> views;
  for (const engine::Ref<VoredEventUIView>& view : shownVoredPopups_) views.push_back(view.get());
  return views;
}

void VoredEventUiManager::PreLoadAutoPopups() {
  // Before the bundle there is nothing to make: its hand-over hands the
  // screens to the queue again.
  if (!TemplatesAvailable(K::announcementScreen)) return;
  for (K kind : autoPopups)
    if (!HasPopupLoaded(kind)) LoadPopup(kind);
}

std::vector<PopUp*> VoredEventUiManager::GetPopUpForAutoPopup() {
  std::vector<PopUp*> entries;
  for (K kind : autoPopups) {
    // The announcement is the only screen the queue opens by itself.
    if (kind != K::announcementScreen) continue;
    // A screen that has not been made yet gives no entry, so the result may be empty.
    if (VoredEventUIView* view = GetPopUp(kind))
      entries.push_back(kit::QueueEntryOf(view->gameObject(), PopupItemList::VoredEventAnnouncement));
  }
  return entries;
}

VoredEventUiManager& VoredEventUiManager::Instance() {
  // Created on the first call and never deleted, so references to it stay valid until the process
  // ends.
  static VoredEventUiManager* manager = new VoredEventUiManager();
  return *manager;
}

void VoredEventUiManager::InstallForRun() {
  // Installs a getter and not the manager itself, so installing does not create the manager; the
  // first use does.
  VoredViewsPort::Install([]() -> VoredViewsPort* { return &Instance(); });
  // The delivery screen's claim clip lights its smiley counter by name.
  engine::MethodRegistry::Register<VoredEventRewardScreenView>("PlayVfx", &VoredEventRewardScreenView::PlayVfx);
}

}  // namespace events::vored::ui
