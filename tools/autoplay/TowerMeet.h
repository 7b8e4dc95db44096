#pragma once
// The reward tower's popups the queue gives their turn on the city map,
// answered as a player answers them before the journey goes on:
//
//   waiting     while a tower popup is queued and the city map is up, the
//               journey taps nothing else (at most kWaitSeconds of game time
//               from the first look), so the queue can give it its turn
//   rules       the entry popup's first opening shows the rules
//               ("InfoScreens") by itself: the back key closes them
//   entry       "EventStartPopup": its "PlayButton" tapped once, once the
//               popup has settled (kSettleSeconds); a run that
//               does not come (no free run, too few skillets: the rules'
//               second page opens instead) is left with the back key, and
//               the popup then closed with it as well (after kRunSeconds)
//   run         "GameplayMainScreen": the back key asks to leave, the exit
//               popup's "QuitButton" leaves, and the gathered rewards'
//               screen ("RewardScreen_1") is closed with the back key
//   others      the tower's announcement and any other tower popup: the
//               back key
//   other popups  while another automatic popup is open the journey closes
//               it as before (Look answers false)
//
// "tower entry shown", "tower entry: play", "tower run: left", "tower entry:
// closed" are printed as they happen. Without a tower popup queued or shown
// Look answers false and changes nothing.

#include <functional>
#include <string>
#include <vector>

namespace autoplay {

struct Tappable;

class TowerMeet {
 public:
  // Game seconds the city map is held for a queued tower popup.
  static constexpr float kWaitSeconds = 30.0f;
  // Game seconds an answer may take before it is given again.
  static constexpr float kRetapSeconds = 2.0f;
  // Game seconds the entry popup is looked at before Play: its first
  // opening brings the rules a second later, and refuses Play until then.
  static constexpr float kSettleSeconds = 2.5f;
  // Game seconds the run may take to come after Play (its bundle loads).
  static constexpr float kRunSeconds = 20.0f;

  struct Outcome {
    bool entryShown = false;  // the entry popup came
    bool played = false;      // its Play tapped and the run came
    bool runLeft = false;     // the run was left through its exit popup
    bool closed = false;      // the entry popup closed and the map back
  };

  using Tap = std::function<void(const Tappable&)>;
  using Back = std::function<void()>;
  using Print = std::function<void(const std::string&)>;

  // One look (now in game seconds); true while a tower popup is waited for
  // or answered.
  bool Look(const std::vector<Tappable>& shown, float now, bool onTheCityMap, const Tap& tap, const Back& back,
            const Print& print);
  const Outcome& outcome() const { return out_; }

  // A tower popup waits in the automatic queue.
  static bool TowerPopupQueued();

 private:
  bool Due(float now);
  Outcome out_;
  float waitSince_ = -1;
  bool waitOver_ = false;
  bool playTapped_ = false;
  float entrySince_ = -1;
  float playedAt_ = -1;
  float answeredAt_ = -1e9f;
};

}  // namespace autoplay
