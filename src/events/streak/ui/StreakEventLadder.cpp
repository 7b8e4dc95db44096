/*
 * Draws the streak's ladder, replays what changed since it was last seen, and moves the
 * character's plates along with it. SetSlider builds the steps, waits a frame and lets
 * CheckAndPlayAnimation pick a replay from the stored progress; win, restore and loss lock
 * scrolling and the back key until their closing callback unlocks them. The goal screen uses the
 * same ladder through SetSliderForDisplayGoals, which replays and saves nothing. Coroutine handles
 * are cleared when a routine ends or is stopped, and other methods read them to tell whether one
 * is running.
 */
#include "events/streak/ui/StreakEventLadder.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "events/streak/StreakManager.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "events/streak/ui/StreakEventUiManager.h"
#include "events/streak/ui/StreakUiParts.h"

namespace events::streak::ui {

namespace {

using K = contracts::StreakEventPopup;
using contracts::StreakStatus;

constexpr engine::Color kWonFill{0.30f, 0.69f, 0.31f, 1.0f};
constexpr engine::Color kLostFill{0.86f, 0.16f, 0.16f, 1.0f};
// The character's drop is waited for this long at most (real seconds).
constexpr float kDropReportTimeout = 3.0f;

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* o = go.get()) o->SetActive(on);
}

void PlayTapSound() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

}  // namespace

// --- The reward bubble ---

void StreakEventSliderMilestoneReward::SetData(const StreakEventMilestoneData* mileStone) {
  StreakEventMileStoneCompleteRewardView* row = rewards.get();
  // Without a reward row the step counts as unrewarded, so CheckAndEnableTooltip will never show
  // its bubble.
  isRewardedMileStone = row ? row->SetData(mileStone) : false;
  // A step of several rewards shows them smaller and its bubble widens to
  // hold them: shrunk to fit one step's bubble, two amounts read 11 pixels
  // on a desktop. The served ladders reward every second step at the most,
  // so the wider bubbles do not meet.
  if (row && isRewardedMileStone) {
    const int tiles = std::max(row->ShownTiles(), 1);
    // Two tiles are drawn at 0.75 and three at 0.5. Tiles times scale is therefore 1.5 for any
    // count above one, and with a spacing of 40 the bubble needs 1.5 * 40 + 8 = 68; it is never
    // made narrower than it was.
    const float scale = tiles == 1 ? 1.0f : 1.5f / static_cast<float>(tiles);
    row->transform()->set_localScale({scale, scale, 1.0f});
    if (auto* bubble = engine::ui::RectTransform::Of(this); bubble && tiles > 1) {
      const float width = row->tileSpacing * static_cast<float>(tiles) * scale + 8;
      bubble->set_sizeDelta({std::max(bubble->sizeDelta().x, width), bubble->sizeDelta().y});
    }
  }
  // Starts hidden; CheckAndEnableTooltip brings it up once the step's fill is known.
  gameObject()->SetActive(false);
}

// Once control is taken away the bubble is hidden and later fills cannot bring it back, because
// CheckAndEnableTooltip returns early.
void StreakEventSliderMilestoneReward::PrepareToolTip(bool isControlable) {
  canControl = isControlable;
  if (!canControl) gameObject()->SetActive(false);
}

void StreakEventSliderMilestoneReward::CheckAndEnableTooltip(float fillVal, bool isMileStoneCompleted) {
  if (!canControl) return;
  // A completed step keeps its bubble while its bar is filling and loses it at 1.0. The current
  // step is full but not completed, so its bubble stays.
  gameObject()->SetActive(isRewardedMileStone && (fillVal < 1.0f || !isMileStoneCompleted));
}

// --- One step ---

void StreakEventSliderLevel::SetData(int num, const StreakEventMilestoneData* milestoneData) {
  if (engine::ui::Text* label = txtLevelNum.get()) label->set_text(std::to_string(num));
  if (StreakEventSliderMilestoneReward* bubble = milestoneReward.get()) bubble->SetData(milestoneData);
  gameObject()->set_name(std::to_string(num));
}

void StreakEventSliderLevel::DisableSlider() { SetActive(sliderParent, false); }

// The one place that puts a step's look on screen, for won and lost steps alike. The fill and the
// drawing are kept in fill_ and drawn_ as well.
void StreakEventSliderLevel::Apply(const StepDraw& d, float val) {
  fill_ = val;
  drawn_ = d;
  if (engine::ui::Image* bar = imgSliderFill.get()) {
    bar->set_fillAmount(val);
    bar->set_color(d.lostColour ? kLostFill : kWonFill);
  }
  SetActive(greenCircle, d.greenCircle);
  SetActive(tickMark, d.tick);
  if (engine::ui::Text* label = txtLevelNum.get()) label->gameObject()->SetActive(d.number);
  SetActive(yellowCircle, d.yellowCircle);
  SetActive(redCircle, d.redCircle);
}

