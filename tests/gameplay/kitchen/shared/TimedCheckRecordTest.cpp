// A street's timed checks read from its record: a recorded check runs its
// window on the driven clock and hands the count to the judge it names, every
// street's shipped file names only judges and counters the game has, and a
// damaged or missing packaged file keeps the shipped checks with a warning.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Missions.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "gameplay/kitchen/shared/FrameKitchens.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "state/global/Global.h"

namespace sharedtest {
namespace {

using streetkitchen::TimedCheckRecord;

constexpr const char* kShipped = R"({"timedChecks": {
  "ChecknoOfPizzaServedIn5Seconds": {"seconds": 5, "judge": "Missions.ChecknoOfPizzaServedIn5Seconds",
                                     "counter": "noOfPizzaServedIn5Seconds"},
  "CheckNoOfCustomerServedIn3Secs": {"seconds": 3, "judge": "Achievements.CheckCustomerServedIn3Sec",
                                     "counter": "noOfCustomerServedIn3Seconds"},
  "CheckCoinsIn5Seconds": {"seconds": 5}
}})";

TimedCheckRecord Shipped() { return TimedCheckRecord::Shipped(kShipped, "[test] "); }

void ExpectShipped(const TimedCheckRecord& record, const std::string& method, const std::string& context) {
  const TimedCheckRecord shipped = Shipped();
  const streetkitchen::TimedCheck& want = shipped.Get(method);
  const streetkitchen::TimedCheck& got = record.Get(method);
  EXPECT_EQ(got.seconds, want.seconds) << method << " / " << context;
  EXPECT_EQ(got.judge, want.judge) << method << " / " << context;
  EXPECT_EQ(got.counter, want.counter) << method << " / " << context;
}

// The pizza missions' feature: it writes down the count it judged.
class RecordingMissions : public contracts::Missions {
 public:
  std::vector<int> judged;
  bool judges = true;
  bool ChecknoOfPizzaServedIn5Seconds() override {
    if (!judges) return false;
    judged.push_back(Global::noOfPizzaServedIn5Seconds);
    Global::noOfPizzaServedIn5Seconds = 0;
    return true;
  }
};

class RecordKitchen : public engine::Behaviour {
  TRV_COMPONENT(RecordKitchen, "sharedtest.RecordKitchen")
};

class TimedCheckRecordTest : public SharedKitchenTest {
 protected:
  void SetUp() override {
    SharedKitchenTest::SetUp();
    engine::MethodRegistry::ResetForTests();
    Global::noOfPizzaServedIn5Seconds = 0;
    kitchen = scene.Object("Kitchen")->AddComponent<RecordKitchen>();
  }
  void TearDown() override {
    SharedKitchenTest::TearDown();
    engine::MethodRegistry::ResetForTests();
    Global::noOfPizzaServedIn5Seconds = 0;
  }

  RecordKitchen* kitchen = nullptr;
};

TEST_F(TimedCheckRecordTest, ARecordedCheckOpensItsWindowAndItsJudgeSeesEveryServeInIt) {
  auto missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<RecordingMissions>());
  const TimedCheckRecord record = Shipped();
  streetkitchen::RegisterTimedChecks<RecordKitchen>(record);
  EXPECT_FALSE(engine::MethodRegistry::Has(kitchen, "CheckCoinsIn5Seconds")) << "the kitchen's own check";
  const streetkitchen::TimedCheck& pizza = record.Get("ChecknoOfPizzaServedIn5Seconds");

  streetkitchen::CountTimedServe(*kitchen, pizza);
  RunGameSeconds(2.0f);
  streetkitchen::CountTimedServe(*kitchen, pizza);
  EXPECT_EQ(Global::noOfPizzaServedIn5Seconds, 2) << "counted in the field the record names";
  RunGameSeconds(2.9f);
  EXPECT_TRUE(missions->judged.empty()) << "4.9 s into a 5 s window";
  RunGameSeconds(0.2f);
  EXPECT_EQ(missions->judged, std::vector<int>{2});

  // A window the feature does not judge closes with its counter set back.
  missions->judges = false;
  streetkitchen::CountTimedServe(*kitchen, pizza);
  EXPECT_TRUE(RunUntilInvoked(kitchen, pizza.method, 400));
  EXPECT_EQ(Global::noOfPizzaServedIn5Seconds, 0);
  streetkitchen::CountTimedServe(*kitchen, pizza);
  EXPECT_TRUE(InvokePending(kitchen, pizza.method)) << "the next serve opens a new window";
}

