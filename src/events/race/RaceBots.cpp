// The four simulated racers of a round (RaceManager's racer half).

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/system/Random.h"
#include "events/race/RaceManager.h"

namespace events::race {

namespace {

// The front entry is the player, whose score is the fuel the racers answer; a round without
// participants counts as 0.
int PlayerScore(const RaceEventRoundProgress& round) {
  return round.participantData.empty() ? 0 : round.participantData.front().score;
}

// Holds a racer at the round's fuel target: with a target of 100, a score of 95 plus an answer of
// 12 ends at 100.
void Cap(RaceEventParticipantData& racer, int target) { racer.score = std::min(racer.score, target); }

}  // namespace

// Puts an interval's clock time on the current UTC day, so the same interval moves on with the
// date: 14:30 is today's midnight plus 52200 seconds.
int64_t RaceManager::IntervalTime(const EventDurationData& time) const {
  return MidnightOf(world_.now()) + int64_t{time.hour} * 3600 + int64_t{time.mins} * kMinute;
}

// The pointer leads into data_.botScoreData and holds until that data is replaced. The player's id
// 0 gives index -1 and so null, as does an id beyond the entry's list; callers skip such a racer.
const RaceEventBotScoreParticipantData* RaceManager::BotInfo(int roundIndex,
                                                             const RaceEventParticipantData& racer) const {
  if (!data_.botScoreData || data_.botScoreData->eventBotScores.empty()) return nullptr;
  const auto& rounds = data_.botScoreData->eventBotScores;
  const RaceEventBotScoreRoundData& entry = roundIndex >= 0 && roundIndex < static_cast<int>(rounds.size())
                                                ? rounds[static_cast<size_t>(roundIndex)]
                                                : rounds.front();
  const int at = racer.uniqueId - 1;
  if (at < 0 || at >= static_cast<int>(entry.participantData.size())) return nullptr;
  return &entry.participantData[static_cast<size_t>(at)];
}

bool RaceManager::IsRaceEventActive() const {
  return CanShowEvent() && data_.botScoreData && !data_.botScoreData->eventBotScores.empty();
}

int RaceManager::GetPassiveScore(const RaceEventBotScoreParticipantData& bot) const {
  return engine::Random::Range(bot.minPassiveScoreVal, bot.maxPassiveScoreVal);
}

// Answers a random percentage of the remainder, rounded up: 30 at 45 percent is 13.5, which gives
// 14. Rounding up keeps a small remainder from being answered with 0 when the percentage is
// positive.
int RaceManager::GetActiveScore(const RaceEventBotScoreParticipantData& bot, int remainingScore) const {
  const int r = engine::Random::Range(bot.minActiveScoreVal, bot.maxActiveScoreVal);
  return static_cast<int>(std::ceil(static_cast<float>(remainingScore * r) / 100.0f));
}

// A remainder below 1 means the racer has answered all the player's fuel so far; it then draws a
// passive amount, which lets it advance while the player stands still.
int RaceManager::CalculateScoreToUpdate(const RaceEventBotScoreParticipantData& bot, int remainingScore) const {
  return remainingScore < 1 ? GetPassiveScore(bot) : GetActiveScore(bot, remainingScore);
}

// Scores while isEventUnlockedInCurrentSession is set; the interval methods below return under
// that flag, so the two ways of scoring do not mix. The work is done on a copy of the progress,
// and an early return leaves the stored one as it was.
void RaceManager::CheckAnUpdateInitialScore() {
  if (!IsRaceEventActive() || !isEventUnlockedInCurrentSession) return;
  RaceEventProgress progress = Progress();
  const std::optional<RaceEventRoundData> roundData = GetCurrentRoundData();
  RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!roundData || !round) return;
  const int player = PlayerScore(*round);
  const int64_t now = world_.now();
  for (RaceEventParticipantData& racer : round->participantData) {
    if (racer.uniqueId == 0) continue;
    const RaceEventBotScoreParticipantData* bot = BotInfo(progress.currentRoundIndex, racer);
    if (!bot) continue;
    // With the player at 50 and 20 already answered, 30 is open; a draw of 40 percent answers 12,
    // and the next call finds 18 open.
    const int unanswered = player - racer.raceEventBotScoreProgress.totalScoresDistributed;
    if (unanswered < 1) continue;
    const int answer = GetActiveScore(*bot, unanswered);
    racer.score += answer;
    Cap(racer, roundData->requiredFuel);
    // The whole answer is counted even where the cap cut the score, so the same player fuel is not
    // answered twice.
    racer.raceEventBotScoreProgress.totalScoresDistributed += answer;
    racer.lastUpdatedScore = now;
  }
  SetProgress(progress);
}

