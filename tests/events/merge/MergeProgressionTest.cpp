// The merge progression: a fresh record and its round trip, older texts,
// the current event found from its id, starting, ending and force-closing
// events, the reward entries and the sticker claims; and its store on the
// device, where a text that does not read gives a new record and is set aside.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "events/merge/flow/MergeEventProgression.h"
#include "events/merge/flow/ProgressionStore.h"
#include "events/merge/game/MergeEventKeys.h"
#include "support/EngineTest.h"

namespace Corvane::Modules::MergeEvent::Progression::Modals {
namespace {

// Comparing the written texts checks all the written fields at once, so a field that is written
// but not read back shows up as soon as its default differs from what the reader leaves.
TEST(MergeProgression, AFreshRecordReadsBackAsWrittenAndOlderTextsKeepTheNewerDefaults) {
  MergeEventProgression fresh;
  EXPECT_EQ(fresh.GetCurrentEventProgression(), nullptr);
  const std::string text = fresh.ToString();
  std::optional<MergeEventProgression> again = MergeEventProgression::FromJson(text);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ToString(), text);

  // A text written before the scrapbook's flag and the energy wallet existed.
  again = MergeEventProgression::FromJson(
      R"({"eventId":3,"playedEvents":[3],"events":[{"id":3,"token":40,"nextLevel":4,"status":1}]})");
  ASSERT_TRUE(again);
  // Points into the record held by `again`, so it must not be used once `again` is assigned a new
  // record further down.
  MergeEvent* current = again->GetCurrentEventProgression();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->Tokens(), 40);
  EXPECT_EQ(current->LevelNo(), 4);
  EXPECT_FALSE(current->isNewItemAdded);
  // The text has no energy key, so 5 is the default balance of a new record and not something that
  // was read.
  EXPECT_EQ(current->energy.balance, 5u);
  EXPECT_NE(again->ToString().find(R"("energyBalance":5)"), std::string::npos) << "the balance's own key";

  again = MergeEventProgression::FromJson(R"({"eventId":9,"events":[{"id":3}]})");
  EXPECT_EQ(again->GetCurrentEventProgression(), nullptr) << "an id with no record is no current event";
}

// At most one event is current. Starting another closes the running one first, and each way of
// ending sets its own status and returns eventId to 0, while the event's entry stays in the list
// and can still be found by id.
TEST(MergeProgression, StartingAnEventForceClosesTheRunningOneAndEndsClearTheLink) {
  MergeEventProgression p;
  p.AddNewEvent(1, {1, 2, 2}, {7, 7});
  ASSERT_NE(p.GetCurrentEventProgression(), nullptr);
  EXPECT_EQ(p.GetCurrentEventProgression()->milestones.size(), 2u) << "repeated ids count once";
  EXPECT_EQ(p.GetCurrentEventProgression()->specialRewards.size(), 1u);
  p.AddNewEvent(2, {}, {});
  EXPECT_EQ(p.GetEventById(1)->Status(), EventStatus::ForceClosed);
  EXPECT_EQ(p.GetCurrentEventProgression()->Id(), 2);
  EXPECT_EQ(p.playedEvents, (std::vector<uint8_t>{1, 2}));

  struct Case {
    void (MergeEventProgression::*end)();
    EventStatus status;
  };
  for (const Case& c : {Case{&MergeEventProgression::CompleteCurrentEvent, EventStatus::Completed},
                        Case{&MergeEventProgression::ExpireCurrentEvent, EventStatus::Expired},
                        Case{&MergeEventProgression::ForceCloseCurrentEvent, EventStatus::ForceClosed}}) {
    // Ending clears the current event, so each way of ending needs a fresh record with an event to
    // end.
    MergeEventProgression q;
    q.AddNewEvent(5, {}, {});
    (q.*c.end)();
    EXPECT_EQ(q.eventId, 0);
    EXPECT_EQ(q.GetCurrentEventProgression(), nullptr);
    EXPECT_EQ(q.GetEventById(5)->Status(), c.status);
  }
}

