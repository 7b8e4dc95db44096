#pragma once
// The one object serving contracts::StarCollectEvent for the run: the star
// jar (Vira Vozo). While a run is open every star newly won on a street level
// goes into the jar; the jar fills toward three milestones, each paying gems
// once, claimed in order; a run ends when its own time is over or the third
// milestone is paid, and the end popup's close prepares the next run.
//
// The run's window comes from the weekday entries of the remote record
// (EventWindowsService walks them on each time-service reply and hands the
// window in through SetStarHaulWindow); a run keeps the end it started with
// when a later reply moves the window. Everything the run holds is saved
// under the keys of StarJarKeys, and the cloud copy carries it.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/events/StarCollectEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "events/bundles/EventBundleHandler.h"
#include "events/starjar/StarJarConfig.h"

namespace events::starjar {

class StarJarService : public contracts::StarCollectEvent {
 public:
  // `now`: Unix seconds on the server clock; `load`: the milestone rows
  // (LoadMilestones when empty).
  explicit StarJarService(std::function<int64_t()> now = {}, std::function<std::optional<Milestones>()> load = {});

  bool isStarCollectEventOn() override { return enableFeature(); }
  bool enableFeature() override;
  void StartStarCollectEvent() override {}
  bool IsStarCollectEventTimerStarted() override { return timerStarted_; }
  std::optional<contracts::StarCollectProgress> savedProgress() override;
  void set_savedProgress(const contracts::StarCollectProgress& progress) override;
  bool MilestoneRewardCollected(int milestone) override;
  bool gemForStarCollect() override { return gemForStarCollect_; }
  void set_gemForStarCollect(bool value) override { gemForStarCollect_ = value; }

  void CheckTriggerCondition() override;
  int TempTotalStarsCollected() override;
  void set_TempTotalStarsCollected(int value) override;
  void set_EventStarsCollected(int value) override;
  // Ends a run whose time is over, and shows the result screen's jar exactly
  // on the result screen while a run is open.
  void CheckStateForButtonDisplay() override;
  // The result screen's jar (in the scene of the screen that asks; a scene
  // change takes it away and the next ask makes it again); none while off.
  engine::GameObject* jarObjectLevelResult() override;
  // The event's screens (null until the screens' library is installed).
  engine::GameObject* rewardScreen() override;
  engine::GameObject* infoScreen() override;
  engine::GameObject* starCollectScreen() override;
  engine::GameObject* eventEndScreen() override;
  void AssignValuesAsPerDataDownloaded() override;
  void OpenEventEndPopup() override;
  void ClaimMileStoneReward() override;
  // Moves the result screen's jar to the stars counted.
  void UpdateJar(bool animate) override;
  void DestroyAllStars() override;
  // The stars by which a level's best result improved go into the jar at
  // once (at most three: a level holds three stars), then fly into the
  // result screen's jar, which fills as each one lands.
  void InstantiateStarsForAnim(int stars) override;
  void InitializeDependencies() override { StarHaulFirebaseDataHandler::Register(); }
  void LoadData() override { AssignValuesAsPerDataDownloaded(); }

  std::vector<contracts::EventDay> starHaulEventData() override;
  std::optional<contracts::StarHaulWindow> starHaulWindow() override;
  void SetStarHaulWindow(const contracts::StarHaulWindow& window, int hours, int themeId) override;

  // --- The run, as the screens read it ---
  int EventStarsCollected() const;
  int EventGemsCollected() const;
  const std::optional<Milestones>& milestones() const { return milestones_; }
  // The milestones paid, in order.
  std::array<bool, 3> MilestonesPaid() const;
  // The last result's stars the HUD jar has still to replay (0: none), and
  // the replay seen.
  int HudReplayStars() const;
  void HudReplayShown();
  // The first milestone (1 to 3) reached and not claimed; 0 when none.
  int MilestoneToClaim() const;
  // The end popup is waiting: the run is over and its popup not closed.
  bool EndPopupDue() const;
  // The run's own end (Unix seconds, server clock); 0 when no run is open.
  int RunEnd() const;
  // Seconds left in the open run; 0 when none.
  int64_t SecondsLeft() const;
  // The stars the third milestone asks for (0 before the rows read).
  int StarsForLastMilestone() const;
  // The end popup's close: the run's state is cleared and the next run may start.
  void OnEventEndScreenCloseButtonTapped();
  // The event screen's report (star_haul_screen_shown), sent when the screen
  // is asked for while stars are still to win in a run with time left, unless
  // on the level map of a street in its challenge mode that the city map's
  // play button did not open. Whether it was sent.
  bool ReportScreenShown();

  // The event's art bundle ("starcollectbundle", at the theme version the
  // weekday entry set): asked for while a run is open; once handed over (a
  // sound bundle within kMaxStarCollectBundleBytes) its pictures are kept by
  // name and the screens repaint their marked images from them.
  void LoadEventArt();
  std::shared_ptr<engine::Sprite> eventSpriteDict(const std::string& name) const;
  bool eventAssetDownloaded() const { return !eventSprites_.empty(); }
  events::bundles::EventBundleHandler& Bundle();

 private:
  void ScheduleCheck();
  void TakeBundleArt();
  void StartOrResume(int64_t now);
  void EndWhenTimeIsOver(int64_t now);
  // The run's last report: the highest milestone paid, won with the third.
  void SendEndReport();
  // Shuts the run down (the third milestone paid, or its time over).
  void DisableEvent();
  void ResetAllVariables();
  void AddStars(int stars);
  // Tells the screens of a reached and unpaid milestone.
  void OfferUnclaimed();

  std::function<int64_t()> now_;
  std::function<std::optional<Milestones>()> load_;
  std::optional<Milestones> milestones_;
  engine::Ref<engine::GameObject> resultJar_;
  bool timerStarted_ = false;
  bool gemForStarCollect_ = false;
  std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> eventSprites_;
  std::unique_ptr<events::bundles::EventBundleHandler> bundle_;
};

// Puts the jar's serving object in for the run, with its remote record's handler.
void InstallStarJarForRun(engine::Engine& engine);

}  // namespace events::starjar
