#pragma once
// The level map's live side: the countdowns its later features start on the
// map, and what the screens, reward flights and animation events over the
// live map ask of it (its quests panel, its tooltips, its buttons). Without
// it nothing happens and the panel and the tooltips are null.

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}

namespace contracts {

class LevelMapLive {
 public:
  virtual ~LevelMapLive() = default;

  // Countdowns: the location discount of a street, and the carnival
  // countdown of the current street when a street's challenge timer is
  // stored and the countdown is not running yet.
  virtual void ShowLocationDiscountPopUp(int /*street*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void StartChallengeCountdowns() { TARVELLO_DEFAULT_ANSWER(); }

  // The quests panel, a view with a canvas of its own; null when unset.
  virtual engine::GameObject* dailyQuestSystemScreen() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The space-street tooltip, whose first child carries the animation, and
  // the 30-gem tooltip; null when the map has none.
  virtual engine::GameObject* spaceStreetToolTip() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* gems30() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The level map's buttons by index.
  virtual void OnClickLevelSelectionEvents(int /*index*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The map's prompt to the kitchen screen where its rule holds, with the
  // kitchen button it points at shown; false (nothing shown) otherwise.
  virtual bool ShowKitchenPrompt() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
};

}  // namespace contracts
