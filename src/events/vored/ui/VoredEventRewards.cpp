/*
 * Shows what a delivery or a milestone earned, pays it and fills the smiley bar. A reward screen
 * builds its items from the saved pending list, takes a claim (single, or double after an ad), has
 * the manager pay, lets the items fly to the HUD and then closes. Closing the delivery screen
 * fires UpdateSmily; the bar answers by filling from the count last shown to the current one and
 * then opens the milestone screen if such a reward waits. The screens and the bar share
 * MenuSystem::isBackDisabled, so each path that sets it must also free it.
 */
#include "events/vored/ui/VoredEventRewards.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "core/storage/Utility.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "events/streak/ui/StreakEventUi.h"
#include "events/vored/VoredProgress.h"
#include "events/vored/VoredService.h"
#include "events/vored/ui/VoredEventScreens.h"
#include "events/vored/ui/VoredEventUiManager.h"
#include "services/store/trails/RewardTrails.h"

namespace events::vored::ui {

namespace {

using K = contracts::VoredEventPopup;
using Utility = Vessik::Core::Utilities::Utility;

// A flight that never lands (its HUD gone with the scene) does not keep the
// screen open.
constexpr float kCloseAfterClaimAtMost = 3.0f;

// Null when another class serves the contract; the helpers and views below test for that.
VoredService* DeliveryService() { return dynamic_cast<VoredService*>(&contracts::Get<contracts::VoredEvent>()); }

// The camera a view's canvas draws through: none for an overlay.
const engine::Camera* CanvasCamera(engine::Component* view) {
  const auto* canvas = view->GetComponent<engine::ui::Canvas>();
  // A view without a canvas is treated like an overlay. A canvas that draws through a camera but
  // names none uses the main one.
  if (!canvas || canvas->renderMode() == engine::ui::RenderMode::ScreenSpaceOverlay) return nullptr;
  return canvas->worldCamera() ? canvas->worldCamera() : engine::Camera::main();
}

VoredManager* DeliveryManager() {
  VoredService* service = DeliveryService();
  return service ? &service->manager() : nullptr;
}

template <class T>
void Toggle(const engine::Ref<T>& ref, bool on) {
  // T is either a GameObject or a component on one; the branch that does not fit is not compiled
  // for that T. Comparing with activeSelf first avoids switching an object to the state it already
  // has.
  T* part = ref.get();
  if (!part) return;
  engine::GameObject* go;
  if constexpr (std::is_same_v<T, engine::GameObject>)
    go = part;
  else
    go = part->gameObject();
  if (go && go->activeSelf() != on) go->SetActive(on);
}

void Write(const engine::Ref<engine::ui::Text>& ref, const std::string& text) {
  if (engine::ui::Text* t = ref.get()) t->set_text(text);
}

void PlaySound(SoundState sound) {
  if (SoundManager* manager = SoundManager::instance()) manager->PlaySFX(sound, false);
}

// The waiting rewards of a kind, the records of each entry in turn.
std::vector<contracts::RewardsData> WaitingRewards(bool milestones) {
  std::vector<contracts::RewardsData> all;
  contracts::Rewards& rewards = contracts::Get<contracts::Rewards>();
  // One entry can stand for several records: an id that yields two and another that yields one
  // give three items. The record returned by Progress stays alive for the whole loop, as the loop
  // is bound to its member.
  for (const VoredPendingReward& entry : VoredProgress::Progress().pendingRewards) {
    if (entry.isMilestone != milestones) continue;
    for (contracts::RewardsData& r : rewards.GetRewardData(entry.rewardId)) all.push_back(std::move(r));
  }
  return all;
}

// Something of the kind waits to be paid.
bool Waiting(bool milestones) {
  // Looks at the entries and not at what their ids yield, so an entry without any reward record
  // still counts as waiting and goes through the claim.
  const std::vector<VoredPendingReward> pending = VoredProgress::Progress().pendingRewards;
  return std::any_of(pending.begin(), pending.end(),
                     [milestones](const VoredPendingReward& e) { return e.isMilestone == milestones; });
}

}  // namespace

engine::Event<>& VoredRewardSignals::UpdateSmily() {
  // One signal for the whole run, created on first use. It links the delivery screen's close to
  // the bar without either knowing the other.
  static engine::Event<> signal;
  return signal;
}

// --- A reward ---

std::string VoredEventRewardView::GetRewardIcon(contracts::RewardDataType type) const {
  // Gems and coins are the two types with a picture; for the others the empty name makes SetReward
  // clear and disable the image, leaving the number alone.
  if (type == contracts::RewardDataType::Gems) return gemSprite;
  if (type == contracts::RewardDataType::Coins) return coinSprite;
  return {};
}

void VoredEventRewardView::SetReward(const contracts::RewardsData& reward, bool fly, int multiplier) {
  // Kept for OnPlayTrailEffect, which needs the type when the item flies.
  rewardType = reward;
  flies = fly;
  if (engine::ui::Image* icon = rewardIcon.get()) {
    const std::string name = GetRewardIcon(reward.rewardType);
    icon->set_sprite(name.empty() ? nullptr : engine::Sprites::Get(name));
    icon->set_enabled(!name.empty());
  }
  // The multiplier changes the number shown and nothing else: a reward of 50 with multiplier 2
  // reads 100, while the payment takes its own multiplier in ClaimAndClose.
  Write(txtReward, std::to_string(multiplier * reward.rewardValue));
}

void VoredEventRewardView::OnPlayTrailEffect(std::function<void()> onLanded) {
  const std::optional<engine::Rect> from = engine::ui::ScreenRectOf(gameObject());
  // An item that cannot fly reports its landing at once. CloseAfterFlight counts these reports and
  // would otherwise wait out its full time limit for it.
  if (!flies || !rewardType || !from) {
    if (onLanded) onLanded();
    return;
  }
  store::trails::Handler().PlayAnimation(rewardType->rewardType, *from, std::move(onLanded));
}

// --- A gift box ---

void VoredEventGiftBoxView::Init(const VoredEventMilestoneData& item, float left, float width, int total) {
  voredEventMilestoneData = item;
  const int n = item.mileStoneNum;
  CreateRewards(item.mileStoneReward);
  // The milestone's place as a part of the whole bar. With no total it counts as the end of the
  // bar, which also avoids a division by zero. The mark in rangeObj is hidden at the very end,
  // where the share reaches 1.
  const float share = total > 0 ? static_cast<float>(n) / static_cast<float>(total) : 1.0f;
  Toggle(rangeObj, share < 1.0f);
  Write(milestoneNum, std::to_string(n));
  // A starting picture only: both callers that build the boxes run InitProgressSlider next, which
  // sets each lid by the count shown.
  SetGiftBox(true);
  if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>()) {
    const engine::Vector2 at = rect->anchoredPosition();
    // With left -300 and width 600, milestone 5 of 20 has share 0.25 and stands at 0.25 * 600 -
    // 300 = -150. The height stays as it was laid out.
    rect->set_anchoredPosition({share * width + left, at.y});
  }
}

