// The log console's capture: the switches, the cap under a flood, the kind
// and text filters, and the sink that feeds it from the engine log and the
// logging front, each message once.

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "DevToolsTestSupport.h"
#include "core/devtools/DevLogSink.h"
#include "core/devtools/LogManager.h"
#include "core/logging/EngineLogger.h"
#include "core/logging/MasterLogger.h"
#include "engine/core/Log.h"

namespace devtoolstest {
namespace {

using SimpleLogger::LogManager;
using SimpleLogger::Data::EngineLogType;
using SimpleLogger::Data::LogData;

// Reduces records to their message text, so that a whole listing, order included, can be compared
// in one expectation.
std::vector<std::string> Infos(const std::vector<LogData>& records) {
  std::vector<std::string> out;
  for (const auto& r : records) out.push_back(r.info);
  return out;
}

class LogCaptureTest : public DevToolsTest {
 protected:
  void SetUp() override {
    DevToolsTest::SetUp();
    // Created after the base SetUp has reset the preferences. As the first console it becomes
    // LogManager::Instance(), which the test with a second console relies on.
    console = std::make_unique<LogManager>();
  }
  void TearDown() override {
    // Destroyed while the engine and the preferences still exist.
    console.reset();
    DevToolsTest::TearDown();
  }
  // Feeds the console directly, without the engine log or a sink, so these tests see the console's
  // own rules alone.
  void Add(const std::string& text, engine::LogType type = engine::LogType::Log, const std::string& stack = {}) {
    console->OnLogReceived(text, stack, type);
  }
  std::unique_ptr<LogManager> console;
};

TEST_F(LogCaptureTest, TheCapHoldsUnderAFloodOfLines) {
  struct Case {
    const char* label;
    std::optional<int> cap;  // none: nothing stored, the default 1000
    int lines;
    size_t kept;
  };
  // Each row gives a cap, the lines sent and the records kept, which is the smaller of the two:
  // 1001 lines under the default 1000 keep 1000, and 7 lines under a cap of 10 keep 7.
  const Case cases[] = {
      {"the default cap", std::nullopt, 1001, 1000},
      {"the record's cap", 100, 5000, 100},
      {"a cap of one", 1, 50, 1},
      {"below the cap", 10, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    console->ClearLogs();
    // Removes the cap of the previous row, so that a row without one meets the built-in default.
    engine::PlayerPrefs::DeleteAll();
    if (c.cap) LogManager::SetMaxLogCount(*c.cap);
    for (int i = 0; i < c.lines; ++i) Add("line " + std::to_string(i));
    const auto logs = console->GetLogs();
    ASSERT_EQ(logs.size(), c.kept);
    // The newest stay, oldest first.
    EXPECT_EQ(logs.back().info, "line " + std::to_string(c.lines - 1));
    EXPECT_EQ(logs.front().info, "line " + std::to_string(c.lines - static_cast<int>(c.kept)));
  }
}

TEST_F(LogCaptureTest, WithoutACapTheListStillStopsAtItsHardLimit) {
  // Zero and negative numbers mean no cap, not an empty list. The hard limit then bounds the
  // memory used: 25 lines beyond it leave the count at the limit.
  LogManager::SetMaxLogCount(0);
  const int lines = static_cast<int>(LogManager::kHardLimit) + 25;
  for (int i = 0; i < lines; ++i) Add("x");
  EXPECT_EQ(console->count(), LogManager::kHardLimit);
  LogManager::SetMaxLogCount(-3);
  Add("more");
  EXPECT_EQ(console->count(), LogManager::kHardLimit);
}

TEST_F(LogCaptureTest, CaptureOffDropsMessagesAndASecondConsoleCapturesNothing) {
  // The switch is static and kept in the preferences, so it acts on a console that already exists.
  LogManager::ShouldTrackLogs(false);
  Add("dropped");
  EXPECT_EQ(console->count(), 0u);
  LogManager::ShouldTrackLogs(true);
  Add("kept");
  // A second console does not take over the instance and ignores even messages handed to it
  // directly, so a message cannot end up in two lists.
  LogManager second;
  EXPECT_EQ(LogManager::Instance(), console.get());
  second.OnLogReceived("not here", {}, engine::LogType::Log);
  EXPECT_EQ(second.count(), 0u);
  EXPECT_EQ(Infos(console->GetLogs()), std::vector<std::string>{"kept"});
  // Any other stored value than 1 is off.
  engine::PlayerPrefs::SetInt(LogManager::kShouldTrackLogsKey, 2);
  Add("off again");
  // The preference was changed behind the console's back, yet the next message is dropped: the
  // switch is read as messages arrive. Records captured earlier remain.
  EXPECT_EQ(console->count(), 1u);
}

TEST_F(LogCaptureTest, KindsFoldIntoThreeAndTheListingFiltersByKindAndText) {
  Add("plain", engine::LogType::Log);
  Add("careful", engine::LogType::Warning);
  Add("broken", engine::LogType::Error);
  Add("asserted", engine::LogType::Assert);
  Add("thrown", engine::LogType::Exception, "at Kitchen.Serve()\n");
  Add("Served PASTA", engine::LogType::Log);

  const auto all = console->GetLogs();
  ASSERT_EQ(all.size(), 6u);
  // Assert and Exception both fold into Error, so the console's three kinds cover the engine's
  // five.
  EXPECT_EQ(all[3].logType, EngineLogType::Error);
  EXPECT_EQ(all[4].logType, EngineLogType::Error);
  EXPECT_EQ(all[0].time.size(), 11u) << all[0].time;  // "hh:mm:ss tt"

  struct Case {
    const char* label;
    EngineLogType mask;
    const char* text;
    std::vector<std::string> listed;  // newest first
  };
  // The kinds are bit flags and can be combined into a mask; a mask of 0 lists nothing.
  const EngineLogType everything = EngineLogType::Log | EngineLogType::Warning | EngineLogType::Error;
  // A record is listed when its kind is in the mask and the text occurs in its message or stack
  // trace, ignoring case. Note the order: this filtered listing runs newest first, while GetLogs()
  // without arguments runs oldest first.
  const Case cases[] = {
      {"everything", everything, "", {"Served PASTA", "thrown", "asserted", "broken", "careful", "plain"}},
      {"errors only", EngineLogType::Error, "", {"thrown", "asserted", "broken"}},
      {"logs and warnings", EngineLogType::Log | EngineLogType::Warning, "", {"Served PASTA", "careful", "plain"}},
      {"nothing", static_cast<EngineLogType>(0), "", {}},
      {"text in the stack trace, other case", everything, "KITCHEN.serve", {"thrown"}},
      {"text in the message, other case", everything, "pasta", {"Served PASTA"}},
      {"text and kind together", EngineLogType::Error, "pasta", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Infos(console->GetLogs(c.mask, c.text)), c.listed);
  }
  console->ClearLogs();
  EXPECT_TRUE(console->GetLogs().empty());
}

// Adds a logging front and a sink bound to the console. The front starts without loggers, so each
// test decides which routes a message can take.
class SinkTest : public LogCaptureTest {
 protected:
  void SetUp() override {
    LogCaptureTest::SetUp();
    front = std::make_shared<Vessik::Core::Logging::MasterLogger>();
    // The sink receives the console as a raw pointer, so the console has to outlive it. Building
    // the sink is enough for engine log messages to arrive; registering it with the front adds the
    // second route.
    sink = std::make_shared<DevTools::DevLogSink>(console.get());
  }
  void TearDown() override {
    // The front goes first because it may share ownership of the sink; only then does the next
    // reset release the sink, before the base destroys the console.
    front.reset();
    sink.reset();
    LogCaptureTest::TearDown();
  }
  std::shared_ptr<Vessik::Core::Logging::MasterLogger> front;
  std::shared_ptr<DevTools::DevLogSink> sink;
};

TEST_F(SinkTest, EveryMessageIsCapturedOnceWhicheverWayItCame) {
  // With both loggers registered, a message to the front can reach the sink twice: directly, and
  // again through the engine log that EngineLogger writes to. Three messages must still give three
  // records, not five.
  front->RegisterLogger("EngineLogger", std::make_shared<Vessik::Engine::Logging::EngineLogger>());
  front->RegisterLogger(DevTools::DevLogSink::kLoggerName, sink);

  engine::Log::Warning("written to the engine log");
  front->LogDebug("Timers", 0, "through the front");
  front->LogException("Timers", 0, std::runtime_error("the front's exception"));

  const auto logs = console->GetLogs();
  ASSERT_EQ(logs.size(), 3u) << ::testing::PrintToString(Infos(logs));
  EXPECT_EQ(logs[0].info, "written to the engine log");
  // The front's category is part of the captured text, so the search looks for the message inside
  // the line, not for equality.
  EXPECT_NE(logs[1].info.find("Timers - through the front"), std::string::npos) << logs[1].info;
  EXPECT_NE(logs[2].info.find("the front's exception"), std::string::npos) << logs[2].info;
  EXPECT_EQ(logs[2].logType, EngineLogType::Error);
  // The panel's list is fed the same messages.
  EXPECT_EQ(DevTools::Logger::AllLogs().LogsList.size(), 3u);
}

TEST_F(SinkTest, AFrontWithoutTheEngineLoggerStillReachesTheConsole) {
  front->RegisterLogger(DevTools::DevLogSink::kLoggerName, sink);
  front->LogError("Store", 0, "only the front has it");
  // The identical message is sent twice on purpose. Both must be kept, so repeats cannot be
  // dropped by comparing text alone.
  front->LogError("Store", 0, "only the front has it");
  const auto logs = console->GetLogs();
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0].logType, EngineLogType::Error);
}

TEST_F(SinkTest, MessagesFromAnotherThreadReachTheConsoleButNotThePanelList) {
  std::thread worker([] { engine::Log::Info("from a worker"); });
  // Joining first guarantees that the message has been delivered before the lists are read on this
  // thread.
  worker.join();
  EXPECT_EQ(Infos(console->GetLogs()), std::vector<std::string>{"from a worker"});
  // The panel's list stays empty for a worker's message, while the console accepts messages from
  // other threads.
  EXPECT_TRUE(DevTools::Logger::AllLogs().LogsList.empty());
}

}  // namespace
}  // namespace devtoolstest
