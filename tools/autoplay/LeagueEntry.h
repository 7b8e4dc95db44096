#pragma once
// The weekly league's entry, as a player meets it on the menus:
//
//   entry reward  the entry popup ("LeaderboardEntryPopup") that shows the
//                 week's entry quest complete is watched, not closed, while
//                 the back end's reward comes (its "GemParticle" shows,
//                 "league entry: reward shown") and the popup gives way to
//                 the board by itself; after kRewardWallSeconds with no
//                 reward it is left to the journey, which closes it
//   name input    the league's name input ("LeaderboardNameInput"), where
//                 the league asks a player without a league name for one
//                 (its board, the entry reward that gives way to the
//                 board): the field "PlayerNameField" is tapped (it takes
//                 the keyboard), what it holds that is not the start of the
//                 name is rubbed out a backspace at a time and the rest of
//                 the name typed, then "NameOkButton" tapped ("league name:
//                 typed <name>"). The input waits for the back end's
//                 answer; once it closes the name was taken ("league name:
//                 <name> taken"). A refused name brings the error panel,
//                 whose "NameErrorOkButton" is tapped ("league name: <name>
//                 refused") and the next name of the list tried. With every
//                 name refused the input is left by its cross ("league
//                 name: every name refused; closed"), and so at each later
//                 opening: the errand never loops.
//
// While either is up Look answers true and the journey taps nothing else.

#include <functional>
#include <string>
#include <vector>

namespace autoplay {

struct Tappable;

class LeagueEntry {
 public:
  // Game seconds a tap may take before it is given again.
  static constexpr float kRetapSeconds = 2.0f;
  // Game seconds between two keystrokes.
  static constexpr float kKeystrokeSeconds = 0.5f;
  // Game seconds the back end's answer to a sent name is waited for before
  // OK is tapped again (the input takes no second name while it waits).
  static constexpr float kAnswerSeconds = 20.0f;

  // Wall seconds the complete entry quest's popup is watched for the back
  // end's reward, and game seconds the reward is given to give way to the
  // board.
  static constexpr float kRewardWallSeconds = 15.0f;
  static constexpr float kRewardShownSeconds = 6.0f;

  struct Outcome {
    bool rewardShown = false;          // the entry reward came on its popup
    std::string taken;                 // the name the league took
    std::vector<std::string> refused;  // the names refused on the way, in turn
    bool gaveUp = false;               // every name refused: the input closed
  };

  using Tap = std::function<void(const Tappable&)>;
  // Feeds typed text to the engine's input, as a keyboard does ("\b" is a backspace).
  using Type = std::function<void(const std::string&)>;
  using Print = std::function<void(const std::string&)>;

  // The names tried, in turn.
  explicit LeagueEntry(std::vector<std::string> names = {"Chef Tarvello", "Tarvello Cook", "Street Chef Tav"});

  const Outcome& outcome() const { return out_; }

  bool Look(const std::vector<Tappable>& shown, float now, const Tap& tap, const Type& type, const Print& print);

 private:
  enum class Step { Typing, Sent, GiveUp };
  bool Due(float now);
  // The entry popup with its quest complete: watched while its reward comes.
  bool WatchEntryReward(const std::vector<Tappable>& shown, float now, const Print& print);

  std::vector<std::string> names_;
  size_t next_ = 0;  // the name typed now
  Step step_ = Step::Typing;
  float sentAt_ = -1;
  float actedAt_ = -1;
  float keyedAt_ = -1;
  // The entry popup watched: since when (wall and game seconds), and since
  // when its reward shows.
  bool watching_ = false;
  double watchedSinceWall_ = 0;
  float rewardSince_ = -1;
  Outcome out_;
};

}  // namespace autoplay
