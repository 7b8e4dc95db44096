#pragma once
// The merge event's hub: the Play button with the next level, the event's
// info and scrapbook buttons, and two tracks of rewards. The milestone track
// holds every reward of the event (stickers and milestones) by the tokens it
// needs, each with a bar from the one before's requirement to its own; the
// sticker track holds the stickers alone.
//
// The tracks are drawn at the tokens the player had before the level just
// played; the level's gain then unlocks every reward it passes in the
// progression at once (saved), and after a short wait the bars fill one
// after another, each reward opening as the animated count reaches it. A
// claim is marked and saved before it is paid, once. When no reward is left
// locked, or the event's time is up, the hub hands over to the end flow.
// The first time into an event it opens how to play by itself. On top, it
// shows the tutorial's step for the hub when the chain has reached it, its
// hand on Play; Play (or a tap, for a tap-to-continue step) completes it.
// Not on top, the step hides (kept for the hub's next opening until completed).
//
// Waits and scrolls run on game time in the view's own frame step, so they go
// with the screen; nothing runs per frame while nothing moves, except the
// once-a-second look at the event's end.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/merge/board/KitchenManager.h"
#include "events/merge/data/EventCoreData.h"
#include "events/merge/flow/MergeEventProgression.h"
#include "events/merge/port/MergeEventStateHandler.h"

namespace Vessik::Engine::Sounds::Modals {
class SoundInfo;
}

namespace mergeviews {

// How long the token gain's bar animation takes for a gain of at least `diff`.
struct SpeedInfo {
  int64_t diff = 0;
  float duration = 0;
};

// The tracks' positions, 0 (left end) to 1 (right end), for entries in track order.
// The entry a track shows: the last Unclaimed one; when there is none, or it
// is the track's last entry, the last Claimed one (-1 when none).
int TrackFocusIndex(const std::vector<Corvane::Modules::MergeEvent::Progression::Modals::RewardStatus>& statuses);
// Where a track rests on opening: just past its focus entry, half a slot more from the third entry on.
float TrackLoadTarget(const std::vector<Corvane::Modules::MergeEvent::Progression::Modals::RewardStatus>& statuses);
// Where it starts before scrolling there: two entries before the focus, or the left end.
float TrackLoadStart(const std::vector<Corvane::Modules::MergeEvent::Progression::Modals::RewardStatus>& statuses);
// Where the milestone track follows a bar filling by `progress` (0 to 1).
float TrackProgressTarget(float progress,
                          const std::vector<Corvane::Modules::MergeEvent::Progression::Modals::RewardStatus>& statuses);
// The bar animation's length for a gain: the entry with the largest `diff`
// the gain reaches; `fallback` when none does.
float TokenGainSeconds(int64_t gain, std::vector<SpeedInfo> table, float fallback = 1.0f);

// A milestone's bar from the previous requirement (`last`) to its own
// (`required`), with the token marker riding on it.
struct MilestoneBar {
  int64_t required = 0;
  int64_t last = 0;
  int64_t current = 0;
  int64_t previous = 0;
  float value = 0;
  bool markerShown = false;
  float markerAt = 0;
  // The bar at `token`: its progress, or -1 when the token lies outside the
  // bar (it is then full past the requirement, and the marker hides).
  float UpdateToken(int64_t token);
};

class EventHubDashboardView;

// One tile of a track: a reward's picture and amount, its lock, claim
// button or tick by status.
class RewardEntityView : public engine::Behaviour {
  TRV_COMPONENT(RewardEntityView, "Corvane.Modules.MergeEvent.View.UIEntity.RewardEntity")
 public:
  using RewardStatus = Corvane::Modules::MergeEvent::Progression::Modals::RewardStatus;
  int id = 0;
  int64_t requiredToken = 0;
  RewardStatus status = RewardStatus::Locked;
  // A sticker (a special reward) rather than a milestone's consumable.
  bool sticker = false;
  Corvane::Modules::MergeEvent::MilestoneReward reward;
  engine::Ref<engine::ui::Button> claimButton;
  engine::Ref<engine::GameObject> lockMark;
  engine::Ref<engine::GameObject> claimedMark;
  engine::Ref<engine::GameObject> requirement;
  // The hub's claim; true when the claim went through.
  std::function<bool()> onClaim;
  std::function<bool()> online;