// The box opens on reaching its number exactly: milestone 5 is closed at 4 and open at 5.
void VoredEventGiftBoxView::OnUpdateProgressBar(int val) { SetGiftBox(val >= voredEventMilestoneData.mileStoneNum); }

void VoredEventGiftBoxView::SetGiftBox(bool isClaimed) {
  open_ = isClaimed;
  if (engine::ui::Image* icon = giftBoxIcon.get())
    icon->set_sprite(engine::Sprites::Get(isClaimed ? giftBoxOpened : giftBoxClosed));
}

void VoredEventGiftBoxView::CreateRewards(const std::string& rewardId) {
  // The earlier copies go first, because a pooled box is given a new milestone each time the bar
  // is built.
  for (const auto& item : lstReward)
    if (VoredEventRewardView* view = item.get()) engine::Destroy(view->gameObject());
  lstReward.clear();
  VoredEventRewardView* model = rewardObj.get();
  if (!model || rewardId.empty()) return;
  engine::Transform* parent = rewardParent.get() ? rewardParent.get() : transform();
  for (const contracts::RewardsData& r : contracts::Get<contracts::Rewards>().GetRewardData(rewardId)) {
    engine::GameObject* copy = engine::Instantiate(model->gameObject(), parent);
    copy->SetActive(true);
    auto* view = copy->GetComponent<VoredEventRewardView>();
    // These items are a preview inside the box, so they are set not to fly and show the single
    // amount.
    view->SetReward(r, false, 1);
    lstReward.emplace_back(view);
  }
}

// --- The bar ---

