#pragma once
// The tower's popups as the serving object reaches them. The popups' library
// (ui/, ZadudUvAruziraUiManager) stands above this one and installs its
// manager here for the run. Until it is installed the serving object shows
// nothing, takes no back key and hands the popup queue nothing.

#include <vector>

#include "events/kit/EventViewsPort.h"

class PopUp;

namespace events::tower {

class TowerViewsPort : public kit::EventViewsPort<TowerViewsPort> {
 public:
  // Makes the popups the queue may open by itself in this scene, hidden.
  virtual void LoadTOFAutoPopupToScene() = 0;
  // The queue's entries of the popups that come with the tower's bundle.
  virtual std::vector<PopUp*> GetPopupsForTOF() = 0;
  virtual void OpenAnnouncmentPopupScreen() = 0;
  virtual void OpenEntryPopupScreen() = 0;
  // The download popup: the bundle's download, its progress (0 to 1), its
  // end, or no connection to start it.
  virtual void OpenDownloadScreen() = 0;
  virtual void SetDownloadProgress(float progressVal) = 0;
  virtual void CloseDownloadPopup() = 0;
  virtual void OpenNoInternetScreen() = 0;
  // The download popup (or its no-connection notice) is showing.
  virtual bool IsDownloadPopupOpen() = 0;
  virtual bool OnBack() = 0;
  // A tower popup other than the download popup is showing.
  virtual bool CheckZadudUvAruziraPopup() = 0;
};

}  // namespace events::tower
