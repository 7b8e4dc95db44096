#include "events/tower/ui/ZadudUvAruziraUiManager.h"

#include <algorithm>
#include <optional>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopupTypes.h"
#include "events/tower/TowerAnalytics.h"
#include "events/tower/TowerManager.h"

namespace events::tower::ui {

namespace {

using K = TowerScreen;

const std::vector<TowerPrefabType> kNames = {
    {K::info, "Prefabs/ZadudUvAruzira/InfoScreens", true},
    {K::downloadPopup, "Prefabs/ZadudUvAruzira/TOFDownloadPopup", true},
    {K::entry, "Prefabs/ZadudUvAruzira/EventStartPopup", true},
    {K::exit, "ExitPopup", false},
    {K::burntExit, "BurntFoodExitPopup", false},
    {K::burnt, "BurntFoodContinueScreen", false},
    {K::reward, "RewardScreen_FortuneOfTower", false},
    {K::quitReward, "RewardScreen_1", false},
    {K::mainGameplay, "GameplayMainScreen", false},
    {K::announcement, "Prefabs/ZadudUvAruzira/ComingSoonPopup", true},
    {K::locked, "Prefabs/ZadudUvAruzira/EventLockedPopup", true},
};

// The kind each popup reports on opening; none for the others.
std::optional<TowerPopupType> ReportedKind(K screen) {
  switch (screen) {
    case K::entry:
      return TowerPopupType::tof_unlocked;
    case K::announcement:
      return TowerPopupType::tof_main_event;
    case K::locked:
      return TowerPopupType::tof_unlock_condition;
    case K::info:
      return TowerPopupType::tof_skillet_condition;
    case K::burntExit:
      return TowerPopupType::tof_exit;
    case K::reward:
      return TowerPopupType::tof_claim_reward;
    default:
      return std::nullopt;
  }
}

}  // namespace

const std::vector<TowerPrefabType>& TowerPrefabNames() { return kNames; }

std::string_view GetPrefabName(K screen) {
  const auto it =
      std::find_if(kNames.begin(), kNames.end(), [screen](const TowerPrefabType& row) { return row.screen == screen; });
  return it == kNames.end() ? std::string_view() : it->prefabName;
}

ZadudUvAruziraUiManager::ZadudUvAruziraUiManager()
    : EventPopups(kNames, &TowerPrefabType::screen, "Zadud uv Aruzira", "tower") {}

ZadudUvAruziraUiManager::~ZadudUvAruziraUiManager() = default;

// The run's screens come with the tower's bundle, which the game does not
// download yet: none of them is made.
bool ZadudUvAruziraUiManager::TemplatesAvailable(K screen) const {
  const auto it =
      std::find_if(kNames.begin(), kNames.end(), [screen](const TowerPrefabType& row) { return row.screen == screen; });
  return it != kNames.end() && it->builtIn;
}

// The entry popup's Play starts a run, whose screens are not there yet.
bool ZadudUvAruziraUiManager::MadeFromTemplate(K screen) const { return screen != K::entry; }

TowerView* ZadudUvAruziraUiManager::Open(K screen) {
  TowerView* view = LoadPopup(screen);
  if (!view) return nullptr;
  if (const std::optional<TowerPopupType> kind = ReportedKind(screen))
    if (TowerManager* tower = Manager()) tower->analytics().TrackPopupOpened(*kind, TowerManager::tofID());
  view->ShowPopup(nullptr);
  return view;
}

void ZadudUvAruziraUiManager::OpenAnnouncmentPopupScreen() { Open(K::announcement); }
void ZadudUvAruziraUiManager::OpenEventLockedPopupScreen() { Open(K::locked); }

void ZadudUvAruziraUiManager::OpenInfoPopupScreen(int pageIndex) {
  if (auto* info = dynamic_cast<InfoPopupScreen*>(Open(K::info))) info->OpenInfoScreen(pageIndex);
}

void ZadudUvAruziraUiManager::OpenDownloadScreen() {
  if (auto* popup = dynamic_cast<TOFCommonPopup*>(Open(K::downloadPopup))) popup->ShowDownloadPopup();
}

void ZadudUvAruziraUiManager::OpenNoInternetScreen() {
  if (auto* popup = dynamic_cast<TOFCommonPopup*>(Open(K::downloadPopup))) popup->ShowNoInternetPopup();
}

void ZadudUvAruziraUiManager::SetDownloadProgress(float progressVal) {
  if (auto* popup = GetPopUpAs<TOFCommonPopup>(K::downloadPopup)) popup->SetProgress(progressVal);
}

void ZadudUvAruziraUiManager::CloseDownloadPopup() {
  if (TowerView* popup = GetPopUp(K::downloadPopup)) popup->gameObject()->SetActive(false);
}

void ZadudUvAruziraUiManager::LoadTOFAutoPopupToScene() {
  // Made hidden with its queue entry, so the queue's gathering that follows
  // finds it.
  if (TowerView* view = LoadPopup(K::announcement))
    kit::QueueEntryOf(view->gameObject(), PopupItemList::ZadudUvAruziraAnnouncement);
}

std::vector<PopUp*> ZadudUvAruziraUiManager::GetPopupsForTOF() {
  // Only the bundle's screens are handed over here; without the bundle there
  // are none.
  std::vector<PopUp*> entries;
  for (const TowerPrefabType& row : kNames)
    if (!row.builtIn)
      if (TowerView* view = GetPopUp(row.screen))
        if (PopUp* entry = view->gameObject()->GetComponent<PopUp>()) entries.push_back(entry);
  return entries;
}

bool ZadudUvAruziraUiManager::OnBack() {
  if (MenuSystem::isBackDisabled) return false;
  if (const MenuSystem* menu = MenuSystem::instance(); menu && menu->CurrentStateID() == StateID::StoreMenuState)
    return false;
  for (const TowerPrefabType& row : kNames)
    if (TowerView* view = GetPopUp(row.screen); view && view->IsGameobjectActive()) {
      view->OnCloseTap();
      return true;
    }
  return false;
}

bool ZadudUvAruziraUiManager::CheckZadudUvAruziraPopup() {
  return std::any_of(kNames.begin(), kNames.end(), [this](const TowerPrefabType& row) {
    return row.screen != K::downloadPopup && IsOpen(row.screen);
  });
}

ZadudUvAruziraUiManager& ZadudUvAruziraUiManager::Instance() {
  static ZadudUvAruziraUiManager* manager = new ZadudUvAruziraUiManager();
  return *manager;
}

void ZadudUvAruziraUiManager::InstallForRun() {
  TowerViewsPort::Install([]() -> TowerViewsPort* { return &Instance(); });
}

}  // namespace events::tower::ui
