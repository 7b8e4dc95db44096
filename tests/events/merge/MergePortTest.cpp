// The game's side of the merge port: it starts only online with the server's
// time known (and not again once started), sets the in-house server clock
// with the core record's option, reads the kept progression, and the data
// wipe deletes the kept text.

#include <gtest/gtest.h>

#include "contracts/Analytics.h"
#include "core/net/ServerTime.h"
#include "engine/text/DateTime.h"
#include "events/merge/flow/ProgressionStore.h"
#include "events/merge/game/MergeEventDebugEnvironment.h"
#include "events/merge/game/MergeEventKeys.h"
#include "events/merge/game/MergeEventLiveOpsHandler.h"
#include "events/merge/game/MergeEventPort.h"
#include "events/merge/game/MergeEventService.h"
#include "state/global/Global.h"
#include "state/global/GlobalTypes.h"
#include "support/EngineTest.h"

namespace events::merge {
namespace {

using Corvane::Engine::Utilities::ServerTime;
using Corvane::Engine::Utilities::TimeOptions;

// The year is what the start test looks at: SetUp puts the clock in 2020, so a clock that reads
// 2027 can only have taken its time from a port's start.
const engine::DateTime kServerNow(2027, 3, 1, 9, 30, 0, engine::DateTimeKind::Utc);

// Each test works on state that outlives a single port: the static server clock, the registered
// live ops handler and the text kept under kProgressionKey. SetUp therefore brings the clock and
// its option to known values, and the ports themselves are built inside the tests.
class MergePortTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MergeEventLiveOpsHandler::Register();
    ServerTime::SetServerTime(engine::DateTime(2020, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc),
                              engine::DateTimeKind::Utc);
    ServerTime::SetTimeOption(TimeOptions::ServerTime);
  }
  void TearDown() override {
    // The option is static, and a start with a core record that names DeviceTime can change it, so
    // it goes back to ServerTime before the next test.
    ServerTime::SetTimeOption(TimeOptions::ServerTime);
    EngineTest::TearDown();
  }
  // Builds a new port that has not been started. Two ports from here share only what lies outside
  // them, such as the kept text and the clock. The host's functions capture the fixture and read
  // online_ and serverTime_ when called, so the fixture must outlive the port.
  MergeEventPort Port() {
    MergeEventPort::Host host;
    host.online = [this] { return online_; };
    host.serverTimeFetched = [this] { return serverTime_; };
    host.serverNow = [] { return kServerNow; };
    host.hearRun = false;
    return MergeEventPort(host);
  }
  bool online_ = true;
  bool serverTime_ = true;
};

// Init must refuse unless both host answers are true, and a refusal must leave no trace: the clock
// stays in 2020, the record in memory stays at its default and the kept text is the same to the
// letter.
TEST_F(MergePortTest, TheModuleStartsOnlyOnlineWithTheServersTimeKnown) {
  Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression kept;
  // Event 4 makes a loaded record differ from a default one, whose eventId is 0, so the id alone
  // tells whether Init read the store.
  kept.AddNewEvent(4, {}, {}).CollectToken(30);
  ProgressionStore::Save(kept);
  const std::string keptText = kProgressionKey.GetString();
  struct Case {
    bool online, serverTime, starts;
  };
  // The case that starts has to come last. The clock is not put back between passes, so a refused
  // case after it would still see 2027 and fail.
  for (const Case& c :
       {Case{false, true, false}, Case{true, false, false}, Case{false, false, false}, Case{true, true, true}}) {
    SCOPED_TRACE(::testing::Message() << "online " << c.online << ", server time " << c.serverTime);
    online_ = c.online;
    serverTime_ = c.serverTime;
    MergeEventPort port = Port();
    EXPECT_EQ(port.Init(), c.starts);
    EXPECT_EQ(port.IsInitialized(), c.starts);
    EXPECT_EQ(ServerTime::Now().Year() == 2027, c.starts) << "the server clock is set only on a start";
    EXPECT_EQ(port.EventData().eventId, c.starts ? 4 : 0);
    EXPECT_EQ(kProgressionKey.GetString(), keptText) << "nothing saved changes";
  }
}

TEST_F(MergePortTest, TheCoreRecordChoosesTheClockAndTheWipeDeletesTheKeptProgression) {
  // The record has to arrive before Init, because the start is when the port takes up the core
  // record. The handler that Current() returns here was registered in SetUp.
  MergeEventLiveOpsHandler::Current()->ReceiveRemoteDataFor("TRV_MergeEvent", R"({"serverTimeOption":"DeviceTime"})");
  MergeEventPort port = Port();
  ASSERT_TRUE(port.Init());
  EXPECT_EQ(port.CoreLiveOpsInfo().serverTimeOption, TimeOptions::DeviceTime);
  // EventData gives access to the port's own record and not to a copy, so the event added here is
  // what SaveProgression writes and what is still there after the wipe.
  port.EventData().AddNewEvent(2, {}, {});
  port.SaveProgression(false);
  EXPECT_TRUE(kProgressionKey.Has()) << "saved on the device at once";
  port.ResetPreferenceSignal();
  EXPECT_FALSE(kProgressionKey.Has());
  EXPECT_EQ(port.EventData().eventId, 2) << "the record in memory stays until the next start";
}