void StreakEventSliderLevel::SetSliderValue(float val, bool setMilestoneCompleted) {
  Apply(DrawWon(val, setMilestoneCompleted), val);
  if (StreakEventSliderMilestoneReward* bubble = milestoneReward.get())
    bubble->CheckAndEnableTooltip(val, setMilestoneCompleted);
}

// The lost drawing leaves the bubble as it is; only SetSliderValue updates it.
void StreakEventSliderLevel::SetLostSliderValue(float val) { Apply(DrawLost(val), val); }

void StreakEventSliderLevel::SetMileStoneUI(int index, int milestone, bool completed) {
  // Both numbers count from 0. With milestone 3, steps 0 to 2 are full and completed, step 3 is
  // full and pulses as the current one, and steps from 4 on are empty.
  SetSliderValue(index > milestone ? 0.0f : 1.0f, completed);
  if (index <= milestone && !completed) PlayCircleCurrentMilestoneAnimation();
}

void StreakEventSliderLevel::PlayCircleCurrentMilestoneAnimation() {
  // The step is drawn full but not completed before the trigger, so the pulse fits the current
  // step even when the bar was still partly filled.
  SetSliderValue(1.0f, false);
  PlayTrigger("CircleCurrentMilestone");
}

void StreakEventSliderLevel::PlayTrigger(const char* trigger) {
  if (engine::Animator* animator = buttonAnimator.get()) animator->SetTrigger(trigger);
}

// --- The character ---

PlatesCount StreakEventZuzeAnimationHandler::GetPlatesCount(int stepNumber) const {
  // With no ladder at hand PlatesFor gets null. The pointer goes into the local optional, so it is
  // good for this call only.
  const std::optional<StreakEventData> day = CurrentLadder();
  return PlatesFor(day ? &*day : nullptr, stepNumber);
}

void StreakEventZuzeAnimationHandler::OnDisable() {
  // Forgetting the last count lets the same stack play again when the character is next enabled.
  // The sparkles are hidden here because the routine that would have hidden them is stopped.
  prevPlatesCount = PlatesCount::None;
  if (dropRoutine_) StopCoroutine(dropRoutine_);
  dropRoutine_ = {};
  if (platesEffect_) StopCoroutine(platesEffect_);
  platesEffect_ = {};
  SetActive(particleLeftPlatesAdding, false);
  SetActive(particleRightPlatesAdding, false);
}

void StreakEventZuzeAnimationHandler::OnUpdatePlateAnimation(int stepNumber) {
  const PlatesCount plates = GetPlatesCount(stepNumber);
  if (StreakProgress::Progress().streakStatus == StreakStatus::Lost)
    PlayDropAnimationWithPlates(plates);
  else
    PlayIdleAnimationWithPlates(plates);
}

void StreakEventZuzeAnimationHandler::ShowStack(int stack, bool dropped) {
  // At most one stack is visible. When dropped is true every stack is hidden, whatever the index,
  // and the fallen plates take their place.
  for (size_t i = 0; i < plateStacks.size(); ++i) SetActive(plateStacks[i], !dropped && static_cast<int>(i) == stack);
  SetActive(droppedPlates, dropped);
}

void StreakEventZuzeAnimationHandler::Trigger(const char* name) {
  lastTrigger_ = name;
  if (engine::Animator* animator = zuzeAnimator.get()) animator->SetTrigger(name);
}

void StreakEventZuzeAnimationHandler::PlayIdleAnimationWithPlates(PlatesCount plates) {
  // None has no entry in the table and must return before the cast uses it as an index. A repeated
  // count returns too, so the animation does not restart on every update.
  if (plates == prevPlatesCount || plates == PlatesCount::None) return;
  static constexpr const char* kIdle[] = {"Idle_Plate2", "Idle_Plate4", "Idle_Plate6"};
  // The enum's value indexes both the trigger names and plateStacks, so the order of the three
  // must agree.
  Trigger(kIdle[static_cast<int>(plates)]);
  ShowStack(static_cast<int>(plates), false);
  prevPlatesCount = plates;
  if (plates != PlatesCount::Two) PlayPlatesAdding();
}

void StreakEventZuzeAnimationHandler::PlayPlatesAdding() {
  for (const engine::Ref<engine::GameObject>& sparkle : {particleLeftPlatesAdding, particleRightPlatesAdding}) {
    // Shown again from its start when a stack follows another quickly.
    SetActive(sparkle, false);
    SetActive(sparkle, true);
  }
  // A timer left from the previous stack would switch the new sparkles off too early.
  if (platesEffect_) StopCoroutine(platesEffect_);
  platesEffect_ = isActiveAndEnabled() ? StartCoroutine(PlatesAddingEnds()) : engine::Coroutine{};
}

engine::Routine StreakEventZuzeAnimationHandler::PlatesAddingEnds() {
  co_yield engine::WaitForSecondsRealtime(platesEffectSeconds);
  platesEffect_ = {};
  SetActive(particleLeftPlatesAdding, false);
  SetActive(particleRightPlatesAdding, false);
}

