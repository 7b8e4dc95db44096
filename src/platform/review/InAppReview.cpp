#include "platform/review/InAppReview.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"

namespace platform::review {
namespace {

struct Run {
  std::optional<ReviewScript> script;
  bool scriptSet = false;
  Presenter presenter;
  ReviewRecord record;
  int nextFlow = 1;
};

Run& TheRun() {
  static Run run;
  return run;
}

std::optional<ReviewScript> Current() {
  Run& run = TheRun();
  if (run.scriptSet) return run.script;
  const char* text = std::getenv(kScriptVariable);
  if (!text || !*text) return std::nullopt;
  std::optional<ReviewScript> script = ParseScript(text);
  if (!script)
    engine::Log::Warning(std::string("[InAppReview] ") + kScriptVariable + " \"" + text +
                         "\" is none of shown, dismissed, error, unavailable; the service answers unscripted");
  return script;
}

}  // namespace

std::optional<ReviewScript> ParseScript(std::string_view text) {
  if (text == "shown") return ReviewScript::Shown;
  if (text == "dismissed") return ReviewScript::Dismissed;
  if (text == "error") return ReviewScript::Error;
  if (text == "unavailable") return ReviewScript::Unavailable;
  return std::nullopt;
}

void SetScript(std::optional<ReviewScript> script) {
  TheRun().script = script;
  TheRun().scriptSet = script.has_value();
}

std::string_view ErrorName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::InternalError:
      return "InternalError";
    case ReviewErrorCode::PlayStoreNotFound:
      return "PlayStoreNotFound";
  }
  return "Unknown";
}

void SetPresenter(Presenter presenter) { TheRun().presenter = std::move(presenter); }

bool IsSupported() { return Current() != ReviewScript::Unavailable; }

void ReviewManager::RequestReviewFlow(const std::function<void(ReviewErrorCode, ReviewInfo)>& done) {
  Run& run = TheRun();
  ++run.record.requests;
  const std::optional<ReviewScript> script = Current();
  if (script == ReviewScript::Error) {
    done(ReviewErrorCode::InternalError, {});
    return;
  }
  if (script == ReviewScript::Unavailable) {
    done(ReviewErrorCode::PlayStoreNotFound, {});
    return;
  }
  done(ReviewErrorCode::NoError, ReviewInfo{run.nextFlow++});
}

void ReviewManager::LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) {
  Run& run = TheRun();
  if (info.flowId <= 0) {
    done(ReviewErrorCode::InternalError);
    return;
  }
  ++run.record.sheetsShown;
  // A scripted sheet ends at once; the window's sheet ends when the player leaves it.
  if (!Current() && run.presenter) {
    run.presenter([done = std::move(done)] { done(ReviewErrorCode::NoError); });
    return;
  }
  done(ReviewErrorCode::NoError);
}

const ReviewRecord& Record() { return TheRun().record; }

void ResetForTests() { TheRun() = Run{}; }

}  // namespace platform::review
