#pragma once
// The festival's back key and its re-check after a lost connection
// (RvfBackButtonHandler): one for the run, kept across scene loads, looked
// at once a frame. While the festival's remote switch is on, a frame
// without the connection or the server time marks that the event's timings
// must be checked again, and the first frame with both checks them; the back
// key closes the top festival popup on the festival's street (24 and up),
// unless back is disabled, the screen is the pause menu, the city map or the
// level (which answer the key themselves) or the scene is "Splash".

#include <optional>
#include <string>

#include "app/menusystem/StateID.h"
#include "contracts/StreetIds.h"

namespace engine {
class Engine;
}

namespace events::festival {

class FestivalBackKey {
 public:
  struct Frame {
    bool festivalOn = false;
    bool online = false;
    bool serverTimeSet = false;
    bool backKeyDown = false;
    bool backDisabled = false;
    // The screen state machine's state; none when the scene has no machine.
    std::optional<StateID> screen;
    std::string sceneName;
    int cityId = 0;
  };
  struct Answer {
    bool checkEventTimings = false;
    bool closeTopPopup = false;
  };
  // The festival's first street.
  static constexpr int kFestivalStreet = contracts::kFestivalStreet;

  Answer Step(const Frame& frame);
  bool checkForRVFEventTime = false;
};

// Reads each frame and acts on the answer (the event check, the festival's
// OnBack) for the whole run, whatever scene is loaded.
void InstallFestivalBackKeyForRun(engine::Engine& engine);

}  // namespace events::festival