TEST_F(TimedCheckRecordTest, ACheckNoStartUpRegisteredRegistersItselfWhenItsWindowOpens) {
  auto missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<RecordingMissions>());
  const TimedCheckRecord record = Shipped();
  streetkitchen::CountTimedServe(*kitchen, record.Get("ChecknoOfPizzaServedIn5Seconds"));
  EXPECT_TRUE(RunUntilInvoked(kitchen, "ChecknoOfPizzaServedIn5Seconds", 400));
  EXPECT_EQ(missions->judged, std::vector<int>{1});
}

// The kitchen goes with two windows open, one counted in a saved value: both
// checks are cancelled and both counters set back; a window whose check
// already ran keeps what its judge left.
TEST_F(TimedCheckRecordTest, WindowsThatCannotFinishAreClosedAndTheirCountersSetBack) {
  const TimedCheckRecord record = TimedCheckRecord::Shipped(
      R"({"timedChecks": {
        "CheckPizzas": {"seconds": 5, "judge": "Missions.ChecknoOfPizzaServedIn5Seconds",
                        "counter": "noOfPizzaServedIn5Seconds"},
        "CheckTacoCustomers": {"seconds": 7, "counter": "NoOfCustomersServedIn7SecondsTaco"},
        "CheckQuick": {"seconds": 1, "judge": "Achievements.CheckCustomerServedIn3Sec",
                       "counter": "noOfCustomerServedIn3Seconds"}}})",
      "[test] ");
  ASSERT_EQ(record.checks().size(), 3u);
  Global::set_NoOfCustomersServedIn7SecondsTaco(0);
  Global::noOfCustomerServedIn3Seconds = 0;
  engine::MethodRegistry::RegisterCall<RecordKitchen>("CheckTacoCustomers",
                                                      [](RecordKitchen&) {});  // the kitchen's own
  for (const streetkitchen::TimedCheck& c : record.checks()) streetkitchen::CountTimedServe(*kitchen, c);
  streetkitchen::CountTimedServe(*kitchen, record.Get("CheckTacoCustomers"));
  EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsTaco(), 2) << "counted in the saved value";
  RunGameSeconds(1.2f);                      // the quick window judged (no feature: its counter back to 0)
  Global::noOfCustomerServedIn3Seconds = 4;  // what a later serve counted, no window open

  streetkitchen::CloseUnfinishedWindows(*kitchen, record);
  EXPECT_FALSE(kitchen->IsInvoking("CheckPizzas"));
  EXPECT_FALSE(kitchen->IsInvoking("CheckTacoCustomers"));
  EXPECT_EQ(Global::noOfPizzaServedIn5Seconds, 0);
  EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsTaco(), 0);
  EXPECT_EQ(Global::noOfCustomerServedIn3Seconds, 4) << "no open window of its own";
  Global::noOfCustomerServedIn3Seconds = 0;
}

// A street kitchen on the kit's frame with two timed checks of its own
// record: one counted in a per-level field, one in a saved value. Its own
// part of the level's reset only counts itself.
class RecordWindowKitchen : public FrameKitchen<RecordWindowKitchen> {
  TRV_COMPONENT(RecordWindowKitchen, "sharedtest.RecordWindowKitchen")
 public:
  static constexpr int kStreet = 19;
  static constexpr auto kFrameHandler = &RecordWindowKitchen::Frame;
  static const TimedCheckRecord& TimedChecks() {
    static const TimedCheckRecord record = TimedCheckRecord::Shipped(
        R"({"timedChecks": {
          "CheckPizzas": {"seconds": 5, "judge": "Missions.ChecknoOfPizzaServedIn5Seconds",
                          "counter": "noOfPizzaServedIn5Seconds"},
          "CheckTacoCustomers": {"seconds": 7, "judge": "Missions.ChecknoOfPizzaServedIn5Seconds",
                                 "counter": "NoOfCustomersServedIn7SecondsTaco"}}})",
        "[test] ");
    return record;
  }
  void ResetKitchen() { ++resets; }
  static void ResetForTests() { ForgetLiveKitchen(); }
  int resets = 0;
};

