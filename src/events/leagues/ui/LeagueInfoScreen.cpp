/*
 * Steps a two-page popup and fills its league list. The page is not stored: Page reads it from the
 * active flags of the objects, and Step, Hide and the buttons work by changing those flags.
 */
#include "events/leagues/ui/LeagueInfoScreen.h"

#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "events/leagues/LeaguesService.h"

namespace leagues::ui {

namespace {
void Show(engine::GameObject* page, bool shown) {
  if (page && page->activeSelf() != shown) page->SetActive(shown);
}
}  // namespace

// Page is read before anything is activated, because it gives 0 under an inactive root even if a
// page's own flag is still on. So a reopened popup starts at page 1, or at page 2 with showLeague.
void LeagueInfoScreen::Step(bool showLeague) {
  engine::GameObject* first = page1.get();
  engine::GameObject* second = page2.get();
  const bool wasShown = IsShown();
  const int page = Page();
  if (page == 2) {
    Show(second, showLeague);
    if (!showLeague) Hide();
    return;
  }
  if (!wasShown) gameObject()->SetActive(true);
  const bool toSecond = showLeague || (wasShown && page == 1);
  Show(first, !toSecond);
  Show(second, toSecond);
}

// With three names and five rows, rows 0 to 2 show and 3 and 4 are hidden with their markers.
// Names beyond the rows are dropped, and a playerRow of -1 marks none.
void LeagueInfoScreen::SetLeagues(const std::vector<std::string>& names, int playerRow) {
  for (size_t i = 0; i < leagueNames.size(); ++i) {
    engine::ui::Text* name = leagueNames[i].get();
    if (!name) continue;
    const bool used = i < names.size();
    if (used) name->set_text(names[i]);
    Show(name->gameObject(), used);
    if (i < markers.size()) Show(markers[i].get(), used && static_cast<int>(i) == playerRow);
  }
}

bool LeagueInfoScreen::IsShown() const { return gameObject()->activeInHierarchy(); }

int LeagueInfoScreen::Page() const {
  if (!IsShown()) return 0;
  if (engine::GameObject* second = page2.get(); second && second->activeSelf()) return 2;
  if (engine::GameObject* first = page1.get(); first && first->activeSelf()) return 1;
  return 0;
}

void LeagueInfoScreen::Hide() {
  Show(page1.get(), false);
  Show(page2.get(), false);
  gameObject()->SetActive(false);
}

// The service normally takes the step; without it the screen turns its own page and leaves the
// list as it was.
void LeagueInfoScreen::Next() {
  if (auto* leagues = dynamic_cast<LeaguesService*>(&contracts::Get<contracts::Leagues>())) {
    leagues->ShowInfoScreen(false);
  } else {
    Step(false);
  }
}

void LeagueInfoScreen::Close() { contracts::Get<contracts::Leagues>().CloseLeagueScreen(); }

}  // namespace leagues::ui
