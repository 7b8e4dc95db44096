/*
 * Drives a timed race between the player and bot racers, with its state kept in one saved JSON
 * record. Methods read a copy with Progress(), change it and store it with SetProgress(), so
 * nothing else may save the record between a caller's read and its own save. StartProcess() picks
 * the phase (locked, running or reset) that the score and popup paths then test. A level's stars
 * become fuel in UpdateRaceScoreData(), PlaceRacers() ranks the racers, DecideRound() sets the
 * outcome, and ClaimRoundReward() pays it and moves to the next round. Clock, config and interface
 * calls go through RaceWorld.
 */
#include "events/race/RaceManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/Tutorial.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/Log.h"
#include "engine/system/Random.h"
#include "engine/text/DateTime.h"
#include "events/hooks/EventRunHooks.h"
#include "events/race/RaceKeys.h"
#include "gameplay/level/session/GameManager.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace events::race {

namespace {

// The first three places win.
constexpr int kWinningPlaces = 3;

// The index is signed on purpose: the -1 that GetPreviousRoundData() passes in the first round is
// rejected here, before a cast to size_t could turn it into a huge number.
template <class T>
bool At(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

// The functions capture nothing and look the game's state up when called, so a RaceWorld built
// early still sees later changes of level, config or connection.
RaceWorld RaceWorld::Game() {
  RaceWorld w;
  // Unix seconds, the unit of the start and end times in the progress record.
  w.now = [] { return LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds(); };
  w.online = [] { return MenuSystem::CheckInternetConnection(); };
  // The bundle is the serving object's own; it fills this in.
  w.playerLevel = [] { return PlayerExperience::PL(); };
  w.config = [] { return RaceEventFirebaseDataHandler::Current(); };
  // A level number outside the list counts as 0 stars, which FuelFor() treats as a first win:
  // every star collected then gives fuel.
  w.bestStars = [] {
    const int slot = GameManager::levelNumber;
    return At(Global::starsAchievedPerLevel, slot) ? Global::starsAchievedPerLevel[static_cast<size_t>(slot)] : 0;
  };
  w.chefMode = [] { return Global::isSuperChefGameMode || Global::isPelbinEventGameMode; };
  // The player's leaderboard name goes into the race's record ("You" while
  // there is none); the player's own lane shows the localised name instead.
  w.playerName = [] {
    std::string name = contracts::Get<contracts::Leagues>().DisplayName();
    return name.empty() ? std::string("You") : name;
  };
  w.setPopupFlag = [](RacePopupFlag flag, bool value) {
    switch (flag) {
      case RacePopupFlag::MainScreen:
        PopUpManager::set_IsRaceEventMainScreenEnableForUser(value);
        break;
      case RacePopupFlag::Announcement:
        PopUpManager::set_IsRaceEventAnnouncementEnableForUser(value);
        break;
      case RacePopupFlag::Lost:
        PopUpManager::set_IsRaceEventLostEnableForUser(value);
        break;
      case RacePopupFlag::EventOver:
        PopUpManager::set_IsRaceEventOverEnableForUser(value);
        break;
    }
  };
  w.rebuildPopups = [] {
    // Without a popup manager nothing is rebuilt, so callers need no check of their own.
    if (PopUpManager* popups = PopUpManager::Instance()) {
      popups->AddRaceEventPopupToList();
      popups->ReadDetailsForcefully();
    }
  };
  w.reportLevelFuel = [](int fuel) { Global::fuelCanCollectedAnalytics = fuel; };
  w.screenBusy = events::ScreenHeldForIntroduction;
  w.showIconTutorial = [] {
    contracts::Get<contracts::Tutorial>().DisplayInGameOnBoarding(InGameBoardingIDs::raceEventTapOnIcon);
  };
  return w;
}

// The introduction's callbacks capture this and read world_ and currentState_ when they run, so
// the manager has to stay at one address for as long as they can be called.
RaceManager::RaceManager(RaceWorld world)
    : world_(std::move(world)),
      iconIntroduction_({0.3f, 1.3f, [this] { return !Progress().isTapOnFTUECompleted && world_.online(); },
                         [this] { return currentState_ == RaceEventState::Running; },
                         [this] { return world_.screenBusy(); },
                         [this] {
                           onRaceFTUE.Invoke();
                           world_.showIconTutorial();
                         }}) {
  if (!world_.bundleLoaded) world_.bundleLoaded = [] { return false; };
  if (!world_.screenBusy) world_.screenBusy = [] { return false; };
  if (!world_.showIconTutorial) world_.showIconTutorial = [] {};
}

RaceManager::~RaceManager() = default;

// --- Saved progress ---

RaceEventProgress RaceManager::Progress() {
  // Parsed from the saved text on every call, so the result is a private copy: changes to it are
  // lost unless they go through SetProgress().
  const std::string text = kProgressKey.GetString();
  if (text.empty()) return {};
  std::optional<RaceEventProgress> record = engine::FromJson<RaceEventProgress>(text);
  if (!record) {
    // The comparison avoids writing the same text again on every read, as this method runs many
    // times in one update. A different unreadable text replaces the one kept before.
    if (kUnreadableProgressKey.GetString() != text) kUnreadableProgressKey.SetString(text);
    engine::Log::Warning("[Race Event] the saved \"RaceEventProgress\" is no readable record (" +
                         std::to_string(text.size()) +
                         " characters); a fresh one is used and the text is kept under \"" +
                         std::string(kUnreadableProgressKey.name) + "\"");
    return {};
  }
  // Brings the returned copy into range; the saved text itself changes only with the next save.
  record->Normalise();
  return std::move(*record);
}

// Each call also starts a cloud save, so gather the changes in one copy and save it once.
void RaceManager::SetProgress(const RaceEventProgress& progress) {
  kProgressKey.SetString(engine::ToJson(progress));
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

// No saved key gives nullopt, which lets the caller tell "never raced" from a record with default
// values.
std::optional<std::string> RaceManager::ProgressJson() {
  if (!kProgressKey.Has()) return std::nullopt;
  return engine::ToJson(Progress());
}

void RaceManager::RestoreProgress(const std::string& json) {
  std::optional<RaceEventProgress> record = engine::FromJson<RaceEventProgress>(json);
  if (!record) {
    engine::Log::Warning("[Race Event] the cloud copy's race progress is no readable record; the device's is kept");
    return;
  }
  if (record->Normalise()) engine::Log::Warning("[Race Event] the cloud copy's race progress was out of range");
  // Written to the key directly, since SetProgress() would also start a cloud save in the middle
  // of a restore. The phase is not worked out again here; that takes a StartProcess() call.
  kProgressKey.SetString(engine::ToJson(*record));
}

void RaceManager::OnResetAllPlayerPrefData() {
  kProgressKey.Delete();
  kUnreadableProgressKey.Delete();
}

// An empty result means the data can carry a race. IsLockedValid() keeps the race locked for as
// long as a problem is returned.
std::optional<std::string> RaceManager::DataProblem() const {
  return RaceDataProblem(world_.config(), data_.botScoreData, data_.botNames,
                         static_cast<int>(data_.truckIcons.truckIcons.size()), Progress().isEarlyEventPassed);
}

// --- Phases ---

const RaceEventData* RaceManager::EventOf(const RaceEventProgress& progress,
                                          const RaceEventFirebaseData& config) const {
  // The event is looked up by the weekday it started on, not by today's, so one that runs past
  // midnight keeps its own rounds and duration. A start time below 1 means no event has been
  // started.
  if (progress.eventStartTime < 1) return nullptr;
  return config.GetEventData(WeekdayOf(progress.eventStartTime), progress.isEarlyEventPassed);
}

const RaceEventRoundData* RaceManager::RoundOf(const RaceEventProgress& progress, const RaceEventFirebaseData& config,
                                               int index) const {
  // Null also covers an index past the last round. With three rounds, the claim of the last one
  // moves the index to 3, and callers then find no round to score or settle.
  const RaceEventData* event = EventOf(progress, config);
  if (!event || !At(event->raceEventRounds, index)) return nullptr;
  return &event->raceEventRounds[static_cast<size_t>(index)];
}

// Computed from the config's duration, so a changed config moves the end of a running event, while
// the saved eventEndTime keeps the value from its creation. The duration is in minutes and is
// widened to 64 bits before the multiplication, so a large value cannot overflow an int.
int64_t RaceManager::EventEnd(const RaceEventProgress& progress, const RaceEventData& event) const {
  return progress.eventStartTime + int64_t{event.eventDuration} * kMinute;
}

// Returns a copy because the config it was found in is a local that ends with this call.
std::optional<RaceEventData> RaceManager::GetCurrentEventData() const {
  const RaceEventFirebaseData config = world_.config();
  const RaceEventData* event = EventOf(Progress(), config);
  if (!event) return std::nullopt;
  return *event;
}

// True means the race is locked. Feature switch, connection and level are tested before the data,
// so a player who could not race anyway causes no data error in the log.
bool RaceManager::IsLockedValid() {
  const RaceEventFirebaseData config = world_.config();
  if (!config.enableFeature || !world_.online() || world_.playerLevel() < config.unlockAtXp) return true;
  if (std::optional<std::string> problem = DataProblem()) {
    // The same problem is logged once, not on every pass. The text is cleared when the data is
    // good again, so a problem that comes back is logged anew.
    if (*problem != loggedProblem_) {
      engine::Log::Error("[Race Event] the race is off: " + *problem);
      loggedProblem_ = *problem;
    }
    return true;
  }
  loggedProblem_.clear();
  return false;
}

// The end second still counts as running here, while IsResetValid() and IsEventEnded() already
// treat it as over. ExecuteStates() asks this method first, so at exactly that second the phase is
// Running.
bool RaceManager::IsRunningValid() const {
  const RaceEventProgress progress = Progress();
  if (progress.isEventEndedEarly || progress.eventStartTime < 1) return false;
  const RaceEventFirebaseData config = world_.config();
  const RaceEventData* event = EventOf(progress, config);
  if (!event) return false;
  const int64_t now = world_.now();
  return progress.eventStartTime <= now && now <= EventEnd(progress, *event);
}

// Tells whether the last event is finished with and may give way to a new one. Time alone is not
// enough: the end popup must have been shown, or the player would never learn how the event ended.
bool RaceManager::IsResetValid() const {
  if (!kProgressKey.Has()) engine::Log::Info("Race Event Progress Data is null");
  const RaceEventProgress progress = Progress();
  if (progress.eventStartTime == 0) return true;
  if (progress.isEventEndedEarly && progress.isEndPopUpShown) return true;
  const RaceEventFirebaseData config = world_.config();
  const RaceEventData* event = EventOf(progress, config);
  // The config has no such event now, so there is no end time to wait for.
  if (!event) return true;
  return world_.now() >= EventEnd(progress, *event) && progress.isEndPopUpShown;
}

// A Reset pass may have just created an event, and the second pass finds it and turns the phase to
// Running. If none was created, the second pass ends in Reset again and changes nothing.
void RaceManager::StartProcess() {
  ExecuteStates();
  if (currentState_ == RaceEventState::Reset) ExecuteStates();
}

void RaceManager::ExecuteStates() {
  // Locked is also where the phase stays when the event is over but its end popup has not been
  // shown, since then neither check below holds.
  currentState_ = RaceEventState::Locked;
  if (IsLockedValid()) return;
  if (IsRunningValid()) {
    currentState_ = RaceEventState::Running;
    StartEventTimer();
    return;
  }
  if (IsResetValid()) {
    currentState_ = RaceEventState::Reset;
    ResetAction();
  }
}

void RaceManager::ResetAction() {
  const RaceEventProgress progress = Progress();
  if (progress.eventStartTime == 0) {
    CreateNewEvent();
    return;
  }
  // The check below needs both halves: an event started Monday at 10:00 blocks Monday 20:00, but
  // not Tuesday 01:00 (another weekday) nor the next Monday (seven days on).
  const int64_t now = world_.now();
  // No second event on the weekday of the last one within a day of its start.
  if (WeekdayOf(progress.eventStartTime) == WeekdayOf(now) && now - progress.eventStartTime < kDay) return;
  CreateNewEvent();
}

// Picks the event by today's weekday. A day without a race leaves the record untouched, so the
// phase stays Reset and a later StartProcess() tries again.
void RaceManager::CreateNewEvent() {
  RaceEventProgress progress = Progress();
  const int64_t now = world_.now();
  const RaceEventFirebaseData config = world_.config();
  const RaceEventData* event = config.GetEventData(WeekdayOf(now), progress.isEarlyEventPassed);
  if (!event) return;
  isEventUnlockedInCurrentSession = true;
  ++progress.eventId;
  // Must be set before ResetEventRelatedParameters(), which finds the rounds by the weekday of
  // this start; with the old value it would build the rounds of the previous event, or none.
  progress.eventStartTime = now;
  progress.eventEndTime = now + int64_t{event->eventDuration} * kMinute;
  ResetEventRelatedParameters(progress);
  SetProgress(progress);
  engine::Log::Info("[Race Event] event " + std::to_string(progress.eventId) + " starts");
}

void RaceManager::StartEventTimer() {
  // ExecuteStates() comes here on every Running pass, so the earlier alarm is stopped before a new
  // one is set.
  eventAlarm_.Stop();
  const RaceEventProgress progress = Progress();
  const RaceEventFirebaseData config = world_.config();
  const RaceEventData* event = EventOf(progress, config);
  if (!event) return;
  eventAlarm_.Start(
      progress.eventStartTime, EventEnd(progress, *event),
      [this] {
        // The remaining time is worked out from the saved record at each tick, which means parsing
        // it again; without listeners that work is skipped.
        if (!eventActiveTimer.empty()) eventActiveTimer.Invoke(GetRemainingSeconds());
      },
      [this] { EventTimerEnded(); });
}

// Tells the listeners, then raises the flag before the popup list is rebuilt. The phase is not
// changed here; it moves on with the next StartProcess().
void RaceManager::EventTimerEnded() {
  eventEnded.Invoke();
  world_.setPopupFlag(RacePopupFlag::EventOver, true);
  world_.rebuildPopups();
}

// Returns 0 both when the time is up and when there is no event, so a caller that must tell them
// apart needs IsEventEnded().
int64_t RaceManager::GetRemainingSeconds() const {
  const RaceEventProgress progress = Progress();
  const RaceEventFirebaseData config = world_.config();
  const RaceEventData* event = EventOf(progress, config);
  if (!event) return 0;
  return std::max<int64_t>(0, EventEnd(progress, *event) - world_.now());
}

std::optional<int64_t> RaceManager::GetNextEventStartDay() const {
  const RaceEventProgress progress = Progress();
  const RaceEventFirebaseData config = world_.config();
  // The search starts at the end of the last event. One that ran Monday 10:00 to 22:00 moves it to
  // Tuesday 00:00, as its own weekday is used up; one that ended Tuesday 10:00 leaves it there. If
  // today is already a later day, say Friday, it starts at Friday 00:00 instead.
  int64_t t = progress.eventEndTime;
  if (WeekdayOf(progress.eventEndTime) == WeekdayOf(progress.eventStartTime)) t = MidnightOf(t) + kDay;
  const int64_t today = MidnightOf(world_.now());
  if (today > MidnightOf(t)) t = today;
  // A week holds every weekday once; past it no day will ever have a race.
  for (int tries = 0; tries < 8; ++tries) {
    // Only the first candidate can carry a time of day; the days after it are tried at midnight.
    if (config.GetEventData(WeekdayOf(t), progress.isEarlyEventPassed)) return t;
    t = MidnightOf(t) + kDay;
  }
  engine::Log::Warning("[Race Event] no weekday of the coming week has a race; no next event is counted down");
  return std::nullopt;
}

void RaceManager::StartNextEventTimer() {
  nextEventAlarm_.Stop();
  const std::optional<int64_t> next = GetNextEventStartDay();
  const int64_t now = world_.now();
  // A target already reached, such as this morning's midnight, needs no countdown: the event can
  // start at once through StartProcess().
  if (!next || now >= *next) return;
  const int64_t target = *next;
  // The target is captured by value, so the countdown keeps its day even if the record changes
  // meanwhile.
  nextEventAlarm_.Start(now, target, [this, target] {
    if (!nextEventActiveTimer.empty()) nextEventActiveTimer.Invoke(target - world_.now());
  });
}

// Marks the end popup as shown, which IsResetValid() waits for. The phase follows with the next
// StartProcess().
void RaceManager::UpdateEventOver() {
  RaceEventProgress progress = Progress();
  progress.isEndPopUpShown = true;
  progress.isEarlyEventPassed = progress.eventId > 0;
  SetProgress(progress);
}

// --- Queries ---

bool RaceManager::IsActive() const { return Progress().GetCurrentRound() != nullptr; }

// Tests the phase found by the last ExecuteStates() pass, not the clock, so it can lag behind the
// event's end until the next pass.
bool RaceManager::IsEventActive() const { return IsActive() && currentState_ == RaceEventState::Running; }

bool RaceManager::IsActiveAndBundleLoadedAndStarted() const {
  if (!IsActiveAndBundleLoaded()) return false;
  const RaceEventProgress progress = Progress();
  const RaceEventRoundProgress* round = progress.GetCurrentRound();
  return round && round->roundStatus != RaceEventRoundStatus::NotStarted;
}

// True only for a round in progress. One not yet begun, won or lost gives false, which also stops
// UpdateRaceScoreData() and CalculatePosition() from changing it.
bool RaceManager::CanShowEvent() const {
  if (!IsActiveAndBundleLoaded()) return false;
  const RaceEventProgress progress = Progress();
  const RaceEventRoundProgress* round = progress.GetCurrentRound();
  return round && round->roundStatus == RaceEventRoundStatus::Started;
}

// False when there is no event at all, so it is not the opposite of IsRunningValid().
bool RaceManager::IsEventEnded() const {
  const RaceEventProgress progress = Progress();
  const RaceEventFirebaseData config = world_.config();
  const RaceEventData* event = EventOf(progress, config);
  return event && world_.now() >= EventEnd(progress, *event);
}

bool RaceManager::CanShowMainScreenToday() const {
  const RaceEventProgress progress = Progress();
  // Compares calendar days, not 24 hours: a screen seen at 23:50 may show again at 00:10. Zero
  // means it was never seen.
  return progress.lastSeenMainScreen == 0 || MidnightOf(progress.lastSeenMainScreen) < MidnightOf(world_.now());
}

// --- Rounds ---

std::optional<RaceEventRoundData> RaceManager::GetCurrentRoundData() const {
  const RaceEventProgress progress = Progress();
  const RaceEventFirebaseData config = world_.config();
  const RaceEventRoundData* round = RoundOf(progress, config, progress.currentRoundIndex);
  if (!round) return std::nullopt;
  return *round;
}

// After ClaimRoundReward() has moved the index on, this is the round just paid. In the first round
// there is none and the result is empty.
std::optional<RaceEventRoundData> RaceManager::GetPreviousRoundData() const {
  const RaceEventProgress progress = Progress();
  const RaceEventFirebaseData config = world_.config();
  const RaceEventRoundData* round = RoundOf(progress, config, progress.currentRoundIndex - 1);
  if (!round) return std::nullopt;
  return *round;
}

bool RaceManager::IsFinalRound() const {
  const RaceEventProgress progress = Progress();
  const RaceEventFirebaseData config = world_.config();
  const RaceEventData* event = EventOf(progress, config);
  // With three rounds this holds for index 2, and also for 3, where the index stands once the last
  // reward is claimed.
  return event && progress.currentRoundIndex >= static_cast<int>(event->raceEventRounds.size()) - 1;
}

// Participant 0 is the player and the rest are bots, so both random picks must give the player's
// truck and name at index 0. Other methods rely on this order and take front() as the player.
RaceEventRoundProgress RaceManager::NewRound(int roundId, int playerTruckId) const {
  RaceEventRoundProgress round;
  round.roundId = roundId;
  const int truckCount = static_cast<int>(data_.truckIcons.truckIcons.size());
  std::string player = world_.playerName();
  if (player.empty()) player = "You";
  const std::optional<std::vector<int>> trucks =
      GetRandomUniqueTruckIds(truckCount, kNumberOfParticipants, playerTruckId);
  const std::optional<std::vector<std::string>> names =
      GetRandomUniquenames(data_.botNames, kNumberOfParticipants, player);
  // A list too short for a round gives no participants (the data check keeps
  // the race off before that can happen).
  if (!trucks || !names) return round;
  for (int i = 0; i < kNumberOfParticipants; ++i) {
    RaceEventParticipantData p;
    p.uniqueId = i;
    p.truckId = (*trucks)[static_cast<size_t>(i)];
    p.userName = (*names)[static_cast<size_t>(i)];
    round.participantData.push_back(std::move(p));
  }
  return round;
}

// Works on the caller's copy and saves nothing. The record's eventStartTime must already be that
// of the event to be set up.
void RaceManager::ResetEventRelatedParameters(RaceEventProgress& progress) const {
  progress.currentRoundIndex = 0;
  progress.roundStartTime = world_.now();
  progress.isEndPopUpShown = false;
  progress.isEventEndedEarly = false;
  const int truckCount = static_cast<int>(data_.truckIcons.truckIcons.size());
  // An empty icon list gives truck 0 instead of a draw from an empty range.
  progress.playerTruckId = truckCount > 0 ? engine::Random::Range(0, truckCount) : 0;
  progress.raceEventRoundProgress.clear();
  const RaceEventFirebaseData config = world_.config();
  const RaceEventData* event = EventOf(progress, config);
  if (!event) return;
  for (const RaceEventRoundData& round : event->raceEventRounds)
    progress.raceEventRoundProgress.push_back(NewRound(round.roundId, progress.playerTruckId));
  // The first round gets this flag here; later ones get it in ClaimRoundReward() as they become
  // current.
  if (RaceEventRoundProgress* first = progress.GetCurrentRound()) first->forceUpdatePassiveBotScore = true;
}

// Starts the round at the current index and does not advance it: ClaimRoundReward() or a reset has
// already done that.
void RaceManager::StartNextRound() {
  RaceEventProgress progress = Progress();
  const RaceEventFirebaseData config = world_.config();
  if (progress.currentRoundIndex < 0 || !RoundOf(progress, config, progress.currentRoundIndex)) return;
  RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!round) {
    progress.raceEventRoundProgress.push_back(NewRound(progress.currentRoundIndex, progress.playerTruckId));
    round = &progress.raceEventRoundProgress.back();
  }
  // Read before the status is overwritten, so calling this again on a running round reports no
  // second start.
  const bool starts = round->roundStatus == RaceEventRoundStatus::NotStarted;
  round->roundStatus = RaceEventRoundStatus::Started;
  round->isIntroShown = true;
  const int roundId = round->roundId;
  SetProgress(progress);
  if (starts) analytics_.TrackRaceStart(0, roundId);
}

// The event keeps its id and times; only its rounds, scores and the player's truck are made anew.
// The save has to come before StartNextRound(), which reads the record for itself.
void RaceManager::ResetEventData() {
  RaceEventProgress progress = Progress();
  ResetEventRelatedParameters(progress);
  SetProgress(progress);
  StartNextRound();
}

// Pays only for improvement: 3 stars on a first win give 3, 3 after a best of 1 give 2, and 2
// after a best of 2 give 0. Repeating a 3-star level still gives 1. The best must be the one from
// before this run, or the gain would be lost.
int RaceManager::FuelFor(int starsCollected, int bestStars) {
  if (starsCollected < 1) return 0;
  if (bestStars <= 0) return starsCollected;
  if (starsCollected > bestStars) return starsCollected - bestStars;
  return starsCollected == 3 && bestStars == 3 ? 1 : 0;
}

void RaceManager::UpdateRaceScoreData(int starsCollected) {
  if (!CanShowEvent()) return;
  if (world_.chefMode() || !world_.online() || currentState_ != RaceEventState::Running) return;
  const int fuel = FuelFor(starsCollected, world_.bestStars());
  RaceEventProgress progress = Progress();
  const RaceEventFirebaseData config = world_.config();
  const RaceEventRoundData* roundData = RoundOf(progress, config, progress.currentRoundIndex);
  RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!roundData || fuel == 0 || !round || round->roundStatus != RaceEventRoundStatus::Started) return;
  if (round->participantData.empty()) return;
  RaceEventParticipantData& player = round->participantData.front();
  // Capped at the round's goal: with 8 of 10 collected, 3 more fuel gives 10, not 11.
  player.score = std::min(player.score + fuel, roundData->requiredFuel);
  // PlaceRacers() breaks ties by this time, with the earlier one ahead.
  player.lastUpdatedScore = world_.now();
  // Saved before the next call, so the record already holds the player's new score when it runs.
  SetProgress(progress);
  CheckAnUpdateInitialScore();
  // The result screen shows the level's whole fuel, the cap notwithstanding.
  fuelCansCollected.Invoke(fuel);
  world_.reportLevelFuel(fuel);
}

// Sorts a list of indices and writes the places, from 0, into the racers without moving them,
// since front() must remain the player. Scores 5, 7, 5 last updated at 100, 90, 80 give places 2,
// 0, 1. Racers equal in both keep their list order, which puts the player ahead.
void PlaceRacers(RaceEventRoundProgress& round) {
  std::vector<size_t> order(round.participantData.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto& racers = round.participantData;
  std::stable_sort(order.begin(), order.end(), [&racers](size_t a, size_t b) {
    if (racers[a].score != racers[b].score) return racers[a].score > racers[b].score;
    return racers[a].lastUpdatedScore < racers[b].lastUpdatedScore;
  });
  for (size_t place = 0; place < order.size(); ++place)
    round.participantData[order[place]].curPosition = static_cast<int>(place);
}

void RaceManager::CalculatePosition() {
  // Outside a round in progress the saved places are left as they are.
  if (!CanShowEvent()) return;
  RaceEventProgress progress = Progress();
  const RaceEventFirebaseData config = world_.config();
  if (!RoundOf(progress, config, progress.currentRoundIndex)) return;
  RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!round) return;
  PlaceRacers(*round);
  SetProgress(progress);
}

// Brings the bots up to date, ranks the racers and decides the round if it can be decided. The
// result is empty when there is nothing to settle, otherwise the round's status, which may still
// be Started.
std::optional<RaceEventRoundStatus> RaceManager::SettleCurrentRound() {
  if (!IsBundleLoaded() || !Progress().GetCurrentRound()) return std::nullopt;
  CheckAnForceUpdatePassiveScore();
  CheckAndDistributeBotScore();
  CheckAndSetBotScore();
  // Read only after the three bot updates, because a copy taken earlier would overwrite their
  // results when it is saved below.
  RaceEventProgress progress = Progress();
  const RaceEventFirebaseData config = world_.config();
  RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!round) return std::nullopt;
  PlaceRacers(*round);
  if (const RaceEventRoundData* roundData = RoundOf(progress, config, progress.currentRoundIndex)) {
    const RaceEventParticipantData* player = nullptr;
    for (const RaceEventParticipantData& p : round->participantData)
      if (p.uniqueId == 0) player = &p;
    std::vector<const RaceEventParticipantData*> byPlace;
    for (const RaceEventParticipantData& p : round->participantData) byPlace.push_back(&p);
    std::stable_sort(byPlace.begin(), byPlace.end(),
                     [](const auto* a, const auto* b) { return a->curPosition < b->curPosition; });
    const size_t first = std::min<size_t>(kWinningPlaces, byPlace.size());
    // With fewer than three racers this starts false, so the bots alone cannot end the round.
    bool firstThreeDone = first == static_cast<size_t>(kWinningPlaces);
    for (size_t i = 0; i < first; ++i) firstThreeDone = firstThreeDone && byPlace[i]->score >= roundData->requiredFuel;
    // The player's own finish is tested first, as the player may be one of the first three. With a
    // goal of 10, a player at 10 in place 2 wins and in place 3 loses; a player at 6 loses once
    // the first three all have 10.
    if (player && player->score >= roundData->requiredFuel)
      DecideRound(progress, *round, *roundData, player->curPosition < kWinningPlaces);
    else if (firstThreeDone)
      DecideRound(progress, *round, *roundData, false);
  }
  const RaceEventRoundStatus status = round->roundStatus;
  SetProgress(progress);
  return status;
}

