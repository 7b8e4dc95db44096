/*
 * Turns a snapshot of festival facts into what the main screen shows and how its buttons answer.
 * View builds the four cards through Card, which asks CardState for the state and then fills in
 * only the fields that state uses. The tap methods return an action for the caller to carry out.
 * Nothing here is stored or changed, so the same facts give the same answer.
 */
#include "events/festival/FestivalMainScreenModel.h"

#include "core/storage/Utility.h"

namespace events::festival {

using contracts::FestivalEventState;
using Vessik::Core::Utilities::Utility;

// With phase 1 running outside its cool-down and no phase completed, cards 0 to 3 are Locked,
// Unlocked, Cooldown and ComingSoon. Had phase 0 been completed, its card would be Completed.
std::optional<PhaseCardState> FestivalMainScreenModel::CardState(const FestivalScreenFacts& facts, int phase) {
  const int current = facts.CurrentPhase();
  const bool completed = facts.game.IsPhaseCompleted(phase);
  // Either sign is enough: the state moves only when a check runs, so the clock can pass the end
  // while it still says Running.
  const bool ended = facts.state == FestivalEventState::Ended || facts.timeline.IsEventEnded(facts.now);
  // Tested in this order; the first that holds is the card's.
  if (!completed && (phase < current || (phase == current && (facts.InCoolDown() || ended))))
    return PhaseCardState::Locked;
  if (!completed && phase == current && !facts.InCoolDown()) return PhaseCardState::Unlocked;
  // Tested before completed, so a finished phase that lies ahead of the running one still shows
  // its countdown.
  if (phase == current + 1) return PhaseCardState::Cooldown;
  if (phase > current + 1) return PhaseCardState::ComingSoon;
  if (completed) return PhaseCardState::Completed;
  return std::nullopt;
}

PhaseCardView FestivalMainScreenModel::Card(const FestivalScreenFacts& facts, int phase) {
  PhaseCardView card;
  card.phase = phase;
  card.state = CardState(facts, phase);
  if (!card.state) return card;
  const bool key = facts.goldenKey;
  switch (*card.state) {
    case PhaseCardState::Unlocked:
      card.timer = Utility::ToTimeFormatThreeDigit(facts.PhaseRemaining());
      card.progress = facts.game.GetCompletedProgress(phase);
      break;
    case PhaseCardState::Locked:
      card.progress = facts.game.GetCompletedProgress(phase);
      card.withoutGoldenKey = !key;
      card.withGoldenKey = key;
      break;
    case PhaseCardState::Cooldown:
      card.timer = Utility::ToTimeFormatThreeDigit(facts.NextPhaseRemaining());
      break;
    case PhaseCardState::ComingSoon:
      break;
    case PhaseCardState::Completed: {
      // Golden rewards waiting, whether or not the pass is held: the card
      // asks the player to collect them (and offers the pass without it).
      const bool unclaimed = facts.game.hasUnclaimedGoldenRewards(phase);
      // A running phase finished early keeps its countdown as the label; waiting golden rewards
      // then show only through the flags below.
      if (phase == facts.CurrentPhase() && facts.Running() && !facts.InCoolDown()) {
        card.completedLabel = CompletedLabel::PhaseTime;
        card.timer = Utility::ToTimeFormatThreeDigit(facts.PhaseRemaining());
      } else {
        card.completedLabel = unclaimed ? CompletedLabel::Collect : CompletedLabel::Empty;
      }
      // Exactly one of these three flags is true, whatever the pass and the rewards are.
      card.withoutGoldenKey = !key;
      card.withGoldenKeyNotClaimed = key && unclaimed;
      card.withGoldenKeyClaimed = key && !unclaimed;
      break;
    }
  }
  return card;
}

MainScreenView FestivalMainScreenModel::View(const FestivalScreenFacts& facts) {
  MainScreenView view;
  view.timer = Utility::ToTimeFormatThreeDigit(facts.Running() ? facts.EventRemaining() : engine::TimeSpan::Zero);
  view.showGetKey = !facts.goldenKey;
  // Phases count from 0, so above 2 means the fourth and last.
  view.scrollToLastPhase = facts.CurrentPhase() > 2;
  for (int phase = 0; phase < kEventTotalPhases; ++phase) view.cards[phase] = Card(facts, phase);
  return view;
}

ScreenTap FestivalMainScreenModel::GetKeyTapped(const FestivalScreenFacts& facts) {
  // Goes by the state alone, not by the timeline as CardState also does.
  if (facts.state == FestivalEventState::Ended) return {ScreenAction::Close, true};
  return {ScreenAction::OpenGoldenKeyPurchase, true};
}

ScreenTap FestivalMainScreenModel::CardGetKeyTapped(const FestivalScreenFacts& facts, PhaseCardState view) {
  if (facts.Running()) return {ScreenAction::OpenGoldenKeyPurchase, true};
  return {ScreenAction::Back, view != PhaseCardState::Locked};
}

ScreenTap FestivalMainScreenModel::PlayTapped(const FestivalScreenFacts& facts, int phase, int eventScene) {
  // Tested before Running, so without a festival scene the tap does nothing even after the event
  // has stopped.
  if (eventScene == kNowhere) return {ScreenAction::None, true};
  if (!facts.Running()) return {ScreenAction::Back, true};
  return {ScreenAction::OpenLevelMap, true, phase};
}

}  // namespace events::festival
