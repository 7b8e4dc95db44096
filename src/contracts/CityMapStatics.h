#pragma once
// The city map's statics (CitySelectionState's), answered for the whole run:
// the street scenes, the level, its result hand-over and boosters, the
// screen host, the carnival and the progress wipe read and write them while
// no map is live. Without the map the flags read false, a write is dropped
// and no street has a name.

#include <optional>
#include <string>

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
  // The saved CitySelectionState.LastPlayedCityID, set as a level of a
  // street starts; its setter also hands the value to the cloud save.
  virtual void set_LastPlayedCityID(int /*street*/) { TARVELLO_DEFAULT_ANSWER(); }
  // CitySelectionState.cityNamesForAnalytics: the street's name in the
  // analytics events; nothing for a street without an entry.
  virtual std::optional<std::string> cityNamesForAnalytics(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
};

}  // namespace contracts