void StreakEventZuzeAnimationHandler::PlayDropAnimationWithPlates(PlatesCount plates) {
  // prevPlatesCount is shared with the idle animation, so a drop of the stack now standing would
  // be skipped here. Lost sets it back to None first for that reason.
  if (plates == prevPlatesCount || plates == PlatesCount::None) return;
  static constexpr const char* kDrop[] = {"Drop_Plate2", "Drop_Plate4", "Drop_Plate6"};
  Trigger(kDrop[static_cast<int>(plates)]);
  ShowStack(static_cast<int>(plates), true);
  prevPlatesCount = plates;
  if (dropRoutine_) StopCoroutine(dropRoutine_);
  dropRoutine_ = {};
  // An animated drop reports through its clip's event.
  const engine::Animator* animator = zuzeAnimator.get();
  // Without an animator or a controller no clip can report the end, so a timer of dropSeconds does
  // it instead.
  if ((!animator || !animator->runtimeAnimatorController()) && isActiveAndEnabled())
    dropRoutine_ = StartCoroutine(DropEnds());
}

void StreakEventZuzeAnimationHandler::OnPlateDropAnimationCompeted() {
  // Reached from the clip or from DropEnds; the slider itself ignores reports it is not waiting
  // for.
  if (StreakEventSlider* slider = streakEventSlider.get()) slider->OnReachLostAnimation();
}

engine::Routine StreakEventZuzeAnimationHandler::DropEnds() {
  co_yield engine::WaitForSecondsRealtime(dropSeconds);
  dropRoutine_ = {};
  OnPlateDropAnimationCompeted();
}

// --- The ladder ---

StreakEventSliderLevel* StreakEventSlider::Step(int index) const {
  // Indexes outside the row give null, so callers may pass a neighbour's index without checking it
  // first.
  if (index < 0 || index >= StepCount()) return nullptr;
  return sliderList[static_cast<size_t>(index)].get();
}

float StreakEventSlider::offset() const {
  const engine::ui::RectTransform* content = cointainer.get();
  return content ? content->anchoredPosition().x : 0.0f;
}

float StreakEventSlider::ViewWidth() const {
  const engine::ui::RectTransform* view = viewport.get();
  // Without a viewport the whole row counts as visible width: 10 steps at a spacing of 80 give
  // 800.
  return view ? view->sizeDelta().x : stepSpacing * static_cast<float>(StepCount());
}

void StreakEventSlider::OnEnable() {
  // Listeners added by code are added once: those of an earlier opening go first.
  if (engine::ui::Button* left = btnProgressLeft.get()) {
    const auto tap = engine::Delegate<>::Bind(this, &StreakEventSlider::OnLeftArrowButtonTap);
    left->onClick.RemoveListener(tap);
    left->onClick.AddListener(tap);
  }
  if (engine::ui::Button* right = btnProgressRight.get()) {
    const auto tap = engine::Delegate<>::Bind(this, &StreakEventSlider::OnRightArrowButtonTap);
    right->onClick.RemoveListener(tap);
    right->onClick.AddListener(tap);
  }
}

// The arrow listeners only make the sound; scrolling is done by OnProgressLeftArrowButtonTap, its
// right twin and the held arrows.
void StreakEventSlider::OnLeftArrowButtonTap() { PlayTapSound(); }
void StreakEventSlider::OnRightArrowButtonTap() { PlayTapSound(); }

void StreakEventSlider::OnDisable() {
  StopReplay();
  StopAutoScroll();
  if (initRoutine_) StopCoroutine(initRoutine_);
  initRoutine_ = {};
  // A replay cut short must not leave the back key blocked.
  SetLocked(false);
  // A drop reported after the ladder is gone must not open the lost popup.
  awaitingLostPopup_ = false;
}

void StreakEventSlider::StopReplay() {
  // A replay starts scrolls of its own through GoToMileStone, so both are stopped together. The
  // lock is left alone; OnDisable releases it separately.
  if (replayRoutine_) StopCoroutine(replayRoutine_);
  if (scrollRoutine_) StopCoroutine(scrollRoutine_);
  replayRoutine_ = {};
  scrollRoutine_ = {};
}

void StreakEventSlider::SetSlider() {
  if (!zuzeAnimHandler && transform()->parent())
    zuzeAnimHandler =
        transform()->parent()->gameObject()->GetComponentInChildren<StreakEventZuzeAnimationHandler>(true);
  if (StreakEventZuzeAnimationHandler* zuze = zuzeAnimHandler.get()) {
    // Cleared so the plates play again on each opening even with an unchanged count. The back
    // reference is what lets the drop's end reach this ladder.
    zuze->prevPlatesCount = PlatesCount::None;
    zuze->streakEventSlider = this;
  }
  SetScrolling(true);
  StopReplay();
  // A second call within the waiting frame replaces the first, so only one replay is chosen.
  if (initRoutine_) StopCoroutine(initRoutine_);
  initRoutine_ = StartCoroutine(Init());
}