  void ShowStatus();
  void RunUnlockAnimation();
  void RunClaimAnimation();
  void OnClaimButtonClicked();
  void Update() override;

 private:
  float pulse_ = 0;
};

class MilestoneRewardEntity : public RewardEntityView {
  TRV_COMPONENT(MilestoneRewardEntity, "Corvane.Modules.MergeEvent.View.UIEntity.MilestoneRewardEntity")
 public:
  MilestoneBar bar;
  engine::Ref<engine::ui::Image> barFill;
  engine::Ref<engine::GameObject> marker;
  engine::Ref<engine::ui::Text> markerText;
  float barWidth = 0;
  int64_t Token() const { return bar.current; }
  float UpdateToken(int64_t token);
};

class SpecialRewardEntity : public RewardEntityView {
  TRV_COMPONENT(SpecialRewardEntity, "Corvane.Modules.MergeEvent.View.UIEntity.SpecialRewardEntity")
};

struct HubSetup {
  Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression* progression = nullptr;
  Corvane::Modules::MergeEvent::EventMeta event;
  // The level just played (its token gain is shown once, then cleared).
  Corvane::Modules::MergeEvent::LevelScoreData* score = nullptr;
  std::function<void(bool)> save;
  // Pays a claimed milestone through the game's rewards.
  std::function<bool(const Corvane::Modules::MergeEvent::MilestoneReward&)> grant;
  std::function<bool()> online;
  // The end flow's next screen (the pending rewards, completion, extension or expiry).
  std::function<void()> endFlow;
  // Whole seconds since 1970 of the module's clock.
  std::function<int64_t()> now;
  // The tutorial's chain for the hub: its step here (none until the chain has
  // reached it, or once it is past), the step after a tap-to-continue one,
  // the step's hiding and its completion.
  std::function<const Corvane::Modules::MergeEvent::RootFtueStep*()> ftueStep;
  std::function<const Corvane::Modules::MergeEvent::RootFtueStep*()> nextFtueStep;
  std::function<void()> hideFtueStep;
  std::function<void()> completeFtueStep;
  // The hub's analytics: the module's free-named events (name, metrics,
  // attributes) and its button clicks (button, screen).
  std::function<void(const std::string&, const std::vector<double>&, const std::vector<std::string>&)> track;
  std::function<void(const std::string&, const std::string&)> trackClick;
  // The event's background music, played through the module's audio manager
  // as background (type 1) while the hub is up; none: the hub is silent.
  std::shared_ptr<Vessik::Engine::Sounds::Modals::SoundInfo> bgSound;
  float delayOnLaunchAtScroll = 0.3f;
  float delayUpdateTokenAfterGamePlay = 0.6f;
  float fastScrollTimeForSticker = 0.3f;
  float fastScrollTimeForMilestone = 0.2f;
  std::vector<SpeedInfo> scrollSpeedInfos = {{0, 1.0f}, {25, 1.5f}, {100, 2.5f}};
};

class EventHubDashboardView : public Corvane::Modules::MergeEvent::UIView {
  TRV_COMPONENT(EventHubDashboardView, "Corvane.Modules.MergeEvent.View.EventHubDashboardView")
 public:
  using RewardStatus = Corvane::Modules::MergeEvent::Progression::Modals::RewardStatus;

  void OnActivate() override;
  void OnDeactivate() override;
  void OnCloseButtonClick() override;
  void Update() override;
  // The tutorial's tap to continue: the next step of the chain once the one shown ends with a tap.
  void TryToCheckNextFtueAndRunSignalListener(
      const Corvane::Modules::MergeEvent::Signals::TryToCheckNextFtueAndRunSignal& signal) override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnPlayButtonClick();
  void OnInfoButtonClick();
  void OnScrapbookButtonClick();
  // The claims of the two tracks; false when the reward is not to be claimed (nothing changes).
  bool OnMilestoneClaimButtonClicked(MilestoneRewardEntity& entity);
  bool OnStickerClaimButtonClicked(int id);

