#pragma once
// The shape of a timed event's page of the developer panel: the event's
// phase, the time left while it runs, the server clock and the event's start,
// written at most once a second (nothing between), and the small helpers the
// pages' edits share. Each event's page derives from it, says what its clock
// shows and adds its own fields and buttons.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace events::kit {

// A whole decimal number, or none for anything else (an empty field too).
std::optional<int> Decimal(const std::string& text);
// The name of an event phase as the state tables number them (Locked 0,
// Running 1, CoolDown 2, Reset 3).
const char* PhaseName(int phase);

class EventDevPage : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> eventStartTime;
  engine::Ref<engine::ui::Text> eventTimer;
  engine::Ref<engine::ui::Text> eventState;
  engine::Ref<engine::ui::Text> serverTimer;

  void OnEnable() override;
  void Update() override;

 protected:
  // What the page's clock shows now.
  struct Clock {
    std::string state;      // the phase's name, or why there is none
    std::string timeLeft;   // empty unless the event runs
    int64_t startTime = 0;  // Unix seconds; 0 for none
  };
  virtual Clock ReadClock() const = 0;
  // Each opening of the page, before its first refresh.
  virtual void OnOpened() {}
  // Each refresh, after the clock's texts.
  virtual void RefreshMore() {}

  // Writes the texts now.
  void Refresh();
  static void SetText(const engine::Ref<engine::ui::Text>& text, std::string value);

 private:
  int64_t shownAt_ = -1;
};

}  // namespace events::kit
