#include "events/leagues/ui/LeagueLevelComplete.h"

namespace leagues::ui {

namespace {
void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
  if (engine::GameObject* object = part.get()) object->SetActive(shown);
}
}  // namespace

void LeagueLevelComplete::ShowLeaderBoardLevelCompleteScreen(const std::string& leagueName) {
  if (engine::ui::Text* name = Leagename.get()) name->set_text(leagueName);
  Show(CommonLevelCompleteScreen, false);
  Show(LeaderBoardLevelCompleteScreen, true);
}

void LeagueLevelComplete::ShowCommonLevelcomplete() {
  Show(CommonLevelCompleteScreen, true);
  Show(LeaderBoardLevelCompleteScreen, false);
}

void LeagueLevelComplete::SetLevelCompleteStar(int starNo) {
  for (size_t i = 0; i < Stars.size(); ++i) Show(Stars[i], static_cast<int>(i) < starNo);
}

}  // namespace leagues::ui
