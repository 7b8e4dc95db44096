/*
 * Connects the streak to the rest of the game by owning its bundle handler and its manager. Hooks
 * pass screen changes, progress wipes and server time to the manager, while the property calls
 * read and write the saved record directly. Popup calls go to a views port that may be absent, so
 * each has an answer for that case. InstallStreakForRun builds the service and registers it with
 * the engine.
 */
#include "events/streak/StreakService.h"

#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "engine/core/Log.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakViewsPort.h"
#include "services/ads/rewarded/RewardedAds.h"

namespace events::streak {

// The hooks and the default bundleLoaded capture this, so the service must stay at one address
// while they can be called. A bundleLoaded supplied by the caller is kept.
StreakService::StreakService(StreakWorld world)
    : bundle_(events::bundles::kStreakBundle, [] { return StreakEventFirebaseDataHandler::Current().bundleVersion; }),
      manager_([this, &world] {
        // The bundle that counts the levels is this object's own.
        if (!world.bundleLoaded) world.bundleLoaded = [this] { return bundle_.bundleData != nullptr; };
        // The world is captured by reference, so a plain return would copy it.
        return std::move(world);
      }()),
      hooks_({.screenChanged = [this](StateID state) { OnStateChanged(state); },
              .progressWiped = [this] { manager_.OnResetAllPlayerPrefData(); },
              .serverTimeFetched = [this] { manager_.StartProcess(); }}) {}

// On the three map and menu screens the level-start mark is dropped before the phases are walked.
// Other screens keep it, so a level end can still put the copy back.
void StreakService::OnStateChanged(StateID state) {
  if (state == StateID::CitySelectionState || state == StateID::LevelSelectionState || state == StateID::MainMenuState)
    manager_.ForgetLevelStart();
  manager_.StartProcess();
}

contracts::StreakStatus StreakService::streakStatus() { return StreakProgress::Progress().streakStatus; }

// Asks the manager's world, not bundle_, so a supplied check gives the same answer here and in the
// manager.
bool StreakService::IsBundleLoaded() { return manager_.world().bundleLoaded(); }

void StreakService::InitializeDependencies() { StreakEventFirebaseDataHandler::Register(); }

bool StreakService::isTopOnFTUECompleted() { return StreakProgress::Progress().isTopOnFTUECompleted; }

void StreakService::set_isTopOnFTUECompleted(bool value) {
  auto progress = StreakProgress::Progress();
  progress.isTopOnFTUECompleted = value;
  StreakProgress::SetProgress(progress);
}

std::optional<std::string> StreakService::RemoteBundleVersion() {
  return StreakEventFirebaseDataHandler::Current().bundleVersion;
}

bool StreakService::LoadBundleFromDisk(const std::string& /*path*/) {
  // The handler knows the streak's file; it opens it only when it is current.
  bundle_.TryLoadBundleFromLocal();
  // The answer is whether a bundle is held after the attempt, not whether this call opened one.
  return bundle_.bundleData != nullptr;
}

int StreakService::milestoneNum() { return StreakProgress::Progress().milestoneNum; }

// The two setters change the device's record at once; SaveProgressData then
// asks for the cloud copy.
void StreakService::set_prevMilestoneNum(int value) {
  auto progress = StreakProgress::Progress();
  progress.prevMilestoneNum = value;
  StreakProgress::WriteOnDevice(progress);
}

void StreakService::set_streakStatus(contracts::StreakStatus status) {
  auto progress = StreakProgress::Progress();
  progress.streakStatus = status;
  StreakProgress::WriteOnDevice(progress);
}

// Writes the stored record back unchanged to trigger the upload. Calling both setters and then
// this makes three device writes but one cloud request.
void StreakService::SaveProgressData() { StreakProgress::SetProgress(StreakProgress::Progress()); }

bool StreakService::isMainScreenSeenOnce() { return StreakProgress::Progress().isMainScreenSeenOnce; }

// --- The streak's popups ---

void StreakService::ShowPopup(contracts::StreakEventPopup popup, std::function<void()> onDone) {
  if (StreakViewsPort* views = StreakViewsPort::Current()) {
    views->ShowPopup(popup, std::move(onDone));
    return;
  }
  // Nothing can show: the caller that waits for the popup to close goes on.
  engine::Log::Warning("[Streak] no popup manager in this run; the popup is not shown");
  // Calling an empty std::function would throw, so the callback is checked first.
  if (onDone) onDone();
}

bool StreakService::OnBack() {
  StreakViewsPort* views = StreakViewsPort::Current();
  return views != nullptr && views->OnBack();
}

bool StreakService::IsMainPopupLoaded() {
  StreakViewsPort* views = StreakViewsPort::Current();
  return views != nullptr && views->IsMainPopupLoaded();
}

// Null when no views are present, so callers must check the result.
PopUp* StreakService::LoadMainPopup() {
  StreakViewsPort* views = StreakViewsPort::Current();
  return views != nullptr ? views->LoadMainPopup() : nullptr;
}

void StreakService::RefreshIconState() {
  if (StreakViewsPort* views = StreakViewsPort::Current()) views->RefreshIconState();
}

// Inside this class the name means this method and hides the record type, so members use auto for
// the record.
std::optional<std::string> StreakService::StreakEventProgressData() { return StreakProgress::ProgressJson(); }

void StreakService::set_StreakEventProgressData(const std::string& json) { StreakProgress::RestoreProgress(json); }

void InstallStreakForRun(engine::Engine& engine) {
  auto service = std::make_shared<StreakService>();
  // The remote record's handler in place of its stand-in, before the
  // dispatcher resolves it.
  StreakEventFirebaseDataHandler::Register();
  std::weak_ptr<StreakService> weak = service;
  // The hook holds only a weak pointer: it doesn't keep the service alive, and a reward arriving
  // after the service is gone does nothing.
  ads::rewarded::SetRewardHook(contracts::AdPlacement::Streak_Event_Restore, [weak] {
    if (const auto streak = weak.lock()) streak->manager().OnWatchedAD();
  });
  engine.SetService<contracts::StreakEvent>(service);
}

}  // namespace events::streak
