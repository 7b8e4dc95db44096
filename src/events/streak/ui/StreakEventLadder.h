#pragma once
// The streak's ladder on its main screen: a row of numbered steps, one per
// win the day's ladder asks for, a reward bubble over every rewarded step
// still ahead, and the character holding more plates the further the streak
// has come. Opened, it replays what happened since the player last looked
// (StreakLadderModel.h's ReplayFor): a win fills its step and hands over to
// the milestone or event-complete popup, a loss empties the steps in red and,
// once the character has dropped its plates, opens the lost popup, a restore
// refills them. Every replay ends with the saved progress at the shown step
// and status None, so the next opening shows the ladder as it stands.
//
// While a win, loss or restore replays, the back key is blocked and the
// arrows and scrolling are off; the block ends with the replay, and also when
// the ladder is hidden mid-replay, so no screen is left that cannot be
// closed. A character that never reports its plates' drop is waited for a
// few seconds at most.

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/streak/StreakConfig.h"
#include "events/streak/ui/StreakEventRewardViews.h"
#include "events/streak/ui/StreakLadderModel.h"

namespace events::streak::ui {

class StreakEventSlider;

// The bubble over a rewarded step.
class StreakEventSliderMilestoneReward : public engine::Behaviour {
  TRV_COMPONENT(StreakEventSliderMilestoneReward, "Corvane.Tarvello.StreakEvent.StreakEventSliderMilestoneReward")

 public:
  engine::Ref<StreakEventMileStoneCompleteRewardView> rewards;
  bool isRewardedMileStone = false;
  bool canControl = true;

  // Hidden afterwards in every case.
  void SetData(const StreakEventMilestoneData* mileStone);
  void PrepareToolTip(bool isControlable);
  void CheckAndEnableTooltip(float fillVal, bool isMileStoneCompleted);
};

// One step.
class StreakEventSliderLevel : public engine::Behaviour {
  TRV_COMPONENT(StreakEventSliderLevel, "Corvane.Tarvello.StreakEvent.StreakEventSliderLevel")

 public:
  engine::Ref<engine::ui::Image> imgSliderFill;
  engine::Ref<engine::GameObject> sliderParent;
  engine::Ref<engine::GameObject> redCircle;
  engine::Ref<engine::GameObject> greenCircle;
  engine::Ref<engine::GameObject> yellowCircle;
  engine::Ref<engine::GameObject> tickMark;
  engine::Ref<engine::ui::Text> txtLevelNum;
  engine::Ref<engine::Animator> buttonAnimator;
  engine::Ref<StreakEventSliderMilestoneReward> milestoneReward;

  void OnEnable() override { SetSliderValue(0, true); }

  void SetData(int num, const StreakEventMilestoneData* milestoneData);
  // The first step has no bar before it.
  void DisableSlider();
  void SetSliderValue(float val, bool setMilestoneCompleted);
  void SetLostSliderValue(float val);
  void SetMileStoneUI(int index, int milestone, bool completed);
  void PlayCircleCurrentMilestoneAnimation();
  void PlayTrigger(const char* trigger);

  float fill() const { return fill_; }
  const StepDraw& drawn() const { return drawn_; }

 private:
  void Apply(const StepDraw& d, float val);
  float fill_ = 0;
  StepDraw drawn_;
};

// The character and its plates: a stack of two, four or six plates, and the
// drop of a lost streak, which it reports to the ladder when it ends.
class StreakEventZuzeAnimationHandler : public engine::Behaviour {
  TRV_COMPONENT(StreakEventZuzeAnimationHandler, "Corvane.Tarvello.StreakEvent.StreakEventZuzeAnimationHandler")

 public:
  engine::Ref<engine::Animator> zuzeAnimator;
  // The stacks of two, four and six plates, and the dropped plates.
  std::vector<engine::Ref<engine::GameObject>> plateStacks;
  engine::Ref<engine::GameObject> droppedPlates;
  // The sparkles either side of the stack as plates are added (a stack of
  // four or six), shown for platesEffectSeconds of real time.
  engine::Ref<engine::GameObject> particleLeftPlatesAdding;
  engine::Ref<engine::GameObject> particleRightPlatesAdding;
  float platesEffectSeconds = 0.5f;
  engine::Ref<StreakEventSlider> streakEventSlider;
  // How long a drop without an animator lasts before it reports its end (real seconds).
  float dropSeconds = 0.8f;
  PlatesCount prevPlatesCount = PlatesCount::None;

  void OnEnable() override { prevPlatesCount = PlatesCount::None; }
  void OnDisable() override;

  void OnUpdatePlateAnimation(int stepNumber);
  void PlayIdleAnimationWithPlates(PlatesCount plates);
  void PlayDropAnimationWithPlates(PlatesCount plates);
  PlatesCount GetPlatesCount(int stepNumber) const;
  // The drop clip's end (an animation event); without an animator the drop
  // reports after dropSeconds.
  void OnPlateDropAnimationCompeted();
  // The trigger set last ("Idle_Plate4", "Drop_Plate2", ...).
  const std::string& lastTrigger() const { return lastTrigger_; }

 private:
  void ShowStack(int stack, bool dropped);
  void Trigger(const char* name);
  engine::Routine DropEnds();
  void PlayPlatesAdding();
  engine::Routine PlatesAddingEnds();
  engine::Coroutine dropRoutine_;
  engine::Coroutine platesEffect_;
  std::string lastTrigger_;
};

class StreakEventSlider : public engine::Behaviour {
  TRV_COMPONENT(StreakEventSlider, "Corvane.Tarvello.StreakEvent.StreakEventSlider")

