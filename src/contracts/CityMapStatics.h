#pragma once
// The city map's statics (CitySelectionState's), answered for the whole run:
// the street scenes, the screen host, the carnival and the progress wipe read and write them
// while no map is live. Without the map the flags read false and a write is
// dropped.

#include "contracts/Defaults.h"

namespace contracts {

class CityMapStatics {
 public:
  virtual ~CityMapStatics() = default;

  // CitySelectionState.isPlayButtonClicked: the player pressed a street's play button.
  virtual bool isPlayButtonClicked() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isPlayButtonClicked(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // CitySelectionState.isChallengeTimerEnd, cleared by the progress wipe.
  virtual void set_isChallengeTimerEnd(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
