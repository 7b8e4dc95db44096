#pragma once
// The race's hub and its track.
//
// RaceEventMainScreen shows the round's name and number, the time left in
// the event, the track, and three buttons: close, info and play. Play sends
// the player to a level that can still earn stars (the race's fuel): on the
// city map the stat screen of a street picked by fixed rules, on a street's
// level map the street's next level without stars. The info popup opens over
// it the first time for a saved race. It closes itself when the round's
// reward screen is collected.
//
// RaceEventTrackHandler, on the same object, lays the five lanes out when
// the screen opens: the player's truck in lane 0 and the four racers, each
// placed between start and finish by its fuel. A truck whose fuel grew since
// the track last showed it drives from its old place to the new one; when
// the player's truck stops, a round won among the first three opens the
// reward screen, and an event past its end brings the event-over popup. The
// back key and the screen's buttons wait while the player's truck drives.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/race/ui/RaceEventView.h"

namespace events::race::ui {

class RaceEventMainScreen : public RaceEventView {
  TRV_COMPONENT(RaceEventMainScreen, "Corvane.Tarvello.RaceEvent.RaceEventMainScreen")

 public:
  engine::Ref<engine::ui::Button> closeBtn;
  engine::Ref<engine::ui::Button> playBtn;
  engine::Ref<engine::ui::Button> infoBtn;
  engine::Ref<engine::ui::Text> timerTxt;
  engine::Ref<engine::ui::Text> roundInfo;
  // The play button's last resort on the city map.
  std::vector<int> DefaultsCity = {0, 1, 6};

  void OnEnable() override;
  void OnDisable() override;

  void OnClickCloseButton();
  void OnClickInfoButton();
  void OnClickPlayButton();
  // Routes the player to a level that can earn stars.
  void OnPlayButtonTap();
  void OnEventTimerUpdate(int64_t secondsLeft);
  void OnRewardScreenClosed();
  void OpenStatsScreen(int cityId);

  // The street whose stat screen the play button opens on the city map, by
  // the fixed rules (the last-played street first; a locked one is replaced
  // by the latest unlocked street, saved); none when no street fits.
  static std::optional<int> StreetToPlay(const std::vector<int>& defaultsCity);
  // The level the play button starts on a street's level map: the first
  // without stars, else the street's last.
  static int LevelToPlay(int cityId);

 private:
  void InitRoundInfo();
  void CheckAndShowInfoScreen();
};

class RaceEventInfoScreen : public RaceEventView {
  TRV_COMPONENT(RaceEventInfoScreen, "Corvane.Tarvello.RaceEvent.RaceEventInfoScreen")

 public:
  void OnClickCloseButton();
};

// One lane of the track.
class RaceEventTrack : public engine::Behaviour {
  TRV_COMPONENT(RaceEventTrack, "Corvane.Tarvello.RaceEvent.RaceEventTrack")

 public:
  // The lane's racer in the round's list; 0 is the player.
  int trackId = 0;
  engine::Ref<engine::ui::RectTransform> truckObj;
  engine::Ref<engine::ui::Image> truckIcon;
  engine::Ref<engine::ui::Text> fuelCountTxt;
  engine::Ref<engine::ui::Text> playerTxt;
  engine::Ref<engine::ui::Text> playerInitialTxt;
  // First, second and third place.
  std::vector<engine::Ref<engine::GameObject>> trophyObjs;
  engine::Ref<engine::GameObject> trophyParent;
  engine::Ref<engine::ui::RectTransform> startPos;
  engine::Ref<engine::ui::RectTransform> finalPos;
  // The truck's "Accelerate" and "Idle", and the trophy's "TrophySwitch"
  // when the lane reaches a new place among the first three.
  engine::Ref<engine::Animator> truckAnim;
  engine::Ref<engine::Animator> trophyEffect;
  // The share of the track a truck covers in a second.
  float truckSpeed = 0.5f;

  void OnDisable() override;

  void InitTrack();
  void UpdateTruckPos(int curScore, int requiredFuel);
  void SetFuelCollected(int collectFuel, int requiredFuel);
  void SetParicipantName(const std::string& paricipantName);
  void SetTruckIcon(int truckImgId);
  void UpdateRacePosition();
  void EnableTrophy(int pos);
  void DisableTrophy();
  bool IsDriving() const { return static_cast<bool>(truckCoroutine_); }

 private:
  void PlaceAt(float fraction);
  engine::Routine StartMovingTruck(int prevScore, int score, int requiredScore);
  engine::Coroutine truckCoroutine_;
  // The back key was held for this lane's drive.
  bool holdsBack_ = false;
};

class RaceEventTrackHandler : public engine::Behaviour {
  TRV_COMPONENT(RaceEventTrackHandler, "Corvane.Tarvello.RaceEvent.RaceEventTrackHandler")

 public:
  std::vector<engine::Ref<RaceEventTrack>> raceEventTracks;
  // "Entry" when the screen opens on a round nobody has scored in yet, else
  // "Progress".
  engine::Ref<engine::Animator> mainScreenAnimator;
  // The reward screen is due: the event's end waits for it.
  bool isWaitingForAnimation = false;

  void OnEnable() override;
  void OnDisable() override;

  // True when nobody in the current round has scored.
  static bool IsNoProgressInRound();
  void OnPlayerTruckAnimEnded();
  void CheckForEventEnd();
  void OnEventTimerEnded();
};

}  // namespace events::race::ui