 public:
  // The step's template name; the steps go under cointainer, the visible
  // part of the row is viewport.
  std::string streakEventSliderLevel;
  engine::Ref<engine::ui::RectTransform> cointainer;
  engine::Ref<engine::ui::RectTransform> viewport;
  engine::Ref<engine::ui::ScrollRect> streakMilestoneScroll;
  float stepSpacing = 110.0f;
  // One arrow step's scroll (seconds).
  float scrollSpeed = 0.3f;
  // A held arrow scrolls on towards the ladder's end at this speed (layout
  // units per second) until it is let go; the arrows take one step per tap
  // when it is off.
  float autoScrollSpeed = 600.0f;
  bool useAutoScroll = false;
  // Full bars per second.
  float sliderSpeed = 5.0f;
  engine::Ref<StreakEventZuzeAnimationHandler> zuzeAnimHandler;
  std::vector<engine::Ref<engine::GameObject>> lstGameobjectsToDisable;
  engine::Ref<engine::ui::Button> btnProgressLeft;
  engine::Ref<engine::ui::Button> btnProgressRight;
  std::vector<engine::Ref<StreakEventSliderLevel>> sliderList;

  void OnEnable() override;
  void OnDisable() override;

  // The main screen's entry: builds or refills the steps, then replays.
  void SetSlider();
  void GoToMileStone(int milestone, float time);
  void SetCompletedMilestones(int milestonesCompleted);
  // The goal screen's ladder: the streak as it stands, without a replay.
  void SetSliderForDisplayGoals();
  // A tap on an arrow (one step; nothing while held-arrow scrolling is on).
  void OnProgressLeftArrowButtonTap();
  void OnProgressRightArrowButtonTap();
  // An arrow pressed and let go, while held-arrow scrolling is on.
  void OnLeftArrowHeld();
  void OnRightArrowHeld();
  void StopAutoScrollLeft();
  void StopAutoScrollRight();
  // The arrows' tap sound, however they scroll.
  void OnLeftArrowButtonTap();
  void OnRightArrowButtonTap();
  bool autoScrolling() const { return static_cast<bool>(autoScrollRoutine_); }

  // The ends of the replays.
  void OnWinAnimationReached();
  void OnEventCompletedAnimationReached();
  void OnRestoreAnimationReached();
  void OnReachLostAnimation();

  // A win, loss or restore is replaying (the back key is blocked for it).
  bool locked() const { return locked_; }
  // The content's offset (0: the first step at the left edge).
  float offset() const;
  int StepCount() const { return static_cast<int>(sliderList.size()); }
  StreakEventSliderLevel* Step(int index) const;

 private:
  // The developer panel's replays (developer builds only).
  friend class StreakLadderDevHooks;

  engine::Routine Init();
  engine::Routine DisplayGoals();
  void StartAutoScroll(bool left);
  void StopAutoScroll();
  engine::Routine AutoScroll(int towards, float target);
  void InitSlider();
  void CheckAndPlayAnimation();
  void CheckAndEnableArrows();
  void SetLocked(bool on);
  void SetScrolling(bool on);
  void ScrollTo(float offset, float time);
  void StopReplay();
  float ViewWidth() const;
  void UpdatePrevMilestoneAndSave();
  void TriggerWinAnimation(int m, int prev, std::function<void()> then);
  void TriggerNormalAnimation(int m, int prev);
  void TriggerRestoreAnimation(int m, int prev, std::function<void()> then);
  void TriggerLostAnimation(int n);
  engine::Routine UpdateMilestones(int m, int prev, bool restore, std::function<void()> onDone);
  engine::Routine Lost(int n);
  engine::Routine Then(float seconds, std::function<void()> then);

  bool locked_ = false;
  bool awaitingLostPopup_ = false;
  engine::Coroutine initRoutine_;
  engine::Coroutine replayRoutine_;
  engine::Coroutine scrollRoutine_;
  engine::Coroutine autoScrollRoutine_;
  // The held arrow's direction: -1 left, 1 right, 0 none.
  int autoScrollTowards_ = 0;
};

// On each ladder arrow: a press starts the held-arrow scroll and letting go
// (or the pointer leaving the arrow) stops it, while the ladder uses it.
class StreakEventLadderArrow : public engine::Behaviour,
                               public engine::ui::IPointerDownHandler,
                               public engine::ui::IPointerUpHandler,
                               public engine::ui::IPointerExitHandler {
  TRV_COMPONENT(StreakEventLadderArrow, "Corvane.Tarvello.StreakEvent.StreakEventLadderArrow")

 public:
  engine::Ref<StreakEventSlider> slider;
  bool left = false;

  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;
  void OnDisable() override;

 private:
  void Release();
  bool held_ = false;
};

// On the level's goal screen: the streak's ladder as it stands, shown with
// the goals of a level that counts for the streak and hidden when the level
// starts counting as a loss (the level end puts the streak back). The ladder
// comes from the streak's bundle, made the first time it is needed.
class StreakEventMilestoneUIHandler : public engine::Behaviour {
  TRV_COMPONENT(StreakEventMilestoneUIHandler, "Corvane.Tarvello.StreakEvent.StreakEventMilestoneUIHandler")

 public:
  engine::Ref<StreakEventSlider> progressSlider;

  void OnEnable() override;
  void OnDisable() override;
  void OnDisplayProgressOnLevelGoal(bool show);

 private:
  void MakeSlider();
};

}  // namespace events::streak::ui
