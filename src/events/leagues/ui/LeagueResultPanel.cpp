/*
 * Sorts a finished week's result into a status, names the text key for that status and shows the
 * filled panel. The panel keeps no result of its own: a claim goes to the Leagues contract, which
 * is asked to claim whichever result is shown.
 */
#include "events/leagues/ui/LeagueResultPanel.h"

#include "contracts/Contract.h"
#include "contracts/Leagues.h"

namespace leagues::ui {

// League ids count upwards from the lowest league, and a change of league is tested before the top
// one. With five leagues, 4 to 5 is promoted, 5 to 5 is topped and 3 to 3 is current.
LeaderboardPlayerStatus StatusOf(const PlayerToPromoteDemote& result, int leagueCount) {
  if (result.nextLeagueId < result.currentLeagueId) return LeaderboardPlayerStatus::demoted;
  if (result.currentLeagueId < result.nextLeagueId) return LeaderboardPlayerStatus::promoted;
  if (static_cast<int>(result.currentLeagueId) == leagueCount) return LeaderboardPlayerStatus::topped;
  return LeaderboardPlayerStatus::current;
}

std::string_view TextKeyOf(LeaderboardPlayerStatus status) {
  switch (status) {
    case LeaderboardPlayerStatus::promoted:
      return "LL_PromotionText";
    case LeaderboardPlayerStatus::demoted:
      return "LL_DemotionText";
    case LeaderboardPlayerStatus::topped:
      return "LL_TopLeagueStayText";
    case LeaderboardPlayerStatus::current:
      break;
  }
  // The plain stay text also serves a value outside the enum.
  return "LL_StayText";
}

void LeagueResultPanel::ShowStatus(const std::string& info, int gems, int coins) {
  // The panel object is reused, so the button is made clickable again whatever state the last
  // showing left it in.
  if (engine::ui::Button* claim = claimButton.get()) claim->set_interactable(true);
  if (engine::ui::Text* text = InformationText.get()) text->set_text(info);
  if (engine::ui::Text* text = gemCount.get()) text->set_text(std::to_string(gems));
  if (engine::ui::Text* text = coinCount.get()) text->set_text(std::to_string(coins));
  if (engine::GameObject* part = gemParent.get()) part->SetActive(gems >= 1);
  if (engine::GameObject* part = coinParent.get()) part->SetActive(coins >= 1);
  gameObject()->SetActive(true);
}

bool LeagueResultPanel::IsShown() const { return gameObject()->activeInHierarchy(); }

void LeagueResultPanel::Hide() { gameObject()->SetActive(false); }

void LeagueResultPanel::ClaimLeagueReward() { contracts::Get<contracts::Leagues>().ClaimShownLeagueResult(); }

}  // namespace leagues::ui
