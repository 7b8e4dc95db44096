#pragma once
// Fixture of the timing tests: a fresh engine on a manual clock, every class
// with static state reset before and after, a settable server clock for the
// alarms, and a logging front whose messages are kept.

#include <memory>
#include <string>
#include <vector>

#include "core/logging/MasterLogger.h"
#include "core/net/ServerTime.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/timing/CoroutineScheduler.h"
#include "core/timing/CoroutineSystemScheduler.h"
#include "core/timing/Schedular.h"
#include "core/timing/Scheduler.h"
#include "core/timing/SchedulerLocal.h"
#include "core/timing/ServerDateTimeSource.h"
#include "core/timing/Ticker.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace timing_tests {

using Journal = std::vector<std::string>;

// The leagues module's server clock as the alarms see it: a time the test sets.
class FakeServerDateTime : public Utilities::IServerDateTime {
 public:
  engine::DateTime Now() override {
    ++reads;
    return now;
  }
  engine::DateTime now{2030, 6, 1, 8, 0, 0, engine::DateTimeKind::Utc};
  int reads = 0;
};

// Keeps every error and exception the logging front hands on, as
// "error|feature|mask|text" and "exception|feature|mask|what".
class RecordingSink : public Vessik::Core::Logging::Abstraction::CustomLogger {
 public:
  explicit RecordingSink(Journal* journal) : journal_(journal) {}
  bool LogError(std::string_view f, int m, std::string_view a, const engine::Object*) override {
    journal_->push_back("error|" + std::string(f) + "|" + std::to_string(m) + "|" + std::string(a));
    return true;
  }
  bool LogException(std::string_view f, int m, const std::exception& e, const engine::Object*) override {
    journal_->push_back("exception|" + std::string(f) + "|" + std::to_string(m) + "|" + e.what());
    return true;
  }

 private:
  Journal* journal_;
};

inline void ResetTimingStatics() {
  CoroutineScheduler::ResetForTests();
  Corvane::Engine::CoroutineSystem::CoroutineScheduler::ResetForTests();
  Utilities::Scheduler::ResetForTests();
  Utilities::SchedulerLocal::ResetForTests();
  Utilities::ServerDateTimeSource::ResetForTests();
  Corvane::Core::Automation::Scheduling::Timer::ResetForTests();
  Corvane::Core::Automation::Scheduling::Schedular::ResetForTests();
  Corvane::Engine::Utilities::ServerTime::ResetForTests();
  Vessik::Core::Dependency::DependencyResolver::ResetForTests();
}

class TimingTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    ResetTimingStatics();
    EngineTest::SetUp();
    server = std::make_shared<FakeServerDateTime>();
    Utilities::ServerDateTimeSource::Install(server);
  }
  void TearDown() override {
    EngineTest::TearDown();
    ResetTimingStatics();
  }

  // Registers a logging front with a recording sink; entries made afterwards
  // log through it.
  void UseLoggingFront() {
    using Vessik::Core::Abstraction::IMasterLogger;
    using Vessik::Core::Dependency::DependencyResolver;
    DependencyResolver::Register<IMasterLogger, Vessik::Core::Logging::MasterLogger>();
    DependencyResolver::Resolve<IMasterLogger>()->RegisterLogger("test", std::make_shared<RecordingSink>(&logged));
  }

  // One frame of dt seconds; the server clock moves with it.
  void Frame(float dt = 0.25f) {
    server->now = server->now.AddSeconds(dt);
    Step(1, dt);
  }
  void Frames(int n, float dt = 0.25f) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }

  std::shared_ptr<FakeServerDateTime> server;
  Journal logged;
};

}  // namespace timing_tests
