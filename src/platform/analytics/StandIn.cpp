#include "platform/analytics/StandIn.h"

#include <utility>

namespace platform::analytics {

StandIn::StandIn(std::string name, ServiceLog& log, AnswerQueue& answers)
    : log_(log), answers_(answers), name_(std::move(name)) {}

void StandIn::Record(std::string_view call, const LogParams& params) { log_.Append(name_, call, params); }

void StandIn::Refuse(std::string_view call, std::string_view reason, const LogParams& params) {
  LogParams refused = params;
  refused.Add("refused", engine::JsonNode(reason));
  log_.Append(name_, call, refused);
}

void StandIn::ThrowIfFailing(std::string_view call) const {
  // With the default reason the text reads, for example, "Singular.Event: The service is not
  // available".
  if (script_.fails()) throw ServiceError(name_ + "." + std::string(call) + ": " + script_.failure);
}

void StandIn::AnswerTask(TaskDone done, std::string value) {
  if (!done) return;
  // Taken at the call, not at the answer: switching the script to Failing afterwards does not
  // change a pending success.
  const bool fails = script_.fails();
  std::string failure = script_.failure;
  answers_.As(script_, [done = std::move(done), fails, value = std::move(value), failure = std::move(failure)] {
    TaskResult result;
    result.ok = !fails;
    if (fails) {
      result.error = failure;
    } else {
      result.value = value;
    }
    done(result);
  });
}

void StandIn::Later(std::function<void()> answer) { answers_.As(script_, std::move(answer)); }

}  // namespace platform::analytics
