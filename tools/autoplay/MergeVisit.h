#pragma once
// The merge event as a player visits it from the city map while the event
// is on (its HUD button "MergeEventIcon" shows there):
//
//   the map       the button is tapped (again after kRetapSeconds while the
//                 event's scene has not come: its bundles may still load),
//                 also while the game's tutorial holds the map with its step
//                 on the button
//   the event     how to play, shown by itself the first time, is closed by
//                 its cross; the hub's "MergePlayButton" starts the saved level
//                 (with no level left the visit leaves at once)
//   the level     played as a player reads the board: a dish a waiting
//                 customer's order shows (the same picture) is double-tapped,
//                 else two equal dishes under an asked one of their kind are
//                 dragged together, else the basket is tapped. The energy
//                 refill, should it come, is closed (the level then plays on
//                 with the energy there is); a revive offer is declined
//   the result    "ContinueButton" back to the hub, then "MergeBackButton"
//                 back to the city map, which ends the visit
//
// "merge event: ..." lines are printed as it goes. While the visit is under
// way Look answers true and the journey taps nothing else. Without the
// event's button on the city map Look answers false and changes nothing.

#include <functional>
#include <string>
#include <vector>

namespace autoplay {

struct Tappable;

class MergeVisit {
 public:
  // Game seconds between two moves on the board (a quick player's pace).
  static constexpr float kMoveSeconds = 0.25f;
  // Game seconds a tap may take before it is tapped again.
  static constexpr float kRetapSeconds = 4.0f;
  // Game seconds a level may last before the visit leaves it through the pause.
  static constexpr float kLevelSeconds = 240.0f;

  struct Outcome {
    bool entered = false;  // the event's scene came
    bool played = false;   // a level started
    bool won = false;      // its result said won
    bool lost = false;     // ... or lost
    bool noLevel = false;  // the hub had no level left to play
    bool done = false;     // back on the city map after it
    int moves = 0;         // the board's gestures made
  };

  using Tap = std::function<void(const Tappable&)>;
  using Back = std::function<void()>;
  using Print = std::function<void(const std::string&)>;

  bool Look(const std::vector<Tappable>& shown, float now, bool onTheCityMap, const Tap& tap, const Back& back,
            const Print& print);
  const Outcome& outcome() const { return out_; }
  // A visit started and is not over yet.
  bool underWay() const { return started_ && !out_.done; }

  // One move on the level's board as the screen shows it; false when no
  // level shows. Public for the tests, which play a level with it.
  static bool PlayOneMove();

 private:
  enum class Step { Map, Event, Level, Result, Leave };
  bool TapNamed(const std::vector<Tappable>& shown, const std::string& name, float now, const Tap& tap);

  Step step_ = Step::Map;
  Outcome out_;
  bool started_ = false;
  float tappedAt_ = -1e9f;
  float movedAt_ = -1e9f;
  float levelSince_ = -1;
};

}  // namespace autoplay
