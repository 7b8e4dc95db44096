/*
 * Carries a reward claim from the button tap to the closed popup. The shared base class sends the
 * claim to the manager, takes the answer in OnClaimAnswer and, once paid, calls the subclass's
 * Finish at once and its FlightEnded when the reward's flight is over or a time limit has passed.
 * Subclasses supply the step to pay, the buttons to lock and what follows the closing. What must
 * outlast a popup lives in the StreakProgress record; the flags kept here cover one showing and
 * stop a second claim while the first is running.
 */
#include "events/streak/ui/StreakEventClaimPopups.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "engine/core/Log.h"
#include "engine/ui/ScreenRect.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "events/streak/ui/StreakEventUiManager.h"
#include "events/streak/ui/StreakUiParts.h"
#include "services/store/trails/RewardTrails.h"
#include "ui/genericui/GenericUi.h"

namespace events::streak::ui {

namespace {

using K = contracts::StreakEventPopup;
using ClaimAnswer = StreakManager::ClaimAnswer;

// The popup closes this long after the claim even when no reward flight
// reports its landing (a scene without the HUD's counters), real seconds.
constexpr float kCloseAfterClaimAtMost = 2.5f;

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
  if (engine::ui::Button* b = button.get()) b->set_interactable(on);
}

}  // namespace

// --- The claim sequence ---

void StreakEventClaimPopup::OnEnable() {
  // The flags belong to one showing, so a popup that is enabled again starts unclaimed. They are
  // cleared before Display, which lets the subclass fill in its rewards.
  hasRewardClaimed_ = false;
  flightEnded_ = false;
  waitingForPartner_ = false;
  EnableDisableLoader(false);
  Display();
  EnableMenuHud(true);
}

void StreakEventClaimPopup::OnDisable() {
  // Stopping the routine keeps FlightEnded from running for a popup that has already been closed
  // some other way.
  if (closeRoutine_) StopCoroutine(closeRoutine_);
  closeRoutine_ = {};
  // A popup closed under a partner call leaves nothing blocked; the claim
  // stays saved and the manager's answer still settles it.
  if (waitingForPartner_) MenuSystem::isBackDisabled = false;
}

void StreakEventClaimPopup::EnableDisableLoader(bool isActive) {
  if (engine::GameObject* busy = loader.get()) busy->SetActive(isActive);
  SetButtonsInteractable(!isActive);
}

void StreakEventClaimPopup::Claim() {
  PlayTap();
  // Checked before any flag or button changes, so a refusal leaves nothing to undo and the player
  // can simply tap again.
  if (!MenuSystem::CheckInternetConnection()) {
    if (MainMenuState* menu = MainMenuState::instance()) menu->ShowNoInternetPopup();
    return;
  }
  // The first test covers a claim already paid or under way, the second one whose answer is still
  // to come.
  if (hasRewardClaimed_ || waitingForPartner_) return;
  StreakManager* manager = ServingManager();
  const std::optional<StreakEventMilestoneData> milestone = GetCurrentStreaKEvent();
  if (!manager || !milestone) {
    engine::Log::Error("[Streak Event] no rewarded step to claim at this step");
    return;
  }
  EnableDisableLoader(true);
  hasRewardClaimed_ = true;
  waitingForPartner_ = true;
  // The flags, the loader and the back key are all set before the manager is called, because
  // OnClaimAnswer undoes them and would have its work overwritten if the answer came within the
  // call.
  MenuSystem::isBackDisabled = true;
  const engine::Ref<StreakEventClaimPopup> self = this;
  // The answer may arrive after the popup is gone, so the callback holds a Ref and does nothing
  // when it yields null.
  manager->ClaimMilestone(*milestone, ClaimEndsEvent(), [self](ClaimAnswer answer) {
    if (StreakEventClaimPopup* popup = self.get()) popup->OnClaimAnswer(answer);
  });
}

// Takes the answers of both Claim and YesButton. Paid leaves hasRewardClaimed_ set, so this
// showing cannot claim again; Busy clears it for another try; PartnerFailed goes on to the
// question below with the flag still set, and the player's choice there decides.
void StreakEventClaimPopup::OnClaimAnswer(ClaimAnswer answer) {
  // Gives the back key back just when this popup's Claim took it; after YesButton the flag is
  // false and the global switch is left alone.
  if (waitingForPartner_) MenuSystem::isBackDisabled = false;
  waitingForPartner_ = false;
  EnableDisableLoader(false);
  switch (answer) {
    case ClaimAnswer::Paid:
      AfterPaid();
      return;
    case ClaimAnswer::Busy:
      hasRewardClaimed_ = false;
      return;
    case ClaimAnswer::PartnerFailed:
      break;
  }
  auto generic = Corvane::Tarvello::Generi::Ui::GenericUiDependencies::GenericUi();
  // Without the shared popup the question cannot be asked, so the claim is opened for another tap
  // instead.
  if (!generic) {
    hasRewardClaimed_ = false;
    return;
  }
  if (!generic->popup) generic->PreloadUiPopup();
  const engine::Ref<StreakEventClaimPopup> self = this;
  generic->ShowConfirmationPopup(
      Localization::GetWithArabicFix(locaKeyForApiFail), false,
      [self] {
        if (StreakEventClaimPopup* popup = self.get()) popup->YesButton();
      },
      [self] {
        if (StreakEventClaimPopup* popup = self.get()) popup->NoButton();
      });
}

