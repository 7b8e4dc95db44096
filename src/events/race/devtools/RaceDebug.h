#pragma once
// The race's page of the developer panel (developer builds only): the
// event's state, the server clock, the event's start and time left and the
// current round's status; a score for the participant the drop-down picks
// (0 the player, 1 to 4 the racers), capped at the round's target and
// stamped on the race's own clock; a reset to an empty record (the next
// evaluation creates event 1 anew); the saved progress written to the log;
// and the switch that loads the race's screens from the app's resources.
// Everything it saves goes through the progress record, cloud copy included.
// Its library exists only in the builds that carry the developer tools.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "events/kit/EventDevPage.h"
#include "events/race/RaceConfig.h"

namespace events::race {

// The page's score on a saved record: the participant's score becomes the
// decimal number (capped at the target), stamped `now`; no current round, a
// participant outside the round or text that is no number leaves the record.
RaceEventProgress ApplyDebugScore(RaceEventProgress progress, int participant, const std::string& score,
                                  int requiredFuel, int64_t now);

class RaceEventDebugHandler : public kit::EventDevPage {
  TRV_COMPONENT(RaceEventDebugHandler, "RaceEventDebugHandler")

 public:
  engine::Ref<engine::ui::Text> roundState;
  engine::Ref<engine::ui::InputField> score;
  engine::Ref<engine::ui::Dropdown> participant;

  void Apply();
  void ResetAll();
  void CopyProgressData();
  void ToggleLoadResource();

 protected:
  Clock ReadClock() const override;
  void RefreshMore() override;
};

}  // namespace events::race
