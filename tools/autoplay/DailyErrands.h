#pragma once
// A returning player's daily errands on the menus, done whenever the screen
// offers them, before the journey's next stop:
//
//   daily reward   "DailyRewardPopup" up (waited for up to kPopupWaitSeconds
//                  while Global::isShowingDailyReward says it comes): its
//                  claim button tapped (or, with
//                  RewardChoice::Double, its double button, whose ad screen
//                  the journey answers as any other); the popup is waited on
//                  until the wallet changes or it closes (at most
//                  kPaymentWallSeconds of the wall clock after the tap), then
//                  "daily reward: day N coins A -> B" is printed (", nothing
//                  paid" when the coins did not change) and the popup closed
//                  with "DailyRewardCloseButton" if it is still up. Once a run.
//   daily quest    a quest of the day completed and not claimed (what the
//                  quests icon's dot tells the player): "DailyQuestIconButton"
//                  (the level map's) or "DailyQuestIcon" (the city map's side
//                  column) opens "DailyQuestScreen", its daily tab is chosen, the
//                  quest's "DailyQuestClaim<N>" tapped and the wallet waited on
//                  as above, "daily quest: quest N claimed coins A -> B"
//                  printed; "DailyQuestUnclaimedOk" is answered where it shows,
//                  and "DailyQuestCloseButton" closes the screen once nothing
//                  is left to claim. A quest is tapped once per run.
//
// While an errand is under way (a popup or the quests screen is up for it)
// Look answers true and the journey taps nothing else; a popup whose button
// cannot be reached (another popup in front of it) holds the screen for
// kCoveredSeconds at most, then the journey deals with what covers it. The names are the
// scenes' (the daily reward's popup and the quests screen).

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace autoplay {

struct Tappable;

enum class RewardChoice { Claim, Double };
// "claim" or "double"; nothing for any other text.
std::optional<RewardChoice> ParseRewardChoice(std::string_view text);

class DailyErrands {
 public:
  static constexpr float kPaymentWallSeconds = 15.0f;
  // Game seconds a tap of an errand's button may take before it is tapped again.
  static constexpr float kRetapSeconds = 4.0f;
  // Game seconds the popup is waited for once the city map said it will show.
  static constexpr float kPopupWaitSeconds = 5.0f;
  // Game seconds an errand's popup that is up may show no button to tap
  // (still coming in, or covered) before the errand lets the journey on.
  static constexpr float kCoveredSeconds = 3.0f;

  using Tap = std::function<void(const Tappable&)>;
  using Print = std::function<void(const std::string&)>;
  explicit DailyErrands(RewardChoice choice) : choice_(choice) {}

  // One look at the screen (now in game seconds): taps what an errand asks
  // through `tap`; true while an errand holds the screen.
  bool Look(const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print);
  // A completed quest of the day waits for its claim.
  static bool QuestToClaim();

  int rewardsClaimed() const { return rewardsClaimed_; }
  int questsClaimed() const { return questsClaimed_; }

 private:
  bool LookAtReward(const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print);
  bool LookAtQuests(const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print);
  // True while a button has been missing for less than kCoveredSeconds.
  static bool StillWaiting(std::optional<float>& missingSince, float now);

  RewardChoice choice_;
  // The daily reward: the tap under way, its day and the coins before it.
  bool rewardDone_ = false;
  std::optional<float> rewardTappedAt_;
  double rewardTappedWall_ = 0;
  int rewardDay_ = 0;
  int rewardCoinsBefore_ = 0;
  int rewardGemsBefore_ = 0;
  float rewardClosedAt_ = -100;
  std::optional<float> rewardButtonMissingSince_;
  std::optional<float> rewardAnnouncedAt_;
  int rewardsClaimed_ = 0;
  // The daily quests: the slots tapped this run, and the claim under way.
  std::set<int> questsTapped_;
  std::optional<int> questAwaited_;
  double questTappedWall_ = 0;
  int questCoinsBefore_ = 0;
  int questGemsBefore_ = 0;
  float screenTappedAt_ = -100;
  std::optional<float> openedAt_;  // since when the quests screen is open
  double openedWall_ = 0;          // the same on the wall clock
  bool dailyTabChosen_ = false;
  std::optional<float> questCloseMissingSince_;
  int questsClaimed_ = 0;
};

}  // namespace autoplay