// However the level is left with both windows open (reset for a retry or an
// exit, the kitchen disabled, the kitchen destroyed with its scene), the kit
// closes them unjudged: no check runs later, and both counters, the saved one
// too, are back to 0 so the next level's first serve opens a new window.
TEST_F(TimedCheckRecordTest, AWindowOpenWhenTheLevelIsLeftIsClosedWithItsCounterSavedAtZero) {
  enum class Leave { Reset, Disable, Destroy };
  struct Case {
    const char* name;
    Leave leave;
  };
  const Case cases[] = {{"the level reset", Leave::Reset},
                        {"the kitchen disabled", Leave::Disable},
                        {"the kitchen destroyed", Leave::Destroy}};
  auto missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<RecordingMissions>());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordWindowKitchen::ResetForTests();
    missions->judged.clear();
    Global::noOfPizzaServedIn5Seconds = 0;
    Global::set_NoOfCustomersServedIn7SecondsTaco(0);
    engine::GameObject* go = scene.Object(std::string("Street ") + c.name);
    auto* street = go->AddComponent<RecordWindowKitchen>();
    const TimedCheckRecord& record = RecordWindowKitchen::TimedChecks();
    streetkitchen::CountTimedServe(*street, record.Get("CheckPizzas"));
    streetkitchen::CountTimedServe(*street, record.Get("CheckTacoCustomers"));
    streetkitchen::CountTimedServe(*street, record.Get("CheckTacoCustomers"));
    ASSERT_TRUE(InvokePending(street, "CheckPizzas"));
    ASSERT_EQ(Global::NoOfCustomersServedIn7SecondsTaco(), 2);
    RunGameSeconds(1.0f);

    switch (c.leave) {
      case Leave::Reset:
        street->ResetProgress();
        EXPECT_EQ(street->resets, 1) << "the street's own reset ran";
        break;
      case Leave::Disable:
        go->SetActive(false);
        break;
      case Leave::Destroy:
        engine::Destroy(go);
        RunGameSeconds(0.1f);
        break;
    }
    if (c.leave != Leave::Destroy) {
      EXPECT_FALSE(street->IsInvoking("CheckPizzas"));
      EXPECT_FALSE(street->IsInvoking("CheckTacoCustomers"));
    }
    EXPECT_EQ(Global::noOfPizzaServedIn5Seconds, 0);
    EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsTaco(), 0) << "the saved counter";
    RunGameSeconds(8.0f);
    EXPECT_TRUE(missions->judged.empty()) << "closed unjudged";
    if (c.leave == Leave::Reset) {
      streetkitchen::CountTimedServe(*street, record.Get("CheckPizzas"));
      EXPECT_TRUE(InvokePending(street, "CheckPizzas")) << "the next serve opens a new window";
    }
    if (c.leave != Leave::Destroy) engine::Destroy(go);
    RunGameSeconds(0.1f);
  }
  RecordWindowKitchen::ResetForTests();
  Global::noOfPizzaServedIn5Seconds = 0;
  Global::set_NoOfCustomersServedIn7SecondsTaco(0);
}

