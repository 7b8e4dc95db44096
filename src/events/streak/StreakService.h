#pragma once
// The one object serving contracts::StreakEvent for the run: the remote
// record's handler, the saved progress with its cloud slot, the manager's
// phases on the server clock (walked on entering the city map, on every
// screen change and when the server time first arrives), the goal screen's
// step and the level end, the restore by ad, the milestone claims, the
// analytics reporter and the streak's content bundle. The popups answer
// through the views' port (StreakViewsPort).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "contracts/events/StreakEvent.h"
#include "engine/core/Engine.h"
#include "events/bundles/EventBundleHandler.h"
#include "events/hooks/EventRunHooks.h"
#include "events/streak/StreakManager.h"

enum class StateID : std::int32_t;

namespace events::streak {

class StreakService : public contracts::StreakEvent {
 public:
  explicit StreakService(StreakWorld world = StreakWorld::Game());

  const contracts::EventAnalyticsSlots* AnalyticsReporter() override { return &manager_.analytics().slots(); }
  engine::Event<>& onStreakFTUE() override { return manager_.onStreakFTUE; }
  engine::Event<>& onStreakFTUEEnded() override { return onStreakFTUEEnded_; }

  contracts::StreakEventState currentState() override { return manager_.currentState(); }
  contracts::StreakStatus streakStatus() override;
  bool IsBundleLoaded() override;

  void UpdateStreakData(int stars) override { manager_.UpdateStreakData(stars); }
  bool showTrailOnce() override { return manager_.showTrailOnce; }
  void displayProgressOnNormalLevelGoal() override { manager_.displayProgressOnNormalLevelGoal.Invoke(); }

  void InitializeDependencies() override;
  bool isTopOnFTUECompleted() override;
  void set_isTopOnFTUECompleted(bool value) override;

  void StartProcess() override { manager_.StartProcess(); }
  bool WaitTillRewardIsDistributed() override { return manager_.WaitTillRewardIsDistributed(); }
  std::optional<std::string> RemoteBundleVersion() override;
  std::string LocalBundleVersion() override { return bundle_.LocalBundleVersion(); }
  bool LoadBundleFromDisk(const std::string& path) override;
  void LoadStreakEventBundle(bool fromAutoPopup) override { bundle_.LoadEventBundle(fromAutoPopup); }
  int milestoneNum() override;
  void set_prevMilestoneNum(int value) override;
  void set_streakStatus(contracts::StreakStatus status) override;
  void SaveProgressData() override;
  bool IsFeatureEnabled() override { return manager_.IsEventEnabled(); }
  bool isMainScreenSeenOnce() override;

  // --- The streak's popups (StreakViewsPort, the popups' library) ---
  void ShowPopup(contracts::StreakEventPopup popup, std::function<void()> onDone) override;
  bool OnBack() override;
  bool IsMainPopupLoaded() override;
  PopUp* LoadMainPopup() override;
  void RefreshIconState() override;

  std::optional<std::string> StreakEventProgressData() override;
  void set_StreakEventProgressData(const std::string& json) override;

  StreakManager& manager() { return manager_; }
  events::bundles::EventBundleHandler& bundle() { return bundle_; }

 private:
  void OnStateChanged(StateID state);

  events::bundles::EventBundleHandler bundle_;
  StreakManager manager_;
  engine::Event<> onStreakFTUEEnded_;
  // Last, so the hooks end before what they call.
  events::EventRunHooks hooks_;
};

// Puts the streak's serving object in for the run, with its remote record's
// handler, its ad restore and its hooks.
void InstallStreakForRun(engine::Engine& engine);

}  // namespace events::streak
