#pragma once
// The week's result panel: whether the finished week promoted, demoted or
// kept the player (or kept them in the top league), with the place and the
// reward of the league's reward table for it. The popup queue opens it on
// the city map while a result waits (LeaguesService::ShowLLStatus); its
// claim button, and the back key while it shows, pay the reward once and
// close it. The panel is made once per scene from its template, then only
// shown and hidden.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/leagues/LeagueRecords.h"

namespace leagues::ui {

// The template's name.
inline constexpr std::string_view kResultPanelName = "LeaderboardResultPanel";

enum class LeaderboardPlayerStatus { promoted = 0, demoted = 1, current = 2, topped = 3 };

// The panel's kind of a result, by the leagues of the finished and the next
// week; leagueCount is the number of leagues (the last is the top one).
LeaderboardPlayerStatus StatusOf(const PlayerToPromoteDemote& result, int leagueCount);
// The text key of each kind ("LL_PromotionText", ...).
std::string_view TextKeyOf(LeaderboardPlayerStatus status);

class LeagueResultPanel : public engine::Behaviour {
  TRV_COMPONENT(LeagueResultPanel, "Corvane.TRV.LeaguesLeaderboard.UI.LeaderboardUIPlayerStatus")

 public:
  engine::Ref<engine::ui::Text> InformationText;
  engine::Ref<engine::ui::Text> gemCount;
  engine::Ref<engine::ui::Text> coinCount;
  engine::Ref<engine::GameObject> gemParent;
  engine::Ref<engine::GameObject> coinParent;
  engine::Ref<engine::ui::Button> claimButton;

  // Fills the panel: the text, and each reward part shown only when it pays.
  void ShowStatus(const std::string& info, int gems, int coins);
  bool IsShown() const;
  void Hide();
  // The claim button.
  void ClaimLeagueReward();
};

}  // namespace leagues::ui
