#pragma once
// The platform's in-app review service: request a review flow, then launch it
// with what the request gave. The service never says whether the player rated;
// each step only reports an error code.
//
// The desktop has no such service. What it answers comes from a script, set by
// SetScript or read from the environment variable TARVELLO_REVIEW_SCRIPT:
//   shown        the sheet is shown and the player leaves it (no error)
//   dismissed    the sheet is shown and the player closes it at once (no error)
//   error        the request fails (an error code, nothing shown)
//   unavailable  the device has no review service (IsSupported is false)
// Without a script the service is there: a presenter installed by the window
// (a placeholder sheet) shows the sheet and reports its end; without one the
// sheet counts as shown and closed at once.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::review {

enum class ReviewScript { Shown, Dismissed, Error, Unavailable };

constexpr const char* kScriptVariable = "TARVELLO_REVIEW_SCRIPT";

std::optional<ReviewScript> ParseScript(std::string_view text);
// Scripts the service; nullopt goes back to the environment's.
void SetScript(std::optional<ReviewScript> script);

// No error is 0.
enum class ReviewErrorCode { NoError = 0, InternalError = 1, PlayStoreNotFound = 2 };
std::string_view ErrorName(ReviewErrorCode code);

// What a request gives and a launch needs.
struct ReviewInfo {
  int flowId = 0;
};

// Shows the sheet and calls done once it is gone.
using Presenter = std::function<void(std::function<void()> done)>;
// The window's sheet; an empty one removes it.
void SetPresenter(Presenter presenter);

bool IsSupported();

class ReviewManager {
 public:
  // Calls done with the request's error and, without one, the flow to launch.
  void RequestReviewFlow(const std::function<void(ReviewErrorCode, ReviewInfo)>& done);
  // Calls done once the sheet's flow has ended.
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done);
};

// What the service was asked to show since the last reset, for tests and the
// developer's log: requests and the sheets actually shown.
struct ReviewRecord {
  int requests = 0;
  int sheetsShown = 0;
};
const ReviewRecord& Record();
void ResetForTests();

}  // namespace platform::review