void VoredEventProgressBarView::OnEnable() {
  SetProgressBarSfx(false);
  SetSmilySfx(false);
  VoredRewardSignals::UpdateSmily().Add(
      engine::Delegate<>::Bind(this, &VoredEventProgressBarView::OnUpdateSmilySignal));
  if (VoredManager* manager = DeliveryManager()) {
    manager->dayTimer.Add(engine::Delegate<int64_t>::Bind(this, &VoredEventProgressBarView::OnUpdateTimer));
    manager->eventStateUpdated.Add(engine::Delegate<>::Bind(this, &VoredEventProgressBarView::OnStateChanged));
    // Fills in the time at once instead of leaving the old text until the timer's next signal.
    OnUpdateTimer(manager->GetDayTimeLeft());
  }
  // The order matters: Init sets maxMilestone, which the other two divide by, and the boxes must
  // be in lstGiftBoxItem before InitProgressSlider sets their lids.
  Init();
  InitProgressBar();
  InitProgressSlider();
}

void VoredEventProgressBarView::OnDisable() {
  // Puts the boxes back into the pool: GetUnusedGiftBox takes an inactive box for a free one.
  DisableAllGiftBoxes();
  VoredRewardSignals::UpdateSmily().Remove(
      engine::Delegate<>::Bind(this, &VoredEventProgressBarView::OnUpdateSmilySignal));
  if (VoredManager* manager = DeliveryManager()) {
    manager->dayTimer.Remove(engine::Delegate<int64_t>::Bind(this, &VoredEventProgressBarView::OnUpdateTimer));
    manager->eventStateUpdated.Remove(engine::Delegate<>::Bind(this, &VoredEventProgressBarView::OnStateChanged));
  }
  // A fill cut short (the screen closed, the scene left): its count is
  // already saved, and the back key must not stay blocked.
  if (fill_.IsRunning()) {
    StopCoroutine(fill_);
    MenuSystem::isBackDisabled = false;
  }
  fill_ = {};
}

void VoredEventProgressBarView::Init() {
  VoredManager* manager = DeliveryManager();
  maxMilestone = manager ? manager->GetTotalMilestoneInCurrentEvent() : 0;
}

void VoredEventProgressBarView::InitProgressBar() {
  // Drops the list but leaves the boxes themselves in the pool, so they must have been switched
  // off beforehand, as OnDisable and OnStateChanged do.
  lstGiftBoxItem.clear();
  VoredManager* manager = DeliveryManager();
  const std::optional<VoredEventData> day = manager ? manager->GetCurrentEventData() : std::nullopt;
  if (!day) return;
  for (const VoredEventMilestoneData& milestone : day->voredEventMilestoneData) {
    VoredEventGiftBoxView* box = GetUnusedGiftBox();
    if (!box) return;
    // Switched on before the next round of the loop, or GetUnusedGiftBox would hand out the same
    // box again.
    box->gameObject()->SetActive(true);
    box->Init(milestone, -containerWidth / 2, containerWidth, maxMilestone);
    lstGiftBoxItem.emplace_back(box);
  }
}

void VoredEventProgressBarView::InitProgressSlider() {
  // Starts from the count last shown, not the current one, so that newly earned smileys are still
  // there to be filled in. With 3 shown out of 12 the bar stands at 0.25.
  const int prev = VoredProgress::Progress().prevMileStoneNum;
  SetSliderVal(maxMilestone > 0 ? static_cast<float>(prev) / static_cast<float>(maxMilestone) : 0.0f);
  SetProgressMilestone(prev);
}

void VoredEventProgressBarView::SetProgressMilestone(int val) {
  // The upper bound is kept at zero or more because std::clamp needs its low end not to exceed its
  // high end.
  shown_ = std::clamp(val, 0, std::max(maxMilestone, 0));
  Write(progressTxt, std::to_string(shown_));
  for (const auto& box : lstGiftBoxItem)
    if (VoredEventGiftBoxView* b = box.get()) b->OnUpdateProgressBar(shown_);
}

void VoredEventProgressBarView::SetSliderVal(float val) {
  if (engine::ui::Image* fill = progressSlider.get()) fill->set_fillAmount(std::clamp(val, 0.0f, 1.0f));
}

VoredEventGiftBoxView* VoredEventProgressBarView::GetUnusedGiftBox() {
  for (const auto& box : lstGiftBoxItemPool)
    if (VoredEventGiftBoxView* b = box.get(); b && !b->gameObject()->activeSelf()) return b;
  VoredEventGiftBoxView* model = giftBoxItem.get();
  if (!model) return nullptr;
  engine::Transform* parent = giftBoxContainer.get() ? giftBoxContainer.get() : transform();
  engine::GameObject* copy = engine::Instantiate(model->gameObject(), parent);
  // A new box enters the pool inactive, like a returned one, and the caller switches it on.
  copy->SetActive(false);
  auto* box = copy->GetComponent<VoredEventGiftBoxView>();
  lstGiftBoxItemPool.emplace_back(box);
  return box;
}