bool RaceManager::IsUserCompletedRound() const {
  const RaceEventProgress progress = Progress();
  const RaceEventFirebaseData config = world_.config();
  const RaceEventRoundData* roundData = RoundOf(progress, config, progress.currentRoundIndex);
  const RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!roundData || !round) return false;
  for (const RaceEventParticipantData& p : round->participantData)
    if (p.uniqueId == 0) return p.score >= roundData->requiredFuel;
  return false;
}

// Counted from 0 and only as fresh as the last saved ranking. A missing round also gives 0, the
// same as first place.
int RaceManager::GetPlayerPosition() const {
  const RaceEventProgress progress = Progress();
  const RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!round || round->participantData.empty()) return 0;
  return round->participantData.front().curPosition;
}

// Trusts the saved places and does not rank by itself, so CalculatePosition() should have run
// first. It sorts a copy, leaving the record's order alone.
bool RaceManager::IsFirstThreePosCompleted() const {
  const RaceEventProgress progress = Progress();
  const RaceEventFirebaseData config = world_.config();
  const RaceEventRoundData* roundData = RoundOf(progress, config, progress.currentRoundIndex);
  const RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!roundData || !round) return false;
  std::vector<RaceEventParticipantData> byPlace = round->participantData;
  std::stable_sort(byPlace.begin(), byPlace.end(),
                   [](const auto& a, const auto& b) { return a.curPosition < b.curPosition; });
  const size_t first = std::min<size_t>(kWinningPlaces, byPlace.size());
  for (size_t i = 0; i < first; ++i)
    if (byPlace[i].score < roundData->requiredFuel) return false;
  return true;
}

