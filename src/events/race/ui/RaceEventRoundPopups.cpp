/*
 * Fills, opens and closes the popups around one shared pattern. Showing one finds the race's
 * manager, subscribes to a countdown, writes a first time at once, moves the race's state on and
 * clears that popup's queue flag; hiding it unsubscribes and gives the menu HUD back. Texts go
 * from a localised template through placeholder replacement and then Arabic shaping, in that
 * order. With no manager to be found, a popup is shown without being set up.
 */
#include "events/race/ui/RaceEventRoundPopups.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "core/storage/Utility.h"
#include "engine/core/Log.h"
#include "engine/text/TimeSpan.h"
#include "events/race/RaceManager.h"
#include "events/race/RaceService.h"

namespace events::race::ui {

namespace {

using Vessik::Core::Utilities::Utility;

void Write(engine::ui::Text* label, const std::string& text) {
  if (label) label->set_text(text);
}

// A countdown that has run out shows as zero: -5 seconds becomes 0, not a negative time.
engine::TimeSpan Span(int64_t seconds) {
  return engine::TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(0, seconds)));
}

}  // namespace

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search goes on after the inserted text, so a `to` that contains `from` cannot loop: "a" to
  // "aa" turns "aba" into "aabaa". `from` must not be empty, since an empty one matches at every
  // position.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Shaped once the numbers and names are in, so an Arabic line reads whole.
std::string Shaped(const std::string& text) {
  return Localization::IsArabicSelected() ? Localization::ArabicFix(text, false) : text;
}

// Null when the race contract is served by something other than a RaceService, so callers check
// the result before using it.
RaceManager* Manager() {
  auto* service = dynamic_cast<RaceService*>(&contracts::Get<contracts::RaceEvent>());
  return service ? &service->manager() : nullptr;
}

// The number goes in before the name, so a "$" inside a round's name is left alone. A template
// like "Round $: #" with 2 and "Desert" gives "Round 2: Desert".
std::string RoundLine(int roundId, const std::string& roundNameKey) {
  std::string line = ReplaceAll(Localization::Get("raceEventRounds"), "$", std::to_string(roundId));
  return Shaped(ReplaceAll(line, "#", Localization::Get(roundNameKey)));
}

// --- The announcement ---

void RaceEventAnnouncementScreen::OnEnable() {
  RaceManager* race = Manager();
  if (!race) return;
  // OnDisable removes this with a delegate bound to the same object and method, so the two
  // bindings must stay the same. The direct call after it fills the label without waiting for the
  // next tick.
  race->eventActiveTimer.Add(engine::Delegate<int64_t>::Bind(this, &RaceEventAnnouncementScreen::OnEventTimerUpdate));
  OnEventTimerUpdate(race->GetRemainingSeconds());
  InitAnnouncementScreen();
  // Opening the announcement is what starts the round.
  race->StartNextRound();
  EnableMenuHud(false);
  PopUpManager::set_IsRaceEventAnnouncementEnableForUser(false);
}

// Runs before StartNextRound, so the texts come from the round data as it stands on opening.
// Without a current round the labels keep what they had.
void RaceEventAnnouncementScreen::InitAnnouncementScreen() {
  RaceManager* race = Manager();
  const auto round = race ? race->GetCurrentRoundData() : std::nullopt;
  if (!round) return;
  const auto previous = race->GetPreviousRoundData();
  // After an earlier round, "$" in the win line becomes that round's name; the first round has
  // none and takes the general announcement, which GetWithArabicFix has already shaped.
  Write(descTxt.get(),
        previous ? Shaped(ReplaceAll(Localization::Get("raceRoundWin"), "$", Localization::Get(previous->roundNameKey)))
                 : Localization::GetWithArabicFix("raceEventAnnouncement"));
  Write(roundNameTxt.get(), RoundLine(round->roundId, round->roundNameKey));
}

void RaceEventAnnouncementScreen::OnDisable() {
  if (RaceManager* race = Manager())
    race->eventActiveTimer.Remove(
        engine::Delegate<int64_t>::Bind(this, &RaceEventAnnouncementScreen::OnEventTimerUpdate));
  // Outside the manager check, so the HUD comes back even when the manager is gone.
  EnableMenuHud(true);
}

void RaceEventAnnouncementScreen::DisablePopup() {
  RaceEventView::DisablePopup();
  // A closed announcement always leads to the round's main screen (not a
  // scene's teardown, which deactivates without closing).
  contracts::Get<contracts::RaceEvent>().ShowPopup(contracts::RaceEventPopup::mainScreen, nullptr);
}

