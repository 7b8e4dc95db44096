#pragma once
// What every stand-in of an outside service shares: its name in the service
// log, its script (ServiceScript.h), the log and the answer queue of the set it
// belongs to (OutsideServices.h).
//
// A call the service would not take (the SDK is not started, collection is
// switched off) is still written to the log, with "refused" naming why, so a
// test tells apart what was asked from what went out.

#include <functional>
#include <string>
#include <string_view>

#include "platform/analytics/ServiceLog.h"
#include "platform/analytics/ServiceScript.h"

namespace platform::analytics {

// The outcome of an asynchronous call, as the SDKs' tasks report it.
struct TaskResult {
  bool ok = false;
  std::string value;  // the answer's text (an id, a token), empty on failure
  std::string error;  // the failure's text, empty on success
};
using TaskDone = std::function<void(const TaskResult&)>;

class StandIn {
 public:
  StandIn(std::string name, ServiceLog& log, AnswerQueue& answers);
  virtual ~StandIn() = default;
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  const std::string& name() const { return name_; }
  const ServiceScript& script() const { return script_; }
  void Script(ServiceScript script) { script_ = std::move(script); }
  void Script(Answer answer) { script_.answer = answer; }

 protected:
  static constexpr const char* kNotStarted = "the SDK is not initialized";

  // One line: this service, the call, its parameters.
  void Record(std::string_view call, const LogParams& params = {});
  // One line for a call the service does not take.
  void Refuse(std::string_view call, std::string_view reason, const LogParams& params = {});
  // Throws ServiceError naming the call while the service is Failing.
  void ThrowIfFailing(std::string_view call) const;
  // Answers `done` as the script says: with `value` when it works, with the
  // script's failure when Failing, never when Silent.
  void AnswerTask(TaskDone done, std::string value = {});
  // Runs `answer` when the script's answer is due (Failing included; Silent: never).
  void Later(std::function<void()> answer);

  ServiceLog& log_;
  AnswerQueue& answers_;

 private:
  std::string name_;
  ServiceScript script_;
};

}  // namespace platform::analytics
