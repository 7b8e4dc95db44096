#pragma once
// The live-ops campaigns (the Kinoa campaign client's game side: its remote
// record "TRV_Kinoa", the player's campaign progression, the popup gate, the
// campaign popups and HUD icons) and the Trophee partner reward programme
// (its record "TRV_Trophee", the placements' badges and the final reward).
//
// Without them no campaign popup or icon shows, the popup gate never opens,
// the programme is off at every placement and the progression has no record
// for the cloud copy.

#include <optional>
#include <string>

#include "contracts/Defaults.h"

namespace contracts {

// Where the partner reward programme may show (TropheePlacement); the numbers
// are the remote record's.
enum class TropheePlacement { CitySelectionScreen = 0, LevelSelection = 1, ExteriorScreen = 2 };

// The popup queue's campaign kinds (KinoaOneCTA 92, kinoaMilestoneProgression
// 93, kinoaTwoCTA 94), in that order.
enum class CampaignQueueKind { OneCta = 0, MilestoneProgression = 1, TwoCta = 2 };

class Campaigns {
 public:
  virtual ~Campaigns() = default;

  // KinoaPopupConditionChecker.IsShowPopupConditionMet: the moment lets a
  // campaign popup appear (not in a level, not on the loading scene, not in a
  // lesson, not while a popup animates out, not over an event's own popup).
  virtual bool IsShowPopupConditionMet() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // TropheeFirebaseData.IsTropheeActive: the programme is switched on, the
  // player's level has reached its unlock level, and the placement's record
  // enables it.
  virtual bool IsTropheeActive(TropheePlacement /*placement*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // The queue reached its campaign entry: the delivered campaign of that kind
  // opens when the gate allows it; true when it opened. Without campaigns
  // nothing opens.
  virtual bool ShowQueuedPopup(CampaignQueueKind /*kind*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // A shown campaign popup took the back key.
  virtual bool OnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The cloud copy's record ---
  // KinoaUserProgressionHandler.ProgressionData as JSON; the setter takes a
  // restored one and stores it on the device without asking for a cloud save.
  virtual std::optional<std::string> KinoaProgressionData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_KinoaProgressionData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
