#include "events/race/ui/RaceEventUIManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/popups/PopUp.h"
#include "app/popups/PopupTypes.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "events/race/RaceService.h"
#include "events/race/ui/RaceEventIcon.h"

namespace events::race::ui {

namespace {

using K = contracts::RaceEventPopup;

constexpr const char* kNotAssigned = "Error : Race Event popup is not assigned properly";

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

std::string KindText(K popup) { return std::to_string(static_cast<int>(popup)); }

// The templates are the built-in ones; the bundle's presence still decides,
// unless the developer tools asked for the built-in copies.
bool TemplatesAvailable(K popup) {
  if (popup == K::downloadPopup) return true;
  contracts::RaceEvent& race = contracts::Get<contracts::RaceEvent>();
  if (auto* service = dynamic_cast<RaceService*>(&race); service && service->manager().canLoadFromResource) return true;
  return race.IsBundleLoaded();
}

}  // namespace

const std::vector<RaceEventPrefabType>& RaceEventPrefabNames() { return kNames; }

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
    default:
      return PopupItemList::RaceEventMainScreen;
  }
}

RaceEventUIManager::RaceEventUIManager() {
  sceneHook_ =
      engine::Connection(engine::SceneManager::activeSceneChanged(),
                         engine::Delegate<engine::Scene&, engine::Scene&>(
                             [this](engine::Scene& from, engine::Scene& to) { OnActiveSceneChanged(from, to); }));
}

RaceEventUIManager::~RaceEventUIManager() = default;

RaceEventView* RaceEventUIManager::GetPopUp(K popup) const {
  const auto it = dictRaceEventPopup_.find(popup);
  if (it == dictRaceEventPopup_.end()) return nullptr;
  RaceEventView* view = it->second.get();
  return engine::IsAlive(view) ? view : nullptr;
}

bool RaceEventUIManager::IsAnyPopupActive() const {
  return std::any_of(kNames.begin(), kNames.end(), [this](const RaceEventPrefabType& row) {
    const RaceEventView* view = GetPopUp(row.raceEventPopup);
    return view != nullptr && view->IsGameobjectActive();
  });
}

RaceEventView* RaceEventUIManager::LoadPopup(K popup) {
  if (RaceEventView* made = GetPopUp(popup)) return made;
  const std::string name(GetPrefabName(popup));
  if (name.empty()) {
    engine::Log::Error(std::string(kNotAssigned) + " (kind " + KindText(popup) + ")");
    return nullptr;
  }
  if (!TemplatesAvailable(popup)) {
    engine::Log::Error(std::string(kNotAssigned) + " (the race bundle is not loaded for " + name + ")");
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(name);
  RaceEventView* view = go ? go->GetComponent<RaceEventView>() : nullptr;
  if (!view) {
    engine::Log::Error(std::string(kNotAssigned) + " (no race popup from " + name + ")");
    if (go) engine::Destroy(go);
    return nullptr;
  }
  // Hidden until shown, whatever the template's root was.
  go->SetActive(false);
  dictRaceEventPopup_[popup] = view;
  return view;
}

void RaceEventUIManager::ShowPopup(K popup, std::function<void()> onDone) {
  if (RaceEventView* view = LoadPopup(popup)) view->ShowPopup(std::move(onDone));
}

bool RaceEventUIManager::OnBack() {
  for (const RaceEventPrefabType& row : kNames)
    if (RaceEventView* view = GetPopUp(row.raceEventPopup); view && view->OnBack()) return true;
  return false;
}

void RaceEventUIManager::ForceCloseAllPopup() {
  for (const RaceEventPrefabType& row : kNames)
    if (RaceEventView* view = GetPopUp(row.raceEventPopup)) view->OnBack();
}

void RaceEventUIManager::OnActiveSceneChanged(engine::Scene& /*from*/, engine::Scene& /*to*/) { ForceCloseAllPopup(); }

engine::GameObject* RaceEventUIManager::MainScreen() {
  RaceEventView* view = GetPopUp(K::mainScreen);
  return view ? view->gameObject() : nullptr;
}

void RaceEventUIManager::RefreshIconState() {
  if (RaceEventIconHandler* handler = RaceEventIconHandler::Instance()) handler->RefreshIconState();
}

void RaceEventUIManager::PreLoadAutoPopups() {
  if (!contracts::Get<contracts::RaceEvent>().IsBundleLoaded()) return;
  engine::Log::Info("PreLoadAutoPopups");
  for (K kind : autoPopups)
    if (!HasPopupLoaded(kind)) LoadPopup(kind);
}

std::vector<PopUp*> RaceEventUIManager::GetPopUpForAutoPopup() {
  std::vector<PopUp*> entries;
  for (K kind : autoPopups) {
    RaceEventView* view = GetPopUp(kind);
    if (!view) continue;
    PopUp* entry = view->gameObject()->GetComponent<PopUp>();
    if (!entry) {
      // Added while hidden, so the entry does not count as an open popup.
      entry = PopUp::AddTo(view->gameObject(), AutoPopupKind(kind));
      entry->popupLocation = PopupLocation::CityMapOnLaunchOrCitySelectionOrLevelSelectionFromResult;
    }
    entries.push_back(entry);
  }
  return entries;
}

RaceEventUIManager& RaceEventUIManager::Instance() {
  static RaceEventUIManager* manager = new RaceEventUIManager();
  return *manager;
}

void RaceEventUIManager::InstallForRun() {
  RaceViewsPort::Install([]() -> RaceViewsPort* { return &Instance(); });
}

}  // namespace events::race::ui