// Changes the caller's copy only. If the caller does not save it, the outcome is lost and the
// finish is reported again next time. The popup flag is raised on every call, even when the
// outcome was already known.
void RaceManager::DecideRound(RaceEventProgress& progress, RaceEventRoundProgress& round,
                              const RaceEventRoundData& roundData, bool won) {
  const RaceEventRoundStatus status = won ? RaceEventRoundStatus::Completed : RaceEventRoundStatus::Failed;
  const int place = round.participantData.empty() ? 0 : round.participantData.front().curPosition;
  // Reported once, on the change.
  if (round.roundStatus != status) analytics_.TrackRaceFinish(place + 1, round.roundId, won);
  round.roundStatus = status;
  (void)progress;
  (void)roundData;
  world_.setPopupFlag(won ? RacePopupFlag::MainScreen : RacePopupFlag::Lost, true);
}

void RaceManager::CheckForEventPopups() {
  RaceEventProgress progress = Progress();
  const RaceEventFirebaseData config = world_.config();
  const RaceEventRoundData* roundData = RoundOf(progress, config, progress.currentRoundIndex);
  RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!IsBundleLoaded() || !progress.isTapOnFTUECompleted || !round || !roundData) return;
  const int64_t now = world_.now();
  // Comes before the test for Running, because an event that is over no longer has that phase. The
  // record is unchanged up to here, so nothing needs saving.
  if (!progress.isEndPopUpShown && (now >= progress.eventEndTime || progress.isEventEndedEarly)) {
    world_.setPopupFlag(RacePopupFlag::EventOver, true);
    world_.rebuildPopups();
    return;
  }
  if (currentState_ != RaceEventState::Running) return;
  if (round->roundStatus == RaceEventRoundStatus::NotStarted) {
    // StartNextRound() sets isIntroShown, so the announcement is asked for on each map visit until
    // the round is started.
    if (!round->isIntroShown) {
      engine::Log::Info("RaceEvent: Race Event Manager => IsRaceEventAnnouncementEnableForUser is enabled");
      world_.setPopupFlag(RacePopupFlag::Announcement, true);
      world_.rebuildPopups();
    }
    return;
  }
  // The decisions below read the saved places of this copy.
  const int place = round->participantData.empty() ? 0 : round->participantData.front().curPosition;
  const bool playerDone =
      !round->participantData.empty() && round->participantData.front().score >= roundData->requiredFuel;
  // A round already decided comes through here again on later visits. Its status does not change,
  // so nothing is reported, but its popup is raised again until the index moves on or the event is
  // reset.
  if (playerDone) {
    DecideRound(progress, *round, *roundData, place < kWinningPlaces);
  } else if (IsFirstThreePosCompleted()) {
    DecideRound(progress, *round, *roundData, false);
  } else if (round->isIntroShown && round->roundStatus == RaceEventRoundStatus::Started && !isMainScreenSeenOnce &&
             !progress.isEventEndedEarly && CanShowMainScreenToday()) {
    world_.setPopupFlag(RacePopupFlag::MainScreen, true);
  }
  world_.rebuildPopups();
  SetProgress(progress);
}