// Every street file that carries timed checks names judges and counters the
// game has: a misspelt name would leave its check out and its mission
// unreachable.
TEST(TimedCheckRecordFiles, EveryStreetsShippedChecksResolve) {
  for (const char* street :
       {"PastaStreet",  "PizzaStreet",     "MaxiconStreet", "BakeryStreet",   "SandwichStreet",  "OrientalStreet",
        "BBQStreet",    "BreakfastStreet", "WaffleStreet",  "IcecreamStreet", "BubbleTeaStreet", "FishAndChipsStreet",
        "AlpineStreet", "TapasStreet",     "SpaceStreet",   "RamenStreet",    "TacoStreet",      "TandoorStreet",
        "BrazilStreet", "PopcornStreet",   "DonutStreet"}) {
    const std::string resource = std::string("Scenes/") + street;
    const std::optional<std::string> text = engine::Resources::LoadText(resource);
    ASSERT_TRUE(text) << resource;
    engine::JsonNode root;
    ASSERT_TRUE(engine::JsonNode::ParseStrict(*text, root)) << resource;
    const engine::JsonNode& entries = root["timedChecks"];
    ASSERT_TRUE(entries.IsObject()) << resource;

    engine::LogCapture log;
    const TimedCheckRecord record = TimedCheckRecord::Load(resource, *text, "[test] ");
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 0u) << resource;
    EXPECT_TRUE(record.refused().empty()) << resource;
    ASSERT_EQ(record.checks().size(), entries.Count()) << resource;
    for (size_t i = 0; i < entries.Count(); ++i) {
      const streetkitchen::TimedCheck& check = record.Get(entries.KeyAt(i));
      EXPECT_EQ(check.judge != nullptr, entries[i].Find("judge") != nullptr) << check.method;
      if (check.judge) {
        EXPECT_TRUE(check.counter) << check.method;
      }
      EXPECT_EQ(bool(check.counter), entries[i].Find("counter") != nullptr) << check.method;
    }
  }
}

TEST(TimedCheckRecordFiles, CountersAreTheWholeNumberFieldsOfALevel) {
  EXPECT_EQ(streetkitchen::CounterNamed("noOfPizzaServedIn5Seconds").field, &Global::noOfPizzaServedIn5Seconds);
  EXPECT_EQ(streetkitchen::CounterNamed("NoOfCustomersServedIn7SecondsTaco").saved,
            &Global::NoOfCustomersServedIn7SecondsTaco)
      << "a saved whole number";
  // Not a field, a flag of the level, a whole number kept beyond the level, a saved text.
  for (const char* name :
       {"", "noOfPizzaServedIn5", "NoSuchCounter", "isCustomerLost", "totalCitiesImplemented", "itemIDTexMex"})
    EXPECT_FALSE(streetkitchen::CounterNamed(name)) << name;
  EXPECT_NE(streetkitchen::JudgeNamed("Missions.ChecknoOfPizzaServedIn5Seconds"), nullptr);
  for (const char* name : {"ChecknoOfPizzaServedIn5Seconds", "Achievements.ChecknoOfPizzaServedIn5Seconds",
                           "Missions.NoSuchMission", "Missions."})
    EXPECT_EQ(streetkitchen::JudgeNamed(name), nullptr) << name;
}

