#pragma once
// The league's information popup, two pages: how a league week works, then
// the list of leagues with a marker on the player's own. The info buttons of
// the main screen and the entry popup open it at its first page; its next
// button turns to the second page and closes it from there; the cross and
// the back key close it. The leagues' one object fills and opens it; it is
// made from its template once per scene, on the first opening.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace leagues::ui {

// The template's name.
inline constexpr std::string_view kInfoScreenName = "LeaderboardInfoScreen";
// The rows of the league list.
inline constexpr int kInfoLeagueRows = 5;

class LeagueInfoScreen : public engine::Behaviour {
  TRV_COMPONENT(LeagueInfoScreen, "Corvane.TRV.LeaguesLeaderboard.UI.LeaderboardInfoScreen")

 public:
  engine::Ref<engine::GameObject> page1;
  engine::Ref<engine::GameObject> page2;
  // One name a league, in league order, each with its marker of the
  // player's league.
  std::vector<engine::Ref<engine::ui::Text>> leagueNames;
  std::vector<engine::Ref<engine::GameObject>> markers;

  // One step: closed or hidden pages show page 1, page 1 turns to page 2,
  // page 2 closes; `showLeague` goes to page 2 (and keeps it open).
  void Step(bool showLeague);
  // The list: one name a league (rows beyond them hidden), the marker on
  // the row `playerRow` (0-based; none when outside).
  void SetLeagues(const std::vector<std::string>& names, int playerRow);
  bool IsShown() const;
  int Page() const;  // 0 while closed
  void Hide();
  // The next button.
  void Next();
  // The cross.
  void Close();
};

}  // namespace leagues::ui