engine::Routine StreakEventSlider::Init() {
  InitSlider();
  // The steps are laid out before anything scrolls to them.
  co_yield nullptr;
  initRoutine_ = {};
  CheckAndPlayAnimation();
}

void StreakEventSlider::InitSlider() {
  const std::optional<StreakEventData> day = CurrentLadder();
  const int total = day ? day->TotalMilestone() : 0;
  if (StreakEventZuzeAnimationHandler* zuze = zuzeAnimHandler.get())
    zuze->OnUpdatePlateAnimation(StreakProgress::Progress().milestoneNum + 1);
  // Destroyed steps are dropped before the count is compared; otherwise they would pass for a
  // ladder of the right length.
  std::erase_if(sliderList, [](const engine::Ref<StreakEventSliderLevel>& step) { return !step; });
  // A new event may bring a ladder of another length.
  if (StepCount() != total) {
    for (const auto& step : sliderList)
      if (StreakEventSliderLevel* s = step.get()) engine::Destroy(s->gameObject());
    sliderList.clear();
    engine::ui::RectTransform* content = cointainer.get();
    for (int i = 0; i < total; ++i) {
      engine::GameObject* made = engine::Instantiate(streakEventSliderLevel, content ? content->transform() : nullptr);
      StreakEventSliderLevel* step = made ? made->GetComponent<StreakEventSliderLevel>() : nullptr;
      if (!step) {
        engine::Log::Error("[Streak Event] no ladder step from " + streakEventSliderLevel);
        if (made) engine::Destroy(made);
        break;
      }
      made->SetActive(true);
      // Placed from the row's left edge, one spacing apart.
      if (auto* rect = engine::ui::RectTransform::Of(made)) {
        rect->set_anchorMin({0.0f, 0.5f});
        rect->set_anchorMax({0.0f, 0.5f});
        // With a spacing of 100 the centres lie at 50, 150 and 250, which leaves half a spacing
        // free at either end of the row.
        rect->set_anchoredPosition({stepSpacing * (static_cast<float>(i) + 0.5f), 0});
      }
      // The first step has none before it, so its connecting bar is hidden.
      if (i == 0) step->DisableSlider();
      sliderList.emplace_back(step);
    }
    if (content) content->set_sizeDelta({stepSpacing * static_cast<float>(StepCount()), content->sizeDelta().y});
  }
  // The list counts from 0 while labels and milestone data count from 1, hence i + 1 for both.
  for (int i = 0; i < StepCount(); ++i) Step(i)->SetData(i + 1, day ? day->GetMileStoneData(i + 1) : nullptr);
  CheckAndEnableArrows();
}

// Each arrow shows only while the outermost step on its side is not fully in view; an empty ladder
// hides both.
void StreakEventSlider::CheckAndEnableArrows() {
  const int n = StepCount();
  const float at = offset();
  if (engine::ui::Button* right = btnProgressRight.get())
    right->gameObject()->SetActive(n > 0 && !FullyVisible(n - 1, at, stepSpacing, ViewWidth()));
  if (engine::ui::Button* left = btnProgressLeft.get())
    left->gameObject()->SetActive(n > 0 && !FullyVisible(0, at, stepSpacing, ViewWidth()));
}

void StreakEventSlider::SetScrolling(bool on) {
  if (engine::ui::ScrollRect* scroll = streakMilestoneScroll.get()) {
    // Stops what is left of a drag, which would otherwise keep moving the row against a scripted
    // scroll.
    scroll->StopMovement();
    scroll->set_enabled(on);
  }
}

void StreakEventSlider::SetLocked(bool on) {
  // The back key's flag is global. Returning when nothing changes means that disabling a ladder
  // that was never locked does not clear a block set elsewhere.
  if (locked_ == on) return;
  locked_ = on;
  if (on) StopAutoScroll();
  MenuSystem::isBackDisabled = on;
  SetScrolling(!on);
  for (const auto& go : lstGameobjectsToDisable) SetActive(go, !on);
}