void VoredEventProgressBarView::DisableAllGiftBoxes() {
  for (const auto& box : lstGiftBoxItemPool) Toggle(box, false);
}

void VoredEventProgressBarView::SetSmilySfx(bool on) {
  // Where the delivery screen's counter sat, in the main screen's canvas.
  VoredManager* manager = DeliveryManager();
  VoredEventUIView* main = VoredEventUiManager::Instance().GetPopUp(K::mainScreen);
  engine::GameObject* effect = smilySfx.get();
  if (on && effect && manager && manager->smilyPos && main) {
    // The stored point is local to the main screen, so it is turned into a world position through
    // that screen's transform. Without a stored point the effect plays where it already stands.
    effect->transform()->set_position(main->transform()->TransformPoint(*manager->smilyPos));
  }
  Toggle(smilySfx, on);
}
void VoredEventProgressBarView::SetProgressBarSfx(bool on) { Toggle(progressBarSfx, on); }

void VoredEventProgressBarView::OnUpdateTimer(int64_t secondsLeft) {
  Write(timerTxt, Utility::ToTimeFormatThreeDigit(
                      engine::TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(secondsLeft, 0)))));
}

void VoredEventProgressBarView::OnUpdateSmilySignal() {
  // The milestone screen is handed over as the follow-up, so it opens after the fill, or straight
  // away when there is nothing to fill.
  StartProgressBarAnimation(&CheckAndEnableMilestoneRewardScreen);
}

void VoredEventProgressBarView::OnStateChanged() {
  // The day's milestones may differ after a change of state, so the boxes are returned and the
  // whole bar is built again.
  DisableAllGiftBoxes();
  Init();
  InitProgressBar();
  InitProgressSlider();
}

void VoredEventProgressBarView::StartProgressBarAnimation(std::function<void()> onDone) {
  const VoredEventProgressionData progress = VoredProgress::Progress();
  // A disabled bar skips the fill without saving it as shown, so prevMileStoneNum stays behind and
  // a later call can still play it. The follow-up runs either way.
  if (progress.prevMileStoneNum >= progress.currentMileStoneNum || !isActiveAndEnabled()) {
    if (onDone) onDone();
    return;
  }
  if (fill_.IsRunning()) StopCoroutine(fill_);
  fill_ = StartCoroutine(AnimateProgressBar(std::move(onDone)));
}

engine::Routine VoredEventProgressBarView::AnimateProgressBar(std::function<void()> onDone) {
  MenuSystem::isBackDisabled = true;
  SetSmilySfx(true);
  for (float wait = 1.5f; wait > 0; wait -= engine::Time::deltaTime()) {
    // Set again each frame, because a reward screen that is closing sets the same shared flag to
    // false in its OnBack or OnDisable.
    MenuSystem::isBackDisabled = true;
    co_yield nullptr;
  }
  const int total = maxMilestone;
  // Read after the wait, not before it: SetProgress writes the whole record, and an older copy
  // would undo whatever was saved during that second and a half.
  VoredEventProgressionData progress = VoredProgress::Progress();
  const int start = progress.prevMileStoneNum;
  const int end = progress.currentMileStoneNum;
  // Saved as the fill starts: a fill begun is not played again.
  progress.prevMileStoneNum = end;
  VoredProgress::SetProgress(progress);
  const float from = total > 0 ? static_cast<float>(start) / static_cast<float>(total) : 0.0f;
  const float to = total > 0 ? static_cast<float>(end) / static_cast<float>(total) : 0.0f;
  SetProgressBarSfx(true);
  // When start and end give the same fill, as with a total of zero, the loop is skipped and the
  // final values below are set directly.
  for (float elapsed = 0; from < to && elapsed < lerpDuration; elapsed += engine::Time::deltaTime()) {
    MenuSystem::isBackDisabled = true;
    const float fill = from + (to - from) * std::clamp(lerpDuration > 0 ? elapsed / lerpDuration : 1.0f, 0.0f, 1.0f);
    SetSliderVal(fill);
    // Maps the fill onto counts from 1 to the total: with a total of 10, a fill of 0.5 gives 9 *
    // 0.5 + 1 = 5.5, cut to 5. The last step is not left to this rounding; the exact end count is
    // written after the loop.
    SetProgressMilestone(static_cast<int>(static_cast<float>(total - 1) * std::clamp(fill, 0.0f, 1.0f) + 1));
    co_yield nullptr;
  }
  SetProgressBarSfx(false);
  SetSliderVal(to);
  SetProgressMilestone(end);
  co_yield engine::WaitForSeconds(0.5f);
  // Freed before the follow-up runs, since the milestone screen blocks the key again as it opens
  // and freeing it later would undo that.
  MenuSystem::isBackDisabled = false;
  // Cleared before the follow-up too: if that disables this view, OnDisable finds no fill running
  // and leaves the back key alone.
  fill_ = {};
  if (onDone) onDone();
  SetSmilySfx(false);
}

