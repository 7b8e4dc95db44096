/*
 * Gives tests of Global a common fixture and hand-written substitutes for the interfaces it calls.
 * A test passes a substitute type to Install, which registers the object with the engine under
 * that type's Interface alias and returns the same object. The test can then set its public fields
 * before calling Global and read them afterwards. Some substitutes answer from a preset field,
 * others count calls or keep arguments, and two also read the preference store during the call, so
 * a test can tell whether a value was written before the notification.
 */
#pragma once
// A fresh engine (manual clock, empty memory preference store) with Global's
// session fields at their start values, and recording stand-ins for the
// features Global calls.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/Quests.h"
#include "contracts/Session.h"
#include "contracts/Store.h"
#include "contracts/events/Carnival.h"
#include "engine/storage/PlayerPrefs.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "support/EngineTest.h"

namespace global_test {

class GlobalTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The base runs first here and last in TearDown, so both resets of Global fall inside the
    // base's set-up and tear-down. A derived SetUp should call this one before it changes Global.
    EngineTest::SetUp();
    // Global's state is static and outlives a test object; without the reset, a savedDate set by
    // one test would still be there in the next one of the same process.
    Global::ResetForTests();
  }
  void TearDown() override {
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  engine::PreferenceStore& store() { return engine::PlayerPrefs::store(); }
  // The raw value under key, or nothing.
  std::optional<engine::PreferenceValue> Raw(std::string_view key) { return store().Get(key); }

  // T needs a default constructor and an Interface alias naming the contract it implements.
  // RecordingDailyQuests and RecordingQuestManager both name contracts::Quests, so they are
  // registered under the same interface.
  template <class T>
  std::shared_ptr<T> Install() {
    auto link = std::make_shared<T>();
    engine().SetService<typename T::Interface>(link);
    return link;
  }
};

struct RecordingDailyQuests : contracts::Quests {
  using Interface = contracts::Quests;
  struct Call {
    std::string key;
    contracts::e_DailyQuest_PlayerPrefType type;
    // Empty when the key did not exist yet at the moment of the call.
    std::optional<engine::PreferenceValue> storedAtCall;
  };
  std::vector<Call> calls;
  void SetPlayerPrefInDictionary(const std::string& key, contracts::e_DailyQuest_PlayerPrefType type) override {
    // The store is read here, inside the call, because a look after Global returns could not show
    // whether the write or the notification came first.
    calls.push_back({key, type, engine::PlayerPrefs::store().Get(key)});
  }
};

struct RecordingPlayerProperties : contracts::Analytics {
  using Interface = contracts::Analytics;
  std::vector<int> conversions;
  int highestCityCalls = 0;
  // Empty until the first call, then overwritten by each later one. A value of -99 means the call
  // came while the key was missing.
  std::optional<int32_t> storedStreetAtCall;
  void SetPlayerTotalConversions(int value) override { conversions.push_back(value); }
  void SetHighestCityUnlocked() override {
    ++highestCityCalls;
    storedStreetAtCall = engine::PlayerPrefs::GetInt("LatestUnlockedCityID", -99);
  }
};

struct FixedSessionClock : contracts::Session {
  using Interface = contracts::Session;
  engine::DateTime now{2024, 3, 17, 8, 9, 10};
  engine::DateTime CurrentTimeFromServerViaTimestamp() override { return now; }
};

struct FixedLeaguesClock : contracts::Leagues {
  using Interface = contracts::Leagues;
  // A different date from FixedSessionClock, so a result shows which of the two clocks supplied
  // it.
  engine::DateTime now{2023, 11, 2, 21, 0, 5};
  bool ServerDateTimeNow(engine::DateTime& out) override {
    out = now;
    return true;
  }
};

// The store: its payer type and the server store configuration's handler.
struct RecordingStore : contracts::Store {
  using Interface = contracts::Store;
  TypeOfPayer type = TypeOfPayer::NonPayer;
  TypeOfPayer typeOfPayer() override { return type; }
  void set_typeOfPayer(TypeOfPayer t) override { type = t; }
  // True by default; a test of handler creation sets it to false first. CreateHandler turns it
  // back to true, so a caller that checks HandlerExists each time creates only one.
  bool exists = true;
  int created = 0;
  int restarted = 0;
  bool HandlerExists() override { return exists; }
  void CreateHandler() override {
    ++created;
    exists = true;
  }
  void RestartFromLocal() override { ++restarted; }
};

struct FixedCarnival : contracts::Carnival {
  using Interface = contracts::Carnival;
  // Empty means there is no switch record; a test assigns one to supply it.
  std::optional<contracts::CarnivalSwitchRecord> record;
  std::optional<contracts::CarnivalSwitchRecord> carnivalFirebaseData() override { return record; }
};

// The array accessors return references to the members, so Global changes these vectors directly
// and the test sees contents and length at once. Sizes match what loading produces: 3 quest slots,
// 21 streets, 10 completed quests per list.
struct RecordingQuestManager : contracts::Quests {
  using Interface = contracts::Quests;
  bool eligible = true;
  std::vector<int> running = GlobalFilled(3, 0), runningType = GlobalFilled(3, 0);
  std::vector<int> levels = GlobalFilled(21, 0), specific = GlobalFilled(21, 0);
  std::vector<bool> locations = GlobalFilled(21, false);
  // Indexed in the order of the accessors below: clear, collect, serve, with common at the even
  // index and specific at the odd one. So completed[5] is completedServeSpecificQuestID.
  std::vector<int> completed[6] = {GlobalFilled(10, 0), GlobalFilled(10, 0), GlobalFilled(10, 0),
                                   GlobalFilled(10, 0), GlobalFilled(10, 0), GlobalFilled(10, 0)};
  int questCount = 3;
  std::vector<int> resetCurrentQuestCalls;
  int savedCounterResets = 0;

  bool isEligibleForQuest() override { return eligible; }
  std::vector<int>& currentRunningQuests() override { return running; }
  std::vector<int>& currentRunningQuestType() override { return runningType; }
  std::vector<int>& levelUnlocked() override { return levels; }
  std::vector<bool>& locationUnlockedForQuest() override { return locations; }
  std::vector<int>& specificQuestLocation() override { return specific; }
  std::vector<int>& completedClearCommonQuestID() override { return completed[0]; }
  std::vector<int>& completedClearSpecificQuestID() override { return completed[1]; }
  std::vector<int>& completedCollectCommonQuestID() override { return completed[2]; }
  std::vector<int>& completedCollectSpecificQuestID() override { return completed[3]; }
  std::vector<int>& completedServeCommonQuestID() override { return completed[4]; }
  std::vector<int>& completedServeSpecificQuestID() override { return completed[5]; }
  int currentQuestCount() override { return questCount; }
  // Only records the argument and leaves the arrays alone, so cleared arrays after a reset are
  // Global's own work.
  void ResetCurrentQuest(int count) override { resetCurrentQuestCalls.push_back(count); }
  void ResetSavedCounters() override { ++savedCounterResets; }
};

struct RecordingCityMap : contracts::CityMapLive {
  using Interface = contracts::CityMapLive;
  int calloutsShown = 0;
  void ShowQuestCallout() override { ++calloutsShown; }
};

struct RecordingAchievements : contracts::Achievements {
  using Interface = contracts::Achievements;
  // Three states: empty means the setter was never called, which differs from a call with false.
  std::optional<bool> waitForInitialization;
  void set_waitForInitialization(bool value) override { waitForInitialization = value; }
};

}  // namespace global_test