TEST(MergeProgression, TheLevelPointerAndTheLastPlayedEvent) {
  MergeEventProgression p;
  // The start times are set against the order of adding: event 1 gets the later stamp, so an
  // answer based on position in the list would wrongly be event 2.
  p.AddNewEvent(1, {}, {}).eventStartedOn = 500;
  p.AddNewEvent(2, {}, {}).eventStartedOn = 100;
  p.GetCurrentEventProgression()->IncreaseLevelAttemptCount();
  // Without an argument the level goes up by one, here from 1 to 2, and the attempts counted for
  // the old level are cleared. With an argument, as below, the level is set to that number.
  p.UpdateLevel();
  EXPECT_EQ(p.GetCurrentEventProgression()->LevelNo(), 2);
  EXPECT_EQ(p.GetCurrentEventProgression()->LevelAttemptCount(), 0);
  p.UpdateLevel(7);
  EXPECT_EQ(p.GetCurrentEventProgression()->LevelNo(), 7);
  // The list now runs by start time, event 2 at 100 and then event 1 at 500. Entries have changed
  // places, so a pointer or reference taken earlier may show another event; look events up again
  // by id after this call.
  EXPECT_EQ(p.GetLastPlayedEvents()->Id(), 1) << "the latest started";
  EXPECT_EQ(p.events.front().Id(), 2) << "the list is sorted by start";
  EXPECT_EQ(p.GetCurrentEventProgression()->Id(), 2) << "the running event is found again";
}

TEST(MergeProgression, RewardEntriesAndStickerClaims) {
  MergeEventProgression p;
  p.AddNewEvent(1, {10, 11, 12}, {10, 20});
  MergeEvent& e = *p.GetCurrentEventProgression();
  p.UnlockMilestone(11);
  // Of the milestones 10, 11 and 12 only 11 is unlocked. This count takes whatever is not Claimed,
  // which is 3, while GetPendingMilestones takes only the unlocked one.
  EXPECT_EQ(e.GetUnClaimedMilestoneCount(), 3) << "Locked entries count too";
  EXPECT_EQ(e.GetPendingMilestones().size(), 1u);
  // Stickers and milestones have separate lists that may use the same id. Handing out sticker 10
  // settles milestone 10 as Claimed, while the sticker itself waits as Unclaimed until it is
  // purchased.
  e.CollectSpecialReward(10, RewardStatus::Unclaimed);
  EXPECT_EQ(e.GetMilestoneStatus(10), RewardStatus::Claimed) << "the milestone of the sticker's id";
  EXPECT_EQ(e.GetStickerStatus(10), RewardStatus::Unclaimed);
  // An id that is in neither list reads as Locked, so this answer does not prove that the sticker
  // exists.
  EXPECT_EQ(e.GetStickerStatus(99), RewardStatus::Locked);

  struct Case {
    uint8_t event;
    int sticker;
    bool ok;
    const char* message;
  };
  // The cases share one record and depend on their order. Sticker 20 is still Locked and is
  // refused, event 4 has no entry, sticker 10 is Unclaimed and goes through, and the same claim
  // again is refused because the first one used it up.
  for (const Case& c : {Case{1, 20, false, "Sticker can't be Purchased"}, Case{4, 10, false, "Event Not Found"},
                        Case{1, 10, true, "Updated Successfully"}, Case{1, 10, false, "Sticker can't be Purchased"}}) {
    SCOPED_TRACE(c.sticker);
    const auto [ok, message] = p.PurchaseSticker(c.event, c.sticker);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(message, c.message);
  }
  EXPECT_EQ(e.GetStickerStatus(20), RewardStatus::Locked) << "a refused claim changes nothing";
  EXPECT_EQ(p.RewardSticker(1, 20).second, "Sticker can't be Rewarded.");
}

// The store needs the engine's set-up to keep texts on the device; the record tests above work in
// memory and use plain TEST.
class MergeProgressionStoreTest : public testing_support::EngineTest {};

TEST_F(MergeProgressionStoreTest, TheRecordIsKeptAndABrokenTextIsSetAsideForANewRecord) {
  EXPECT_EQ(events::merge::ProgressionStore::Load().ToString(), MergeEventProgression{}.ToString());
  MergeEventProgression p;
  p.AddNewEvent(3, {1}, {}).CollectToken(25);
  events::merge::ProgressionStore::Save(p);
  MergeEventProgression loaded = events::merge::ProgressionStore::Load();
  ASSERT_NE(loaded.GetCurrentEventProgression(), nullptr);
  EXPECT_EQ(loaded.GetCurrentEventProgression()->Tokens(), 25);

  // The text is cut off after the token key, though eventId 3 comes before the cut. Load must
  // still give eventId 0, so nothing from a half-read text is used.
  const std::string broken = R"({"eventId":3,"events":[{"id":3,"token":)";
  // Writes through the key itself, because Save could only produce a text that reads.
  events::merge::kProgressionKey.SetString(broken);
  // The capture has to exist before Load runs, so that the one error expected below is the one
  // from this broken text.
  engine::LogCapture log;
  EXPECT_EQ(events::merge::ProgressionStore::Load().eventId, 0);
  EXPECT_EQ(events::merge::ProgressionStore::UnreadableText(), broken);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent::Progression::Modals
