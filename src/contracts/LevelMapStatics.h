#pragma once
// The level map as the screen host, the level screen and the boosters reach
// it for the whole run: the live map's parts (LevelSelection.instance), and
// its static return mark, which the result screen of a street scene sets
// where no map lives. Without the level map nothing is selected or shown, its
// objects are null and the mark is dropped.

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}

namespace contracts {

class LevelMapStatics {
 public:
  virtual ~LevelMapStatics() = default;

  // Selects level levelNo (0-based) of the current street.
  virtual void SelectLevel(int /*levelNo*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void EnableOfferButton() { TARVELLO_DEFAULT_ANSWER(); }
  // The map's menu HUD and its two level screens; null when the map has none.
  virtual engine::GameObject* menuHUD() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* levelSelectScreen() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* levelSelectChallangeScreen() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The static LevelSelection.fromLevelResultState.
  virtual void set_fromLevelResultState(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
