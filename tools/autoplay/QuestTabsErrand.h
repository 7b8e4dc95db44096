#pragma once
// The quests screen's achievements and missions tabs as a player visits them
// from a street's level map, once the journey's levels are played:
//
//   open          the level map's quests button "DailyQuestIconButton"
//                 opens "DailyQuestScreen" ("quests tabs: screen open")
//   achievements  "QuestTabAchievements", then its list: "quests tabs:
//                 achievements tab, R rows, C to claim"
//   claim         the claim button of the list's first claimable row (the
//                 list shows those first), the wallet waited on: "quests
//                 tabs: achievement claimed coins A -> B" ("quests tabs: no
//                 achievement to claim" when none is)
//   claim-all     "ClaimAllAchievements" while it takes taps (something is
//                 left to claim): "quests tabs: claim-all coins A -> B", else
//                 "quests tabs: claim-all: nothing left to claim"
//   missions      "QuestTabMissions", then the street's missions: "quests
//                 tabs: missions tab, R rows, C to claim"; their claim-all
//                 "ClaimAllMissions" taken the same way when it takes taps
//                 ("quests tabs: missions claim-all coins A -> B")
//   back          the back key, which closes the screen: "quests tabs: back
//                 on the level map" ends the errand
//
// A step whose button does not come within kStepSeconds ends the errand as
// failed ("quests tabs: failed: ..."). While the errand is under way Look
// answers true and the journey taps nothing else.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace autoplay {

struct Tappable;

class QuestTabsErrand {
 public:
  // Game seconds a tap may take before it is tapped again.
  static constexpr float kRetapSeconds = 4.0f;
  // Game seconds a step may wait for its button or page before it fails.
  static constexpr float kStepSeconds = 20.0f;
  // Wall seconds a claim's payment is waited for.
  static constexpr double kPaymentWallSeconds = 15.0;

  struct Outcome {
    bool opened = false;
    int achievementRows = 0, achievementsToClaim = 0;
    bool claimed = false;  // one achievement's claim paid
    int coinsBeforeClaim = -1, coinsAfterClaim = -1;
    bool claimedAll = false;  // the achievements' claim-all tapped and paid
    int coinsBeforeAll = -1, coinsAfterAll = -1;
    int missionRows = 0, missionsToClaim = 0;
    bool missionsClaimedAll = false;
    bool back = false;  // the screen closed by the back key, the level map under it
    std::string failure;
    bool over = false;
  };

  using Tap = std::function<void(const Tappable&)>;
  using Key = std::function<void()>;
  using Print = std::function<void(const std::string&)>;

  explicit QuestTabsErrand(bool asked = false) : asked_(asked) {}
  bool asked() const { return asked_; }
  bool over() const { return !asked_ || out_.over; }
  const Outcome& outcome() const { return out_; }

  // One look at the screen; `back` presses the back key.
  bool Look(const std::vector<Tappable>& shown, float now, const Tap& tap, const Key& back, const Print& print);

 private:
  enum class Step { Open, Achievements, Claim, ClaimPaid, ClaimAll, ClaimAllPaid, Missions, MissionsPaid, Back };
  bool TapNamed(const std::vector<Tappable>& shown, const std::string& name, const std::string& within, float now,
                const Tap& tap);
  void Next(Step step, float now);
  bool Fail(const std::string& why, const Print& print);
  bool TimedOut(float now) const { return now - since_ >= kStepSeconds; }

  bool asked_ = false;
  Step step_ = Step::Open;
  Outcome out_;
  std::optional<float> tappedAt_;
  float since_ = -1;
  double wallAt_ = 0;
  int coinsBefore_ = 0;
};

}  // namespace autoplay
