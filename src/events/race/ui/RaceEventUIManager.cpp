/*
 * Serves the race's popups from one name table and leaves making, showing and finding them to the
 * shared popup base. A direct request comes in through ShowPopup. Popups that open by themselves
 * are first made by PreLoadAutoPopups, and those that exist are then handed to the queue by
 * GetPopUpForAutoPopup. InstallForRun ties the single manager to the race's port and must run
 * before a claim clip asks for its sounds.
 */
#include "events/race/ui/RaceEventUIManager.h"

#include <algorithm>
#include <utility>

#include "app/popups/PopupTypes.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "events/race/RaceService.h"
#include "events/race/ui/RaceEventIcon.h"
#include "events/race/ui/RaceEventRewardScreen.h"

namespace events::race::ui {

namespace {

using K = contracts::RaceEventPopup;

// The popups shown over others first: the round's outcome and the event's
// end over the main screen, the info over the main screen.
const std::vector<RaceEventPrefabType> kNames = {
    {K::downloadPopup, "Prefabs/RaceEvent/RaceEventBundleDownload"},
    {K::eventOverScreen, "Prefabs/RaceEvent/RaceEventEnd"},
    {K::rewardScreen, "Prefabs/RaceEvent/RaceEventReward"},
    {K::lostScreen, "Prefabs/RaceEvent/RaceEventLost"},
    {K::announcementScreen, "Prefabs/RaceEvent/RaceEventAnnouncement"},
    {K::infoScreen, "Prefabs/RaceEvent/RaceEventInfo"},
    {K::mainScreen, "Prefabs/RaceEvent/RaceEventMainScreen"},
};

}  // namespace

const std::vector<RaceEventPrefabType>& RaceEventPrefabNames() { return kNames; }

// The returned view points into the table's string literals, so it stays valid for the whole run.
std::string_view GetPrefabName(K popup) {
  const auto it = std::find_if(kNames.begin(), kNames.end(),
                               [popup](const RaceEventPrefabType& row) { return row.raceEventPopup == popup; });
  return it == kNames.end() ? std::string_view() : it->prefabName;
}

PopupItemList AutoPopupKind(K popup) {
  switch (popup) {
    case K::announcementScreen:
      return PopupItemList::RaceEventAnnouncement;
    case K::lostScreen:
      return PopupItemList::RaceEventLost;
    case K::eventOverScreen:
      return PopupItemList::RaceEventOver;
    // The main screen lands here together with the kinds that have no entry of their own, such as
    // the info screen. A kind added to autoPopups needs its own case, or it is queued as the main
    // screen.
    default:
      return PopupItemList::RaceEventMainScreen;
  }
}

RaceEventUIManager::RaceEventUIManager()
    : EventPopups(kNames, &RaceEventPrefabType::raceEventPopup, "Race Event", "race") {}

RaceEventUIManager::~RaceEventUIManager() = default;

// The templates are the built-in ones; the bundle's presence still decides,
// unless the developer tools asked for the built-in copies.
bool RaceEventUIManager::TemplatesAvailable(K popup) const {
  // Answered before the bundle is looked at, so this popup can be made while no bundle is loaded.
  if (popup == K::downloadPopup) return true;
  contracts::RaceEvent& race = contracts::Get<contracts::RaceEvent>();
  // A race contract served by another class has no such switch and falls through to the bundle
  // check.
  if (auto* service = dynamic_cast<RaceService*>(&race); service && service->manager().canLoadFromResource) return true;
  return race.IsBundleLoaded();
}

void RaceEventUIManager::ShowPopup(K popup, std::function<void()> onDone) { ShowMade(popup, std::move(onDone)); }

engine::GameObject* RaceEventUIManager::MainScreen() {
  RaceEventView* view = GetPopUp(K::mainScreen);
  return view ? view->gameObject() : nullptr;
}

void RaceEventUIManager::RefreshIconState() {
  if (RaceEventIconHandler* handler = RaceEventIconHandler::Instance()) handler->RefreshIconState();
}

void RaceEventUIManager::PreLoadAutoPopups() {
  // Asks for the bundle itself, not TemplatesAvailable, so canLoadFromResource alone does not make
  // popups ahead of time.
  if (!contracts::Get<contracts::RaceEvent>().IsBundleLoaded()) return;
  engine::Log::Info("PreLoadAutoPopups");
  // Kinds already made are skipped, so a repeated call fills in only what is absent, for example
  // after a scene change.
  for (K kind : autoPopups)
    if (!HasPopupLoaded(kind)) LoadPopup(kind);
}

std::vector<PopUp*> RaceEventUIManager::GetPopUpForAutoPopup() {
  std::vector<PopUp*> entries;
  // Keeps the order of autoPopups and leaves out kinds without a popup: with two of the four made,
  // the queue gets two entries.
  for (K kind : autoPopups) {
    if (RaceEventView* view = GetPopUp(kind))
      entries.push_back(kit::QueueEntryOf(view->gameObject(), AutoPopupKind(kind)));
  }
  return entries;
}

RaceEventUIManager& RaceEventUIManager::Instance() {
  // Made once and never deleted, so its destructor does not run at exit, when other statics may
  // already be gone.
  static RaceEventUIManager* manager = new RaceEventUIManager();
  return *manager;
}

void RaceEventUIManager::InstallForRun() {
  // Installs a function instead of the object, so this line does not make the manager; the first
  // call through the port can.
  RaceViewsPort::Install([]() -> RaceViewsPort* { return &Instance(); });
  // The round reward's claim clip calls its sounds by name.
  engine::MethodRegistry::Register<RaceEventReardAnimationEvent>("PlayRewardClaimSFX",
                                                                 &RaceEventReardAnimationEvent::PlayRewardClaimSFX);
}

}  // namespace events::race::ui
