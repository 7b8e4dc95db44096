#pragma once
// Level replay's screens as the serving object reaches them. The screens'
// library (ui/, LevelReplayabilityUiManager) stands above this one and
// installs its manager here for the run. Until it is installed the serving
// object shows nothing, takes no back key and hands the popup queue nothing.

#include <vector>

#include "events/kit/EventViewsPort.h"

class PopUp;

namespace events::levelreplay {

class LevelReplayViewsPort : public kit::EventViewsPort<LevelReplayViewsPort> {
 public:
  virtual void OpenComingSoonAnnouncementScreen() = 0;
  virtual void OpenStarLevelAnnouncementScreen() = 0;
  // Hands the player the street's next piece and shows it.
  virtual void OpenPostCardEarnScreen(int street) = 0;
  // The coming-soon, star-levels-unlocked and piece screens, made hidden with
  // their queue entries, in that order.
  virtual std::vector<PopUp*> LoadAutoPopups() = 0;
  // A postcard download the player asked for: the download popup with its
  // download or no-internet panel for the street, its progress (0 to 1), and
  // its close once the bundle is in.
  virtual void OpenDownloadScreen(int street) = 0;
  virtual void OpenNoInternetScreen(int street) = 0;
  virtual void SetDownloadProgress(float fraction) = 0;
  virtual void CloseDownloadPopup() = 0;
  // The first shown screen in the back key's order took the key.
  virtual bool OnBack() = 0;
  virtual bool AnyScreenShown() = 0;
};

}  // namespace events::levelreplay
