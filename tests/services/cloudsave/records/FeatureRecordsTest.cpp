// The features' records of the cloud-save document: the capture in document
// order, every record back through its restore, the refusal of damaged
// entries, and the party bus's and the super-chef event's times.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Ads.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/events/PartyBus.h"
#include "contracts/events/StarCollectEvent.h"
#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"
#include "services/cloudsave/records/FeatureRecords.h"
#include "state/global/Global.h"
#include "state/snapshot/GameData.h"
#include "support/EngineTest.h"

namespace cloudsave_test {
namespace {

namespace records = cloudsave::records;
using engine::DateTime;

// The party bus's converter, the piggy bank, the restaurant offer and the
// store's offer stack.
struct FakeOffers : contracts::Offers {
  // Both times are engine ticks, and nullopt means no timer. Tests write them directly to set up a
  // device and read them back to see what a restore stored.
  std::optional<int64_t> started, ends;
  bool canClaim = false;
  // Three cities with one already shown, so a restore that loses the order or the length of the
  // list captures back to different text.
  std::optional<std::vector<bool>> restaurant = std::vector<bool>{false, true, false};
  std::optional<contracts::PiggyBankProgress> piggy = contracts::PiggyBankProgress{"12/30/2026 08:00:00", 7, 30};
  std::optional<std::int64_t> ConverterTimerStaredTime() override { return started; }
  std::optional<std::int64_t> ConverterTimerEndTime() override { return ends; }
  void set_ConverterTimerStaredTime(std::optional<std::int64_t> t) override { started = t; }
  void set_ConverterTimerEndTime(std::optional<std::int64_t> t) override { ends = t; }
  bool CanClaimConvertedReward() override { return canClaim; }
  void set_CanClaimConvertedReward(bool v) override { canClaim = v; }
  std::optional<std::vector<bool>> isResturantOfferShownForCity() override { return restaurant; }
  void set_isResturantOfferShownForCity(const std::vector<bool>& v) override { restaurant = v; }
  std::optional<std::vector<contracts::IAPElementData>> elementDataList() override {
    // A single fixed offer. The OFFER_DATA text expected by the simple-entries test is built from
    // these values, as its count is from OfferBuyCount's 2, so both places change together. The
    // maximum count is text, "3", and is written with quotes.
    return std::vector<contracts::IAPElementData>{{"starter", "3", "12/01/2026 10:00:00", false}};
  }
  int OfferBuyCount() override { return 2; }
  std::optional<contracts::PiggyBankProgress> piggyBankProgress() override { return piggy; }
  void set_piggyBankProgress(const contracts::PiggyBankProgress& p) override { piggy = p; }
};

// The trip table that gives a restored bus its end time. The bus level picks the trip by position,
// and its fourth value is the cool-down in hours: level 0 takes 2.0 and level 1 takes 4.0, which
// are the 2 and 4 hours the time tests add to the start.
struct FakePartyBus : contracts::PartyBus {
  std::vector<contracts::PartyBusTrip> trips = {{100, 5, 1, 2.0f, 3}, {200, 10, 1, 4.0f, 3}};
  std::vector<contracts::PartyBusTrip> PartyBusTrips() override { return trips; }
};

struct FakeStarCollect : contracts::StarCollectEvent {
  // Mostly distinct, non-default values, so swapped or dropped fields change the captured text.
  // The 42 is EventStarsCollected, which the round trip also checks by itself after blanking the
  // whole struct.
  contracts::StarCollectProgress p{true, false, 1767000000, 1767600000, 42, 3, 5, 12, true, false, true, 1767500000};
  std::optional<contracts::StarCollectProgress> savedProgress() override { return p; }
  void set_savedProgress(const contracts::StarCollectProgress& v) override { p = v; }
};

struct FakeAds : contracts::Ads {
  int viewed = 17;
  int TotalAdsViewedCount() override { return viewed; }
  void set_TotalAdsViewedCount(int v) override { viewed = v; }
};

// Capture hands out the saved text, while loading just appends to a list and leaves saved alone.
// Tests can therefore count the load calls and see their exact text, but a captured value tells
// nothing about whether a restore worked.
struct FakeQuests : contracts::Quests {
  std::string saved = R"({"quests":[1,2]})";
  std::vector<std::string> loaded;
  std::optional<std::string> DailyQuestSaveDataJson() override { return saved; }
  void LoadDailyQuestDataFromCloud(const std::string& json) override { loaded.push_back(json); }
};

// Gives each test fresh fakes and cleared global state. GoogleTest builds a new fixture object for
// every TEST_F, so changes to the fakes do not reach the next test, but Global, GameData and the
// shared records outlive the fixture and have to be reset by hand.
class FeatureRecordsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    GameData::ResetForTests();
    records::ResetSharedRecordsForTests();
    // The fixture keeps its own pointer to every fake it registers, so a test can change a fake
    // before a capture and inspect it after a restore.
    engine().SetService<contracts::Offers>(offers);
    engine().SetService<contracts::PartyBus>(bus);
    engine().SetService<contracts::StarCollectEvent>(stars);
    engine().SetService<contracts::Ads>(ads);
    engine().SetService<contracts::Quests>(quests);
    // The purchase history lives in this component, not in Global, so tests of PROPERTIES_DATA
    // reach it through holder. The pointer is raw and the fixture never deletes it.
    holder = engine::GameObject::Create("GameData")->AddComponent<GameData>();
  }
  // Undoes SetUp in reverse: the state kept outside the fixture is cleared first, while the engine
  // is still up, and the engine goes last.
  void TearDown() override {
    records::ResetSharedRecordsForTests();
    GameData::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  // A player in the middle of everything the records carry.
  void SetPlayedState() {
    // Only the start is set, not the end. The time has no fraction of a second, so it survives
    // being stored as a count of whole seconds.
    offers->started = DateTime(2026, 12, 31, 18, 45, 10).Ticks();
    offers->canClaim = true;
    Global::set_IsCoolDownPeriodOn(true);
    Global::set_partyBusLevel(1);
    Global::set_noOfPartyBusRewared(4);
    Global::set_noOfPartyBusFunded(6);
    Global::set_IsPartyBusInfoOnBoardingDone(true);
    Global::set_FirstLaunchDate("11/02/2026 09:00:00");
    Global::set_SessionCount(31);
    Global::set_totalPartiesStarted(5);
    Global::set_LastPartyStartTime("12/31/2026 18:45:10");
    Global::set_totalUsdSpentOnIap(4.99f);
    // One purchase whose price equals the total spent set just above. The round trip empties this
    // list and expects exactly this one entry to return.
    holder->pBGameData.iapData.purchaseDataList.push_back({std::string("12/02/2026 10:00:00"), 4.99f});
    Global::set_IsSpaceStreetAllLevelsCompleted(true);
    Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[2] = true;
    Global::set_EarlyUnlockStartDate("12/20/2026 12:00:00");
    // The end is 1767259200 - 1767000000 = 259200 seconds later, which is three whole days.
    Global::set_SuperChefEventStartTimestamp(1767000000);
    Global::set_SuperChefEventEndTimestamp(1767259200);
    Global::set_SuperChefBoardingDone(true);
    Global::set_SuperChefEventRunningVersion(7);
    Global::set_superChefCityIDFromServer(16);
    Global::set_SuperChefEventLikesCollected(120);
    Global::set_SuperChefEventTicketsCollected(80);
    Global::set_SuperChefMilestone2Collected(true);
    Global::set_PelbinEventEndDateForUser(std::string("01/05/2027 00:00:00"));
    Global::set_PelbinEventBoardingDone(true);
    Global::set_PelbinEventLikesCollected(55);
    Global::set_PelbinEventRunningVersion(3);
    Global::set_PelbinEventRecipeUnlockNo("101");
  }

  std::shared_ptr<FakeOffers> offers = std::make_shared<FakeOffers>();
  std::shared_ptr<FakePartyBus> bus = std::make_shared<FakePartyBus>();
  std::shared_ptr<FakeStarCollect> stars = std::make_shared<FakeStarCollect>();
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::shared_ptr<FakeQuests> quests = std::make_shared<FakeQuests>();
  GameData* holder = nullptr;
};

// Keeps the order and any duplicates, so comparing the result with a list of keys checks sequence
// and count as well as presence.
std::vector<std::string> KeysOf(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : entries) keys.push_back(key);
  return keys;
}

