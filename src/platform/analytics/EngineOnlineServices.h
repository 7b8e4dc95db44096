#pragma once
// Stand-in of the engine's online services, which the store's purchasing
// layer needs started: one asynchronous start with a named environment.

#include <string>

#include "platform/analytics/StandIn.h"

namespace platform::analytics {

struct InitializationOptions {
  std::string environment = "production";
};

class EngineOnlineServices : public StandIn {
 public:
  enum class State { Uninitialized, Initializing, Initialized };

  EngineOnlineServices(ServiceLog& log, AnswerQueue& answers);

  // A failure answers with the reason and leaves the services Uninitialized.
  void InitializeAsync(const InitializationOptions& options, TaskDone done);
  State state() const { return state_; }
  const std::string& environment() const { return environment_; }

 private:
  State state_ = State::Uninitialized;
  std::string environment_;
};

}  // namespace platform::analytics