// Gives the racers their opening score once the wait after the round's start is over and while the
// player still has 0. An early return leaves the flag set, so a later call tries again.
void RaceManager::CheckAnForceUpdatePassiveScore() {
  if (!IsRaceEventActive()) return;
  RaceEventProgress progress = Progress();
  const std::optional<RaceEventRoundData> roundData = GetCurrentRoundData();
  RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!round || !round->forceUpdatePassiveBotScore || !roundData) return;
  const int64_t now = world_.now();
  const RaceEventFirebaseData config = world_.config();
  if (now - progress.roundStartTime < int64_t{config.botIntervalZeroWaitTime} * kMinute) return;
  if (PlayerScore(*round) > 0) return;
  for (RaceEventParticipantData& racer : round->participantData) {
    if (racer.uniqueId == 0) continue;
    const RaceEventBotScoreParticipantData* bot = BotInfo(progress.currentRoundIndex, racer);
    if (!bot) continue;
    racer.score += GetPassiveScore(*bot);
    Cap(racer, roundData->requiredFuel);
    racer.lastUpdatedScore = now;
  }
  // Cleared in the same copy that carries the new scores, so one write stores both and the opening
  // score is not paid again.
  round->forceUpdatePassiveBotScore = false;
  SetProgress(progress);
}

// Pays out the budgets that CheckAndSetBotScore put in the interval records: nothing before an
// interval starts, a share per elapsed step while it runs, and the whole remainder after its end.
void RaceManager::CheckAndDistributeBotScore() {
  if (!IsRaceEventActive() || isEventUnlockedInCurrentSession) return;
  RaceEventProgress progress = Progress();
  const std::optional<RaceEventRoundData> roundData = GetCurrentRoundData();
  RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!roundData || !round) return;
  const RaceEventFirebaseData config = world_.config();
  const int64_t step = int64_t{config.botScoreUpdateIntervalInMins} * kMinute;
  // The step is a divisor below, so 0 must not get past this line.
  if (step <= 0) return;
  const int64_t now = world_.now();
  const int64_t today = MidnightOf(now);
  for (RaceEventParticipantData& racer : round->participantData) {
    // A stamp from an earlier day is left to CheckAnUpdateScoresForInactiveDays, because the
    // interval times here are today's.
    if (racer.uniqueId == 0 || racer.lastUpdatedScore == 0 || MidnightOf(racer.lastUpdatedScore) != today) continue;
    const RaceEventBotScoreParticipantData* bot = BotInfo(progress.currentRoundIndex, racer);
    if (!bot) continue;
    for (size_t i = 0; i < bot->raceEventBotScoreIntervals.size(); ++i) {
      const RaceEventBotScoreInterval& interval = bot->raceEventBotScoreIntervals[i];
      const int64_t start = IntervalTime(interval.startTime);
      const int64_t end = IntervalTime(interval.endTime);
      RaceEventBotScoreIntervalData& record = racer.raceEventBotScoreProgress.GetIntervalData(static_cast<int>(i));
      // Zeroing the remainder makes this branch harmless to repeat: later calls add 0.
      if (now > end) {
        racer.score += record.scoreToDistribute;
        Cap(racer, roundData->requiredFuel);
        record.scoreToDistribute = 0;
      } else if (now > start && record.scoreToDistribute >= 1) {
        // Counts whole steps since the last payout, so a long gap between calls is caught up in
        // one go. The max keeps a clock set back from giving a negative count.
        const int64_t steps = std::max<int64_t>(0, now - record.lastScoreUpdatedTime) / step;
        const double stepsInInterval = static_cast<double>(end - start) / static_cast<double>(step);
        // The share is rounded up: two hours at a 5-minute step are 24 steps, so a budget of 31
        // (about 1.29 a step) pays 2 a step.
        const int perStep = stepsInInterval > 0
                                ? static_cast<int>(std::ceil(static_cast<float>(
                                      static_cast<double>(record.totalScoreToDistribute) / stepsInInterval)))
                                : record.totalScoreToDistribute;
        if (steps >= 1) {
          for (int64_t s = 0; s < steps; ++s) {
            if (record.scoreToDistribute < 1) break;
            // The last share can overshoot: 31 at 2 a step stands at -1 after 16 steps. That stops
            // the payouts, and the branch after the interval's end adds the -1, which brings the
            // sum back to 31.
            record.scoreToDistribute -= perStep;
            racer.score += perStep;
          }
          // Advances by whole steps, not to now, so the rest counts towards the next one: 720
          // seconds at a 300-second step pay 2 steps and keep 120.
          record.lastScoreUpdatedTime += steps * step;
          // Ties go to the earlier stamp, so the racer gets the time its step fell due, not the
          // time of this call.
          racer.lastUpdatedScore = record.lastScoreUpdatedTime;
        }
      }
    }
  }
  SetProgress(progress);
}

