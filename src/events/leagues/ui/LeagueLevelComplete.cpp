/*
 * Swaps the result panel between its common and league bodies, switching both in each call so that
 * one replaces the other, and shows the league's stars by count. Parts that are not set are passed
 * over.
 */
#include "events/leagues/ui/LeagueLevelComplete.h"

#include "app/localisation/Localization.h"
#include "engine/core/Transform.h"

namespace leagues::ui {

namespace {
void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
  if (engine::GameObject* object = part.get()) object->SetActive(shown);
}
}  // namespace

void LeagueLevelComplete::ShowLeaderBoardLevelCompleteScreen(const std::string& leagueName) {
  if (engine::ui::Text* name = Leagename.get()) {
    name->set_text(leagueName);
    // The result screen mirrors for Arabic; its name reads turned back.
    name->transform()->set_localScale({Localization::IsArabicSelected() ? -1.0f : 1.0f, 1, 1});
  }
  Show(CommonLevelCompleteScreen, false);
  Show(LeaderBoardLevelCompleteScreen, true);
}

void LeagueLevelComplete::ShowCommonLevelcomplete() {
  Show(CommonLevelCompleteScreen, true);
  Show(LeaderBoardLevelCompleteScreen, false);
}

void LeagueLevelComplete::SetLevelCompleteStar(int starNo) {
  // A starNo of 2 shows indexes 0 and 1; 0 or less hides all, and a number past the list shows
  // all.
  for (size_t i = 0; i < Stars.size(); ++i) Show(Stars[i], static_cast<int>(i) < starNo);
}

}  // namespace leagues::ui