void VoredEventProgressBarView::CheckAndEnableMilestoneRewardScreen() {
  if (Waiting(true)) VoredEventUiManager::Instance().ShowPopup(K::milestoneRewardScreen, nullptr);
}

// --- The smiley counter ---

void VoredEventSmilyRewardView::OnEnable() { Toggle(smilyVfx, false); }

void VoredEventSmilyRewardView::SetReward(const std::string& smilyToGive) { Write(txtReward, smilyToGive); }

void VoredEventSmilyRewardView::PlayVfx() { Toggle(smilyVfx, true); }

// --- Both reward screens ---

void VoredEventRewardScreenBase::OnEnable() {
  VoredEventUIView::OnEnable();
  // The same screen object can be opened more than once, so the marks of the last claim and ad are
  // reset before anything can be pressed.
  hasClaimed_ = false;
  adAsked_ = false;
  multiplier_ = 1;
  if (VoredManager* manager = DeliveryManager())
    manager->adRewardGranted.Add(engine::Delegate<>::Bind(this, &VoredEventRewardScreenBase::AdGranted));
  // An ad for the doubling is asked for as the screen opens; the button
  // lights up when one has loaded.
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  ads.LoadRewardedAd(contracts::AdPlacement::Vored);
  if (engine::Event<>* ready = ads.RewardedAdReady())
    ready->Add(engine::Delegate<>::Bind(this, &VoredEventRewardScreenBase::RewardedVideoAdReadyEvent));
  if (streak::ui::StreakEventTooltip* tip = toolTip.get()) tip->gameObject()->SetActive(false);
}

void VoredEventRewardScreenBase::OnDisable() {
  if (VoredManager* manager = DeliveryManager())
    manager->adRewardGranted.Remove(engine::Delegate<>::Bind(this, &VoredEventRewardScreenBase::AdGranted));
  if (engine::Event<>* ready = contracts::Get<contracts::Ads>().RewardedAdReady())
    ready->Remove(engine::Delegate<>::Bind(this, &VoredEventRewardScreenBase::RewardedVideoAdReadyEvent));
  // Paid already; a flight cut short must not keep the back key blocked.
  if (closing_.IsRunning()) MenuSystem::isBackDisabled = false;
  // Dropping the handles makes IsRunning false for the next opening, so OnBack does not take an
  // old flight for a current one.
  closing_ = {};
  notNow_ = {};
}

void VoredEventRewardScreenBase::CreateRewards(int multiplier) {
  for (const auto& item : lstReward)
    if (VoredEventRewardView* view = item.get()) engine::Destroy(view->gameObject());
  lstReward.clear();
  // Built from the saved pending list, so it must run before the claim pays that list out. It can
  // run again with another multiplier, as it does after a watched ad.
  std::vector<contracts::RewardsData> rewards = WaitingRewards(IsMilestoneScreen());
  // Ordered by the type's number; the stable sort keeps rewards of one type in the order they were
  // earned.
  std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) {
    return static_cast<int>(a.rewardType) < static_cast<int>(b.rewardType);
  });
  VoredEventRewardView* model = rewardObj.get();
  if (!model) return;
  engine::Transform* parent = rewardParent.get() ? rewardParent.get() : transform();
  for (const contracts::RewardsData& r : rewards) {
    engine::GameObject* copy = engine::Instantiate(model->gameObject(), parent);
    copy->SetActive(true);
    auto* view = copy->GetComponent<VoredEventRewardView>();
    // These items are set to fly, unlike the gift boxes' previews.
    view->SetReward(r, true, multiplier);
    lstReward.emplace_back(view);
  }
}

