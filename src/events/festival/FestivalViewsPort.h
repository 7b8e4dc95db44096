#pragma once
// The festival's view service as the serving object reaches it. The views'
// library (ui/, RvfUiManager) stands above this one, so it reads the
// festival's records and lives directly, and installs its manager here for
// the run; until it is installed the serving object's view members open
// nothing and answer that no festival view took the back key.

#include <functional>
#include <vector>

#include "contracts/events/Festival.h"
#include "events/kit/EventViewsPort.h"

namespace events::festival {

class FestivalViewsPort : public kit::EventViewsPort<FestivalViewsPort> {
 public:
  virtual ~FestivalViewsPort() = default;

  virtual void LoadRVFAutoPopPrefabsToScene() = 0;
  virtual void DisplayRewardScreen() = 0;
  virtual void DisplayUnclaimedRewardScreen() = 0;
  virtual void OpenMainScreen() = 0;
  virtual void OpenGoldenFridgeRewardScreen(std::function<void()> onCollect) = 0;
  virtual void OpenEventCompletedScreen(std::function<void()> onClose) = 0;
  virtual void OpenEventEndScreenPopup(std::function<void()> onClose) = 0;
  virtual void OpenEventOverScreen(int phaseId, std::function<void()> onClose) = 0;
  virtual bool IsPauseMenuRVFPopUpActive() const = 0;
  virtual bool OnBack() = 0;
  // The store's festival booster tab closed when open; true when it was.
  virtual bool CloseBoosterTab() { return false; }
  virtual void OpenLevelExitScreenPopup(bool fromETBooster) = 0;
  virtual void OpenRestartLevelScreenPopup() = 0;
  virtual void OpenResultScreenPopup(int coinsCollected) = 0;
  virtual void OpenRVFRewardScreen(const std::vector<contracts::RewardData>& rewards,
                                   std::function<void()> onCollect) = 0;
  virtual void OpenRVFUnclaimedRewardScreen(const std::vector<contracts::RewardData>& rewards,
                                            std::function<void()> onCollect) = 0;
  virtual void OpenGoldenKeyPurchaseScreenPopup() = 0;
  // Claimed rewards were collected: an open level map redraws its cards.
  virtual void RewardsUpdated() = 0;
};

}  // namespace events::festival