void StreakEventSlider::ScrollTo(float target, float time) {
  engine::ui::RectTransform* content = cointainer.get();
  if (!content) return;
  // Two scrolls would write the same position in turn, so a new one replaces the old.
  if (scrollRoutine_) StopCoroutine(scrollRoutine_);
  scrollRoutine_ = {};
  SetScrolling(!locked_);
  if (time <= 0 || !isActiveAndEnabled()) {
    content->set_anchoredPosition({target, content->anchoredPosition().y});
    CheckAndEnableArrows();
    return;
  }
  // The ladder, target and time are passed as parameters because a coroutine keeps those in its
  // own frame. Captures would live in the lambda object, which is gone before the routine first
  // resumes.
  scrollRoutine_ = StartCoroutine([](StreakEventSlider* self, float to, float seconds) -> engine::Routine {
    engine::ui::RectTransform* rect = self->cointainer.get();
    const float from = rect->anchoredPosition().x;
    for (float t = 0; t < seconds;) {
      t += engine::Time::unscaledDeltaTime();
      // The share of the way is capped at 1, so a long frame cannot overshoot. Going from 0 to
      // -200 in 0.25 seconds, the row stands at -80 after 0.1; unscaled time keeps it moving while
      // the game is paused.
      const float k = std::min(t / seconds, 1.0f);
      rect->set_anchoredPosition({from + (to - from) * k, rect->anchoredPosition().y});
      if (k >= 1.0f) break;
      co_yield nullptr;
    }
    self->scrollRoutine_ = {};
    self->CheckAndEnableArrows();
  }(this, target, time));
}

void StreakEventSlider::GoToMileStone(int milestone, float time) {
  const int n = StepCount();
  if (n == 0) return;
  // A finished ladder asks for index n and the loss replay ends by asking for -1; both are brought
  // back to the nearest real step. A step already in full view causes no scroll.
  const int index = std::clamp(milestone, 0, n - 1);
  if (FullyVisible(index, offset(), stepSpacing, ViewWidth())) return;
  ScrollTo(CentredOffset(index, n, stepSpacing, ViewWidth()), time);
}

void StreakEventSlider::SetSliderForDisplayGoals() {
  StopReplay();
  StopAutoScroll();
  if (initRoutine_) StopCoroutine(initRoutine_);
  // The routine starts only on an active object, so the caller has to show the ladder before
  // calling this.
  initRoutine_ = isActiveAndEnabled() ? StartCoroutine(DisplayGoals()) : engine::Coroutine{};
}

engine::Routine StreakEventSlider::DisplayGoals() {
  // The streak as it was when the goals showed: the level's own loss is
  // written while the ladder is still in view.
  const int m = StreakProgress::Progress().milestoneNum;
  InitSlider();
  co_yield nullptr;
  initRoutine_ = {};
  GoToMileStone(m, 0);
  SetCompletedMilestones(m);
}

void StreakEventSlider::OnLeftArrowHeld() { StartAutoScroll(true); }
void StreakEventSlider::OnRightArrowHeld() { StartAutoScroll(false); }

void StreakEventSlider::StopAutoScrollLeft() {
  // Letting go of one arrow must not stop a scroll that the other has started since; the sign
  // tells whose it is.
  if (autoScrollTowards_ < 0) StopAutoScroll();
}

void StreakEventSlider::StopAutoScrollRight() {
  if (autoScrollTowards_ > 0) StopAutoScroll();
}

void StreakEventSlider::StopAutoScroll() {
  if (autoScrollRoutine_) StopCoroutine(autoScrollRoutine_);
  autoScrollRoutine_ = {};
  autoScrollTowards_ = 0;
}

void StreakEventSlider::StartAutoScroll(bool left) {
  const int n = StepCount();
  if (!useAutoScroll || n == 0 || locked_ || !isActiveAndEnabled()) return;
  StopAutoScroll();
  // A timed scroll still under way would pull against this one.
  if (scrollRoutine_) StopCoroutine(scrollRoutine_);
  scrollRoutine_ = {};
  SetScrolling(true);
  const float target =
      left ? LeftEdgeOffset(0, n, stepSpacing, ViewWidth()) : RightEdgeOffset(n - 1, n, stepSpacing, ViewWidth());
  autoScrollTowards_ = left ? -1 : 1;
  autoScrollRoutine_ = StartCoroutine(AutoScroll(left ? 0 : n - 1, target));
}

engine::Routine StreakEventSlider::AutoScroll(int towards, float target) {
  while (!FullyVisible(towards, offset(), stepSpacing, ViewWidth())) {
    engine::ui::RectTransform* content = cointainer.get();
    if (!content) break;
    const float at = content->anchoredPosition().x;
    // The most the row may move in this frame: at a speed of 600 and 1/60 second that is 10. The
    // last, shorter stretch is covered exactly by the clamp.
    const float most = autoScrollSpeed * engine::Time::unscaledDeltaTime();
    content->set_anchoredPosition({at + std::clamp(target - at, -most, most), content->anchoredPosition().y});
    // Ends the routine at the target even where the step still does not count as fully visible,
    // which would otherwise keep the loop going.
    if (content->anchoredPosition().x == target) break;
    co_yield nullptr;
  }
  autoScrollRoutine_ = {};
  autoScrollTowards_ = 0;
  CheckAndEnableArrows();
}

