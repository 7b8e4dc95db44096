#pragma once
// The league's main screen: the player's bucket by rank (place, name as plain
// text, stars, the promotion or demotion arrow of the place), the player's
// own row marked, the league's name and the time left to the week's end.
// The screen shows a window of rows around the player's own (the list
// centred on the player); the league icon of the HUD opens it, its close
// button and the back key close it. The screen is made once per scene from
// its template, then only filled, shown and hidden.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/leagues/LeagueRecords.h"

namespace leagues::ui {

// The template's name.
inline constexpr std::string_view kBoardName = "LeaderboardMainScreen";
// Rows the screen holds at once.
inline constexpr int kBoardVisibleRows = 8;

// One row as the board shows it.
struct BoardRow {
  int rank = 0;  // 1 for the first
  std::string name;
  int stars = 0;
  bool own = false;
  PlayerPositionState zone = PlayerPositionState::None;
  // The place's reward by the league's reward table (none: no band holds it).
  bool rewarded = false;
  int gems = 0;
  int coins = 0;
  // The player's thumbnail; none: the row's default picture.
  engine::SpritePtr picture = nullptr;
  bool operator==(const BoardRow&) const = default;
};

// The bucket's rows in the bucket's order (best first), the player's own
// marked by its id, each with the reward its place earns in the league
// `leagueId` of `rewards` (the band the week's result pays).
std::vector<BoardRow> BoardRowsOf(const LLObject& bucket, std::string_view ownPlayerId,
                                  const LeagueRewardData* rewards = nullptr, int leagueId = 1);
// The first row of a window of `visible` rows over `count`, centred on the
// row `own` (none: -1, the window starts at the top) and kept inside the list.
int BoardWindowStart(int count, int own, int visible);
// The league countdown: "MMm:SSs" under an hour, "HHh:MMm" under a day,
// else "DDd:HHh"; nothing left reads "00m:00s".
std::string LeagueCountdown(int64_t millisecondsLeft);

// One row's parts.
class LeagueBoardRow : public engine::Behaviour {
  TRV_COMPONENT(LeagueBoardRow, "Corvane.TRV.LeaguesLeaderboard.UI.LeaderBoardUser")

 public:
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::ui::Text> rankText;
  engine::Ref<engine::ui::Text> playerName;
  engine::Ref<engine::ui::Text> starCount;
  engine::Ref<engine::GameObject> promotionArrow;
  engine::Ref<engine::GameObject> demotionArrow;
  // The place's reward: the gems alone, the coins alone or both.
  engine::Ref<engine::ui::Text> gemCount;
  engine::Ref<engine::ui::Text> coinCount;
  // The player's thumbnail, its template's picture by default.
  engine::Ref<engine::ui::Image> picture;
  // The row it shows.
  BoardRow shown;

  void Configure(const BoardRow& row);

 private:
  engine::SpritePtr defaultPicture_;
};

class LeagueBoard : public engine::Behaviour {
  TRV_COMPONENT(LeagueBoard, "Corvane.TRV.LeaguesLeaderboard.UI.LeaderBoardMainScreen")

 public:
  engine::Ref<engine::ui::Text> leagueName;
  engine::Ref<engine::ui::Text> leagueTimer;
  // Shown while the bucket holds nobody yet.
  engine::Ref<engine::GameObject> emptyNote;
  std::vector<engine::Ref<LeagueBoardRow>> rows;

  // Fills the screen and shows it.
  void Show(const std::string& name, const std::string& timeLeft, const std::vector<BoardRow>& board);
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

  // The rank change: the player's row climbs from the place `from` to the
  // place `to` (0-based, to < from) as the other rows it passed each move one
  // place down, over kClimbSeconds of real time; a place outside the rows
  // shown starts at the window's edge. The rows already show the new order.
  // False when nothing moves.
  bool Climb(int from, int to);
  bool IsClimbing() const { return climbing_ > 0; }
  static constexpr float kClimbSeconds = 1.0f;

 private:
  // The place the shown window starts at, and each row's own position.
  int first_ = 0;
  std::vector<engine::Vector2> slots_;
  int climbing_ = 0;
};

// The league countdown to a week's start: days are written with one figure
// at the least ("2d:04h"), the rest as LeagueCountdown.
std::string LeagueStartCountdown(int64_t millisecondsLeft);

// The league's phases as its HUD icon shows them.
enum class LeagueIconLook {
  Hidden,      // the kill switch, a screen without the icon, or offline and signed out
  Locked,      // below the unlock level
  ComingSoon,  // between weeks with no start date ahead
  StartsIn,    // between weeks, counting down to the next week's start
  Running,     // the week runs, counting down to its end
  KeepParts,   // the back end is busy with the week: the parts stay as they are
  Unchanged,   // online and signed in but no status yet: nothing changes
};
struct LeagueIconFacts {
  bool killSwitch = false;
  // The city map or a level map is showing (not a level, the pause menu,
  // the result or the exterior screen).
  bool onMap = true;
  bool internet = true;
  bool signedIn = false;
  bool hasStatus = false;
  bool unlocked = false;
  int status = 0;
  // The status's start date is set and lies after now.
  bool startAhead = false;
};
LeagueIconLook IconLookFor(const LeagueIconFacts& facts);

// The league's HUD icon: locked below the unlock level, "coming soon" or the
// time to the next week's start between weeks, the week's time left while it
// runs. A tap on the running week's icon opens the main screen, or the entry
// popup while the week's entry quest is not complete; on a locked or
// between-weeks icon, the notice of why no week runs (LeagueNoticePopup).
class LeagueIcon : public engine::Behaviour {
  TRV_COMPONENT(LeagueIcon, "Corvane.TRV.LeaguesLeaderboard.UI.LeaderboarIcon")

 public:
  engine::Ref<engine::GameObject> locked;
  engine::Ref<engine::GameObject> announcement;
  engine::Ref<engine::GameObject> active;
  engine::Ref<engine::GameObject> comingSoon;
  engine::Ref<engine::ui::Text> activeTimer;
  // Shown and hidden with its parent.
  engine::Ref<engine::ui::Text> announcementTimer;

  // Shows the parts of that look.
  void ShowLook(LeagueIconLook look);
  // The look shown last (Hidden before any).
  LeagueIconLook look() const { return look_; }
  void OnTapIcon();

 private:
  LeagueIconLook look_ = LeagueIconLook::Hidden;
};

}  // namespace leagues::ui