void StreakEventClaimPopup::YesButton() {
  StreakManager* manager = ServingManager();
  if (!manager) return;
  const engine::Ref<StreakEventClaimPopup> self = this;
  hasRewardClaimed_ = true;
  // The answer returns through OnClaimAnswer, so a payment without the partner's currency ends in
  // the same steps as a full one.
  manager->ClaimWithoutPartnerCurrency([self](ClaimAnswer answer) {
    if (StreakEventClaimPopup* popup = self.get()) popup->OnClaimAnswer(answer);
  });
}

void StreakEventClaimPopup::NoButton() {
  // The claim stays saved as owed; Claim tries the partner again.
  hasRewardClaimed_ = false;
  EnableDisableLoader(false);
}

// The reward types are read before Finish, which runs the manager's StartProcess and may move the
// progress on. The flight is only for show: by now the claim is paid, and a missing start
// rectangle or an empty type list just skips it.
void StreakEventClaimPopup::AfterPaid() {
  std::vector<contracts::RewardDataType> types;
  if (const std::optional<StreakEventMilestoneData> milestone = GetCurrentStreaKEvent())
    for (const contracts::RewardsData& r : contracts::Get<contracts::Rewards>().GetRewardData(milestone->rewardId))
      types.push_back(r.rewardType);
  // The partner's currency gets no flight; a reward made up of it alone leaves the list empty.
  std::erase(types, contracts::RewardDataType::KCash);
  const std::optional<engine::Rect> from = engine::ui::ScreenRectOf(FlightStart());
  const engine::Ref<StreakEventClaimPopup> self = this;
  if (!types.empty() && from)
    store::trails::PlayTrailEffect(types, *from, [self] {
      if (StreakEventClaimPopup* popup = self.get()) popup->flightEnded_ = true;
    });
  Finish();
  // Finish may have closed the popup, and a coroutine needs an active object to run on.
  if (isActiveAndEnabled()) closeRoutine_ = StartCoroutine(CloseWhenFlown());
}

engine::Routine StreakEventClaimPopup::CloseWhenFlown() {
  // Polls every 0.1 s of real time, so a paused game clock does not hold the popup open. When no
  // flight starts, flightEnded_ stays false and the popup closes after about 25 waits.
  for (float waited = 0; !flightEnded_ && waited < kCloseAfterClaimAtMost; waited += 0.1f)
    co_yield engine::WaitForSecondsRealtime(0.1f);
  // Cleared before FlightEnded, which closes the popup: OnDisable would otherwise try to stop the
  // routine that is still running this code.
  closeRoutine_ = {};
  FlightEnded();
}

// --- The milestone popup ---

std::optional<StreakEventMilestoneData> StreakEventMilestoneComplete::GetCurrentStreaKEvent() const {
  // The step is looked up from the saved progress at each call, so the result follows the record
  // and is empty when that step has no milestone.
  const std::optional<StreakEventData> day = CurrentLadder();
  const StreakEventMilestoneData* m = day ? day->GetMileStoneData(StreakProgress::Progress().milestoneNum) : nullptr;
  return m ? std::optional<StreakEventMilestoneData>(*m) : std::nullopt;
}

void StreakEventMilestoneComplete::Display() {
  const std::optional<StreakEventData> day = CurrentLadder();
  const int m = StreakProgress::Progress().milestoneNum;
  // At step 0 or without a ladder there is nothing to show, and the rows keep what they held.
  if (!day || m <= 0) return;
  if (StreakEventMileStoneCompleteRewardView* row = CurrentReward.get()) row->SetData(day->GetMileStoneData(m));
  if (StreakEventMileStoneCompleteRewardView* row = UpcomingReward.get()) row->SetData(day->GetNextMileStoneData(m));
}

void StreakEventMilestoneComplete::SetButtonsInteractable(bool on) {
  SetInteractable(btnClaim, on);
  SetInteractable(btnContinue, on);
}

void StreakEventMilestoneComplete::OnContinueButtonTap() {
  if (hasRewardClaimed()) return;
  PlayTap();
  // A claim already saved (its partner call failed) is the player's choice:
  // it stays owed and is paid, so the streak cannot also go on.
  const std::optional<StreakEventMilestoneData> current = GetCurrentStreaKEvent();
  const std::optional<StreakEventMilestoneData> owed = StreakProgress::Progress().unclaimedReward;
  // Compares the whole milestone: a debt from a different step does not block Continue, while the
  // same one does.
  if (current && owed && *owed == *current) return;
  if (StreakManager* manager = ServingManager())
    manager->analytics().TrackStreakMainEvent(StreakProgress::Progress().milestoneNum, kStateWin, kResultContinue);
  OnBack();
}