void StreakEventSlider::OnProgressLeftArrowButtonTap() {
  const int n = StepCount();
  // A held arrow scrolls through StreakEventLadderArrow instead.
  if (useAutoScroll || n == 0 || scrollRoutine_ || locked_) return;
  // With steps 3 to 6 in view, first is 3 and step 2 comes to the left edge. Nothing moves when
  // first is 0 or when no step is fully visible.
  int first = -1;
  for (int i = 0; i < n && first < 0; ++i)
    if (FullyVisible(i, offset(), stepSpacing, ViewWidth())) first = i;
  if (first <= 0) return;
  ScrollTo(LeftEdgeOffset(first - 1, n, stepSpacing, ViewWidth()), scrollSpeed);
}

void StreakEventSlider::OnProgressRightArrowButtonTap() {
  const int n = StepCount();
  if (useAutoScroll || n == 0 || scrollRoutine_ || locked_) return;
  // Mirrors the left arrow: with steps 3 to 6 in view, step 7 comes to the right edge, and at the
  // last step nothing moves.
  int last = -1;
  for (int i = n - 1; i >= 0 && last < 0; --i)
    if (FullyVisible(i, offset(), stepSpacing, ViewWidth())) last = i;
  if (last < 0 || last == n - 1) return;
  ScrollTo(RightEdgeOffset(last + 1, n, stepSpacing, ViewWidth()), scrollSpeed);
}

void StreakEventSlider::SetCompletedMilestones(int m) {
  // Control over the bubbles is set in a pass of its own first, because SetMileStoneUI updates
  // them and skips those without it. With m at 3, bubbles 0 to 2 stay hidden.
  for (int i = 0; i < StepCount(); ++i)
    if (StreakEventSliderMilestoneReward* bubble = Step(i)->milestoneReward.get()) bubble->PrepareToolTip(i >= m);
  for (int i = 0; i < StepCount(); ++i) Step(i)->SetMileStoneUI(i, m, i < m);
}

void StreakEventSlider::CheckAndPlayAnimation() {
  // The counts come from this copy, since some of the replays below change the stored progress as
  // they start.
  const StreakEventProgressData progress = StreakProgress::Progress();
  const std::optional<StreakEventData> day = CurrentLadder();
  const int total = day ? day->TotalMilestone() : 0;
  const int m = progress.milestoneNum;
  switch (ReplayFor(progress, total)) {
    case LadderReplay::Restore:
      // Starting from 0 makes the whole restored streak fill again from the first step.
      TriggerRestoreAnimation(m, 0, [this] { OnRestoreAnimationReached(); });
      break;
    case LadderReplay::Lost:
      TriggerLostAnimation(progress.prevMilestoneNum);
      break;
    case LadderReplay::Fill:
      TriggerNormalAnimation(m, progress.prevMilestoneNum);
      break;
    case LadderReplay::Static:
      if (StreakEventZuzeAnimationHandler* zuze = zuzeAnimHandler.get()) zuze->OnUpdatePlateAnimation(m + 1);
      GoToMileStone(m, 0);
      SetCompletedMilestones(m);
      break;
    case LadderReplay::Win:
      TriggerWinAnimation(m, progress.prevMilestoneNum, [this] { OnWinAnimationReached(); });
      break;
    case LadderReplay::WinFinal:
      // The full ladder stays in view a moment before the event-complete popup.
      TriggerWinAnimation(m, progress.prevMilestoneNum, [this] {
        // Kept in replayRoutine_, so closing the ladder during this second also cancels the popup.
        // UpdateMilestones has already cleared the handle by then.
        replayRoutine_ = StartCoroutine(Then(1.0f, [this] { OnEventCompletedAnimationReached(); }));
      });
      break;
  }
}

engine::Routine StreakEventSlider::Then(float seconds, std::function<void()> then) {
  co_yield engine::WaitForSecondsRealtime(seconds);
  replayRoutine_ = {};
  then();
}

void StreakEventSlider::UpdatePrevMilestoneAndSave() {
  StreakEventProgressData progress = StreakProgress::Progress();
  // Marks the change as seen: with both counts equal and the status cleared, the next opening has
  // no win or loss left to replay.
  progress.prevMilestoneNum = progress.milestoneNum;
  progress.streakStatus = StreakStatus::None;
  StreakProgress::SetProgress(progress);
}

void StreakEventSlider::TriggerWinAnimation(int m, int prev, std::function<void()> then) {
  SetLocked(true);
  // The ladder first shows the old count, and the bars then fill up to the new one. Saving is left
  // to the closing callback, so a replay cut short leaves the stored counts as they were.
  SetCompletedMilestones(prev);
  replayRoutine_ = StartCoroutine(UpdateMilestones(m, prev, false, std::move(then)));
}

void StreakEventSlider::TriggerNormalAnimation(int m, int prev) {
  SetScrolling(false);
  // Saved before the fill runs, unlike a win, so cutting it short does not bring it back. The
  // animation still has both counts as its arguments.
  UpdatePrevMilestoneAndSave();
  SetCompletedMilestones(prev);
  replayRoutine_ = StartCoroutine(UpdateMilestones(m, prev, false, [this] { SetScrolling(true); }));
}