TEST_F(FeatureRecordsTest, AFullCaptureHoldsTheEntriesInDocumentOrderAndTheDailyQuestsOnlyWhileOn) {
  const std::vector<std::string> order = {
      "PARTY_BUS_DATA",       "PARTY_BUS_INFO_DATA",     "PROPERTIES_DATA",      "SPACE_STREET_DATA",
      "REGEN_POPUP_DATA",     "STAR_COLLECT_EVENT_DATA", "OFFER_DATA",           "OFFER_COUNT",
      "LAST_PLAYED_LOCATION", "SUPER_CHEF_EVENT_DATA",   "RESTURANT_OFFER_DATA", "EARLY_UNLOCK_DATA",
      "PELBIN_EVENT_DATA",    "PELBIN_COOKBOOK_DATA",    "PIGGY_BANK_DATA"};
  // The switch is off first, to show that the quest entry is left out altogether, not written
  // empty. Turning it on must add the entry at the very end and move none of the other fifteen.
  Global::isDailyQuestEnabledFromSwrve = false;
  EXPECT_EQ(KeysOf(records::CaptureFeatureRecords()), order);

  Global::isDailyQuestEnabledFromSwrve = true;
  std::vector<std::string> withQuests = order;
  withQuests.push_back("DAILY_QUEST_DATA_V3");
  const auto entries = records::CaptureFeatureRecords();
  EXPECT_EQ(KeysOf(entries), withQuests);
  // The quest text passes through exactly as the service gave it, with no wrapping or
  // reformatting.
  EXPECT_EQ(entries.back().second, quests->saved);
}