void VoredEventRewardScreenBase::SetButtonUI() {
  // Back to the single payment, so a later step that doubles must set the multiplier after this
  // call.
  multiplier_ = 1;
  const VoredManager* manager = DeliveryManager();
  const bool offer = manager ? manager->world().config().enableWatchAdFeature
                             : VoredEventFirebaseDataHandler::Current().enableWatchAdFeature;
  if (!offer) {
    // The claim alone, also on a copy an earlier opening left with the ad's buttons.
    Toggle(watchAdBtn, false);
    Toggle(notNowBtn, false);
    Toggle(tapToClaimBtn, true);
    return;
  }
  Toggle(customCloseBtn, true);
  Toggle(watchAdBtn, true);
  Toggle(tapToClaimBtn, false);
  Toggle(notNowBtn, false);
  if (notNow_.IsRunning()) StopCoroutine(notNow_);
  // The screen is passed as a parameter and not captured. The lambda object is gone at the end of
  // this statement, while a parameter is copied into the coroutine's own frame and is still there
  // after the two seconds.
  notNow_ = StartCoroutine([](VoredEventRewardScreenBase* self) -> engine::Routine {
    co_yield engine::WaitForSeconds(2.0f);
    self->ShowNotNowButton();
  }(this));
  SetGreyButtonState();
}

// An ad that becomes ready while the screen is open lifts the grey cover.
void VoredEventRewardScreenBase::RewardedVideoAdReadyEvent() {
  engine::Log::Info("[Ads] Ad Loaded Event Callback received in Vored Event");
  SetGreyButtonState();
}

bool VoredEventRewardScreenBase::CanShowAd() {
  return MenuSystem::CheckInternetConnection() &&
         contracts::Get<contracts::Ads>().IsRewardedAdAvailable(contracts::AdPlacement::Vored);
}

void VoredEventRewardScreenBase::SetGreyButtonState() { Toggle(btnGreyImage, !CanShowAd()); }

void VoredEventRewardScreenBase::ShowNotNowButton() { Toggle(notNowBtn, true); }

void VoredEventRewardScreenBase::OnWatchAdButtonClicked() {
  // One request at a time, and none after the claim, when the rewards have already been paid.
  if (hasClaimed_ || adAsked_) return;
  PlayTap();
  if (!CanShowAd()) {
    if (streak::ui::StreakEventTooltip* tip = toolTip.get()) {
      tip->gameObject()->SetActive(true);
      tip->SetTooltipText(toolTipLocaKey);
    }
    SetGreyButtonState();
    return;
  }
  // Set before the ad is shown, because AdGranted ignores a grant while this is false.
  adAsked_ = true;
  // The placement's hook doubles once the back end granted the ad; a refused
  // or unfinished ad leaves the screen as it was.
  engine::Ref<VoredEventRewardScreenBase> self(this);
  contracts::Get<contracts::Ads>().ShowRewardedAd(contracts::AdPlacement::Vored, [self](bool granted) {
    VoredEventRewardScreenBase* screen = self.get();
    // A granted ad needs nothing here: the doubling arrives through the manager's adRewardGranted
    // signal. This callback deals with the other outcome and lets the player ask again.
    if (!screen || granted) return;
    engine::Log::Info("[Vored Event] the doubling ad paid nothing; the rewards wait as they were");
    screen->adAsked_ = false;
    screen->SetGreyButtonState();
  });
}

void VoredEventRewardScreenBase::AdGranted() {
  // Only the screen that asked, once, before its claim.
  if (!adAsked_ || hasClaimed_ || multiplier_ != 1 || !IsGameobjectActive()) return;
  OnVoredAdWatched();
}

void VoredEventRewardScreenBase::OnNotNowClicked() {
  // Turning the ad down is a claim at the current multiplier, which is 1 unless an ad was watched.
  Toggle(watchAdBtn, false);
  OnPressedClaimBtn();
}

void VoredEventRewardScreenBase::OnCloseButtonClicked() {
  Toggle(watchAdBtn, false);
  OnPressedClaimBtn();
}

void VoredEventRewardScreenBase::ClaimAndClose(bool hideHudAfter) {
  if (engine::Animator* animator = rewardAnimator.get()) animator->SetTrigger(claimAnim);
  // Paid before the flight starts, with the multiplier as it stands now. The flight uses the items
  // already built, so it does not matter that the pending list has been paid.
  if (VoredManager* manager = DeliveryManager()) manager->ClaimPendingRewards(IsMilestoneScreen(), multiplier_);
  EnableMenuHud(true);
  if (closing_.IsRunning()) StopCoroutine(closing_);
  closing_ = StartCoroutine(CloseAfterFlight(hideHudAfter));
}