// UpdateDataFromCloud must read the whole text before it replaces anything. A good copy goes to
// three places, each checked below: the record in memory, the store on the device and the text
// handed out for the next cloud save.
TEST_F(MergePortTest, ARestoredCloudCopyReplacesTheProgressionOnlyWhenItReads) {
  MergeEventPort port = Port();
  ASSERT_TRUE(port.Init());
  port.EventData().AddNewEvent(1, {}, {}).CollectToken(5);
  port.SaveProgression(false);
  const std::string before = kProgressionKey.GetString();

  // Being valid JSON is not enough: "[]" parses but is not an object, and it is refused just like
  // the text cut off after its key.
  for (const char* unreadable : {"{\"eventId\":", "[]", ""}) {
    SCOPED_TRACE(unreadable);
    port.UpdateDataFromCloud(unreadable);
    EXPECT_EQ(port.EventData().GetCurrentEventProgression()->Tokens(), 5);
    EXPECT_EQ(kProgressionKey.GetString(), before) << "the device's progression is kept";
  }
  // The current event is found by matching eventId with an entry in the list, so id 3 leads to the
  // entry with 70 tokens. Event 1 is listed as played without an entry of its own, which does not
  // stop the text from being read.
  port.UpdateDataFromCloud(R"({"eventId":3,"playedEvents":[1,3],"events":[{"id":3,"token":70,"status":1}]})");
  ASSERT_NE(port.EventData().GetCurrentEventProgression(), nullptr);
  EXPECT_EQ(port.EventData().GetCurrentEventProgression()->Tokens(), 70);
  // Load goes back to the store and does not ask the port, so this fails if the restore changed
  // only the record in memory.
  EXPECT_EQ(ProgressionStore::Load().eventId, 3) << "kept on the device";
  EXPECT_EQ(Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression::FromJson(
                port.ReadLocalDataToSaveInCloud())
                ->eventId,
            3)
      << "and given to the next snapshot";
}

// The service must answer even when its port did not start. Offline it gives 0 although 3 is kept,
// and setting the tutorial flag does not reach the record; online both go through to the loaded
// record.
TEST_F(MergePortTest, TheServingObjectAnswersTheTutorialCountersFromTheStartedModule) {
  Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression kept;
  kept.AddNewEvent(1, {}, {});
  kept.completedFtueId = 3;
  ProgressionStore::Save(kept);
  for (bool online : {false, true}) {
    SCOPED_TRACE(online);
    online_ = online;
    // A new service for each pass makes the online one start from the kept text, with nothing
    // carried over from the offline one.
    MergeEventService service;
    MergeEventPort::Host host;
    host.online = [this] { return online_; };
    host.serverTimeFetched = [] { return true; };
    host.serverNow = [] { return kServerNow; };
    host.hearRun = false;
    service.StartPort(host);
    EXPECT_EQ(service.completedFtueId(), online ? 3 : 0);
    service.set_isFtueRunning(true);
    // The port exists in both passes, so Port() can be followed even where the start was refused;
    // only the flag's value differs.
    EXPECT_EQ(service.Port()->EventData().isFtueRunning, online);
    EXPECT_FALSE(service.OnBack());
  }
}

// Stands in for the analytics service and keeps the calls in order. An event sent without data is
// stored as an empty map, so the two look alike here, and the last argument is not recorded.
struct RecordedEvents : contracts::Analytics {
  std::vector<std::pair<std::string, CustomData>> sent;
  void TrackEvent(const std::string& name, const std::optional<CustomData>& data, bool) override {
    sent.emplace_back(name, data.value_or(CustomData{}));
  }
};

