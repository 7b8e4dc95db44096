// The festival's screens as the player meets them: the main screen's phase
// cards (which of the five views each card shows on the event's clock, its
// countdowns, progress and golden-key groups) and its buttons; the level
// map's cards (the next level, ticks, sprites, the golden reward's marks,
// the truck), its level and quick-play buttons and its claims, which save
// their marks before anything is paid.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "contracts/CloudSave.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "events/festival/FestivalLevelMapModel.h"
#include "events/festival/FestivalMainScreenModel.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalScreenFacts.h"
#include "support/EngineTest.h"

namespace events::festival::screens_test {
namespace {

using contracts::FestivalEventState;
using contracts::RewardDataType;
using State = PhaseCardState;
using Action = ScreenAction;

// Milliseconds, the unit of startTime and now, which lets the tests give times as hours after the
// start.
constexpr int64_t kHour = FestivalTimeline::kHourMs;
constexpr int64_t kStart = 1'704'067'200'000;  // 2024-01-01 00:00

// The event of the authored durations (phases of 167 hours, one-hour
// cool-downs), `hours` after its start.
FestivalScreenFacts At(double hours, FestivalEventState state = FestivalEventState::Running, bool key = false) {
  // Each call gives a new record with no level completed; tests add progress to facts.game
  // themselves. The pass is set in facts.goldenKey, while game.isGoldenKeyPurchased keeps its
  // default of false.
  FestivalScreenFacts facts;
  facts.state = state;
  facts.timeline = FestivalTimeline::Of(RuvaneFestivalData{.startTime = kStart}, RvfFirebaseData{});
  // Hours may be fractional: 167.5 gives 603,000,000 ms, half an hour into the first cool-down,
  // which runs from hour 167 to 168.
  facts.now = kStart + static_cast<int64_t>(hours * kHour);
  facts.goldenKey = key;
  facts.online = true;
  return facts;
}

// Completes the first levels from index 0 and leaves both claims open, so their rewards count as
// waiting. The count must not exceed fifteen, as GetLevelData gives null past the phase and the
// result is used at once.
void Complete(RvfGameData& game, int phase, int levels) {
  for (int level = 0; level < levels; ++level) game.GetLevelData(phase, level)->isLevelCompleted = true;
}

// Takes the value before the source so that the source can default to the free list; RewardData
// itself has the source second.
RewardData Reward(RewardDataType type, int value, RewardSource source = RewardSource::blueReward) {
  return RewardData{type, source, value};
}

// A reward table of four phases of fifteen levels: each level's free list
// gives gems then coins, its golden list coins.
RvfPhaseRewardData Table() {
  RvfPhaseRewardData table;
  table.phaseRewards.resize(kEventTotalPhases);
  for (RvfLevelReward& phase : table.phaseRewards) {
    phase.levelRewards.resize(kEventTotalLevel);
    for (int level = 0; level < kEventTotalLevel; ++level) {
      // Gems come before coins so that a test can see the map reorder them. The golden values
      // below rise with the level, 10 for level 0 and 20 for level 1, so a paid sum tells which
      // levels it came from.
      phase.levelRewards[level].blueReward = {Reward(RewardDataType::Gems, 2), Reward(RewardDataType::Coins, 100)};
      phase.levelRewards[level].goldenReward = {
          Reward(RewardDataType::Coins, 10 * (level + 1), RewardSource::goldenReward)};
    }
  }
  return table;
}

// --- The main screen ---

TEST(FestivalPhaseCards, EachCardShowsOneStateByTheClockAndTheLevelsDone) {
  // A phase and its cool-down take 168 hours, so the phases start at hours 0, 168, 336 and 504. A
  // past phase is Completed or Locked, the running one Unlocked or Completed, the one after it
  // Cooldown and later ones ComingSoon, unless their levels are all done. The labels count phases
  // from 1, the arrays from 0.
  const struct {
    const char* what;
    double hours;
    std::array<int, kEventTotalPhases> done;  // levels completed per phase
    std::array<State, kEventTotalPhases> want;
  } rows[] = {
      {"phase 1 opens", 1, {0, 0, 0, 0}, {State::Unlocked, State::Cooldown, State::ComingSoon, State::ComingSoon}},
      {"phase 1 half way", 80, {7, 0, 0, 0}, {State::Unlocked, State::Cooldown, State::ComingSoon, State::ComingSoon}},
      {"phase 1's cool-down hour",
       167.5,
       {7, 0, 0, 0},
       {State::Locked, State::Cooldown, State::ComingSoon, State::ComingSoon}},
      {"phase 1 done before its cool-down",
       167.5,
       {15, 0, 0, 0},
       {State::Completed, State::Cooldown, State::ComingSoon, State::ComingSoon}},
      {"phase 2, phase 1 missed",
       200,
       {3, 0, 0, 0},
       {State::Locked, State::Unlocked, State::Cooldown, State::ComingSoon}},
      {"phase 2, phase 1 done",
       200,
       {15, 0, 0, 0},
       {State::Completed, State::Unlocked, State::Cooldown, State::ComingSoon}},
      {"phase 2 done early", 200, {0, 15, 0, 0}, {State::Locked, State::Completed, State::Cooldown, State::ComingSoon}},
      {"phase 4", 520, {15, 2, 0, 0}, {State::Completed, State::Locked, State::Locked, State::Unlocked}},
      {"phase 4, every phase done",
       520,
       {15, 15, 15, 15},
       {State::Completed, State::Completed, State::Completed, State::Completed}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // Built anew for each row, because Complete only sets marks and levels done in one row would
    // otherwise carry over into the next.
    FestivalScreenFacts facts = At(r.hours);
    for (int phase = 0; phase < kEventTotalPhases; ++phase) Complete(facts.game, phase, r.done[phase]);
    const MainScreenView view = FestivalMainScreenModel::View(facts);
    for (int phase = 0; phase < kEventTotalPhases; ++phase) {
      SCOPED_TRACE(phase);
      EXPECT_EQ(view.cards[phase].state, r.want[phase]);
    }
  }
}

TEST(FestivalPhaseCards, CountdownsProgressAndGoldenKeyGroupsFollowTheCardsState) {
  // Phase 2 runs (168 h to 335 h), 7 of its levels done; 200 h after the start.
  FestivalScreenFacts facts = At(200);
  Complete(facts.game, 1, 7);
  Complete(facts.game, 0, 15);
  // One of fifteen golden rewards is claimed, so fourteen still wait and the card goes on asking
  // to collect.
  facts.game.GetLevelData(0, 4)->isGoldenRewardCollected = true;

  const PhaseCardView running = FestivalMainScreenModel::Card(facts, 1);
  // Phase 2 ends at hour 335 and it is hour 200; the 135 hours between are 5 days and 15 hours.
  // The next card counts to hour 336, when phase 3 starts.
  EXPECT_EQ(running.timer, "05d:15h:00m") << "135 hours to the phase's end";
  EXPECT_EQ(running.progress, "7/15");
  EXPECT_EQ(FestivalMainScreenModel::Card(facts, 2).timer, "05d:16h:00m") << "to the next phase's start, an hour later";

  // A completed past phase with golden rewards waiting asks to collect them,
  // with or without the pass.
  for (const bool key : {false, true}) {
    SCOPED_TRACE(key);
    facts.goldenKey = key;
    const PhaseCardView past = FestivalMainScreenModel::Card(facts, 0);
    EXPECT_EQ(past.completedLabel, CompletedLabel::Collect);
    EXPECT_TRUE(past.timer.empty());
    // The pass does not change the label, only which golden-key group shows: the one without the
    // key, or the one with rewards not yet claimed.
    EXPECT_EQ(past.withoutGoldenKey, !key);
    EXPECT_EQ(past.withGoldenKeyNotClaimed, key);
    EXPECT_FALSE(past.withGoldenKeyClaimed);
  }
  for (int level = 0; level < kEventTotalLevel; ++level)
    facts.game.GetLevelData(0, level)->isGoldenRewardCollected = true;
  // goldenKey is still true from the loop's last round, and withGoldenKeyClaimed relies on that.
  // The free rewards of this phase were never claimed, yet the label is Empty, so it follows the
  // golden ones.
  const PhaseCardView claimed = FestivalMainScreenModel::Card(facts, 0);
  EXPECT_EQ(claimed.completedLabel, CompletedLabel::Empty);
  EXPECT_TRUE(claimed.withGoldenKeyClaimed);
  EXPECT_FALSE(claimed.withGoldenKeyNotClaimed);

  // The running phase done early keeps its live countdown.
  Complete(facts.game, 1, 15);
  // Golden rewards wait in this phase too, but while its time still runs the label is PhaseTime
  // and not Collect.
  const PhaseCardView doneEarly = FestivalMainScreenModel::Card(facts, 1);
  ASSERT_EQ(doneEarly.state, State::Completed);
  EXPECT_EQ(doneEarly.completedLabel, CompletedLabel::PhaseTime);
  EXPECT_EQ(doneEarly.timer, "05d:15h:00m");

  // A missed phase: the pass keeps it playable and its card says so.
  FestivalScreenFacts missed = At(200, FestivalEventState::Running, true);
  const PhaseCardView locked = FestivalMainScreenModel::Card(missed, 0);
  // The state stays Locked even with the pass; the golden-key group is what sets this card apart
  // from a missed phase without it.
  ASSERT_EQ(locked.state, State::Locked);
  EXPECT_EQ(locked.progress, "0/15");
  EXPECT_TRUE(locked.withGoldenKey);
  EXPECT_FALSE(locked.withoutGoldenKey);

  // In phase 1's cool-down hour the countdown to phase 2 reads in seconds.
  EXPECT_EQ(FestivalMainScreenModel::Card(At(167.5), 1).timer, "00h:30m:00s");
  // Phase 4 has no next phase to count down to.
  EXPECT_EQ(At(520).NextPhaseRemaining(), engine::TimeSpan::Zero);
}

TEST(FestivalMainScreen, TheCountdownTheKeyOffersAndTheScrollFollowTheEvent) {
  // The countdown runs to the end of the last phase at hour 671, which is 27 days and 23 hours.
  // Hour 400 leaves 271 hours, or 11 days and 7 hours. After the end it stays at zero and does not
  // turn negative. The key offer follows the pass in these rows, whatever the state.
  const struct {
    const char* what;
    double hours;
    FestivalEventState state;
    bool key;
    std::string timer;
    bool getKey, scrollToEnd;
  } rows[] = {
      {"just started", 0, FestivalEventState::Running, false, "27d:23h:00m", true, false},
      {"phase 3 with the pass", 400, FestivalEventState::Running, true, "11d:07h:00m", false, false},
      {"phase 4", 520, FestivalEventState::Running, false, "06d:07h:00m", true, true},
      {"the last hour", 670.5, FestivalEventState::Running, false, "00h:30m:00s", true, true},
      {"just ended", 671.5, FestivalEventState::Ended, false, "00h:00m:00s", true, true},
      {"rewards owed after the end", 680, FestivalEventState::RewardDistribution, true, "00h:00m:00s", false, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const MainScreenView view = FestivalMainScreenModel::View(At(r.hours, r.state, r.key));
    EXPECT_EQ(view.timer, r.timer);
    EXPECT_EQ(view.showGetKey, r.getKey);
    EXPECT_EQ(view.scrollToLastPhase, r.scrollToEnd);
  }
}

TEST(FestivalMainScreen, ButtonsFallBackToTheBackActionOnceTheEventNoLongerRuns) {
  // A scene number other than kNowhere, which the last row passes. Being constexpr, it can be used
  // in the lambdas without a capture, and only lambdas without captures convert to the table's
  // plain function pointer.
  constexpr int kFestivalStreet = 24;
  // After the end the answer depends on the button: Get key closes with the sound, a locked card
  // goes back in silence, and a completed card goes back with the sound. While rewards are owed
  // the purchase still opens.
  const struct {
    const char* what;
    FestivalEventState state;
    ScreenTap (*tap)(const FestivalScreenFacts&);
    Action action;
    bool sound;
    int value;
  } rows[] = {
      {"get key, running", FestivalEventState::Running, &FestivalMainScreenModel::GetKeyTapped,
       Action::OpenGoldenKeyPurchase, true, 0},
      {"get key, ended", FestivalEventState::Ended, &FestivalMainScreenModel::GetKeyTapped, Action::Close, true, 0},
      {"get key, rewards owed", FestivalEventState::RewardDistribution, &FestivalMainScreenModel::GetKeyTapped,
       Action::OpenGoldenKeyPurchase, true, 0},
      {"locked card's key, running", FestivalEventState::Running,
       [](const FestivalScreenFacts& f) { return FestivalMainScreenModel::CardGetKeyTapped(f, State::Locked); },
       Action::OpenGoldenKeyPurchase, true, 0},
      {"locked card's key, ended", FestivalEventState::Ended,
       [](const FestivalScreenFacts& f) { return FestivalMainScreenModel::CardGetKeyTapped(f, State::Locked); },
       Action::Back, false, 0},
      {"completed card's key, ended", FestivalEventState::Ended,
       [](const FestivalScreenFacts& f) { return FestivalMainScreenModel::CardGetKeyTapped(f, State::Completed); },
       Action::Back, true, 0},
      {"play phase 2", FestivalEventState::Running,
       [](const FestivalScreenFacts& f) { return FestivalMainScreenModel::PlayTapped(f, 1, kFestivalStreet); },
       Action::OpenLevelMap, true, 1},
      {"play after the end", FestivalEventState::Ended,
       [](const FestivalScreenFacts& f) { return FestivalMainScreenModel::PlayTapped(f, 0, kFestivalStreet); },
       Action::Back, true, 0},
      {"play with no festival scene", FestivalEventState::Running,
       [](const FestivalScreenFacts& f) {
         return FestivalMainScreenModel::PlayTapped(f, 0, FestivalMainScreenModel::kNowhere);
       },
       Action::None, true, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // Each row is taken at hour 200, well inside the event, so the rows marked Ended show that the
    // state decides here and not the clock.
    const ScreenTap tap = r.tap(At(200, r.state));
    EXPECT_EQ(tap.action, r.action);
    EXPECT_EQ(tap.tapSound, r.sound);
    // The value carries the phase index when the level map opens, 1 for phase 2, and is 0 in the
    // other rows.
    EXPECT_EQ(tap.value, r.value);
  }
}

// --- The level map ---

TEST(FestivalLevelMap, TheNextLevelGlowsTheDoneOnesAreTickedAndTheTruckCatchesUp) {
  FestivalScreenFacts facts = At(200);
  Complete(facts.game, 1, 7);
  Complete(facts.game, 0, 15);
  // The truck was last seen at level 5, behind the next level, 7, so the view has a move to
  // report.
  facts.game.SetTruckLastLevel(1, 5);
  const LevelMapView view = FestivalLevelMapModel::View(facts, Table(), 1);

  ASSERT_EQ(view.activeLevel, 7);
  for (int level = 0; level < kEventTotalLevel; ++level) {
    SCOPED_TRACE(level);
    const LevelCardView& card = view.cards[level];
    // Cards are indexed from 0 but numbered from 1, so the next level, index 7, reads as 8 on its
    // card and on the quick-play button.
    EXPECT_EQ(card.levelNo, level + 1);
    EXPECT_EQ(card.completedTick, level < 7);
    EXPECT_EQ(card.glow, level == 7);
    EXPECT_EQ(card.sprite, level < 7    ? LevelButtonSprite::Completed
                           : level == 7 ? LevelButtonSprite::Active
                                        : LevelButtonSprite::NotDone);
  }
  EXPECT_TRUE(view.quickPlay);
  EXPECT_EQ(view.quickPlayText, "8");
  // The counter covers the whole event and not just this phase: 15 levels of phase 0 and 7 of
  // phase 1, out of 4 times 15. The fridge gauge is the same fraction.
  EXPECT_EQ(view.levelCounter, "22/60");
  EXPECT_DOUBLE_EQ(view.fridgeTarget, 22.0 / 60);
  EXPECT_EQ(view.snapCard, 7);
  EXPECT_EQ(view.truck.move, TruckPlacement::Move::Teleport);
  EXPECT_EQ(view.truck.from, 5);
  EXPECT_EQ(view.truck.to, 7);

  // With the truck saved at the next level itself there is no distance to cover, so it stands
  // there.
  facts.game.SetTruckLastLevel(1, 7);
  const TruckPlacement stays = FestivalLevelMapModel::View(facts, Table(), 1).truck;
  EXPECT_EQ(stays.move, TruckPlacement::Move::Stand);
  EXPECT_EQ(stays.from, 7);

  // Every level done: nothing to play, the truck stays, the gauge is full.
  for (int phase = 0; phase < kEventTotalPhases; ++phase) Complete(facts.game, phase, kEventTotalLevel);
  const LevelMapView done = FestivalLevelMapModel::View(facts, Table(), 1);
  // With no next level the text falls back to "0" and the snap to card 0. Neither names a level to
  // play, so quickPlay has to be checked first.
  EXPECT_FALSE(done.activeLevel);
  EXPECT_FALSE(done.quickPlay);
  EXPECT_EQ(done.quickPlayText, "0");
  EXPECT_EQ(done.snapCard, 0);
  EXPECT_EQ(done.truck.move, TruckPlacement::Move::None);
  EXPECT_EQ(done.levelCounter, "60/60");
  EXPECT_DOUBLE_EQ(done.fridgeTarget, 1.0);
  for (const LevelCardView& card : done.cards) {
    EXPECT_FALSE(card.glow);
    EXPECT_EQ(card.sprite, LevelButtonSprite::Completed);
  }
  // 1 gives the index of the last card and 0 that of the first.
  EXPECT_EQ(FestivalLevelMapModel::EndOfMapCard(1), 14);
  EXPECT_EQ(FestivalLevelMapModel::EndOfMapCard(0), 0);
}

TEST(FestivalLevelMap, GoldenRewardMarksAndClaimAllFollowThePassAndWhatWaits) {
  // The free rewards of three levels wait in each row, so with the pass claimAll follows the
  // golden count alone: false for one waiting, true for two. A single one is claimed from its own
  // card.
  const struct {
    const char* what;
    bool key;
    int unclaimedGolden;  // completed levels 0.. whose golden reward waits
    bool claimAll, getKey;
    bool lock0, claim0, claimed0;  // level 0's marks
  } rows[] = {
      {"no pass", false, 3, false, true, true, false, false},
      {"pass, one waiting", true, 1, false, false, false, true, false},
      {"pass, two waiting", true, 2, true, false, false, true, false},
      {"pass, nothing waiting", true, 0, false, false, false, false, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    FestivalScreenFacts facts = At(10, FestivalEventState::Running, r.key);
    Complete(facts.game, 0, 3);
    // Levels below unclaimedGolden keep their golden reward waiting, and the rest of the three are
    // marked as taken. With 1, level 0 waits and levels 1 and 2 are marked.
    for (int level = r.unclaimedGolden; level < 3; ++level)
      facts.game.GetLevelData(0, level)->isGoldenRewardCollected = true;
    const LevelMapView view = FestivalLevelMapModel::View(facts, Table(), 0);
    EXPECT_EQ(view.claimAll, r.claimAll);
    EXPECT_EQ(view.getKey, r.getKey);
    EXPECT_EQ(view.cards[0].goldenLock, r.lock0);
    EXPECT_EQ(view.cards[0].claimButton, r.claim0);
    EXPECT_EQ(view.cards[0].claimed, r.claimed0);
    // A level not played yet has neither a claim nor a claimed mark.
    EXPECT_FALSE(view.cards[5].claimButton);
    EXPECT_FALSE(view.cards[5].claimed);
  }
}

TEST(FestivalLevelMap, RewardListsShowByTypeAndALevelTheTableLacksShowsNone) {
  const LevelMapView view = FestivalLevelMapModel::View(At(1), Table(), 0);
  ASSERT_EQ(view.cards[0].blue.size(), 2u);
  EXPECT_EQ(view.cards[0].blue[0].rewardType, RewardDataType::Coins) << "gems then coins in the table";
  EXPECT_EQ(view.cards[0].blue[1].rewardType, RewardDataType::Gems);

  // The types alternate and each value is different, so the values show whether two rewards of one
  // type changed places, as a sort that is not stable could make them do.
  const std::vector<RewardData> sorted =
      FestivalLevelMapModel::SortedByType({Reward(RewardDataType::JukeBox, 1), Reward(RewardDataType::Coins, 5),
                                           Reward(RewardDataType::JukeBox, 2), Reward(RewardDataType::Coins, 7)});
  const std::vector<int> values = {sorted[0].value, sorted[1].value, sorted[2].value, sorted[3].value};
  EXPECT_EQ(values, (std::vector<int>{5, 7, 1, 2})) << "equal types keep their order";

  // Phase index 2 keeps only levels 0 to 3 in the table. Card 3 is the last with rewards, while
  // cards 4 and 14 still exist with empty lists.
  RvfPhaseRewardData shortTable = Table();
  shortTable.phaseRewards[2].levelRewards.resize(4);
  const LevelMapView partial = FestivalLevelMapModel::View(At(400), shortTable, 2);
  EXPECT_FALSE(partial.cards[3].blue.empty());
  EXPECT_TRUE(partial.cards[4].blue.empty());
  EXPECT_TRUE(partial.cards[14].golden.empty());
}

TEST(FestivalLevelMap, OnlyTheNextLevelPlaysAndThePassOpensOtherPhasesAndTheCoolDownHour) {
  // Phase 0 has two levels done, so its next is index 2, and the value handed on counts from 1,
  // which makes it 3. Refuse answers a wrong level in an open phase; None answers a phase that is
  // closed without the pass or has nothing left to play.
  const struct {
    const char* what;
    double hours;
    FestivalEventState state;
    bool online, key;
    int phase, level;
    Action action;
    bool sound;
    int value;
  } rows[] = {
      {"the next level", 10, FestivalEventState::Running, true, false, 0, 2, Action::OpenLevelObjective, true, 3},
      {"a level done", 10, FestivalEventState::Running, true, false, 0, 1, Action::Refuse, false, 0},
      {"a level ahead", 10, FestivalEventState::Running, true, false, 0, 3, Action::Refuse, false, 0},
      {"offline", 10, FestivalEventState::Running, false, false, 0, 2, Action::NoInternet, false, 0},
      {"ended", 680, FestivalEventState::Ended, true, false, 0, 2, Action::BackToCityMap, true, 0},
      {"rewards owed", 680, FestivalEventState::RewardDistribution, true, true, 0, 2, Action::BackToCityMap, true, 0},
      {"cool-down hour", 167.5, FestivalEventState::Running, true, false, 0, 2, Action::None, false, 0},
      {"cool-down hour, pass", 167.5, FestivalEventState::Running, true, true, 0, 2, Action::OpenLevelObjective, true,
       3},
      {"a missed phase", 200, FestivalEventState::Running, true, false, 0, 2, Action::None, false, 0},
      {"a missed phase, pass", 200, FestivalEventState::Running, true, true, 0, 2, Action::OpenLevelObjective, true, 3},
      {"a future phase, pass", 10, FestivalEventState::Running, true, true, 2, 0, Action::OpenLevelObjective, true, 1},
      {"a phase all done, pass", 200, FestivalEventState::Running, true, true, 3, 0, Action::None, false, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    FestivalScreenFacts facts = At(r.hours, r.state, r.key);
    facts.online = r.online;
    Complete(facts.game, 0, 2);
    Complete(facts.game, 3, kEventTotalLevel);
    const ScreenTap tap = FestivalLevelMapModel::LevelTapped(facts, r.phase, r.level);
    EXPECT_EQ(tap.action, r.action);
    // The sound goes with taps that lead to another screen, OpenLevelObjective and BackToCityMap;
    // Refuse, NoInternet and None are silent.
    EXPECT_EQ(tap.tapSound, r.sound);
    EXPECT_EQ(tap.value, r.value);
  }
}

TEST(FestivalLevelMap, QuickPlayStartsTheNextLevelOnlyWhileTheEventRuns) {
  // The progress is the same as in the level taps, but no level is passed in: the model finds the
  // next one itself. The Locked state sends the player back to the city map, and the pass opens
  // the cool-down hour here too.
  const struct {
    const char* what;
    double hours;
    FestivalEventState state;
    bool online, key;
    int phase;
    Action action;
    int value;
  } rows[] = {
      {"running", 10, FestivalEventState::Running, true, false, 0, Action::OpenLevelObjective, 3},
      {"locked", 10, FestivalEventState::Locked, true, false, 0, Action::BackToCityMap, 0},
      {"offline", 10, FestivalEventState::Running, false, false, 0, Action::NoInternet, 0},
      {"all done", 10, FestivalEventState::Running, true, true, 3, Action::None, 0},
      {"cool-down hour", 167.5, FestivalEventState::Running, true, false, 0, Action::None, 0},
      {"cool-down hour, pass", 167.5, FestivalEventState::Running, true, true, 0, Action::OpenLevelObjective, 3},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    FestivalScreenFacts facts = At(r.hours, r.state, r.key);
    facts.online = r.online;
    Complete(facts.game, 0, 2);
    Complete(facts.game, 3, kEventTotalLevel);
    const ScreenTap tap = FestivalLevelMapModel::QuickPlayTapped(facts, r.phase);
    EXPECT_EQ(tap.action, r.action);
    EXPECT_EQ(tap.value, r.value);
  }
  EXPECT_EQ(FestivalLevelMapModel::GetKeyTapped(At(10)).action, Action::OpenGoldenKeyPurchase);
  // On the map the key button leads to the city map once the event has ended, where the main
  // screen's button closes the screen.
  EXPECT_EQ(FestivalLevelMapModel::GetKeyTapped(At(680, FestivalEventState::Ended)).action, Action::BackToCityMap);
}

// --- Claims on the level map, against the saved progress ---

struct SilentCloudCopy : contracts::CloudSave {
  // Saving progress asks for an upload. The claim tests do not count these requests, so they end
  // here.
  void SaveAllDataToCloud() override {}
};

// Runs the claims against progress held in a memory store and collects what they would pay, so a
// test can compare the saved marks with the hand-outs.
class FestivalClaimTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine().SetService<contracts::CloudSave>(std::make_shared<SilentCloudCopy>());
    // Levels 0 to 2 are won with both rewards waiting. The record is stored and not put into the
    // facts, because claims work on the saved progress.
    RvfGameData game;
    Complete(game, 0, 3);
    FestivalProgress::SetGameData(game);
  }
  void TearDown() override {
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  RvfPhaseRewardData table_ = Table();
  std::vector<RewardClaim> paid_;
  // Records the claim in place of a payment, so the size of paid_ is the number of hand-outs. It
  // captures this and must not outlive the fixture.
  FestivalLevelMapModel::HandOut handOut_ = [this](const RewardClaim& claim) { paid_.push_back(claim); };
};

TEST_F(FestivalClaimTest, AGoldenClaimIsSavedBeforeItIsPaidSoAKilledGamePaysItOnce) {
  // These facts hold no completed level, and the claim below still succeeds: the marks come from
  // the saved progress, while the facts supply the pass and the state of the event.
  const FestivalScreenFacts withKey = At(10, FestivalEventState::Running, true);
  bool savedFirst = false;
  const ScreenTap tap = FestivalLevelMapModel::ClaimLevel(withKey, table_, 0, 1, [&](const RewardClaim& claim) {
    // Reads the store from inside the hand-out, the one moment that shows the order. If the
    // payment came first, a game killed between the two steps would find no mark at the restart
    // and pay again.
    savedFirst = FestivalProgress::GameData().GetLevelData(0, 1)->isGoldenRewardCollected;
    paid_.push_back(claim);
  });
  EXPECT_EQ(tap.action, Action::OpenRewardScreen);
  EXPECT_TRUE(savedFirst) << "the mark is saved before the hand-out";
  ASSERT_EQ(paid_.size(), 1u);
  ASSERT_EQ(paid_[0].rewards.size(), 1u);
  // Level 1 has a golden value of 10 * (1 + 1) in the table.
  EXPECT_EQ(paid_[0].rewards[0].value, 20);
  EXPECT_EQ(paid_[0].popupType, "claim_golden");
  EXPECT_FALSE(FestivalProgress::GameData().GetLevelData(0, 1)->isBlueRewardCollected) << "the free one waits";

  // The same card again (a second tap, or after a kill and a restart).
  EXPECT_EQ(FestivalLevelMapModel::ClaimLevel(withKey, table_, 0, 1, handOut_).action, Action::None);
  EXPECT_EQ(paid_.size(), 1u);

  // Each row lacks one condition. Level 0 is won and its golden reward waits, so in the first row
  // only the pass is missing; level 4 lies past the won levels 0 to 2.
  const struct {
    const char* what;
    FestivalScreenFacts facts;
    int level;
    Action action;
  } refused[] = {
      {"no pass", At(10), 0, Action::None},
      {"a level not won", withKey, 4, Action::None},
      {"the event over", At(680, FestivalEventState::Ended, true), 0, Action::BackToCityMap},
  };
  // The whole text is kept for the comparison, so a change to any saved member would show and not
  // only one to the claim marks.
  const std::string before = FestivalProgress::GameDataJson();
  for (const auto& r : refused) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(FestivalLevelMapModel::ClaimLevel(r.facts, table_, 0, r.level, handOut_).action, r.action);
  }
  EXPECT_EQ(paid_.size(), 1u);
  EXPECT_EQ(FestivalProgress::GameDataJson(), before) << "a refused claim saves nothing";
}

TEST_F(FestivalClaimTest, ClaimAllSumsEachTypeOnceAndMarksEveryLevelItTook) {
  // Level 0's golden reward was claimed from its card already.
  RvfGameData game = FestivalProgress::GameData();
  game.GetLevelData(0, 0)->isGoldenRewardCollected = true;
  // The mark was set on a copy, so it has to be written back before ClaimAll can see it.
  FestivalProgress::SetGameData(game);

  EXPECT_EQ(FestivalLevelMapModel::ClaimAll(At(10, FestivalEventState::Running, true), table_, 0, handOut_).action,
            Action::OpenRewardScreen);
  ASSERT_EQ(paid_.size(), 1u);
  const RewardClaim& claim = paid_[0];
  ASSERT_EQ(claim.rewards.size(), 2u);
  EXPECT_EQ(claim.rewards[0].rewardType, RewardDataType::Gems) << "types in the order they first appear";
  // Three won levels with 2 gems each.
  EXPECT_EQ(claim.rewards[0].value, 6);
  EXPECT_EQ(claim.rewards[1].rewardType, RewardDataType::Coins);
  // 100 free coins from each of three levels, plus the golden 20 and 30 of levels 1 and 2, make
  // 350. The golden 10 of level 0 was taken before and is not paid again.
  EXPECT_EQ(claim.rewards[1].value, 3 * 100 + 20 + 30);
  // The taken lists are not summed by type: two free rewards for each of three levels, and one
  // golden reward each for levels 1 and 2.
  EXPECT_EQ(claim.blueTaken.size(), 6u);
  EXPECT_EQ(claim.goldenTaken.size(), 2u);
  // The popup type tells what was taken: free and golden together here, "claim_golden" for a
  // single card and "claim_free" without the pass.
  EXPECT_EQ(claim.popupType, "claim_total");
  const RvfGameData after = FestivalProgress::GameData();
  for (int level = 0; level < 3; ++level) {
    EXPECT_TRUE(after.GetLevelData(0, level)->isBlueRewardCollected);
    EXPECT_TRUE(after.GetLevelData(0, level)->isGoldenRewardCollected);
  }
  EXPECT_FALSE(after.GetLevelData(0, 3)->isBlueRewardCollected) << "a level not won keeps its rewards";
  // The saved marks leave nothing to take, so the second call answers None and does not hand out
  // an empty claim.
  EXPECT_EQ(FestivalLevelMapModel::ClaimAll(At(10, FestivalEventState::Running, true), table_, 0, handOut_).action,
            Action::None);
  EXPECT_EQ(paid_.size(), 1u) << "nothing left to take";
}

TEST_F(FestivalClaimTest, ClaimAllWithoutThePassLeavesTheGoldenRewardsWaiting) {
  // Three golden rewards wait as well, but without the pass they are neither paid nor marked.
  // Marking them here would lose them to a player who buys the pass later.
  FestivalLevelMapModel::ClaimAll(At(10), table_, 0, handOut_);
  ASSERT_EQ(paid_.size(), 1u);
  EXPECT_EQ(paid_[0].popupType, "claim_free");
  EXPECT_TRUE(paid_[0].goldenTaken.empty());
  EXPECT_TRUE(FestivalProgress::GameData().hasUnclaimedGoldenRewards(0)) << "for when the pass is bought";
}

}  // namespace
}  // namespace events::festival::screens_test