engine::Routine VoredEventRewardScreenBase::CloseAfterFlight(bool hideHudAfter) {
  // Shared with the landing callbacks, which may still arrive after the time limit has ended this
  // coroutine and its local variables.
  auto landed = std::make_shared<size_t>(0);
  const size_t flights = lstReward.size();
  for (const auto& item : lstReward) {
    if (VoredEventRewardView* view = item.get())
      view->OnPlayTrailEffect([landed] { ++*landed; });
    else
      ++*landed;
  }
  // Waits up to three seconds for the flights; with the second added below, the screen closes
  // after about four at the latest.
  for (float waited = 0; *landed < flights && waited < kCloseAfterClaimAtMost; waited += engine::Time::deltaTime())
    co_yield nullptr;
  PlaySound(SoundState::SFX_REWARD_CLAIM);
  co_yield engine::WaitForSeconds(1.0f);
  // Cleared before OnBack, which refuses to close while this coroutine counts as running.
  closing_ = {};
  if (hideHudAfter) EnableMenuHud(false);
  OnBack();
}

// --- The delivery screen ---

void VoredEventRewardScreenView::OnEnable() {
  VoredEventRewardScreenBase::OnEnable();
  // However it was opened, its close fills the bar.
  onClosePopUp = [] { VoredRewardSignals::UpdateSmily().Invoke(); };
  InitRewards();
  // Stored while the screen is open, for the bar's SetSmilySfx to use once this screen has closed.
  StoreSmilyPosition();
}

void VoredEventRewardScreenView::PlayVfx() {
  if (VoredEventSmilyRewardView* counter = SmilyRewardView.get()) counter->PlayVfx();
}

void VoredEventRewardScreenView::StoreSmilyPosition() {
  VoredManager* manager = DeliveryManager();
  VoredEventSmilyRewardView* counter = SmilyRewardView.get();
  VoredEventUIView* main = VoredEventUiManager::Instance().GetPopUp(K::mainScreen);
  if (!manager || !counter || !main) return;
  auto* canvasRect = main->GetComponent<engine::ui::RectTransform>();
  if (!canvasRect) return;
  const engine::Vector2 screen =
      engine::ui::RectTransformUtility::WorldToScreenPoint(CanvasCamera(this), counter->transform()->position());
  engine::Vector2 local;
  if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, screen, CanvasCamera(main),
                                                                            local))
    return;
  manager->smilyPos = engine::Vector3{local.x, local.y, 0.0f};
}

void VoredEventRewardScreenView::InitRewards() {
  const VoredEventProgressionData progress = VoredProgress::Progress();
  SetSmilyRewardView(std::to_string(progress.smilyReceived));
  CreateRewards(1);
  SetDeliveryInfo();
  SetButtonUI();
}

void VoredEventRewardScreenView::SetSmilyRewardView(const std::string& text) {
  if (VoredEventSmilyRewardView* counter = SmilyRewardView.get()) {
    counter->SetReward(text);
    counter->transform()->SetSiblingIndex(
        counter->transform()->parent() ? counter->transform()->parent()->childCount() - 1 : 0);
  }
}

void VoredEventRewardScreenView::SetDeliveryInfo() {
  const VoredEventProgressionData progress = VoredProgress::Progress();
  Write(deliveryInfo, GetRewardInfo(progress.smilyReceived, progress.timeSpent));
}

std::string VoredEventRewardScreenView::GetRewardInfo(int smilyReceived, int timeSpent) {
  // Five or more and exactly four have their own texts. Lower counts share the third text, which
  // also takes the time spent: 3 smileys and a time of 95 give that text with 95 filled in.
  if (smilyReceived >= 5) return VoredLocalisedText(kVoredDeliveryKey5);
  if (smilyReceived == 4) return VoredLocalisedText(kVoredDeliveryKey4);
  return VoredLocalisedText(kVoredDeliveryKey3, timeSpent);
}

void VoredEventRewardScreenView::OnPressedClaimBtn() {
  if (hasClaimed_) return;
  const bool waiting = Waiting(false);
  if (!waiting) {
    // Nothing to pay: closed at once, and the bar has nothing to fill.
    onClosePopUp = nullptr;
    // Must be set before OnBack, which calls this method again for as long as nothing has been
    // claimed.
    hasClaimed_ = true;
    OnBack();
    return;
  }
  hasClaimed_ = true;
  // Blocks the back key during the flight; OnBack frees it when the screen really closes.
  MenuSystem::isBackDisabled = true;
  PlaySound(SoundState::SFX_BUTTON_TAP);
  ClaimAndClose(true);
}