void RaceEventAnnouncementScreen::OnClickContinueButton() {
  if (MenuSystem::isBackDisabled) return;
  // An exception while closing is logged here and does not leave the button's handler.
  try {
    PlayTap();
    // Without an animator the base calls DisablePopup at once, which is this class's override, so
    // the main screen follows.
    RaceEventView::OnBack();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[Race Event] the announcement's continue failed: ") + e.what());
  }
}

void RaceEventAnnouncementScreen::OnEventTimerUpdate(int64_t secondsLeft) {
  Write(timerTxt.get(), Utility::ToTimeFormatTwoDigit(Span(secondsLeft)));
}

// --- The lost round ---

void RaceEventLostScreen::OnEnable() {
  RaceManager* race = Manager();
  if (!race) return;
  race->eventActiveTimer.Add(engine::Delegate<int64_t>::Bind(this, &RaceEventLostScreen::OnEventTimerUpdate));
  OnEventTimerUpdate(race->GetRemainingSeconds());
  // The lost round's line, before the race starts over.
  if (const auto round = race->GetCurrentRoundData())
    Write(roundNameTxt.get(), RoundLine(round->roundId, round->roundNameKey));
  // The reset happens as the popup opens, so the restart does not depend on the continue tap. It
  // has to stay below the round's line, which reads the current round.
  race->ResetEventData();
  EnableMenuHud(false);
  PopUpManager::set_IsRaceEventLostEnableForUser(false);
}

void RaceEventLostScreen::OnDisable() {
  if (RaceManager* race = Manager())
    race->eventActiveTimer.Remove(engine::Delegate<int64_t>::Bind(this, &RaceEventLostScreen::OnEventTimerUpdate));
  EnableMenuHud(true);
}

void RaceEventLostScreen::OnClickContinueButton() {
  if (MenuSystem::isBackDisabled) return;
  PlayTap();
  // The restarted race's main screen follows through the queue.
  PopUpManager::set_IsRaceEventMainScreenEnableForUser(true);
  // The flag is set before this forced read so that the read can find it. Without a queue the
  // popup still closes.
  if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
  RaceEventView::OnBack();
}

void RaceEventLostScreen::OnEventTimerUpdate(int64_t secondsLeft) {
  Write(timerTxt.get(), Utility::ToTimeFormatTwoDigit(Span(secondsLeft)));
}

// --- The event's end ---

void RaceEventEndScreen::OnEnable() {
  RaceManager* race = Manager();
  if (!race) return;
  race->nextEventActiveTimer.Add(engine::Delegate<int64_t>::Bind(this, &RaceEventEndScreen::OnNextEventTimerUpdate));
  race->UpdateEventOver();
  EnableMenuHud(false);
  PopUpManager::set_IsRaceEventOverEnableForUser(false);
  // Zero fills the label first. The timer starts only after the subscription and this write, so a
  // value raised at once is neither missed nor overwritten.
  OnNextEventTimerUpdate(0);
  race->StartNextEventTimer();
}

void RaceEventEndScreen::OnDisable() {
  if (RaceManager* race = Manager())
    race->nextEventActiveTimer.Remove(
        engine::Delegate<int64_t>::Bind(this, &RaceEventEndScreen::OnNextEventTimerUpdate));
  EnableMenuHud(true);
}

void RaceEventEndScreen::DisablePopup() {
  RaceEventView::DisablePopup();
  // Closed: the phases move the event on and raise what is due next.
  if (RaceManager* race = Manager()) {
    race->StartProcess();
    race->CalculatePosition();
    race->CheckForEventPopups();
  }
}

void RaceEventEndScreen::OnClickContinueButton() {
  if (MenuSystem::isBackDisabled) return;
  PlayTap();
  // Goes through this class's own OnBack, so the button and the back key take the same path.
  OnBack();
}

// StartProcess runs before the base checks whether the popup is open. Without an animator the base
// then calls DisablePopup, which runs StartProcess a second time.
bool RaceEventEndScreen::OnBack() {
  if (RaceManager* race = Manager()) race->StartProcess();
  return RaceEventView::OnBack();
}

void RaceEventEndScreen::OnNextEventTimerUpdate(int64_t secondsLeft) {
  // The localised line carries "HH:MM:SS" as a literal mark for the time; a translation without it
  // shows no countdown.
  const std::string line = ReplaceAll(Localization::Get("raceEventEndTimer"), "HH:MM:SS",
                                      Utility::ToTimeFormatThreeDigit(Span(secondsLeft)));
  Write(timerTxt.get(), Shaped(line));
}

}  // namespace events::race::ui
