#pragma once
// The three small race popups that frame the rounds, each with a continue
// button and a countdown:
// - the announcement opens a round (the first, or the next after a won one)
//   and leads to the main screen when it closes;
// - the lost popup ends a lost round and restarts the race from its first
//   round; its continue button hands over to the main screen through the
//   popup queue;
// - the event-over popup ends the event for the player and counts down to
//   the next one; closing it, or offering it the back key, runs the race's
//   phases again.
// Each clears its own queue flag on opening and hides the map's menu HUD
// while open.

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/race/ui/RaceEventView.h"

namespace events::race {
class RaceManager;
}

namespace events::race::ui {

// The race's manager of the run's serving object; null without one.
RaceManager* Manager();

// Every `from` in the text replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);
// The line as shown: shaped for Arabic once its numbers and names are in.
std::string Shaped(const std::string& text);

// The round line: "raceEventRounds" with the round's number and localised name.
std::string RoundLine(int roundId, const std::string& roundNameKey);

class RaceEventAnnouncementScreen : public RaceEventView {
  TRV_COMPONENT(RaceEventAnnouncementScreen, "Corvane.Tarvello.RaceEvent.RaceEventAnnouncementScreen")

 public:
  engine::Ref<engine::ui::Text> descTxt;
  engine::Ref<engine::ui::Text> roundNameTxt;
  engine::Ref<engine::ui::Button> continueBtn;
  engine::Ref<engine::ui::Text> timerTxt;

  void OnEnable() override;
  void OnDisable() override;
  void DisablePopup() override;
  void OnClickContinueButton();

 private:
  void InitAnnouncementScreen();
  void OnEventTimerUpdate(int64_t secondsLeft);
};

class RaceEventLostScreen : public RaceEventView {
  TRV_COMPONENT(RaceEventLostScreen, "Corvane.Tarvello.RaceEvent.RaceEventLostScreen")

 public:
  engine::Ref<engine::ui::Text> roundNameTxt;
  engine::Ref<engine::ui::Button> continueBtn;
  engine::Ref<engine::ui::Text> timerTxt;

  void OnEnable() override;
  void OnDisable() override;
  void OnClickContinueButton();

 private:
  void OnEventTimerUpdate(int64_t secondsLeft);
};

class RaceEventEndScreen : public RaceEventView {
  TRV_COMPONENT(RaceEventEndScreen, "Corvane.Tarvello.RaceEvent.RaceEventEndScreen")

 public:
  engine::Ref<engine::ui::Button> continueBtn;
  engine::Ref<engine::ui::Text> timerTxt;

  void OnEnable() override;
  void OnDisable() override;
  void DisablePopup() override;
  void OnClickContinueButton();
  // Runs the race's phases first, then closes as any popup.
  bool OnBack() override;

 private:
  void OnNextEventTimerUpdate(int64_t secondsLeft);
};

}  // namespace events::race::ui