// The port is never started in this test, so sending an event does not depend on Init. The whole
// map is compared, which means that an extra slot fails a case just as a wrong value does.
TEST_F(MergePortTest, TheModulesEventsFillFourMetricAndAttributeSlotsAtLeast) {
  auto recorder = std::make_shared<RecordedEvents>();
  engine().SetService<contracts::Analytics>(recorder);
  MergeEventPort port = Port();
  using Fields = contracts::Analytics::CustomData;
  // What a slot holds when the caller gives nothing for it. The values are text, so an unused
  // metric is the string "0" and an unused attribute the string "null".
  const Fields none{{"custom_metric_1", "0"},    {"custom_metric_2", "0"},    {"custom_metric_3", "0"},
                    {"custom_metric_4", "0"},    {"custom_attrib_1", "null"}, {"custom_attrib_2", "null"},
                    {"custom_attrib_3", "null"}, {"custom_attrib_4", "null"}};
  // Copies the defaults and then sets the given keys. A key beyond the fourth slot, such as
  // custom_attrib_5, is added to the map, so a case lists only what differs from the defaults.
  const auto with = [&none](std::initializer_list<std::pair<const std::string, std::string>> set) {
    Fields fields = none;
    for (const auto& [key, value] : set) fields[key] = value;
    return fields;
  };
  struct Case {
    const char* what;
    std::function<void()> send;
    std::string name;
    Fields fields;
  };
  // Amounts of currency go to the metric slot of their position: 200 as the first argument fills
  // custom_metric_1, and 5 as the fourth fills custom_metric_4. For buttons, the fourth attribute
  // stays "null" unless the last argument asks for the street.
  const std::vector<Case> cases{
      {"no lists", [&] { port.TrackEvent("merge_ftue", {}, {}); }, "merge_ftue", none},
      {"five attributes and two metrics",
       [&] {
         // The lists fill the slots in order from 1. The two numbers become "3" and "2.5", without
         // padding zeros, metrics 3 and 4 keep "0", and the fifth attribute gets a slot of its own
         // instead of being cut off.
         port.TrackEvent("pop_up", {3, 2.5}, {"a", "b", "c", "d", "e"});
       },
       "pop_up",
       with({{"custom_metric_1", "3"},
             {"custom_metric_2", "2.5"},
             {"custom_attrib_1", "a"},
             {"custom_attrib_2", "b"},
             {"custom_attrib_3", "c"},
             {"custom_attrib_4", "d"},
             {"custom_attrib_5", "e"}})},
      {"a button", [&] { port.TrackUiButtonClick("merge_event_game_info", "merge_tap_to_continue"); }, "ui_btn_click",
       with({{"custom_attrib_1", "0"},
             {"custom_attrib_2", "merge_event_game_info"},
             {"custom_attrib_3", "merge_tap_to_continue"}})},
      {"a button with the street", [&] { port.TrackUiButtonClick("merge_event_hud_icon", "city_map", true); },
       "ui_btn_click",
       with({{"custom_attrib_1", "0"},
             {"custom_attrib_2", "merge_event_hud_icon"},
             {"custom_attrib_3", "city_map"},
             {"custom_attrib_4", std::to_string(AnalyticsStreetId(Global::cityID))}})},
      {"coins sourced", [&] { port.TrackCurrencySource(200, 0, 0, 0); }, "currency_sourced",
       with({{"custom_metric_1", "200"}, {"custom_attrib_1", "merge_event"}, {"custom_attrib_2", "0"}})},
      {"energy bought", [&] { port.TrackCurrencySource(0, 0, 0, 5, "refill", "gems"); }, "currency_sourced",
       with({{"custom_metric_4", "5"},
             {"custom_attrib_1", "merge_event"},
             {"custom_attrib_2", "0"},
             {"custom_attrib_3", "refill"},
             {"custom_attrib_4", "gems"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    recorder->sent.clear();
    c.send();
    // Stops the test if nothing was sent, since the lines below read the first entry.
    ASSERT_EQ(recorder->sent.size(), 1u);
    EXPECT_EQ(recorder->sent[0].first, c.name);
    EXPECT_EQ(recorder->sent[0].second, c.fields);
  }
}

#if defined(TARVELLO_DEV_TOOLS)
// The edits arrive as text in the order level, tokens, tutorial step. A level replaces the old one
// while tokens are added, and both need the hub open; the tutorial's step works without it.
TEST(MergeDebugPanelTest, OnlyWholeNumbersChangeTheProgressionAndTheTutorialStepClosesTheApp) {
  struct Case {
    const char* what;
    MergeDebugEdits edits;
    bool hubOpen;
    int nextLevel;
    int64_t tokens;
    int completedFtueId;
    bool quit;
  };
  // Each case starts from level 2, 10 tokens and tutorial id 5. "25" tokens give 10 + 25 = 35.
  // Step "3" stores 2, the step before it as completed, and asks to quit. "0", a negative number
  // or letters leave the value as it was.
  for (const Case& c : {
           Case{"nothing that reads", {"0", "abc", "0"}, true, 2, 10, 5, false},
           Case{"negative and empty", {"-3", "", "-1"}, true, 2, 10, 5, false},
           Case{"level and tokens", {"4", "25", ""}, true, 4, 35, 5, false},
           Case{"tokens without the hub", {"", "25", ""}, false, 2, 10, 5, false},
           Case{"the tutorial's step", {"", "", "3"}, false, 2, 10, 2, true},
       }) {
    SCOPED_TRACE(c.what);
    Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression data;
    auto& event = data.AddNewEvent(1, {}, {});
    event.UpdateLevelFinished(2);
    event.CollectToken(10);
    data.completedFtueId = 5;
    const MergeDebugApplied applied = ApplyMergeDebugEdits(data, c.edits, c.hubOpen);
    EXPECT_EQ(data.GetCurrentEventProgression()->nextLevel, c.nextLevel);
    EXPECT_EQ(data.GetCurrentEventProgression()->token, c.tokens);
    EXPECT_EQ(data.completedFtueId, c.completedFtueId);
    EXPECT_EQ(applied.quit, c.quit);
  }
}
#endif

}  // namespace
}  // namespace events::merge
