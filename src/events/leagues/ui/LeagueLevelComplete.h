#pragma once
// The league part of the level result panel: its common body, or, after a
// league level won with a star, the league body with the league's name and
// the stars the level gave the league. The result scene places it on its
// panel; the leagues' one object finds it there when the result asks.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace leagues::ui {

class LeagueLevelComplete : public engine::Behaviour {
  TRV_COMPONENT(LeagueLevelComplete, "Corvane.TRV.LeaguesLeaderboard.UI.LeaderBoardLevelComplete")

 public:
  engine::Ref<engine::GameObject> CommonLevelCompleteScreen;
  engine::Ref<engine::GameObject> LeaderBoardLevelCompleteScreen;
  engine::Ref<engine::ui::Text> Leagename;
  // The league's star objects, in order.
  std::vector<engine::Ref<engine::GameObject>> Stars;

  // The league body in place of the common one, named after the league.
  void ShowLeaderBoardLevelCompleteScreen(const std::string& leagueName);
  void ShowCommonLevelcomplete();
  // The first starNo stars shown, the others hidden.
  void SetLevelCompleteStar(int starNo);
};

}  // namespace leagues::ui
