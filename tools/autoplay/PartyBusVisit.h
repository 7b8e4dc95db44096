#pragma once
// The party bus as a player visits it from the city map: the venue's play
// button on the map's road ("PartyBusPlay") opens the bus screen (screen
// state 11, "SlotMachineUI"), where
//
//   the gems waiting   "PartyBusClaimButton" is tapped and the wallet waited
//                      on: "party bus claim: gems A -> B"
//   the bus at its stop "PartyBusSendButton" asks for a rewarded ad; the
//                      ad screen is the journey's (watched or skipped as
//                      --ads says); then "party bus sent: trip under way"
//                      when the bus left (its trip or countdown shows), or
//                      "party bus not sent: no trip"
//   the bus away       "party bus away: nothing to send or claim"
//
// and the screen's back button ("BackButton" on "Canvas_SlotMachineState")
// takes the player back to the city map ("party bus: back on the city
// map"), which ends the visit. The screen opening is printed as "party bus
// screen (<scene>)". While the visit is under way Look answers true and the
// journey taps nothing else (but the ad screen).

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace autoplay {

struct Tappable;

class PartyBusVisit {
 public:
  // Game seconds a tap may take before it is tapped again.
  static constexpr float kRetapSeconds = 4.0f;
  // Wall seconds the ad's outcome or the claim's payment is waited for.
  static constexpr float kOutcomeWallSeconds = 30.0f;
  // Game seconds the screen may show neither button before the bus counts
  // as away (its buttons are set a moment after the screen opens).
  static constexpr float kSettleSeconds = 3.0f;
  // Wall seconds the bus is given to leave once its ad closed (the back end
  // records the ad's reward first).
  static constexpr float kAdSettleWallSeconds = 10.0f;
  // Taps of the map's venue button that may fail to open the screen.
  static constexpr int kVenueTaps = 3;

  struct Outcome {
    bool screen = false;   // the bus screen opened
    bool sent = false;     // the send button tapped and the bus left
    bool notSent = false;  // the send button tapped and the bus stayed
    bool claimed = false;  // the claim button tapped (gems before and after)
    bool away = false;     // neither button: the bus on its trip
    bool done = false;     // back on the city map after it
    int gemsBefore = -1, gemsAfter = -1;
  };

  using Tap = std::function<void(const Tappable&)>;
  using Print = std::function<void(const std::string&)>;

  explicit PartyBusVisit(bool asked = false) : asked_(asked) {}
  bool asked() const { return asked_; }
  const Outcome& outcome() const { return out_; }
  // The bus screen shows now.
  static bool ScreenShown();

  bool Look(const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print);
  // The ad screens the journey has closed so far: the send's ad is over
  // once one more closed after the tap.
  void set_adsClosed(int closed) { adsClosed_ = closed; }

 private:
  enum class Step { Map, Screen, AdOutcome, ClaimOutcome, Leave };
  bool TapNamed(const std::vector<Tappable>& shown, const std::string& name, float now, const Tap& tap,
                const std::string& within = {});

  bool asked_ = false;
  Step step_ = Step::Map;
  Outcome out_;
  std::optional<float> tappedAt_;
  float screenSince_ = -1;
  double wallAt_ = 0;
  int venueTaps_ = 0;
  int adsClosed_ = 0;
  int adsClosedAtSend_ = 0;
  double adOverWall_ = -1;  // the wall clock when the send's ad was seen closed
};

}  // namespace autoplay
