/*
 * Fills the popup's texts and switches its parts on and off. Show passes its text on to SetInfo
 * without a time, which hides the countdown, so a countdown has to be set by a SetInfo call made
 * after Show. Closing goes through the Leagues contract rather than straight to Hide.
 */
#include "events/leagues/ui/LeagueNoticePopup.h"

#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "engine/core/Transform.h"

namespace leagues::ui {

void LeagueNoticePopup::Show(LeagueNotice kind, const std::string& headerText, const std::string& info) {
  kind_ = kind;
  if (engine::ui::Text* text = header.get()) {
    text->set_text(headerText);
    // Equal flags mean the header is on with no text or off with one, so the object is switched
    // just in those two cases.
    if (text->gameObject()->activeSelf() == headerText.empty()) text->gameObject()->SetActive(!headerText.empty());
  }
  SetInfo(info, std::nullopt);
  gameObject()->SetActive(true);
}

void LeagueNoticePopup::SetInfo(const std::string& info, const std::optional<std::string>& timeLeft) {
  if (engine::ui::Text* text = infoText.get()) text->set_text(info);
  engine::ui::Text* time = timer.get();
  if (!time) return;
  if (timeLeft) time->set_text(*timeLeft);
  engine::Transform* parent = time->transform()->parent();
  // The timer's own object is switched only when it has no parent.
  engine::GameObject* shown = parent ? parent->gameObject() : time->gameObject();
  if (shown->activeSelf() != timeLeft.has_value()) shown->SetActive(timeLeft.has_value());
}

bool LeagueNoticePopup::IsShown() const { return gameObject()->activeInHierarchy(); }

void LeagueNoticePopup::Hide() { gameObject()->SetActive(false); }

void LeagueNoticePopup::Close() { contracts::Get<contracts::Leagues>().CloseLeagueScreen(); }

}  // namespace leagues::ui
