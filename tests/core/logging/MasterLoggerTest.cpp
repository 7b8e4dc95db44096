/*
 * Exercises the logging front, its registry entry and the sink that writes to the engine log. A
 * call on the front passes its own switch and threshold, then goes to the registered sinks in
 * order; each sink applies its own gate afterwards. Recording sinks write into one shared journal,
 * so the tests can see which sinks were called and in what order. The registry is static and is
 * reset before and after each fixture test, as a front enters itself there when it is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/logging/EngineLogger.h"
#include "core/logging/MasterLogger.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace {

using Vessik::Core::Abstraction::ICustomLogger;
using Vessik::Core::Abstraction::IMasterLogger;
using Vessik::Core::Abstraction::LogLevels;
using Vessik::Core::Dependency::DependencyResolver;
using Vessik::Core::Logging::MasterLogger;
using Vessik::Core::Logging::Abstraction::CustomLogger;
using Vessik::Engine::Logging::EngineLogger;

// Records every call the front makes, whatever its own gate says.
class RecordingSink : public CustomLogger {
 public:
  // The journal is borrowed, not owned, and must outlive the sink. Several sinks may share one,
  // which makes the order between them visible.
  explicit RecordingSink(std::vector<std::string>* journal, std::string name)
      : journal_(journal), name_(std::move(name)) {}
  bool LogDebug(std::string_view f, int m, std::string_view a, const engine::Object* c) override {
    // Recording comes before the base call, so the journal shows the call even when the sink's own
    // gate then refuses it.
    journal_->push_back(name_ + ":debug:" + std::string(a));
    return CustomLogger::LogDebug(f, m, a, c);
  }
  bool LogWarning(std::string_view f, int m, std::string_view a, const engine::Object* c) override {
    journal_->push_back(name_ + ":warning:" + std::string(a));
    return CustomLogger::LogWarning(f, m, a, c);
  }
  bool LogError(std::string_view f, int m, std::string_view a, const engine::Object* c) override {
    // Thrown before the journal entry, so a failing sink leaves no trace of that call.
    if (a == "explode") throw std::runtime_error("sink failed");
    journal_->push_back(name_ + ":error:" + std::string(a));
    return CustomLogger::LogError(f, m, a, c);
  }
  bool LogException(std::string_view f, int m, const std::exception& e, const engine::Object* c) override {
    journal_->push_back(name_ + ":exception:" + e.what());
    return CustomLogger::LogException(f, m, e, c);
  }

 private:
  std::vector<std::string>* journal_;
  std::string name_;
};

// The reset in SetUp guards against a front left by an earlier test, and the one in TearDown keeps
// this test's front from reaching the next.
class MasterLoggerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DependencyResolver::ResetForTests();
  }
  void TearDown() override {
    DependencyResolver::ResetForTests();
    EngineTest::TearDown();
  }
  // Calls all four levels through the front; returns what each call answered.
  std::vector<bool> LogAllLevels(IMasterLogger& log) {
    // Braced lists are evaluated from left to right, so the calls, and with them the journal
    // entries, come in this fixed order.
    return {log.LogDebug("Life System", 1, "d"), log.LogWarning("Life System", 1, "w"),
            log.LogError("Life System", 1, "e"), log.LogException("Life System", 1, std::runtime_error("x"))};
  }
  // A fixture member, so it outlives the fronts and sinks that are local to a test body.
  std::vector<std::string> journal;
};

TEST_F(MasterLoggerTest, TheEntryPointsStartUpBuildsTheFrontThroughTheRegistry) {
  // Ties the interface to the concrete type; Resolve then supplies the object without the test
  // building one.
  DependencyResolver::Register<IMasterLogger, MasterLogger>();
  auto log = DependencyResolver::Resolve<IMasterLogger>();
  ASSERT_NE(log, nullptr);
  log->RegisterLogger("EngineLogger", std::make_shared<EngineLogger>());
  // A second Resolve returns the same instance, so the sink registered through the first pointer
  // is there for later callers.
  EXPECT_EQ(DependencyResolver::Resolve<IMasterLogger>(), log);
  EXPECT_NE(log->GetLogger("EngineLogger"), nullptr);
}

TEST_F(MasterLoggerTest, AFrontMadeDirectlyRegistersItselfAndIsForgottenWhenItDies) {
  {
    // The inner block ends the front's life early, so the check after it can see that the registry
    // no longer hands it out.
    MasterLogger front;
    // Compares addresses after the cast to the interface, which proves that the registry holds
    // this very object and not a copy.
    EXPECT_EQ(DependencyResolver::Resolve<IMasterLogger>().get(), static_cast<IMasterLogger*>(&front));
  }
  EXPECT_EQ(DependencyResolver::Resolve<IMasterLogger>(), nullptr);
}

TEST_F(MasterLoggerTest, WithTheDefaultsEveryLevelReachesEverySinkInRegistrationOrder) {
  MasterLogger front;
  front.RegisterLogger("a", std::make_shared<RecordingSink>(&journal, "a"));
  front.RegisterLogger("b", std::make_shared<RecordingSink>(&journal, "b"));
  EXPECT_EQ(LogAllLevels(front), (std::vector<bool>{true, true, true, true}));
  // One call finishes its walk over all sinks before the next begins, so the entries are grouped
  // by level, with a ahead of b.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:debug:d", "b:debug:d", "a:warning:w", "b:warning:w", "a:error:e",
                                               "b:error:e", "a:exception:x", "b:exception:x"}));
}

TEST_F(MasterLoggerTest, TheFrontsOwnThresholdAndSwitchGateEveryLevel) {
  MasterLogger front;
  front.RegisterLogger("a", std::make_shared<RecordingSink>(&journal, "a"));
  front.set_LogLevel(LogLevels::Error);
  // At the Error threshold the exception level still passes, while debug and warning answer false
  // and reach no sink.
  EXPECT_EQ(LogAllLevels(front), (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(journal, (std::vector<std::string>{"a:error:e", "a:exception:x"}));

  journal.clear();
  front.set_LogLevel(static_cast<LogLevels>(0));
  // With the switch off all four calls answer false, errors and exceptions included, and the sink
  // is not called.
  front.set_IsLoggingEnabled(false);
  EXPECT_EQ(LogAllLevels(front), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(journal.empty());
}

TEST_F(MasterLoggerTest, OnlyTheDebugLevelSkipsADisabledSinkTheOthersLeaveItToTheSinksGate) {
  MasterLogger front;
  auto sink = std::make_shared<RecordingSink>(&journal, "off");
  // Turns off the sink and not the front, so the front's own gate stays open.
  sink->set_IsLoggingEnabled(false);
  front.RegisterLogger("off", sink);
  front.RegisterLogger("none", nullptr);  // an empty entry is skipped
  LogAllLevels(front);
  // The debug entry is missing because the front skipped the sink. The other three were passed on,
  // and were recorded before the sink's own gate was asked.
  EXPECT_EQ(journal, (std::vector<std::string>{"off:warning:w", "off:error:e", "off:exception:x"}));
}

TEST_F(MasterLoggerTest, ASinksErrorEndsTheWalkAndReachesTheCaller) {
  MasterLogger front;
  front.RegisterLogger("a", std::make_shared<RecordingSink>(&journal, "a"));
  front.RegisterLogger("b", std::make_shared<RecordingSink>(&journal, "b"));
  front.LogWarning("f", 0, "before");
  // Drops the entries of the warning, so whatever the journal holds afterwards comes from the
  // failing call.
  journal.clear();
  EXPECT_THROW(front.LogError("f", 0, "explode"), std::runtime_error);
  // Sink a throws before it records, and b is not reached; an entry from b would show that the
  // walk went on.
  EXPECT_TRUE(journal.empty());
}

TEST_F(MasterLoggerTest, ASecondRegistrationUnderTheSameNameFailsAndKeepsTheFirstSink) {
  MasterLogger front;
  auto first = std::make_shared<EngineLogger>();
  front.RegisterLogger("EngineLogger", first);
  try {
    front.RegisterLogger("EngineLogger", std::make_shared<EngineLogger>());
    FAIL() << "expected an error";
  } catch (const std::invalid_argument& e) {
    // The exact text is compared, spelling included, so a change to the message has to be made
    // here too.
    EXPECT_STREQ(e.what(), "Logger is allready registered with type EngineLogger");
  }
  // The rejected sink must not replace the first one, and the name must not appear twice.
  EXPECT_EQ(front.GetLogger("EngineLogger"), first);
  EXPECT_EQ(front.GetRegisteredLoogerTypes(), (std::vector<std::string>{"EngineLogger"}));
}

TEST_F(MasterLoggerTest, RemovingAndLookingUpUnknownNamesIsNoError) {
  MasterLogger front;
  front.RegisterLogger("a", std::make_shared<RecordingSink>(&journal, "a"));
  front.RemoveLogger("zzz");
  // A lookup of an unknown name answers with a null pointer, so callers have to test the result.
  EXPECT_EQ(front.GetLogger("zzz"), nullptr);
  front.RemoveLogger("a");
  EXPECT_TRUE(front.GetRegisteredLoogerTypes().empty());
  // The name is free again.
  EXPECT_NO_THROW(front.RegisterLogger("a", nullptr));
}

TEST(CustomLoggerTest, FlagTestNeedsEveryBitOfTheCheckedValue) {
  EngineLogger l;
  // 6 is made of the bits 4 and 2.
  EXPECT_TRUE(l.IsFlagEnumHasValue(static_cast<LogLevels>(6), LogLevels::Warning));
  EXPECT_FALSE(l.IsFlagEnumHasValue(static_cast<LogLevels>(6), LogLevels::Log));
  // 3 needs the bits 2 and 1, and 6 lacks bit 1. Sharing bit 2 is not enough, so the answer is
  // false.
  EXPECT_FALSE(l.IsFlagEnumHasValue(static_cast<LogLevels>(6), static_cast<LogLevels>(3)));
}

TEST_F(MasterLoggerTest, TheEngineSinkWritesDateFeatureAndMessageAtTheMatchingLevel) {
  clock().SetUtcNowUnixMs(1767268800000LL);  // 2026-01-01 12:00 UTC
  // One hour ahead of UTC turns 12:00 into the 13:00 expected in the texts below.
  clock().SetLocalOffsetSeconds(3600);
  // The capture has to exist before the sink writes, or the messages would be missed.
  engine::LogCapture capture;
  EngineLogger sink;
  sink.set_LogLevel(LogLevels::Warning);
  EXPECT_FALSE(sink.LogDebug("[Merge-Event]", 11, "dropped"));
  EXPECT_TRUE(sink.LogWarning("[Merge-Event]", 11, "low stock"));
  EXPECT_TRUE(sink.LogError("[Merge-Event]", 11, "no board"));
  EXPECT_TRUE(sink.LogException("[Merge-Event]", 11, std::runtime_error("boom")));

  auto messages = capture.messages();
  // The debug line was below the threshold and left no message, hence three for four calls. The
  // check is fatal because the list is indexed next.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].type, engine::LogType::Warning);
  // The text shows the feature name but not the number 11 passed beside it.
  EXPECT_EQ(messages[0].text, "2026-01-01 13:00 - [Merge-Event] - low stock");
  EXPECT_EQ(messages[1].type, engine::LogType::Error);
  EXPECT_EQ(messages[1].text, "2026-01-01 13:00 - [Merge-Event] - no board");
  EXPECT_EQ(messages[2].type, engine::LogType::Exception);
  // Looks just for the exception's message and leaves the rest of the text open.
  EXPECT_NE(messages[2].text.find("boom"), std::string::npos);
}

TEST_F(MasterLoggerTest, TheEngineSinkNamesASceneObjectContextOfAnException) {
  engine::LogCapture capture;
  EngineLogger sink;
  auto* go = engine::GameObject::Create("HudRoot");
  // The transform is passed as context, yet the message must carry the name of the object it
  // belongs to.
  sink.LogException("HUD", 0, std::runtime_error("boom"), go->transform());
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0].context, "HudRoot");
}

}  // namespace