void StreakEventSlider::TriggerRestoreAnimation(int m, int prev, std::function<void()> then) {
  SetLocked(true);
  // The test is i > m here, not i >= m as in SetCompletedMilestones, so the restored current step
  // shows no bubble.
  for (int i = 0; i < StepCount(); ++i)
    if (StreakEventSliderMilestoneReward* bubble = Step(i)->milestoneReward.get()) bubble->PrepareToolTip(i > m);
  for (int i = 0; i < StepCount(); ++i) Step(i)->SetMileStoneUI(i, prev, i < prev);
  replayRoutine_ = StartCoroutine(UpdateMilestones(m, prev, true, std::move(then)));
}

engine::Routine StreakEventSlider::UpdateMilestones(int m, int prev, bool restore, std::function<void()> onDone) {
  const int n = StepCount();
  if (!restore)
    for (int i = 0; i < n; ++i)
      if (StreakEventSliderMilestoneReward* bubble = Step(i)->milestoneReward.get()) bubble->PrepareToolTip(i >= m - 1);
  // Fills from the old step to the new one, both included: with prev 2 and m 4, steps 2 and 3 end
  // completed and step 4 as the current one. When m equals n the loop stops at the last step and
  // none is current.
  for (int i = std::min(prev, n - 1); i >= 0 && i < n && i <= m; ++i) {
    const bool completed = i != m;
    GoToMileStone(i, 0.25f);
    for (float a = 0; a < 1.0f;) {
      // sliderSpeed is bars per second: at 2 a step takes half a second.
      a += engine::Time::unscaledDeltaTime() * sliderSpeed;
      if (StreakEventSliderLevel* step = Step(i)) step->SetSliderValue(std::min(a, 1.0f), completed);
      co_yield nullptr;
    }
    StreakEventSliderLevel* step = Step(i);
    if (!step) break;
    step->PlayTrigger("GreenCircleSizeIncrease");
    if (StreakEventZuzeAnimationHandler* zuze = zuzeAnimHandler.get()) zuze->OnUpdatePlateAnimation(i + 1);
    if (i == m)
      step->PlayCircleCurrentMilestoneAnimation();
    else
      step->PlayTrigger("GreenCircleSizeIncrease");
  }
  GoToMileStone(m, 0);
  co_yield engine::WaitForSecondsRealtime(0.5f);
  // Cleared before onDone runs, because the callback may store a new routine in the same handle
  // and that one must survive.
  replayRoutine_ = {};
  if (onDone) onDone();
}

void StreakEventSlider::TriggerLostAnimation(int n) {
  SetLocked(true);
  // The lost count kept aside for the restore's ad, and the progress drops
  // it, so the next retry goes straight on.
  PutTheLossAside();
  // Set before the replay starts, as OnReachLostAnimation turns away every report while this is
  // false.
  awaitingLostPopup_ = true;
  replayRoutine_ = StartCoroutine(Lost(n));
}

engine::Routine StreakEventSlider::Lost(int n) {
  const int steps = StepCount();
  // Draws the streak as it stood before the loss, steps 0 to n full, so that there is something to
  // drain.
  for (int i = 0; i < steps; ++i) Step(i)->SetLostSliderValue(i <= n ? 1.0f : 0.0f);
  StreakEventZuzeAnimationHandler* zuze = zuzeAnimHandler.get();
  if (zuze) {
    zuze->prevPlatesCount = PlatesCount::None;
    zuze->PlayIdleAnimationWithPlates(zuze->GetPlatesCount(n + 1));
  }
  co_yield engine::WaitForEndOfFrame{};
  // Drains from the top down, at twice the fill speed. With n at 3 the order is 3, 2, 1, 0, and
  // each turn scrolls towards the step that comes next.
  for (int i = std::min(n, steps - 1); i >= 0; --i) {
    GoToMileStone(i - 1, 0.25f);
    for (float a = 0; a < 1.0f;) {
      a += engine::Time::unscaledDeltaTime() * sliderSpeed * 2;
      if (StreakEventSliderLevel* step = Step(i)) step->SetLostSliderValue(1.0f - std::min(a, 1.0f));
      co_yield nullptr;
    }
  }
  // Looked up again because the character may have gone during the frames waited. The count is
  // reset so the drop is not taken for a repeat of the idle stack.
  if ((zuze = zuzeAnimHandler.get())) {
    zuze->prevPlatesCount = PlatesCount::None;
    zuze->PlayDropAnimationWithPlates(zuze->GetPlatesCount(n + 1));
  }
  co_yield engine::WaitForSecondsRealtime(0.5f);
  // The character reports the drop's end; one that never does is not waited for forever.
  co_yield engine::WaitForSecondsRealtime(kDropReportTimeout);
  // Cleared first, since OnReachLostAnimation stops whatever this handle holds and would otherwise
  // stop the routine it is called from. A drop reported in time ends this routine during the waits
  // above.
  replayRoutine_ = {};
  if (awaitingLostPopup_) {
    engine::Log::Warning("[Streak Event] the plates' drop never reported its end; the lost popup opens");
    OnReachLostAnimation();
  }
}