  const std::vector<engine::Ref<MilestoneRewardEntity>>& Milestones() const { return milestones_; }
  const std::vector<engine::Ref<SpecialRewardEntity>>& Stickers() const { return stickers_; }
  engine::ui::ScrollRect* MilestoneScroll() const { return milestoneScroll_.get(); }
  engine::ui::ScrollRect* StickerScroll() const { return stickerScroll_.get(); }
  int LevelNo() const { return levelNo_; }
  bool IsAllLevelFinished() const { return isAllLevelFinished_; }
  bool IsEventActive() const { return isEventActive_; }
  // A wait, scroll or bar animation is still running.
  bool IsMoving() const;
  // The background music's player in the audio manager; 0 while none.
  int64_t AudioPlayerId() const { return audioPlayerId_; }

 private:
  friend EventHubDashboardView* BuildEventHub(HubSetup setup, engine::Transform* parent);
  struct Scroll {
    engine::Ref<engine::ui::ScrollRect> rect;
    float from = 0, to = 0, time = 0, elapsed = 0;
    bool running = false;
  };
  struct Later {
    float left = 0;
    std::function<void()> run;
  };

  Corvane::Modules::MergeEvent::Progression::Modals::MergeEvent* Current() const;
  void Build(engine::Transform* root);
  void PrepareStickers(int64_t displayToken);
  void PrepareMilestone(int64_t displayToken);
  void SetScrollPositionOnLoad(Scroll& scroll, const std::vector<RewardStatus>& statuses);
  void UpdateLevelButton();
  void UpdateToken(int64_t tokenToAdd);
  // A reward the tokens reached: kept as open in the progression and reported
  // once ("merge_ms_unlock", and "merge_sticker_unlock" for a sticker).
  void UnlockReward(int id, int64_t tokenRequired, bool sticker);
  void UnlockMilestoneInProgression(int id, int64_t tokenRequired, int stickerId);
  void UnlockStickerInProgression(int id);
  void TrackClick(const std::string& button);
  void RunMilestoneBarAnimation(int64_t oldToken, int64_t newToken);
  void ProgressMilestoneBar(float token);
  void ScrollSticker(int stickerId);
  void StartScroll(Scroll& scroll, float to, float time);
  void StepScroll(Scroll& scroll, float dt);
  void CheckForEventCompleted();
  void ExecuteEndFlow();
  void ShowTooltip(const std::string& key);
  void ShowFtueStep(const Corvane::Modules::MergeEvent::RootFtueStep* step);
  void HideFtueStep();
  void After(float seconds, std::function<void()> run);
  // Starts the background music the first time, resumes it after.
  void PlaySound();
  SpecialRewardEntity* StickerById(int id) const;
  std::vector<RewardStatus> StatusesOf(bool milestoneTrack) const;

  HubSetup setup_;
  std::vector<engine::Ref<MilestoneRewardEntity>> milestones_;
  std::vector<engine::Ref<SpecialRewardEntity>> stickers_;
  engine::Ref<engine::ui::ScrollRect> milestoneScroll_;
  engine::Ref<engine::ui::ScrollRect> stickerScroll_;
  engine::Transform* milestoneParent_ = nullptr;
  engine::Transform* stickerParent_ = nullptr;
  engine::Ref<engine::GameObject> playButton_;
  engine::Ref<engine::ui::Text> playText_;
  engine::Ref<engine::GameObject> tooltip_;
  engine::Ref<engine::ui::Text> tooltipText_;
  engine::Ref<engine::GameObject> scrapbookButton_;
  engine::Ref<engine::GameObject> scrapbookCta_;
  Scroll milestoneMove_;
  Scroll stickerMove_;
  std::vector<Later> later_;
  bool barRunning_ = false;
  float barFrom_ = 0, barTo_ = 0, barTime_ = 0, barElapsed_ = 0;
  int levelNo_ = 0;
  bool isAllLevelFinished_ = false;
  bool isEventActive_ = true;
  bool endFlowRun_ = false;
  bool infoOffered_ = false;
  bool ftueShown_ = false;
  bool ftueTapToContinue_ = false;
  int64_t checkedSecond_ = -1;
  int64_t audioPlayerId_ = 0;
};

// Makes the hub under `parent` from the running event's records.
EventHubDashboardView* BuildEventHub(HubSetup setup, engine::Transform* parent);

// The picture of a reward: the sticker's, or its kind's (0 coins, 1 gems,
// 4 the No-Burn and 5 the Jukebox booster).
const char* RewardSprite(bool sticker, int type);

}  // namespace mergeviews
