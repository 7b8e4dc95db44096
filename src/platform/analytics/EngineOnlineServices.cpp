/*
 * Runs the start of the online services as a small state machine: InitializeAsync records the
 * call, moves to Initializing and lets the scheduled answer settle the state.
 */
#include "platform/analytics/EngineOnlineServices.h"

#include <utility>

namespace platform::analytics {

EngineOnlineServices::EngineOnlineServices(ServiceLog& log, AnswerQueue& answers)
    : StandIn("EngineServices", log, answers) {}

void EngineOnlineServices::InitializeAsync(const InitializationOptions& options, TaskDone done) {
  Record("InitializeAsync", LogParams().Add("environment", options.environment));
  // Already started: the call succeeds a frame later without consulting the script, and the
  // environment given now is not taken over.
  if (state_ == State::Initialized) {
    answers_.After(1, [done = std::move(done)] {
      if (done) done(TaskResult{true, {}, {}});
    });
    return;
  }
  state_ = State::Initializing;
  const bool fails = script().fails();
  const std::string failure = script().failure;
  Later([this, fails, failure, environment = options.environment, done = std::move(done)] {
    state_ = fails ? State::Uninitialized : State::Initialized;
    if (!fails) environment_ = environment;
    if (done) done(TaskResult{!fails, {}, fails ? failure : std::string()});
  });
}

}  // namespace platform::analytics
