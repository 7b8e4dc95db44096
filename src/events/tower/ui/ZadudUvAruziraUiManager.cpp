/*
 * Drives the tower's popups from one table, kNames, whose rows give each screen its template, its
 * source and its turn for the back key. An opening goes through LoadScreen, which finds or makes
 * the view and gives a newly made run screen its queue entry; the view is then filled and shown,
 * and some screens are reported to analytics. Closing, progress and back key calls work only on
 * views that already exist. A hook on the menu state turns the popups' canvases off while the
 * store is the screen.
 */
#include "events/tower/ui/ZadudUvAruziraUiManager.h"

#include <algorithm>
#include <optional>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupTypes.h"
#include "app/sound/SoundManager.h"
#include "engine/ui/Canvas.h"
#include "events/kit/EventPopups.h"
#include "events/tower/TowerAnalytics.h"
#include "events/tower/TowerManager.h"
#include "events/tower/ui/TowerRunViews.h"

namespace events::tower::ui {

namespace {

using K = TowerScreen;

// Row order is behaviour: OnBack stops at the first open row that is not under another popup. With
// exit and mainGameplay both open, exit comes earlier and is closed first, so a new overlay
// belongs above the screen it covers.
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
  // The download popup, exit, burnt, quitReward and mainGameplay fall to the default, so opening
  // them sends nothing.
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
  // A screen without a row gives an empty view, not an error.
  const auto it =
      std::find_if(kNames.begin(), kNames.end(), [screen](const TowerPrefabType& row) { return row.screen == screen; });
  return it == kNames.end() ? std::string_view() : it->prefabName;
}

ZadudUvAruziraUiManager::ZadudUvAruziraUiManager()
    : EventPopups(kNames, &TowerPrefabType::screen, "Zadud uv Aruzira", "tower") {
  // The handler captures this, so the connection is kept as a member of the same object.
  screenHook_ = engine::Connection(MenuSystem::OnStateChanged,
                                   engine::Delegate<StateID>([this](StateID state) { OnScreenChanged(state); }));
}

void ZadudUvAruziraUiManager::OnScreenChanged(StateID state) {
  // Only the canvas is switched; the object stays active and still counts as open. That is why
  // OnBack has to test for the store itself.
  const bool drawn = state != StateID::StoreMenuState;
  for (const TowerPrefabType& row : kNames)
    if (TowerView* view = GetPopUp(row.screen))
      if (auto* canvas = view->gameObject()->GetComponent<engine::ui::Canvas>()) canvas->set_enabled(drawn);
}

ZadudUvAruziraUiManager::~ZadudUvAruziraUiManager() = default;

// The run's screens come with the tower's bundle: made only while it is loaded.
bool ZadudUvAruziraUiManager::TemplatesAvailable(K screen) const {
  const auto it =
      std::find_if(kNames.begin(), kNames.end(), [screen](const TowerPrefabType& row) { return row.screen == screen; });
  if (it == kNames.end()) return false;
  // A built-in row such as info passes without asking for the bundle, while reward passes only
  // once TowerBundleLoaded() is true.
  return it->builtIn || TowerBundleLoaded();
}

bool ZadudUvAruziraUiManager::MadeFromTemplate(K) const { return true; }

void ZadudUvAruziraUiManager::Report(K screen) {
  // Without a kind or a serving tower manager nothing is sent, and the caller still shows the
  // popup.
  if (const std::optional<TowerPopupType> kind = ReportedKind(screen))
    if (TowerManager* tower = Manager()) tower->analytics().TrackPopupOpened(*kind, TowerManager::tofID());
}

// The queue's kind of each run screen: while one shows, the popup queue
// counts a popup as open and holds its next popup back.
static std::optional<PopupItemList> QueueKind(K screen) {
  // The two enums name things differently: quitReward is the queue's Reward, while reward is its
  // GrandReward. The five built-in screens get none here; entry and announcement receive theirs in
  // LoadTOFAutoPopupToScene.
  switch (screen) {
    case K::mainGameplay:
      return PopupItemList::ZadudUvAruziraGameplay;
    case K::burnt:
      return PopupItemList::ZadudUvAruziraBurnedContinue;
    case K::burntExit:
      return PopupItemList::ZadudUvAruziraBurnedQuit;
    case K::exit:
      return PopupItemList::ZadudUvAruziraQuit;
    case K::quitReward:
      return PopupItemList::ZadudUvAruziraReward;
    case K::reward:
      return PopupItemList::ZadudUvAruziraGrandReward;
    default:
      return std::nullopt;
  }
}

TowerView* ZadudUvAruziraUiManager::LoadScreen(K screen) {
  // Asked before LoadPopup, because afterwards a view exists whether it is new or old. True means
  // it was already there and has been through the queue step below.
  const bool made = HasPopupLoaded(screen);
  TowerView* view = LoadPopup(screen);
  if (!view || made) return view;
  if (const std::optional<PopupItemList> kind = QueueKind(screen)) {
    // The entry is attached before the queue is told, since GetPopupsForTOF hands over only views
    // that carry a PopUp component.
    kit::QueueEntryOf(view->gameObject(), *kind);
    if (PopUpManager* popups = PopUpManager::Instance()) popups->AddTOFEventPopupToList();
  }
  return view;
}

TowerView* ZadudUvAruziraUiManager::Open(K screen) {
  TowerView* view = LoadScreen(screen);
  // A view that could not be made is neither reported nor shown, and callers get null, which their
  // dynamic_cast passes on as null.
  if (!view) return nullptr;
  Report(screen);
  view->ShowPopup(nullptr);
  return view;
}

void ZadudUvAruziraUiManager::OpenAnnouncmentPopupScreen() { Open(K::announcement); }
void ZadudUvAruziraUiManager::OpenEntryPopupScreen() { Open(K::entry); }

void ZadudUvAruziraUiManager::OpenMainGameplayScreen() {
  // SetData runs after the screen is shown here, unlike the popups below that go through
  // LoadScreen and are filled first.
  if (auto* screen = dynamic_cast<MainGameplayScreen*>(Open(K::mainGameplay))) screen->SetData();
}

void ZadudUvAruziraUiManager::OpenExitPopupScreen() {
  // This and the collect variant share one exit view, so each writes its own data before every
  // showing; otherwise the other variant's content could remain.
  if (auto* popup = dynamic_cast<ExitPopupScreen*>(LoadScreen(K::exit))) {
    popup->SetPopUpData_ExitPopUp();
    popup->ShowPopup(nullptr);
  }
}

void ZadudUvAruziraUiManager::OpenExitPopup_CollectScreen() {
  if (auto* popup = dynamic_cast<ExitPopupScreen*>(LoadScreen(K::exit))) {
    popup->SetPopUpData_CollectPopUp();
    popup->ShowPopup(nullptr);
  }
}

void ZadudUvAruziraUiManager::OpenBurntPopupScreen() {
  if (auto* popup = dynamic_cast<BurntPopupScreen*>(LoadScreen(K::burnt))) {
    // Played only once the view is there, so a burnt screen that cannot be made stays silent.
    PlayTowerSound(SoundState::SFX_GAMEOVER);
    popup->SetData();
    popup->ShowPopup(nullptr);
  }
}

void ZadudUvAruziraUiManager::OpenBurntExitPopupScreen() {
  if (auto* popup = dynamic_cast<BurntExitPopupScreen*>(LoadScreen(K::burntExit))) {
    // Open is bypassed so that SetData can come before ShowPopup, which means the report has to be
    // made by hand.
    Report(K::burntExit);
    popup->SetData();
    popup->ShowPopup(nullptr);
  }
}

void ZadudUvAruziraUiManager::OpenRewardPopupScreen() {
  if (auto* popup = dynamic_cast<RewardPopupScreen*>(LoadScreen(K::reward))) {
    Report(K::reward);
    PlayTowerSound(SoundState::SFX_GREAT_WIN);
    popup->SetData();
    popup->ShowPopup(nullptr);
  }
}

void ZadudUvAruziraUiManager::OpenQuitRewardPopupScreen() {
  if (auto* popup = dynamic_cast<QuitRewardPopupScreen*>(LoadScreen(K::quitReward))) {
    popup->SetData();
    popup->ShowPopup(nullptr);
  }
}

void ZadudUvAruziraUiManager::CloseMainGameplayScreen() {
  if (auto* screen = GetPopUpAs<MainGameplayScreen>(K::mainGameplay)) {
    // The cloches are reset while the screen is still active, then it is hidden.
    screen->ResetCloches(true);
    screen->gameObject()->SetActive(false);
  }
}

void ZadudUvAruziraUiManager::CloseBurntContinueScreen() {
  if (TowerView* popup = GetPopUp(K::burnt)) popup->gameObject()->SetActive(false);
}
void ZadudUvAruziraUiManager::OpenEventLockedPopupScreen() { Open(K::locked); }

void ZadudUvAruziraUiManager::OpenInfoPopupScreen(int pageIndex) {
  if (auto* info = dynamic_cast<InfoPopupScreen*>(Open(K::info))) info->OpenInfoScreen(pageIndex);
}

void ZadudUvAruziraUiManager::OpenDownloadScreen() {
  // The download and no-internet panels belong to the same view; whichever of the two calls comes
  // last decides which one it shows.
  if (auto* popup = dynamic_cast<TOFCommonPopup*>(Open(K::downloadPopup))) popup->ShowDownloadPopup();
}

void ZadudUvAruziraUiManager::OpenNoInternetScreen() {
  if (auto* popup = dynamic_cast<TOFCommonPopup*>(Open(K::downloadPopup))) popup->ShowNoInternetPopup();
}

void ZadudUvAruziraUiManager::SetDownloadProgress(float progressVal) {
  // Progress that arrives when the popup has not been made is dropped; it does not bring the popup
  // up.
  if (auto* popup = GetPopUpAs<TOFCommonPopup>(K::downloadPopup)) popup->SetProgress(progressVal);
}

void ZadudUvAruziraUiManager::CloseDownloadPopup() {
  // Hidden directly and not through OnCloseTap, which for this popup also stops the bundle's
  // download.
  if (TowerView* popup = GetPopUp(K::downloadPopup)) popup->gameObject()->SetActive(false);
}

void ZadudUvAruziraUiManager::LoadTOFAutoPopupToScene() {
  // Made hidden with their queue entries, so the queue's gathering that
  // follows finds them.
  if (TowerView* view = LoadPopup(K::announcement))
    kit::QueueEntryOf(view->gameObject(), PopupItemList::ZadudUvAruziraAnnouncement);
  // LoadPopup is used in place of LoadScreen because QueueKind has no kind for these two, so the
  // entry is attached here.
  if (TowerView* view = LoadPopup(K::entry)) kit::QueueEntryOf(view->gameObject(), PopupItemList::ZadudUvAruziraEntry);
}

std::vector<PopUp*> ZadudUvAruziraUiManager::GetPopupsForTOF() {
  // Only the bundle's screens are handed over here; without the bundle there
  // are none.
  std::vector<PopUp*> entries;
  // Hidden screens are included, as only existence and the PopUp component are tested.
  for (const TowerPrefabType& row : kNames)
    if (!row.builtIn)
      if (TowerView* view = GetPopUp(row.screen))
        if (PopUp* entry = view->gameObject()->GetComponent<PopUp>()) entries.push_back(entry);
  return entries;
}

bool ZadudUvAruziraUiManager::OnBack() {
  if (MenuSystem::isBackDisabled) return false;
  // With no menu system the test is passed over and the popups may still take the key.
  if (const MenuSystem* menu = MenuSystem::instance(); menu && menu->CurrentStateID() == StateID::StoreMenuState)
    return false;
  for (const TowerPrefabType& row : kNames)
    if (TowerView* view = GetPopUp(row.screen);
        view && view->IsGameobjectActive() && !kit::UnderAnotherPopup(view->gameObject())) {
      // One press closes one popup, through that view's own override. Popups lying under another
      // are skipped, and if no row qualifies the key is left to the caller.
      view->OnCloseTap();
      return true;
    }
  return false;
}

bool ZadudUvAruziraUiManager::CheckZadudUvAruziraPopup() {
  return std::any_of(kNames.begin(), kNames.end(), [this](const TowerPrefabType& row) {
    // The download popup does not count as a tower popup here; IsDownloadPopupOpen answers for it
    // separately.
    return row.screen != K::downloadPopup && IsOpen(row.screen);
  });
}

ZadudUvAruziraUiManager& ZadudUvAruziraUiManager::Instance() {
  // Never deleted, so the manager outlives every scene and its destructor does not run at exit.
  static ZadudUvAruziraUiManager* manager = new ZadudUvAruziraUiManager();
  return *manager;
}

void ZadudUvAruziraUiManager::InstallForRun() {
  // A function is handed over in place of the object, so the manager is made when that function or
  // Instance() is first called.
  TowerViewsPort::Install([]() -> TowerViewsPort* { return &Instance(); });
}

}  // namespace events::tower::ui
