#pragma once
// The league's entry popup: the week's entry quest (the stars a player wins
// before joining a bucket), its bar filling up to the share collected, the
// reward the entry pays, the league's name and the time left to the week's
// end. The popup queue opens it on the level map once a day for a player past
// the unlock level, and again after the level that completed the quest; the
// league icon opens it while the quest is not complete. Its cross and the
// back key close it. The popup is made once per scene from its template,
// then only filled, shown and hidden.

#include <memory>
#include <string>
#include <string_view>

#include "core/timing/Scheduler.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace leagues::ui {

// The template's name.
inline constexpr std::string_view kEntryPopupName = "LeaderboardEntryPopup";
// The bar fills for this long (real time).
inline constexpr float kEntryFillSeconds = 2.0f;

// The share of the entry quest collected (0 to 1; 0 for a quest of no stars).
float EntryQuestFill(int collected, int amount);

// What the popup shows.
struct EntryTexts {
  std::string leagueName;
  std::string quest;     // "Win 10 stars to join the league!"
  std::string progress;  // "9/10"
  std::string gems;      // the entry reward's gems
  std::string reward;    // the top league's first prize
  std::string timeLeft;
};

class LeagueEntryPopup : public engine::Behaviour {
  TRV_COMPONENT(LeagueEntryPopup, "Corvane.TRV.LeaguesLeaderboard.UI.LeaderboardPopupEntry")

 public:
  engine::Ref<engine::ui::Text> leagueName;
  engine::Ref<engine::ui::Text> starCountText;
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::ui::Text> gemCount;
  engine::Ref<engine::ui::Text> rewardText;
  engine::Ref<engine::ui::Text> leagueTimer;
  engine::Ref<engine::ui::Image> progressbar;
  // Shown while the entry reward is paid.
  engine::Ref<engine::GameObject> gemParticle;

  // Fills the texts, shows the popup and starts the bar from empty to `fill`.
  void Show(const EntryTexts& texts, float fill);
  // Shows the reward's sparkle (the entry reward was paid).
  void ShowRewardPaid();
  void SetTimeLeft(const std::string& timeLeft);
  bool IsShown() const;
  void Hide();
  // The close button.
  void Close();
  // The info button: the league's information at its first page.
  void Info();
  // The play button: the league level's street.
  void Play();
  // The rewards button: what each league pays by place.
  void Rewards();
  // A tap outside the panel: the league's information while the player has
  // not seen it, else the popup closes.
  void TouchtoclosePopup();

  void OnDestroy() override;

 private:
  void StopFill();
  std::shared_ptr<Utilities::Scheduler::TimerInstance> fill_;
};

}  // namespace leagues::ui
