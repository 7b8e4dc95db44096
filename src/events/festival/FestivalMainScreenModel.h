#pragma once
// What the festival's main screen shows and does: the event countdown, the
// golden-key offers and the row of four phase cards, each in exactly one of
// its five states, and the answer to each of its buttons. Texts are given
// as text-table keys and time texts; the view localises the keys.
//
// A card's state, with c the running phase, is the first that holds of:
//   Locked      not completed, and before c, or c during its cool-down hour
//               or after the event's end
//   Unlocked    not completed, c, outside the cool-down hour
//   Cooldown    c + 1 (counting down to its start from the start of c)
//   ComingSoon  after c + 1
//   Completed   every level of the phase completed
// so a completed phase shows Completed only where no earlier state holds.

#include <array>
#include <optional>
#include <string>

#include "events/festival/FestivalScreenFacts.h"

namespace events::festival {

// EventPhase.State.
enum class PhaseCardState { Unlocked = 0, Locked = 1, Cooldown = 2, ComingSoon = 3, Completed = 4 };

// What a completed card writes under its title.
enum class CompletedLabel {
  Empty,
  // The running phase's countdown (the running phase done early).
  PhaseTime,
  // The collect text: golden rewards of the phase wait to be claimed.
  Collect,
};

struct PhaseCardView {
  int phase = 0;
  // None: no state holds and every state view stays hidden.
  std::optional<PhaseCardState> state;
  // Unlocked: the phase's countdown; Cooldown: the countdown to the phase's
  // start; Completed with PhaseTime: the phase's countdown. Empty otherwise.
  std::string timer;
  CompletedLabel completedLabel = CompletedLabel::Empty;
  // Levels done of the phase, "7/15" (the unlocked and locked views).
  std::string progress;
  // The golden-key groups of the locked and completed views.
  bool withoutGoldenKey = false;
  bool withGoldenKey = false;
  bool withGoldenKeyNotClaimed = false;
  bool withGoldenKeyClaimed = false;
};

struct MainScreenView {
  // The countdown's time after its prefix kTimerKey: the event's time left,
  // zero while the event does not run.
  std::string timer;
  // The get-key buttons and badges: only while the pass is not held.
  bool showGetKey = true;
  // The running phase is the last: the row starts scrolled to its end.
  bool scrollToLastPhase = false;
  std::array<PhaseCardView, kEventTotalPhases> cards;
};

// What a button of the festival's screens asks for.
enum class ScreenAction {
  None,
  // The festival's back action (the topmost festival view closes).
  Back,
  // The main screen closes (the city map re-evaluates its popups).
  Close,
  OpenGoldenKeyPurchase,
  // The festival street's content loads and its level map opens for `phase`.
  OpenLevelMap,
  BackToCityMap,
  // Offline or without the server's time: the timings are checked again and
  // the no-internet popup leads back to the city map.
  NoInternet,
  // The refused-tap sound and nothing else.
  Refuse,
  OpenLevelObjective,
  // Rewards were taken and the festival reward popup shows them.
  OpenRewardScreen,
};

struct ScreenTap {
  ScreenAction action = ScreenAction::None;
  // The ordinary tap sound plays (a refused tap plays its own).
  bool tapSound = false;
  // OpenLevelMap: the phase selected; OpenLevelObjective: the level, from 1.
  int value = 0;
};

class FestivalMainScreenModel {
 public:
  FestivalMainScreenModel() = delete;

  static constexpr const char* kTimerKey = "RVF_MainMenu_Timer";
  static constexpr const char* kCollectKey = "RVF_MainMenu_FT_Sub_2";
  // The horizontal place the row scrolls to when the last phase runs.
  static constexpr float kLastPhaseScroll = 0.98f;
  // The street the festival's scene is not on (no festival scene).
  static constexpr int kNowhere = 25;

  static std::optional<PhaseCardState> CardState(const FestivalScreenFacts& facts, int phase);
  static PhaseCardView Card(const FestivalScreenFacts& facts, int phase);
  static MainScreenView View(const FestivalScreenFacts& facts);

  // The screen's get-key button: closes the screen once the event has ended.
  static ScreenTap GetKeyTapped(const FestivalScreenFacts& facts);
  // A card's get-key button (its locked or completed view): the festival's
  // back action while the event does not run; the locked view's plays no tap
  // sound then.
  static ScreenTap CardGetKeyTapped(const FestivalScreenFacts& facts, PhaseCardState view);
  // A card's play button; `eventScene` is the festival scene's street.
  static ScreenTap PlayTapped(const FestivalScreenFacts& facts, int phase, int eventScene);
};

}  // namespace events::festival
