#pragma once
// ZadudUvAruziraUiManager: the tower's one popup manager for the run, the
// events' popup set over the tower's name table. The download popup and the
// entry, announcement, locked and info popups are built into the app; the
// run's six screens come with the tower's bundle and are not made without
// it. It opens
// the popups (reporting the tower's popup kinds), answers the back key for
// them in the table's order, tells the maps whether one is showing, and makes
// the announcement and the entry popup for the automatic popup queue.
//
//   ZadudUvAruziraUiManager& ui = ZadudUvAruziraUiManager::Instance();
//   ui.OpenInfoPopupScreen(1);  // made once per scene, then re-shown
//   if (ui.OnBack()) return;    // the first open popup of the table took the key
//
// The popups are scene objects and die with their scene; the next request
// after a scene change makes them again.

#include <string_view>
#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/core/Event.h"
#include "events/kit/EventPopups.h"
#include "events/tower/TowerViewsPort.h"
#include "events/tower/ui/TowerViews.h"

namespace events::tower::ui {

// The tower's popups, in the order the back key visits them.
enum class TowerScreen {
  info,
  downloadPopup,
  entry,
  exit,
  burntExit,
  burnt,
  reward,
  quitReward,
  mainGameplay,
  announcement,
  locked,
};

struct TowerPrefabType {
  TowerScreen screen;
  std::string_view prefabName;
  // Built into the app; the others come with the tower's bundle.
  bool builtIn;
};

// The name table, in the back key's order.
const std::vector<TowerPrefabType>& TowerPrefabNames();
std::string_view GetPrefabName(TowerScreen screen);

// The tower's content bundle is loaded (the run's screens may be made).
bool TowerBundleLoaded();

class ZadudUvAruziraUiManager final : public TowerViewsPort, public kit::EventPopups<TowerScreen, TowerView> {
 public:
  ZadudUvAruziraUiManager();
  ~ZadudUvAruziraUiManager() override;

  void OpenAnnouncmentPopupScreen() override;
  void OpenEntryPopupScreen() override;
  void OpenEventLockedPopupScreen();
  // The run's screens.
  void OpenMainGameplayScreen();
  void OpenExitPopupScreen();
  void OpenExitPopup_CollectScreen();
  void OpenBurntPopupScreen();
  void OpenBurntExitPopupScreen();
  void OpenRewardPopupScreen();
  void OpenQuitRewardPopupScreen();
  void CloseMainGameplayScreen();
  void CloseBurntContinueScreen();
  void OpenInfoPopupScreen(int pageIndex);
  void OpenDownloadScreen() override;
  void OpenNoInternetScreen() override;
  void SetDownloadProgress(float progressVal) override;
  void CloseDownloadPopup() override;
  bool IsDownloadPopupOpen() override { return IsOpen(TowerScreen::downloadPopup); }

  void LoadTOFAutoPopupToScene() override;
  std::vector<PopUp*> GetPopupsForTOF() override;
  // Declined while back is blocked or the store is the screen; otherwise the
  // first open popup of the table runs its close handler.
  bool OnBack() override;
  bool CheckZadudUvAruziraPopup() override;

  // The run's manager, made on first use.
  static ZadudUvAruziraUiManager& Instance();
  // Installs the run's manager as the serving object's popups.
  static void InstallForRun();

 private:
  bool TemplatesAvailable(TowerScreen screen) const override;
  bool MadeFromTemplate(TowerScreen screen) const override;
  // Made, reported and shown.
  TowerView* Open(TowerScreen screen);
  // Made; a run screen made now joins the popup queue's list with its kind.
  TowerView* LoadScreen(TowerScreen screen);
  // The store drawn under the run's screens would be hidden by them: while
  // it is the screen they are not drawn, and they come back when it closes.
  void OnScreenChanged(StateID state);
  engine::Connection screenHook_;
  void Report(TowerScreen screen);
};

}  // namespace events::tower::ui
