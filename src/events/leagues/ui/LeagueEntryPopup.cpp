/*
 * Fills and shows the popup, and runs the timer that grows its progress bar. Show writes the
 * texts, activates the object and starts the timer, whose handle is kept in fill_; Hide, OnDestroy
 * and a repeated Show end it through StopFill. The buttons hold no league logic and pass the tap
 * to the leagues contract. Info and Rewards need the concrete LeaguesService and do nothing when
 * the cast fails.
 */
#include "events/leagues/ui/LeagueEntryPopup.h"

#include <algorithm>

#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "events/leagues/LeaguesService.h"
#include "state/global/Global.h"

namespace leagues::ui {

// 9 of 10 gives 0.9, 12 of 10 is held at 1, and the early return keeps a zero amount out of the
// division.
float EntryQuestFill(int collected, int amount) {
  if (amount <= 0) return 0.0f;
  return std::clamp(static_cast<float>(collected) / static_cast<float>(amount), 0.0f, 1.0f);
}

void LeagueEntryPopup::Show(const EntryTexts& texts, float fill) {
  if (engine::ui::Text* text = leagueName.get()) text->set_text(texts.leagueName);
  if (engine::ui::Text* text = starCountText.get()) text->set_text(texts.quest);
  if (engine::ui::Text* text = progressText.get()) text->set_text(texts.progress);
  if (engine::ui::Text* text = gemCount.get()) text->set_text(texts.gems);
  if (engine::ui::Text* text = rewardText.get()) text->set_text(texts.reward);
  SetTimeLeft(texts.timeLeft);
  // A sparkle left on by ShowRewardPaid must not carry over to the next opening.
  if (engine::GameObject* sparkle = gemParticle.get()) sparkle->SetActive(false);
  gameObject()->SetActive(true);
  // An earlier timer still running would write its own share to the same bar.
  StopFill();
  engine::ui::Image* bar = progressbar.get();
  if (!bar) return;
  bar->set_fillAmount(0.0f);
  // The bar grows to its share in real time, then stands exactly there.
  engine::Ref<engine::ui::Image> target(bar);
  // The first callback gets the share of time left, counting down: with fill 0.8 and 0.25 left the
  // bar stands at 0.75 * 0.8 = 0.6. The second sets the exact end value. Both hold the bar by Ref
  // and check it, as it may be gone by then.
  fill_ = Utilities::Scheduler::Schedule(
      kEntryFillSeconds,
      [target, fill](float shareLeft) {
        if (engine::ui::Image* image = target.get()) image->set_fillAmount((1.0f - shareLeft) * fill);
      },
      [target, fill] {
        if (engine::ui::Image* image = target.get()) image->set_fillAmount(fill);
      },
      false);
}

void LeagueEntryPopup::ShowRewardPaid() {
  if (engine::GameObject* sparkle = gemParticle.get()) sparkle->SetActive(true);
}

void LeagueEntryPopup::SetTimeLeft(const std::string& timeLeft) {
  if (engine::ui::Text* text = leagueTimer.get()) text->set_text(timeLeft);
}

bool LeagueEntryPopup::IsShown() const { return gameObject()->activeInHierarchy(); }

void LeagueEntryPopup::Hide() {
  StopFill();
  gameObject()->SetActive(false);
}

void LeagueEntryPopup::Close() { contracts::Get<contracts::Leagues>().CloseLeagueScreen(); }

void LeagueEntryPopup::Info() {
  if (auto* leagues = dynamic_cast<LeaguesService*>(&contracts::Get<contracts::Leagues>()))
    leagues->ShowInfoScreen(false);
}

void LeagueEntryPopup::Play() { contracts::Get<contracts::Leagues>().PlayLeagueLevel(); }

void LeagueEntryPopup::Rewards() {
  if (auto* leagues = dynamic_cast<LeaguesService*>(&contracts::Get<contracts::Leagues>())) leagues->ShowRewardScreen();
}

void LeagueEntryPopup::TouchtoclosePopup() {
  if (Global::isLeaderboardInfoShowed()) {
    Close();
  } else {
    Info();
  }
}

void LeagueEntryPopup::OnDestroy() { StopFill(); }

void LeagueEntryPopup::StopFill() {
  if (fill_) fill_->DeleteTimer();
  fill_.reset();
}

}  // namespace leagues::ui