bool RaceManager::ClaimRoundReward() {
  RaceEventProgress progress = Progress();
  const RaceEventFirebaseData config = world_.config();
  const RaceEventRoundData* roundData = RoundOf(progress, config, progress.currentRoundIndex);
  RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!roundData || !round || round->roundStatus != RaceEventRoundStatus::Completed || round->isRewardClaimed) {
    engine::Log::Warning("[Race Event] no round reward is due; nothing is granted");
    return false;
  }
  const int place = round->participantData.empty() ? 0 : round->participantData.front().curPosition;
  // A place beyond the reward list gives an empty id, which grants nothing and logs no warning
  // further down.
  const std::string rewardId =
      At(roundData->roundReward, place) ? roundData->roundReward[static_cast<size_t>(place)] : std::string();
  const int roundId = round->roundId;
  // IsFinalRound() reads the saved record, so it is asked before the new index is saved. In the
  // second of three rounds it answers false now; after the save, with the index at 2, it would
  // answer true and end the event a round early.
  const bool final = IsFinalRound();
  round->isRewardClaimed = true;
  ++progress.currentRoundIndex;
  progress.roundStartTime = world_.now();
  // Null after the last round, when there is no next one to mark.
  if (RaceEventRoundProgress* next = progress.GetCurrentRound()) next->forceUpdatePassiveBotScore = true;
  // Ends the event even with time left: IsRunningValid() turns false, and the end popup is all
  // that IsResetValid() still waits for.
  if (final) progress.isEventEndedEarly = true;
  isEventUnlockedInCurrentSession = true;
  // Written off before the grant: a second tap or a restart in between pays nothing.
  SetProgress(progress);
  std::vector<contracts::RewardsData> rewards = contracts::Get<contracts::Rewards>().GetRewardData(rewardId);
  // The grant's reports name the race, the round and the place won (from 1).
  for (contracts::RewardsData& r : rewards) {
    r.trackingValue = std::string(kRaceEventName);
    r.trackingValueAttri2 = std::to_string(roundId);
    r.trackingValueAttri3 = std::to_string(place + 1);
  }
  if (!rewards.empty())
    contracts::Get<contracts::Rewards>().GiveRewards(rewards, false, {}, true, 1);
  else if (!rewardId.empty())
    engine::Log::Warning("[Race Event] the reward \"" + rewardId + "\" names no reward");
  // The next round's announcement, or the event's end after the last round
  // or past the event's time.
  world_.setPopupFlag(final || IsEventEnded() ? RacePopupFlag::EventOver : RacePopupFlag::Announcement, true);
  world_.rebuildPopups();
  // Works the phase out from the record saved above, so after the last round the race leaves
  // Running at once.
  StartProcess();
  return true;
}

// The order matters: bot scores first, then the places that rest on them, then the popups, which
// decide the round by the saved places.
void RaceManager::OnMapScreen() {
  // A failure skips the remaining steps of this visit, but the screen change goes on. What earlier
  // steps have saved stays, and the next visit starts again from the record.
  try {
    CheckAnForceUpdatePassiveScore();
    CheckAndDistributeBotScore();
    CheckAndSetBotScore();
    CalculatePosition();
    CheckForEventPopups();
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[Race Event] the screen change's update failed: ") + e.what());
  }
}

}  // namespace events::race
