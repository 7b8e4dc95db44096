#pragma once
// The popups that pay the streak's rewards, and the end-of-ladder popup.
//
// The milestone popup (StreakEventMilestoneComplete) opens when a win reached
// a rewarded step short of the ladder's end: it shows this step's reward
// beside the next one's, and the player chooses: Claim takes this reward and
// ends the event, Continue plays on for the bigger one. The event-complete
// popup (StreakEventComplete) opens at the ladder's end; it books the final
// reward as owed the moment it shows (a player who leaves without claiming
// keeps it) and both its buttons claim it; the back key claims it too.
//
// Both claim through the manager's one claim path, which saves the claim
// before it grants, so a kill in between pays it once at the next map entry
// and a second tap or entry never pays twice. A reward with the partner's
// currency waits for the partner's answer (buttons and back key off); when
// the partner fails, the player is asked whether to take the game's rewards
// without it, or to keep the claim pending and try again.
//
// The claim-effect popup (StreakEventClaimEffect) follows a milestone claim:
// it says how far the streak came and closes the event for this run.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/streak/StreakConfig.h"
#include "events/streak/StreakManager.h"
#include "events/streak/ui/StreakEventRewardViews.h"
#include "events/streak/ui/StreakEventUi.h"

namespace events::streak::ui {

// The claim sequence the two reward popups share.
class StreakEventClaimPopup : public StreakEventUi {
 public:
  engine::Ref<engine::GameObject> loader;
  // The question asked when the partner did not credit its currency.
  std::string locaKeyForApiFail = "streakClaimPartnerFailed";

  void OnEnable() override;
  void OnDisable() override;
  bool hasRewardClaimed() const { return hasRewardClaimed_; }
  // The step this popup pays.
  virtual std::optional<StreakEventMilestoneData> GetCurrentStreaKEvent() const = 0;

  void EnableDisableLoader(bool isActive);
  // The partner failed: Yes takes the game's rewards without its currency.
  void YesButton();
  // No keeps the claim pending; the popup can claim again.
  void NoButton();

 protected:
  void Claim();
  virtual void Display() = 0;
  virtual bool ClaimEndsEvent() const = 0;
  // The buttons the loader turns off.
  virtual void SetButtonsInteractable(bool on) = 0;
  // The claim is paid: the popup's last steps (analytics are sent by the grant).
  virtual void Finish() = 0;
  // The reward's flight (decoration) is over.
  virtual void FlightEnded() = 0;
  // Where the reward's flight starts.
  virtual engine::GameObject* FlightStart() const = 0;

 private:
  void OnClaimAnswer(StreakManager::ClaimAnswer answer);
  void AfterPaid();
  engine::Routine CloseWhenFlown();
  bool hasRewardClaimed_ = false;
  bool flightEnded_ = false;
  bool waitingForPartner_ = false;
  engine::Coroutine closeRoutine_;
};

class StreakEventMilestoneComplete : public StreakEventClaimPopup {
  TRV_COMPONENT(StreakEventMilestoneComplete, "Corvane.Tarvello.StreakEvent.StreakEventMilestoneComplete")

 public:
  engine::Ref<StreakEventMileStoneCompleteRewardView> CurrentReward;
  engine::Ref<StreakEventMileStoneCompleteRewardView> UpcomingReward;
  engine::Ref<engine::ui::Button> btnClaim;
  engine::Ref<engine::ui::Button> btnContinue;

  void OnClaimButtonTap() { Claim(); }
  void OnContinueButtonTap();
  std::optional<StreakEventMilestoneData> GetCurrentStreaKEvent() const override;

 protected:
  void Display() override;
  bool ClaimEndsEvent() const override { return true; }
  void SetButtonsInteractable(bool on) override;
  void Finish() override;
  void FlightEnded() override;
  engine::GameObject* FlightStart() const override;
};

class StreakEventComplete : public StreakEventClaimPopup {
  TRV_COMPONENT(StreakEventComplete, "Corvane.Tarvello.StreakEvent.StreakEventComplete")

 public:
  engine::Ref<StreakEventMileStoneCompleteRewardView> currentReward;
  engine::Ref<engine::ui::Button> btnOk;
  engine::Ref<engine::ui::Button> btnClose;

  void OnOkButtonTap() { Claim(); }
  // Before the claim the back key claims and is passed on; after it, it closes.
  bool OnBack() override;
  std::optional<StreakEventMilestoneData> GetCurrentStreaKEvent() const override;

 protected:
  void Display() override;
  bool ClaimEndsEvent() const override { return true; }
  void SetButtonsInteractable(bool on) override;
  void Finish() override;
  void FlightEnded() override;
  engine::GameObject* FlightStart() const override;
};

class StreakEventClaimEffect : public StreakEventUi {
  TRV_COMPONENT(StreakEventClaimEffect, "Corvane.Tarvello.StreakEvent.StreakEventClaimEffect")

 public:
  engine::Ref<engine::ui::Text> txtDescription;
  engine::Ref<engine::ui::Button> btnOk;
  std::string descTxt = "streakComplete4";

  void OnEnable() override;
  void InitReward();
  void OnOkButtonTap();
  bool OnBack() override;
};

}  // namespace events::streak::ui