// One damaged entry of a packaged file keeps its shipped entry, with one
// warning; the sound entry beside it is read.
TEST(TimedCheckRecordFiles, ADamagedEntryKeepsItsShippedOne) {
  struct Case {
    const char* method;
    const char* entry;
  };
  const Case cases[] = {
      {"ChecknoOfPizzaServedIn5Seconds", R"({"seconds": 0, "judge": "Missions.ChecknoOfPizzaServedIn5Seconds",
                                            "counter": "noOfPizzaServedIn5Seconds"})"},
      {"ChecknoOfPizzaServedIn5Seconds", R"({"seconds": 61})"},
      {"ChecknoOfPizzaServedIn5Seconds", R"({"seconds": -2})"},
      {"ChecknoOfPizzaServedIn5Seconds", R"({"seconds": "5"})"},
      {"ChecknoOfPizzaServedIn5Seconds", R"({"judge": "Missions.ChecknoOfPizzaServedIn5Seconds"})"},
      {"ChecknoOfPizzaServedIn5Seconds", R"({"seconds": 5, "judge": "Missions.NoSuchMission",
                                            "counter": "noOfPizzaServedIn5Seconds"})"},
      {"ChecknoOfPizzaServedIn5Seconds", R"({"seconds": 5, "judge": "Missions.ChecknoOfPizzaServedIn5Seconds",
                                            "counter": "NoSuchCounter"})"},
      {"ChecknoOfPizzaServedIn5Seconds", R"({"seconds": 5, "judge": "Missions.ChecknoOfPizzaServedIn5Seconds"})"},
      {"ChecknoOfPizzaServedIn5Seconds", R"({"seconds": 5, "judge": "Missions.ChecknoOfPizzaServedIn5Seconds",
                                            "counter": "itemIDTexMex"})"},
      {"ChecknoOfPizzaServedIn5Seconds", R"({"seconds": 5, "judge": 7, "counter": "noOfPizzaServedIn5Seconds"})"},
      {"CheckCoinsIn5Seconds", "5"},
      {"CheckNoSuchWindow", R"({"seconds": 5})"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    const std::string text = std::string(R"({"timedChecks": {"CheckNoOfCustomerServedIn3Secs": {"seconds": 7, )") +
                             R"("judge": "Achievements.CheckCustomerServedIn3Sec", )" +
                             R"("counter": "noOfCustomerServedIn3Seconds"}, ")" + c.method + "\": " + c.entry + "}}";
    const TimedCheckRecord record = TimedCheckRecord::Over(Shipped(), text, "test", "[test] ");
    EXPECT_EQ(record.refused(), std::vector<std::string>{c.method}) << c.entry;
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << c.entry;
    EXPECT_TRUE(log.Contains(c.method)) << "the warning names the entry: " << c.entry;
    EXPECT_EQ(record.Get("CheckNoOfCustomerServedIn3Secs").seconds, 7.0f) << "the sound entry beside " << c.entry;
    ExpectShipped(record, "ChecknoOfPizzaServedIn5Seconds", c.entry);
    ExpectShipped(record, "CheckCoinsIn5Seconds", c.entry);
    EXPECT_THROW(record.Get("CheckNoSuchWindow"), std::out_of_range);
  }
}

TEST(TimedCheckRecordFiles, AFileThatCannotBeReadOrIsMissingKeepsTheShippedChecks) {
  for (const char* text : {"", "{", "[1, 2]", R"({"timedChecks": 5})", R"({"stations": {}})"}) {
    engine::LogCapture log;
    const TimedCheckRecord record = TimedCheckRecord::Over(Shipped(), text, "test", "[test] ");
    EXPECT_EQ(record.refused(), std::vector<std::string>{"*"}) << text;
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << text;
    for (const char* method :
         {"ChecknoOfPizzaServedIn5Seconds", "CheckNoOfCustomerServedIn3Secs", "CheckCoinsIn5Seconds"})
      ExpectShipped(record, method, text);
  }
  engine::LogCapture log;
  const TimedCheckRecord missing = TimedCheckRecord::Load("Scenes/NoSuchStreet", kShipped, "[test] ");
  EXPECT_EQ(missing.refused(), std::vector<std::string>{"*"});
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Scenes/NoSuchStreet"));
  EXPECT_EQ(missing.checks().size(), 3u);
}

// A shipped entry that fails is a mistake in the game's own file: it is left
// out with an error, the others kept.
TEST(TimedCheckRecordFiles, AShippedEntryThatFailsIsLeftOutWithAnError) {
  engine::LogCapture log;
  const TimedCheckRecord record = TimedCheckRecord::Shipped(
      R"({"timedChecks": {"CheckA": {"seconds": 2}, "CheckB": {"seconds": 2, "judge": "Missions.Nothing"}}})",
      "[test] ");
  ASSERT_EQ(record.checks().size(), 1u);
  EXPECT_EQ(record.checks()[0].method, "CheckA");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "CheckB"));

  engine::LogCapture unread;
  EXPECT_TRUE(TimedCheckRecord::Shipped("{", "[test] ").checks().empty());
  EXPECT_EQ(unread.Count(engine::LogType::Error), 1u);
}

}  // namespace
}  // namespace sharedtest