void StreakEventSlider::OnWinAnimationReached() {
  SetLocked(false);
  // Saved before the listeners are told, so the icon and the popup read the settled progress.
  UpdatePrevMilestoneAndSave();
  if (StreakManager* manager = ServingManager()) manager->checkStreakStatus.Invoke();
  StreakEventUiManager::Instance().ShowPopup(K::rewardedMilestoneReached, nullptr);
}

void StreakEventSlider::OnEventCompletedAnimationReached() {
  SetLocked(false);
  UpdatePrevMilestoneAndSave();
  StreakEventUiManager::Instance().ShowPopup(K::EventCompleted, nullptr);
}

void StreakEventSlider::OnRestoreAnimationReached() {
  SetLocked(false);
  // Has the menu icon show the restored count; no popup follows a restore.
  if (StreakManager* manager = ServingManager()) manager->updateMileStoneNum.Invoke();
  UpdatePrevMilestoneAndSave();
}

void StreakEventSlider::OnReachLostAnimation() {
  // The drop's report and the timeout in Lost can both arrive here. The first clears the flag and
  // opens the popup, the second finds it cleared and leaves.
  if (!awaitingLostPopup_) return;
  awaitingLostPopup_ = false;
  if (replayRoutine_) StopCoroutine(replayRoutine_);
  replayRoutine_ = {};
  SetLocked(false);
  StreakEventUiManager::Instance().ShowPopup(K::LostStreakEvent, nullptr);
}

// --- The arrows held ---

void StreakEventLadderArrow::OnPointerDown(engine::ui::PointerEventData&) {
  StreakEventSlider* ladder = slider.get();
  // Without auto scroll a press does nothing here and held_ stays false, so the release does
  // nothing either.
  if (!ladder || !ladder->useAutoScroll) return;
  held_ = true;
  if (left)
    ladder->OnLeftArrowHeld();
  else
    ladder->OnRightArrowHeld();
}

void StreakEventLadderArrow::OnPointerUp(engine::ui::PointerEventData&) { Release(); }
void StreakEventLadderArrow::OnPointerExit(engine::ui::PointerEventData&) { Release(); }
void StreakEventLadderArrow::OnDisable() { Release(); }

void StreakEventLadderArrow::Release() {
  // Reads and clears the flag in one step. Lifting the finger, sliding off and being disabled may
  // follow one another, and only the first stops the scroll.
  if (!std::exchange(held_, false)) return;
  if (StreakEventSlider* ladder = slider.get()) {
    if (left)
      ladder->StopAutoScrollLeft();
    else
      ladder->StopAutoScrollRight();
  }
}

// --- The goal screen's ladder ---

void StreakEventMilestoneUIHandler::OnEnable() {
  if (StreakManager* manager = ServingManager())
    manager->goalLadder.Add(
        engine::Delegate<bool>::Bind(this, &StreakEventMilestoneUIHandler::OnDisplayProgressOnLevelGoal));
  // Built when the goal screen is enabled and kept for later, so a second enabling reuses it.
  if (!progressSlider) MakeSlider();
}

void StreakEventMilestoneUIHandler::OnDisable() {
  if (StreakManager* manager = ServingManager())
    manager->goalLadder.Remove(
        engine::Delegate<bool>::Bind(this, &StreakEventMilestoneUIHandler::OnDisplayProgressOnLevelGoal));
  if (StreakEventSlider* slider = progressSlider.get()) slider->gameObject()->SetActive(false);
}

void StreakEventMilestoneUIHandler::MakeSlider() {
  engine::GameObject* made = StreakEventUiManager::Instance().MakeGoalsLadder(transform());
  StreakEventSlider* slider = made ? made->GetComponentInChildren<StreakEventSlider>(true) : nullptr;
  // An object without a ladder inside is destroyed rather than left on the screen. progressSlider
  // then stays null, and the next enabling or show request tries again.
  if (made && !slider) {
    engine::Log::Error("[Streak Event] the goal screen's ladder has no ladder in it");
    engine::Destroy(made);
  }
  progressSlider = slider;
}

void StreakEventMilestoneUIHandler::OnDisplayProgressOnLevelGoal(bool show) {
  // A request to hide never builds a ladder just to hide it.
  if (!progressSlider && show) MakeSlider();
  StreakEventSlider* slider = progressSlider.get();
  if (!slider) return;
  if (!show) {
    slider->gameObject()->SetActive(false);
    return;
  }
  // Activated first, because SetSliderForDisplayGoals starts its routine only on an active object.
  slider->gameObject()->SetActive(true);
  slider->SetSliderForDisplayGoals();
}

}  // namespace events::streak::ui