void StreakEventMilestoneComplete::Finish() {
  if (StreakManager* manager = ServingManager()) manager->StartProcess();
}

void StreakEventMilestoneComplete::FlightEnded() {
  StreakEventUi::OnBack();
  // The claim effect is shown after this popup has closed, so the two do not overlap.
  StreakEventUiManager::Instance().ShowPopup(K::RewardClaim, nullptr);
}

engine::GameObject* StreakEventMilestoneComplete::FlightStart() const {
  return btnClaim ? btnClaim->gameObject() : gameObject();
}

// --- The event-complete popup ---

std::optional<StreakEventMilestoneData> StreakEventComplete::GetCurrentStreaKEvent() const {
  // Unlike the milestone popup, this ignores the saved step and takes the ladder's last reward.
  const std::optional<StreakEventData> day = CurrentLadder();
  const StreakEventMilestoneData* m = day ? day->GetFinalMilestoneData() : nullptr;
  return m ? std::optional<StreakEventMilestoneData>(*m) : std::nullopt;
}

void StreakEventComplete::Display() {
  const std::optional<StreakEventMilestoneData> final = GetCurrentStreaKEvent();
  // A null clears the way for a ladder without a final reward; the return below then leaves the
  // saved record untouched.
  if (StreakEventMileStoneCompleteRewardView* row = currentReward.get()) row->SetData(final ? &*final : nullptr);
  if (!final) return;
  // Owed from now on: a player who leaves without claiming keeps it.
  StreakEventProgressData progress = StreakProgress::Progress();
  // The record has room for one debt. An earlier, different reward with an id is kept and the
  // final one is not booked here; an empty slot, an empty id or the same reward is overwritten
  // with the final one.
  if (progress.unclaimedReward && !progress.unclaimedReward->rewardId.empty() &&
      !(*progress.unclaimedReward == *final)) {
    engine::Log::Warning("[Streak Event] an earlier reward is still owed; it is paid before this one");
  } else {
    progress.unclaimedReward = *final;
  }
  progress.isEventEndedEarly = true;
  StreakProgress::SetProgress(progress);
  if (StreakManager* manager = ServingManager()) manager->checkInNextSession = true;
}

void StreakEventComplete::SetButtonsInteractable(bool on) {
  SetInteractable(btnOk, on);
  SetInteractable(btnClose, on);
}

bool StreakEventComplete::OnBack() {
  // Until a claim has begun, back acts as the OK button and reports false, so the popup stays open
  // for the claim. Afterwards the base class handles the key.
  if (!hasRewardClaimed() && IsGameobjectActive() && !MenuSystem::isBackDisabled) {
    Claim();
    return false;
  }
  return StreakEventUi::OnBack();
}

void StreakEventComplete::Finish() {
  if (StreakManager* manager = ServingManager()) manager->StartProcess();
}

void StreakEventComplete::FlightEnded() {
  // Names the base class to close directly, without passing through the override that can start a
  // claim.
  StreakEventUi::OnBack();
  // Listeners are told after the popup has closed.
  if (StreakManager* manager = ServingManager()) manager->eventEnded.Invoke();
}

engine::GameObject* StreakEventComplete::FlightStart() const { return btnOk ? btnOk->gameObject() : gameObject(); }

// --- The claim effect ---

void StreakEventClaimEffect::OnEnable() {
  InitReward();
  EnableMenuHud(true);
}

void StreakEventClaimEffect::InitReward() {
  StreakEventProgressData progress = StreakProgress::Progress();
  if (engine::ui::Text* text = txtDescription.get()) {
    std::string line = Localization::GetWithArabicFix(descTxt);
    // Replaces the first '$' with the step count: at step 7, "$ wins" becomes "7 wins". A text
    // without '$' is shown unchanged.
    if (const size_t at = line.find('$'); at != std::string::npos)
      line.replace(at, 1, std::to_string(progress.milestoneNum));
    text->set_text(line);
  }
  // Saved on opening and not on the OK tap, so the early end holds even if the player leaves from
  // here.
  progress.isEventEndedEarly = true;
  StreakProgress::SetProgress(progress);
  if (StreakManager* manager = ServingManager()) manager->checkInNextSession = true;
}

void StreakEventClaimEffect::OnOkButtonTap() {
  PlayTap();
  OnBack();
}

// The order matters: StartProcess evaluates the saved early end first, then the popup closes, and
// eventEnded fires last, so its listeners find the screen gone. The close result is kept because
// it must be returned after that.
bool StreakEventClaimEffect::OnBack() {
  StreakManager* manager = ServingManager();
  if (manager) manager->StartProcess();
  const bool closed = StreakEventUi::OnBack();
  if (manager) manager->eventEnded.Invoke();
  return closed;
}

}  // namespace events::streak::ui