TEST_F(FeatureRecordsTest, TheSimpleEntriesHoldTheirValuesAsStored) {
  const struct {
    const char* key;
    const char* value;
  } cases[] = {
      {"LAST_PLAYED_LOCATION", "-1"},
      {"OFFER_COUNT", R"({"uniqueId":"OFFER_COUNT","count":2})"},
      {"OFFER_DATA",
       R"({"list":[{"id":"starter","maxCount":"3","startDate":"12/01/2026 10:00:00","isExpired":false}]})"},
      {"PARTY_BUS_INFO_DATA", R"({"isInfoOnBoardingSeen":false})"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(records::CaptureFeatureRecord(c.key), std::optional<std::string>(c.value)) << c.key;
  // This record is a bare number, not a JSON object: -1 after a reset, then the city's id once one
  // is set.
  Global::set_LastPlayedCityID(3);
  EXPECT_EQ(records::CaptureFeatureRecord("LAST_PLAYED_LOCATION"), std::optional<std::string>("3"));
  EXPECT_EQ(records::CaptureFeatureRecord("gameData"), std::nullopt) << "not a feature record";
}

TEST_F(FeatureRecordsTest, EveryRestoredRecordCapturesBackToTheSameText) {
  Global::isDailyQuestEnabledFromSwrve = true;
  SetPlayedState();
  std::vector<std::pair<std::string, std::string>> saved;
  for (std::string_view key : records::RestoreOrder()) {
    // The fake's load does not change what it later captures, so this record would match even if
    // its restore did nothing. It has a test of its own below.
    if (key == "DAILY_QUEST_DATA_V3") continue;
    std::optional<std::string> value = records::CaptureFeatureRecord(key);
    // An assertion, not an expectation, because the value is dereferenced on the next line.
    ASSERT_TRUE(value) << key;
    saved.emplace_back(std::string(key), *value);
  }

  // A fresh device: nothing of the played state.
  Global::ResetForTests();
  records::ResetSharedRecordsForTests();
  // Global's reset does not cover the purchase list or the fakes, so each is emptied separately.
  // Anything left here would let a restore that does nothing pass the comparison below.
  holder->pBGameData.iapData = IapData{};
  offers->started.reset();
  offers->canClaim = false;
  offers->restaurant = std::vector<bool>(3, false);
  offers->piggy = contracts::PiggyBankProgress{};
  stars->p = contracts::StarCollectProgress{};
  ads->viewed = 0;

  // The pairs were collected by walking RestoreOrder, so they are applied in that same order, each
  // one checked before it is restored.
  for (const auto& [key, value] : saved) {
    ASSERT_TRUE(records::CanRestore(key, value)) << key << ": " << value;
    records::RestoreFeatureRecord(key, value);
  }
  // A second loop, run after every record is back, so a record that overwrites something an
  // earlier one restored is caught too.
  for (const auto& [key, value] : saved) EXPECT_EQ(records::CaptureFeatureRecord(key), value) << key;

  // And the live values the game reads.
  EXPECT_EQ(Global::SessionCount(), 31);
  EXPECT_EQ(Global::SuperChefEventLikesCollected(), 120);
  EXPECT_EQ(Global::PelbinEventRecipeUnlockNo(), "101");
  // SetPlayedState sets the boarding flag and not this one directly.
  EXPECT_TRUE(Global::PelbinEventGetStartedClicked()) << "the Pelbin start flag is the get-started flag too";
  EXPECT_TRUE(Global::IsSpaceStreetAllLevelsCompleted());
  EXPECT_TRUE(Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[2]);
  EXPECT_EQ(stars->p.EventStarsCollected, 42);
  EXPECT_EQ(ads->viewed, 17);
  EXPECT_EQ(offers->piggy->TotalGemsCollectedInPiggyBank, 7);
  ASSERT_EQ(holder->pBGameData.iapData.purchaseDataList.size(), 1u);
  EXPECT_EQ(Global::partyBusLevel(), 1);
  EXPECT_TRUE(offers->canClaim);
}

TEST_F(FeatureRecordsTest, DamagedEntriesAreRefusedAndWellFormedOnesTaken) {
  // Each row is one record text and whether CanRestore must take it. Fields may be missing, but
  // one that is present must have its own record's type: the bus level is a quoted number, so a
  // bare 2 is refused, while the session count is a bare number, so "12" is refused. Quoted
  // numbers must parse whole and fit: "12a", an empty text and 99999999999, which is above the
  // 32-bit limit of 2147483647, all fail, yet "-5" passes. Purchase and offer dates are not
  // parsed, so "x" passes there, but "soon" fails as a bus start.
  const struct {
    const char* key;
    const char* value;
    bool takes;
  } cases[] = {
      {"PARTY_BUS_DATA",
       R"({"startTime":"1798702510","isCooldownTimerActive":true,"isRewardClaimed":false,"busLevel":"2","noOfClaims":"1","noOfParticipates":"3"})",
       true},
      {"PARTY_BUS_DATA", R"({"startTime":"01/01/0001 00:00:00","busLevel":"0"})", true},
      {"PARTY_BUS_DATA", R"({"startTime":"1798702510","busLevel":"two"})", false},
      {"PARTY_BUS_DATA", R"({"startTime":"soon","busLevel":"2"})", false},
      {"PARTY_BUS_DATA", R"({"startTime":"1798702510","isCooldownTimerActive":"yes"})", false},
      {"PARTY_BUS_DATA", R"({"startTime":"1798702510","busLevel":2})", false},
      {"PARTY_BUS_DATA", "", false},
      {"PARTY_BUS_DATA", "[]", false},
      {"PARTY_BUS_DATA", R"({"startTime":)", false},
      {"PROPERTIES_DATA", R"({"sessionCount":"12"})", false},
      {"PROPERTIES_DATA",
       R"({"sessionCount":12,"iapData":{"purchaseDataList":[{"purchaseTime":"x","priceInUsd":"1"}]}})", false},
      {"PROPERTIES_DATA", R"({"sessionCount":12,"iapData":{"purchaseDataList":[{"purchaseTime":"x","priceInUsd":1}]}})",
       true},
      {"SUPER_CHEF_EVENT_DATA", R"({"superChefEventLikesCollected_Data":"12a"})", false},
      {"SUPER_CHEF_EVENT_DATA", R"({"superChefEventLikesCollected_Data":"99999999999"})", false},
      {"SUPER_CHEF_EVENT_DATA", R"({"superChefEventLikesCollected_Data":"-5","superChefEventCityID_Data":"16"})", true},
      {"PELBIN_EVENT_DATA", R"({"pelbinEventTicketsCollected_Data":""})", false},
      {"PELBIN_COOKBOOK_DATA", R"({"pelbinRecipeUnlocked_Data":3})", false},
      {"RESTURANT_OFFER_DATA", R"({"isResturantOfferShownForCity_Data":[true,1]})", false},
      {"RESTURANT_OFFER_DATA", R"({"isResturantOfferShownForCity_Data":[true,false]})", true},
      {"REGEN_POPUP_DATA", R"({"isRegenPopUpSeen":"true"})", false},
      {"SPACE_STREET_DATA", R"({"is30GemRewardRecieved":1})", false},
      {"EARLY_UNLOCK_DATA", R"({"earlyUnlockStartTime":false})", false},
      {"STAR_COLLECT_EVENT_DATA", R"({"collectedStars":"4"})", false},
      {"PIGGY_BANK_DATA", R"({"piggyBankGemCollected_Data":true})", false},
      {"DAILY_QUEST_DATA_V3", "null", false},
      {"OFFER_DATA", "anything", false},
      {"OFFER_DATA", R"({"list":[{"id":"starter","maxCount":3}]})", false},
      {"OFFER_DATA", R"({"list":[{"id":"starter","maxCount":"3","startDate":"x","isExpired":false}]})", true},
  };
  for (const auto& c : cases) EXPECT_EQ(records::CanRestore(c.key, c.value), c.takes) << c.key << ": " << c.value;
}

TEST_F(FeatureRecordsTest, DailyQuestsAreRestoredOnlyWhileSwitchedOn) {
  Global::isDailyQuestEnabledFromSwrve = false;
  records::RestoreFeatureRecord("DAILY_QUEST_DATA_V3", R"({"q":1})");
  EXPECT_TRUE(quests->loaded.empty());
  Global::isDailyQuestEnabledFromSwrve = true;
  records::RestoreFeatureRecord("DAILY_QUEST_DATA_V3", R"({"q":1})");
  // Exactly one load: the text offered while the switch was off was dropped, not kept for later.
  EXPECT_EQ(quests->loaded, std::vector<std::string>{R"({"q":1})"});
}

// The converter keeps its times on the device's wall clock; the record's
// count starts at 05:30 on the first day of 1970.
TEST_F(FeatureRecordsTest, APartyBusStartComesBackUnchangedAtEveryOffsetAndEndsAfterTheCoolDown) {
  // Checking the count by hand: this wall-clock time read as UTC is 1798742710 seconds after
  // 1970-01-01 00:00. The origin is 05:30, or 19800 seconds, later, and 1798742710 - 19800 =
  // 1798722910.
  const int64_t start = DateTime(2026, 12, 31, 18, 45, 10).Ticks();
  // Seconds from 1970-01-01 05:30 to 2026-12-31 18:45:10.
  const std::string text = "1798722910";
  // No offset, +5:30 and -8:00. The text must be the same for all three: if the device's offset
  // entered the sum, the count would move by 19800 or -28800 seconds.
  for (int32_t offset : {0, 5 * 3600 + 1800, -8 * 3600}) {
    clock().SetLocalOffsetSeconds(offset);
    records::ResetSharedRecordsForTests();
    offers->started = start;
    Global::set_partyBusLevel(1);
    const std::optional<std::string> saved = records::CaptureFeatureRecord("PARTY_BUS_DATA");
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("\"startTime\":\"" + text + "\""), std::string::npos) << *saved;

    // Both times are cleared so that a match can only come from the restore, not from the values
    // set before the capture.
    offers->started.reset();
    offers->ends.reset();
    records::RestoreFeatureRecord("PARTY_BUS_DATA", *saved);
    EXPECT_EQ(offers->started, start) << "offset " << offset;
    // Level 1's trip cools down for 4 hours.
    EXPECT_EQ(offers->ends, start + 4 * engine::TimeSpan::TicksPerHour) << "offset " << offset;
  }
}

TEST_F(FeatureRecordsTest, AnOldDocumentsPartyBusTimesReadAsTheyWereMeant) {
  clock().SetLocalOffsetSeconds(0);
  const struct {
    const char* startTime;
    // The start expected after the restore. nullopt means the timer must be cleared, not left as
    // it was.
    std::optional<int64_t> start;
  } cases[] = {
      // A count written by an earlier build: the same origin.
      {"1798722910", DateTime(2026, 12, 31, 18, 45, 10).Ticks()},
      // A bus never sent: the empty date, and no end.
      {"01/01/0001 00:00:00", std::nullopt},
      // A date text (a start before 05:30 on 1970-01-01 was written so).
      {"01/01/1970 03:00:00", DateTime(1970, 1, 1, 3, 0, 0).Ticks()},
  };
  for (const auto& c : cases) {
    // A marker date that no row expects as a start. It separates a time that was written from one
    // that was cleared and one that was not touched.
    const int64_t untouched = DateTime(2020, 1, 1).Ticks();
    offers->started = untouched;
    offers->ends = untouched;
    const std::string value = std::string(R"({"startTime":")") + c.startTime + R"(","busLevel":"0"})";
    ASSERT_TRUE(records::CanRestore("PARTY_BUS_DATA", value)) << value;
    records::RestoreFeatureRecord("PARTY_BUS_DATA", value);
    EXPECT_EQ(offers->started, c.start) << c.startTime;
    // Level 0 cools down for 2 hours, so a start of 18:45:10 ends at 20:45:10. With the empty date
    // the start is cleared but the end is not written, so it still holds the marker.
    EXPECT_EQ(offers->ends, c.start ? std::optional(*c.start + 2 * engine::TimeSpan::TicksPerHour) : untouched)
        << c.startTime;
  }
}

// A count of seconds past the calendar's end (6903212111119370008, found by
// fuzz_cloud_document) overflowed its ticks: the check passed a record whose
// restore could not make its date, and the apply stopped half way.
TEST_F(FeatureRecordsTest, APartyBusCountPastTheCalendarsEndDoesNotReadAsTheRecord) {
  const int64_t origin = DateTime(1970, 1, 1, 5, 30, 0).Ticks();
  // Integer division rounds down, so this is the largest count of whole seconds that still lands
  // inside the calendar, and one more falls outside it. Because of that, the multiplication two
  // lines below cannot overflow.
  const int64_t last = (DateTime::MaxValue.Ticks() - origin) / engine::TimeSpan::TicksPerSecond;
  EXPECT_EQ(records::PartyBusStartFromText("0"), origin);
  EXPECT_EQ(records::PartyBusStartFromText(std::to_string(last)), origin + last * engine::TimeSpan::TicksPerSecond);
  // Three ways past the end: the first count beyond the limit, a large count behind leading zeros,
  // and the greatest 64-bit value. The last two fit in 64 bits as seconds and overflow only when
  // turned into ticks, so a reader that checks the parse alone would accept them.
  for (const std::string& count : {std::to_string(last + 1), std::string("00000000000000006903212111119370008"),
                                   std::string("9223372036854775807")}) {
    SCOPED_TRACE(count);
    EXPECT_FALSE(records::PartyBusStartFromText(count));
    // The check must agree with the reader above. A record that passes CanRestore and then yields
    // no date would fail in the middle of being applied.
    EXPECT_FALSE(records::CanRestore("PARTY_BUS_DATA", R"({"startTime":")" + count + R"(","busLevel":"0"})"));
  }
}

TEST_F(FeatureRecordsTest, APartyBusNeverSentIsCapturedAsTheEmptyDate) {
  offers->started.reset();
  const std::optional<std::string> saved = records::CaptureFeatureRecord("PARTY_BUS_DATA");
  ASSERT_TRUE(saved);
  EXPECT_NE(saved->find(R"("startTime":"01/01/0001 00:00:00")"), std::string::npos) << *saved;
}

TEST_F(FeatureRecordsTest, ARestoredBusLevelAboveTheLastPictureIsLoweredToIt) {
  // The empty start date keeps cool-down times out of this test. The fake has only two trips, so
  // the ceiling of 4 does not come from the trip list.
  records::RestoreFeatureRecord("PARTY_BUS_DATA", R"({"startTime":"01/01/0001 00:00:00","busLevel":"9"})");
  EXPECT_EQ(Global::partyBusLevel(), 4);
}

TEST_F(FeatureRecordsTest, TheSuperChefRecordCarriesTheEventsEndAndGivesItBackAsTheUsersEnd) {
  Global::set_SuperChefEventStartTimestamp(1798761600);  // 2027-01-01 00:00:00 UTC
  Global::set_SuperChefEventEndTimestamp(1799020800);    // 2027-01-04 00:00:00 UTC
  const std::optional<std::string> saved = records::CaptureFeatureRecord("SUPER_CHEF_EVENT_DATA");
  ASSERT_TRUE(saved);
  EXPECT_NE(saved->find(R"("superChefEventStartDate_Data":"01/01/2027 00:00:00")"), std::string::npos) << *saved;
  EXPECT_NE(saved->find(R"("superChefEventEndDate_Data":"01/04/2027 00:00:00")"), std::string::npos) << *saved;
  // The record is restored over the same event it was captured from. The timestamps went in as
  // seconds; the dates come back as month/day/year text, the end under the user's own end date and
  // the start under the server's start date.
  records::RestoreFeatureRecord("SUPER_CHEF_EVENT_DATA", *saved);
  EXPECT_EQ(Global::superChefEventEndDateForUser(), std::optional<std::string>("01/04/2027 00:00:00"));
  EXPECT_EQ(Global::superChefEventStartDateFromServer(), "01/01/2027 00:00:00");
}

TEST_F(FeatureRecordsTest, AClearedSuperChefRecordIsTheEmptyEventAndLeavesTheEventsValues) {
  Global::set_SuperChefEventLikesCollected(120);
  Global::set_SuperChefBoardingDone(true);
  // The adjacent literals join into one exact string, so field order and quoting count as well:
  // counters are quoted numbers and flags are bare booleans. The ended version is cleared to -1,
  // not 0.
  EXPECT_EQ(
      records::ClearSuperChefData(),
      R"({"superChefEventStartDate_Data":"01/01/0001 00:00:00","superChefEventEndDate_Data":"01/01/0001 00:00:00",)"
      R"("superChefEventStartOnBoardingDone_Data":false,"superChefEventTastyPastryOnBoardingDone_Data":false,)"
      R"("superChefEventGetStartedClicked_Data":false,"superChefEventRunningVersion_Data":"0",)"
      R"("superChefEventCityID_Data":"16","superChefEventMilestine1Claimed_Data":false,)"
      R"("superChefEventMilestine2Claimed_Data":false,"superChefEventMilestine3Claimed_Data":false,)"
      R"("superChefEventEndedForCheck_Data":false,"superChefEventLikesCollected_Data":"0",)"
      R"("superChefEventTicketsCollected_Data":"0","superChefEventTastyPastryCollected_Data":"0",)"
      R"("superChefEventNoBurnOnBoardingDone_Data":false,"superChefEventEndedVersion_Data":"-1"})");
  // Clearing only returns the empty text. The live values set at the top of the test must still be
  // there.
  EXPECT_EQ(Global::SuperChefEventLikesCollected(), 120);
  EXPECT_TRUE(Global::SuperChefBoardingDone());
}

TEST_F(FeatureRecordsTest, ACopyWithoutPurchasesKeepsTheHistoryTheDeviceHas) {
  holder->pBGameData.iapData.purchaseDataList.push_back({std::string("12/02/2026 10:00:00"), 4.99f});
  // An empty purchase list leaves the device's one purchase in place, while the session count in
  // the same record is still applied.
  records::RestoreFeatureRecord("PROPERTIES_DATA", R"({"sessionCount":3,"iapData":{"purchaseDataList":[]}})");
  EXPECT_EQ(holder->pBGameData.iapData.purchaseDataList.size(), 1u);
  EXPECT_EQ(Global::SessionCount(), 3);
  records::RestoreFeatureRecord(
      "PROPERTIES_DATA",
      R"({"iapData":{"purchaseDataList":[{"purchaseTime":"a","priceInUsd":1},{"purchaseTime":"b","priceInUsd":2}]}})");
  // A list that has entries replaces the history. Two, not three, shows that the device's earlier
  // purchase was not merged with the copy's.
  EXPECT_EQ(holder->pBGameData.iapData.purchaseDataList.size(), 2u);
}

}  // namespace
}  // namespace cloudsave_test