bool VoredEventRewardScreenBase::OnBack() {
  if (!IsGameobjectActive()) return false;
  // The first press counts as a claim and leaves the closing to it. Presses during the flight are
  // refused, and the call made after the flight passes both tests and closes the screen.
  if (!hasClaimed_) {
    OnPressedClaimBtn();
    return false;
  }
  if (closing_.IsRunning()) return false;
  MenuSystem::isBackDisabled = false;
  BackKeyFreed();
  return VoredEventUIView::OnBack();
}

void VoredEventRewardScreenView::OnVoredAdWatched() {
  Toggle(watchAdBtn, false);
  // Read before the manager adds the smileys again, so the number shown is twice the delivered
  // count whatever that call saves: 4 becomes 8.
  const VoredEventProgressionData progress = VoredProgress::Progress();
  SetSmilyRewardView(std::to_string(2 * progress.smilyReceived));
  if (VoredManager* manager = DeliveryManager()) manager->AddDeliverySmileysAgain();
  // Set before the claim, which passes it on to the payment. The items are rebuilt first so that
  // the doubled numbers are the ones that fly.
  multiplier_ = 2;
  CreateRewards(2);
  OnPressedClaimBtn();
}

// --- The milestone screen ---

void VoredEventMilestoneRewardScreen::OnEnable() {
  // The base comes first because it resets the claim's marks, which the steps below rely on.
  VoredEventRewardScreenBase::OnEnable();
  MenuSystem::isBackDisabled = true;
  // Remembers that this screen took the shared back key, so OnDisable gives it back even if the
  // screen goes away before its items have appeared.
  blockedBack_ = true;
  canClaim_ = false;
  InitRewards();
  spawning_ = StartCoroutine(SpawnRewards());
}

void VoredEventMilestoneRewardScreen::OnDisable() {
  VoredEventRewardScreenBase::OnDisable();
  if (blockedBack_) MenuSystem::isBackDisabled = false;
  blockedBack_ = false;
  spawning_ = {};
}

void VoredEventMilestoneRewardScreen::InitRewards() {
  CreateRewards(1);
  SetButtonUI();
}

engine::Routine VoredEventMilestoneRewardScreen::SpawnRewards() {
  // The items come in one after another; the claim waits for the last.
  for (const auto& item : lstReward) Toggle(item, false);
  for (const auto& item : lstReward) {
    co_yield engine::WaitForSeconds(spawnInterval);
    Toggle(item, true);
  }
  spawning_ = {};
  OnMilestoneRewardsSpawned();
}

void VoredEventMilestoneRewardScreen::OnMilestoneRewardsSpawned() {
  canClaim_ = true;
  // The key comes free once the claim is possible, because from then on a back press claims.
  if (blockedBack_ && !hasClaimed_) MenuSystem::isBackDisabled = false;
}

void VoredEventMilestoneRewardScreen::OnPressedClaimBtn() {
  if (!canClaim_ || hasClaimed_) return;
  // Set before the test below for the same reason as on the delivery screen: OnBack closes only
  // after a claim.
  hasClaimed_ = true;
  const bool waiting = Waiting(true);
  if (!waiting) {
    OnBack();
    return;
  }
  MenuSystem::isBackDisabled = true;
  blockedBack_ = true;
  PlaySound(SoundState::SFX_BUTTON_TAP);
  ClaimAndClose(true);
}

void VoredEventMilestoneRewardScreen::OnVoredAdWatched() {
  Toggle(watchAdBtn, false);
  // As on the delivery screen, but without the smileys, since a milestone pays rewards alone.
  multiplier_ = 2;
  CreateRewards(2);
  OnPressedClaimBtn();
}

// --- The download popup ---

events::bundles::EventBundleHandler* VoredEventDownloadPopup::EventBundle() const {
  VoredService* service = DeliveryService();
  // Null without the delivery service, in which case BundleLoaded answers false.
  return service ? &service->bundle() : nullptr;
}

bool VoredEventDownloadPopup::BundleLoaded() const {
  VoredService* service = DeliveryService();
  return service && service->IsBundleLoaded();
}

std::string VoredEventDownloadPopup::DownloadingText() const { return VoredLocalisedText("downloadingContent"); }

}  // namespace events::vored::ui
