/*
 * Decides whether the store's review sheet may be asked for, and runs the request as a routine
 * spread over frames. CoTryShow puts the clock's time through ShouldTrigger and, if it passes,
 * starts CoTryShowRoutine on the host, which reports the attempt, waits for CoTryLaunch and then
 * records the attempt in the remote-config handler. launchInProgress_ on the single instance keeps
 * a second attempt out while one runs. The handler's saved count, switch and time stamp are what
 * the gates read next time.
 */
#include "services/social/rating/NativeReview.h"

#include <memory>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "platform/review/InAppReview.h"
#include "services/social/rating/RateUsConfig.h"
#include "state/experience/PlayerExperience.h"

namespace social::rating {
namespace {

// Counted in chars, so a multi-byte UTF-8 character could be cut at the limit; the values sent
// from here are short ASCII words.
constexpr std::size_t kAnalyticsValueLimit = 80;

std::string Bool(bool v) { return v ? "True" : "False"; }

}  // namespace

// Every caller gets the same object, built on the first call, so launchInProgress_ blocks across
// screens and not just within one.
RateUsNativeManager& RateUsNativeManager::Instance() {
  static RateUsNativeManager manager;
  return manager;
}

void RateUsNativeManager::CoTryShow(engine::Behaviour* host) {
  if (!host) {
    engine::Log::Info("[RateUsNative] CoTryShow skipped: host is null");
    return;
  }
  if (!ShouldTrigger(engine::DateTime::UtcNow())) return;
  // Set before the routine is handed over, so another call finds the gate closed from this point
  // on. The routine's own guard sets it back.
  launchInProgress_ = true;
  engine::Log::Info("[RateUsNative] Starting native in-app review coroutine");
  host->StartCoroutine(CoTryShowRoutine());
}

bool RateUsNativeManager::IsAvailable() const {
  // The desktop's stand-in says whether this device has the service; this
  // build sells through Google Play alone.
  if (!platform::review::IsSupported()) {
    engine::Log::Info("[RateUsNative] Not available: platform=" + std::string("no review service"));
    return false;
  }
  return true;
}

// Each gate logs its reason and returns at the first failure. The order carries meaning: the
// handler is checked for null before its record is read, and the count of levels is asked last
// because it applies only after tracking was switched on. The method changes no state of the
// manager; CoTryShow does.
bool RateUsNativeManager::ShouldTrigger(engine::DateTime nowUtc) {
  if (launchInProgress_) {
    engine::Log::Info("[RateUsNative] Gate blocked: launch already in progress");
    return false;
  }
  if (!IsAvailable()) return false;
  const std::shared_ptr<RateUsNativeFirebaseDataHandler> handler = RateUsNativeFirebaseDataHandler::Current();
  if (!handler || !handler->rateUsNativeData().enableFeature) {
    engine::Log::Info("[RateUsNative] Gate blocked: dataNull=" + Bool(!handler) +
                      ", enableFeature=" + (handler ? Bool(handler->rateUsNativeData().enableFeature) : ""));
    return false;
  }
  // The reference points into the handler, which the shared pointer above keeps alive for the rest
  // of the method.
  const RateUsNativeData& data = handler->rateUsNativeData();
  if (!handler->IsCooldownElapsed(nowUtc)) {
    engine::Log::Info("[RateUsNative] Gate blocked: cooldownDays=" + std::to_string(data.cooldownDays) +
                      ", lastAttemptUtcTicks=" + std::to_string(handler->LastAttemptUtcTicks()));
    return false;
  }
  if (contracts::Get<contracts::Tutorial>().onBoardingPlaying()) {
    engine::Log::Info("[RateUsNative] Gate blocked: onboarding is playing");
    return false;
  }
  const int level = PlayerExperience::PL();
  if (level < data.requiredXP) {
    engine::Log::Info("[RateUsNative] Gate blocked: playerPL=" + std::to_string(level) +
                      ", requiredXP=" + std::to_string(data.requiredXP));
    return false;
  }
  // Tracking is switched on by the first attempt, so this branch governs the later ones. With
  // levelsPlayed at its default of 10, a count of 9 blocks and 10 passes.
  if (handler->CanTrackLevelsPlayed()) {
    const int played = handler->LevelsPlayedDynamicData();
    const bool passed = played >= data.levelsPlayed;
    engine::Log::Info(std::string("[RateUsNative] Gate ") + (passed ? "passed" : "blocked") + ": levelsPlayed=" +
                      std::to_string(played) + ", requiredLevels=" + std::to_string(data.levelsPlayed) +
                      ", playerPL=" + std::to_string(level) + ", requiredXP=" + std::to_string(data.requiredXP));
    return passed;
  }
  // No attempt has switched tracking on yet, so the player's level is enough and the number of
  // finished levels is not asked for.
  engine::Log::Info("[RateUsNative] Gate passed: first eligible session, playerPL=" + std::to_string(level) +
                    ", requiredXP=" + std::to_string(data.requiredXP));
  return true;
}

engine::Routine RateUsNativeManager::CoTryShowRoutine() {
  // Also when the host goes before the sheet's end.
  const engine::Finally<std::function<void()>> idle([this] { launchInProgress_ = false; });
  // Stays the reported result unless the platform flow finishes without an error.
  std::string result = "UnsupportedOrError";
  // Shared with the callback, so a late call still writes to live memory. It starts as false,
  // which makes a flow that never reports back count as failed.
  auto flowOk = std::make_shared<bool>(false);
  const std::shared_ptr<RateUsNativeFirebaseDataHandler> handler = RateUsNativeFirebaseDataHandler::Current();
  // The level is tested again because this routine is public and can be run without ShouldTrigger.
  // Tracking goes on before the platform is asked, so even a failed first attempt makes later ones
  // depend on the count.
  if (handler && PlayerExperience::PL() >= handler->rateUsNativeData().requiredXP && !handler->CanTrackLevelsPlayed()) {
    engine::Log::Info("[RateUsNative] Enabling native level frequency tracking");
    handler->EnableLevelFrequencyTracking();
  }
  engine::Log::Info("[RateUsNative] Sending attempt analytics and launching Play Review flow");
  SendAnalytics("RateUs_Native_Attempt", "Eligible");
  const std::function<void(bool)> finished = [flowOk](bool ok) { *flowOk = ok; };
  // The nested routine has to end before flowOk is read; read any earlier, it would still hold
  // false.
  co_yield CoTryLaunch(finished);
  if (*flowOk) result = "LaunchOk";
  engine::Log::Info("[RateUsNative] Play Review flow finished with result=" + result);
  SendAnalytics("RateUs_Native_Result", result);
  // The cool-down starts from the end of the flow, not from its start, and the count returns to 0
  // after success and failure alike. Without a handler there is nowhere to record the attempt.
  if (handler) {
    handler->StampAttemptUtc(engine::DateTime::UtcNow());
    handler->ResetLevelsPlayed();
  }
}

// Two platform calls in sequence, each turned from a callback into a wait. A failed request
// reports false and skips the launch, since the launch needs the info the request delivers. The
// manager is a local of the routine and so stays alive across both waits.
engine::Routine RateUsNativeManager::CoTryLaunch(std::function<void(bool)> onFinished) {
  engine::Log::Info("[RateUsNative] Creating Google Play ReviewManager");
  platform::review::ReviewManager manager;
  engine::Log::Info("[RateUsNative] Requesting Play Review flow");
  // Held by both the routine and the callback: if the host drops the routine during the wait, a
  // late answer still finds the Step.
  auto request = std::make_shared<Step>();
  manager.RequestReviewFlow([request](platform::review::ReviewErrorCode error, platform::review::ReviewInfo info) {
    request->done = true;
    request->error = error;
    request->info = info;
  });
  const std::function<bool()> requested = [request] { return request->done; };
  co_yield engine::WaitUntil(requested);
  if (request->error != platform::review::ReviewErrorCode::NoError) {
    engine::Log::Warning("[RateUsNative] RequestReviewFlow error: " +
                         std::string(platform::review::ErrorName(request->error)));
    onFinished(false);
    co_return;
  }
  engine::Log::Info("[RateUsNative] Launching Play Review flow");
  // A fresh Step is needed: done is already true in the first one, and reusing it would end the
  // second wait at once.
  auto launch = std::make_shared<Step>();
  manager.LaunchReviewFlow(request->info, [launch](platform::review::ReviewErrorCode error) {
    launch->done = true;
    launch->error = error;
  });
  const std::function<bool()> launched = [launch] { return launch->done; };
  co_yield engine::WaitUntil(launched);
  if (launch->error != platform::review::ReviewErrorCode::NoError) {
    engine::Log::Warning("[RateUsNative] LaunchReviewFlow error: " +
                         std::string(platform::review::ErrorName(launch->error)));
    onFinished(false);
    co_return;
  }
  engine::Log::Info("[RateUsNative] Play Review flow completed without API error");
  onFinished(true);
}

std::string RateUsNativeManager::SanitizeAnalyticsValue(std::string_view value) {
  // An empty value is sent as a visible word, so it can be told apart in the reports.
  if (value.empty()) return "null";
  return std::string(value.substr(0, kAnalyticsValueLimit));
}

void RateUsNativeManager::SendAnalytics(const std::string& key, const std::string& value) {
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(contracts::AnalyticsEventName::RateUs, 0, 0, {},
                                                           {key, SanitizeAnalyticsValue(value)});
}

}  // namespace social::rating