// Opens today's budget for intervals that have begun; CheckAndDistributeBotScore pays it out
// later, so this has to run first.
void RaceManager::CheckAndSetBotScore() {
  if (!IsRaceEventActive() || isEventUnlockedInCurrentSession) return;
  // Must come before the copy is taken: it stores its own changes, and a copy made earlier would
  // overwrite them below.
  CheckAnUpdateScoresForInactiveDays();
  RaceEventProgress progress = Progress();
  RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!round) return;
  // An exception skips SetProgress, so a half-updated copy is dropped.
  try {
    const int player = PlayerScore(*round);
    const int64_t now = world_.now();
    const int64_t today = MidnightOf(now);
    for (RaceEventParticipantData& racer : round->participantData) {
      if (racer.uniqueId == 0) continue;
      const RaceEventBotScoreParticipantData* bot = BotInfo(progress.currentRoundIndex, racer);
      if (!bot) continue;
      for (size_t i = 0; i < bot->raceEventBotScoreIntervals.size(); ++i) {
        const int64_t start = IntervalTime(bot->raceEventBotScoreIntervals[i].startTime);
        RaceEventBotScoreIntervalData& record = racer.raceEventBotScoreProgress.GetIntervalData(static_cast<int>(i));
        // An interval opens at most one budget a day, as its record is stamped with today's start
        // below. One that began before the round did waits until the next day.
        const bool due = start > progress.roundStartTime && now > start &&
                         (record.lastScoreUpdatedTime == 0 || MidnightOf(record.lastScoreUpdatedTime) != today);
        if (!due) continue;
        const int unanswered = player - racer.raceEventBotScoreProgress.totalScoresDistributed;
        const int budget = CalculateScoreToUpdate(*bot, unanswered);
        // Counting the budget now lets the next interval see a smaller remainder: of 40 open, a 50
        // percent budget leaves 20. A passive budget answers no player fuel and is not counted.
        if (unanswered >= 1) racer.raceEventBotScoreProgress.totalScoresDistributed += budget;
        racer.lastUpdatedScore = start;
        // Stamped with the start, not with now, so the payout also covers the steps that passed
        // before this call.
        record.lastScoreUpdatedTime = start;
        record.scoreToDistribute = budget;
        record.totalScoreToDistribute = budget;
      }
    }
    SetProgress(progress);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("RaceEvent Bot: ") + e.what());
  }
}

// Catches up racers whose last change lies on an earlier UTC day, first settling open budgets and
// then paying fresh ones outright instead of in steps.
void RaceManager::CheckAnUpdateScoresForInactiveDays() {
  if (!IsRaceEventActive() || isEventUnlockedInCurrentSession) return;
  RaceEventProgress progress = Progress();
  const std::optional<RaceEventRoundData> roundData = GetCurrentRoundData();
  RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!roundData || !round) return;
  const int player = PlayerScore(*round);
  const int64_t now = world_.now();
  for (RaceEventParticipantData& racer : round->participantData) {
    if (racer.uniqueId == 0) continue;
    const RaceEventBotScoreParticipantData* bot = BotInfo(progress.currentRoundIndex, racer);
    if (!bot) continue;
    // Days are counted from the midnight before the last change, so a change at 23:00 seen at
    // 01:00 already counts as one day.
    const int64_t base = racer.lastUpdatedScore != 0 ? racer.lastUpdatedScore : progress.roundStartTime;
    const int64_t days = (now - MidnightOf(base)) / kDay;
    if (days < 1) continue;
    // A pass that settles a budget clears its total, so the next pass takes the other branch. Two
    // days with an open budget thus give the old remainder plus one new amount for that interval.
    for (int64_t d = 0; d < days; ++d) {
      for (size_t i = 0; i < bot->raceEventBotScoreIntervals.size(); ++i) {
        const int64_t start = IntervalTime(bot->raceEventBotScoreIntervals[i].startTime);
        if (!(start > progress.roundStartTime && start < now)) continue;
        RaceEventBotScoreIntervalData& record = racer.raceEventBotScoreProgress.GetIntervalData(static_cast<int>(i));
        if (record.totalScoreToDistribute != 0) {
          // An earlier day's budget settles at once, and only once: what is
          // left of it is gone from the record, so today's payouts do not pay
          // it again.
          racer.score += record.scoreToDistribute;
          record.scoreToDistribute = 0;
          record.totalScoreToDistribute = 0;
        } else {
          const int unanswered = player - racer.raceEventBotScoreProgress.totalScoresDistributed;
          const int budget = CalculateScoreToUpdate(*bot, unanswered);
          if (unanswered >= 1) racer.raceEventBotScoreProgress.totalScoresDistributed += budget;
          racer.score += budget;
          Cap(racer, roundData->requiredFuel);
          racer.lastUpdatedScore = start;
          // Today's stamp keeps CheckAndSetBotScore from opening another budget for this interval.
          // The settling branch leaves the old stamp, so there today's budget can still be opened.
          record.lastScoreUpdatedTime = start;
        }
      }
    }
  }
  SetProgress(progress);
}

}  // namespace events::race
