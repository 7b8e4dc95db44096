#pragma once
// The platform's in-app review sheet, asked for by the main screens' rate-us
// check: first as soon as the player reaches the record's level, then only
// after both the record's number of finished levels and its cool-down of
// days. Each attempt, whatever the platform answers, restarts the cool-down
// and the count. The platform never says whether the player rated.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"
#include "platform/review/InAppReview.h"

namespace engine {
class Behaviour;
}

namespace social::rating {

class RateUsNativeManager {
 public:
  static RateUsNativeManager& Instance();

  // Starts an attempt on host when the gates let it; host runs it as its routine.
  void CoTryShow(engine::Behaviour* host);
  bool IsAvailable() const;
  // The gates, in order, read at one moment of the clock.
  bool ShouldTrigger(engine::DateTime nowUtc);
  bool launchInProgress() const { return launchInProgress_; }

  engine::Routine CoTryShowRoutine();

  // The analytics value: "null" for an empty one, at most 80 characters.
  static std::string SanitizeAnalyticsValue(std::string_view value);

  void ResetForTests() { launchInProgress_ = false; }

 private:
  // One platform call's answer, waited for across frames.
  struct Step {
    bool done = false;
    platform::review::ReviewErrorCode error = platform::review::ReviewErrorCode::NoError;
    platform::review::ReviewInfo info;
  };

  static void SendAnalytics(const std::string& key, const std::string& value);
  // The platform's request then launch; onFinished(flowRanWithoutError) once
  // when the routine runs to its end.
  static engine::Routine CoTryLaunch(std::function<void(bool)> onFinished);

  bool launchInProgress_ = false;
};

}  // namespace social::rating
