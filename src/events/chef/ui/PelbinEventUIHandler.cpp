/*
 * Runs the Pelbin challenge's screens from the city map's icon through level start, play and
 * result and back to the map. TapOnGetStart() opens the main popup, PlayMode() or
 * LevelRestartWith() takes the tickets and starts a level, and ShowLevelResultScreen() adds the
 * likes and opens further levels. Progress is kept in Global and saved through PlayerPrefs, while
 * the running milestone, the mode and the event's data come from the service. The flags `tapped`,
 * `audioPlayed` and `analyticsSent` keep a run from being paid for, sounded or reported twice.
 */
#include "events/chef/ui/PelbinEventUIHandler.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "app/pause/PauseMenuState.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/LevelResult.h"
#include "contracts/LevelScreen.h"
#include "contracts/MainMenu.h"
#include "contracts/Store.h"
#include "contracts/events/PelbinEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/chef/ChefData.h"
#include "events/chef/ChefService.h"
#include "events/chef/ChefTickets.h"
#include "events/chef/ui/ChefHandlerCalls.h"
#include "events/chef/ui/ChefScreenParts.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/levelmap/PelbinEventUIState.h"
#include "progression/results/LevelResultState.h"
#include "progression/tutorial/OnBoarding.h"
#include "progression/upgrades/refills/UpgradeShortage.h"
#include "state/global/Global.h"

namespace events::chef::ui {

namespace {

using Popup = contracts::ChefEventPopUp;
using namespace parts;
using H = PelbinEventUIHandler;

// Held in a function so that the reference is constructed on first use, whatever the order in
// which other statics are set up.
engine::Ref<PelbinEventUIHandler>& PelbinInstanceRef() {
  static engine::Ref<PelbinEventUIHandler> instance;
  return instance;
}

constexpr int kMilestones = PelbinEventClass::kMilestones;

int PelbinTickets() { return Global::PelbinEventTicketsCollected(); }
// A total below zero is stored as 0, and the save follows at once so that tickets spent or gained
// do not wait for a later save.
void SetPelbinTickets(int tickets) {
  Global::set_PelbinEventTicketsCollected(std::max(0, tickets));
  engine::PlayerPrefs::Save();
}

const char* PelbinModeName(int mode) {
  switch (mode) {
    case 1:
      return "pelbinEventModeType_2x";
    case 2:
      return "pelbinEventModeType_3x";
    default:
      return "pelbinEventModeType_1x";
  }
}

// Keeps the mode within 0 to 2, because callers use it as an index into arrays of three; a mode of
// 5 is treated as 0, the 1x level.
int PelbinMode() {
  const int mode = contracts::Get<contracts::PelbinEvent>().modeType();
  return mode >= 0 && mode <= 2 ? mode : 0;
}

// The mode's price, with the no-burn cost while that booster is on.
int PelbinPriceOf(int mode) {
  // A mode that costs 4 with a no-burn cost of 2 comes to 6 while the booster is on and 4 while it
  // is off. Negative figures count as 0, so a price can never add tickets.
  int price = std::max(0, contracts::Get<contracts::PelbinEvent>().ticketsCostForPlaying(mode));
  if (Global::isNoBurnBoosterOnForPelbin) price += std::max(0, Global::noBurnCostPelbinEvent);
  return price;
}

}  // namespace

// Null before a handler has woken and after it is destroyed, so callers never get a dead object.
PelbinEventUIHandler* PelbinEventUIHandler::Instance() {
  PelbinEventUIHandler* handler = PelbinInstanceRef().get();
  return engine::IsAlive(handler) ? handler : nullptr;
}

void PelbinEventUIHandler::Awake() {
  // A second handler in the same scene goes; the next scene's replaces the
  // one of the scene that is being left.
  PelbinEventUIHandler* current = Instance();
  if (current && current != this && current->gameObject()->scene() == gameObject()->scene()) {
    engine::Destroy(gameObject());
    return;
  }
  PelbinInstanceRef() = this;
}

void PelbinEventUIHandler::OnDestroy() {
  // Only the registered handler clears the reference. A rejected duplicate, or an old scene's
  // handler destroyed after the new one has registered, must not wipe the current one.
  if (PelbinInstanceRef().get() == this) PelbinInstanceRef() = nullptr;
}

// The contract is known only by its interface, so the cast gives null when something other than
// PelbinEventService stands behind it; callers test for that.
PelbinEventService* PelbinEventUIHandler::Service() const {
  return dynamic_cast<PelbinEventService*>(&contracts::Get<contracts::PelbinEvent>());
}

void PelbinEventUIHandler::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  // The city map's back key asks this handler's popups itself.
  if (ScreenIs(StateID::CitySelectionState)) return;
  OnBackPelbinEvent();
}

// --- Milestone sums ---

float PelbinEventUIHandler::GetLikesRequired(int reqirement) const {
  PelbinEventService* service = Service();
  const PelbinEventClass* data = service ? service->VariantData() : nullptr;
  if (!data) return 0.0f;
  const auto& milestones = data->Chosen(service->enum_PlayerPelbinEventVarient).milestones;
  float sum = 0.0f;
  // Adds up the milestones from the first to this index, inclusive. With 10, 20 and 30 likes,
  // index 1 gives 30 and index 2 gives 60; an index past the end gives the full sum, and a
  // negative one gives 0.
  for (int k = 0; k <= reqirement && k < static_cast<int>(milestones.size()); ++k)
    sum += static_cast<float>(milestones[static_cast<size_t>(k)].LikesRequired);
  return sum;
}

// The same running sum as GetLikesRequired(), taken over the gem rewards: index 0 gives the first
// reward alone, and missing event data gives 0.
float PelbinEventUIHandler::GetGemReward(int reqirement) const {
  PelbinEventService* service = Service();
  const PelbinEventClass* data = service ? service->VariantData() : nullptr;
  if (!data) return 0.0f;
  const auto& milestones = data->Chosen(service->enum_PlayerPelbinEventVarient).milestones;
  float sum = 0.0f;
  for (int k = 0; k <= reqirement && k < static_cast<int>(milestones.size()); ++k)
    sum += static_cast<float>(milestones[static_cast<size_t>(k)].GemsReward);
  return sum;
}

// Takes a milestone index from zero and shows it from one: index 2 reads as round 3 of the total.
// The space before the number is left out only for index 3 in the main popup.
std::string PelbinEventUIHandler::RoundText(int k, bool mainPopup) {
  const std::string round = std::to_string(k + 1) + "/" + std::to_string(kMilestones);
  return Localization::Get("round") + (mainPopup && k == 3 ? round : " " + round);
}

// The result is the highest level open, not the number cleared. Clearing level 1 raises 0 to 2 but
// leaves 3 alone, clearing level 2 gives 3, and clearing level 3 returns the value passed in.
int PelbinEventUIHandler::LevelsOpenAfterClearing(int level, int completed) {
  // Clearing the third changes nothing; a level already open stays open.
  if (level == 1 && completed != 3) return 2;
  if (level == 2) return 3;
  return completed;
}

// --- Opening the event ---

void PelbinEventUIHandler::TapOnGetStart() {
  // Cleared and saved before the connection test, so the mark is gone even when only the
  // no-internet popup follows.
  Global::set_PelbinEventEndedForCheck(false);
  engine::PlayerPrefs::Save();
  if (!MenuSystem::CheckInternetConnection()) {
    Show(pelbinEventNoInternetPopUp, true);
    return;
  }
  Show(pelbinEventMainPopup, true);
  PelbinEventService* service = Service();
  // Rewards are checked before the ticket count and the progress are drawn, so that both show the
  // state the check leaves behind.
  if (service) service->CheckForReward();
  UpdateTicketCount();
  UpdateUI();
  // The week being played (the season's start to now, as the run's check
  // counts it); the season's end would name its last week.
  if (service)
    SetText(pelbinRunningVersionInfo,
            Localization::Get("pelbinWeek") + " " + std::to_string(service->CurrentVersion()));
  // Until the event's start has been marked as clicked, each opening reports the tap to the
  // tutorial and lays the info popup over the main one.
  if (!Global::PelbinEventGetStartedClicked()) {
    if (OnBoarding* tutorial = OnBoarding::instance()) tutorial->TappedOnPelbinEventButtonForOnBoarding();
    TapOnPelbinInfoButton();
  }
  PlayTap();
}

void PelbinEventUIHandler::TapOnPelbinInfoButton() {
  Show(pelbinEventInfoPopUp, true);
  PlayTap();
}

// Four texts on different popups show the same total, so a change of tickets has to come through
// here. The count on the level's HUD is not among them; UpdateTimeInHUD() writes that one.
void PelbinEventUIHandler::UpdateTicketCount() {
  const std::string tickets = std::to_string(PelbinTickets());
  for (const TextRef* text : {&pelbinEventTicketBuyingPopUpTotalTicketsPanel, &pelbinEventMainTotalTicketsCountText,
                              &pelbinEventLevelStartTotalTicketsCountText, &pelbinEvent_LevelRestartPopUp_TicketCount})
    SetText(*text, tickets);
}

// --- Milestone progress ---

void PelbinEventUIHandler::UpdateUI() {
  PelbinEventService* service = Service();
  if (service) {
    const int k = static_cast<int>(service->e_pelbinEvent_MilestoneRunning);
    if (k >= 0 && k < kMilestones) {
      const int64_t likes = Global::PelbinEventLikesCollected();
      // Likes are counted over the whole event, so what earlier milestones used is taken off. With
      // milestones of 10 and 20 and 18 likes held, the second one shows 8/20 and its bar stands at
      // 0.4.
      const float before = k == 0 ? 0.0f : GetLikesRequired(k - 1);
      const float required = GetLikesRequired(k) - before;
      // GemsOf() is given the milestone's number counted from one, while `k` counts from zero.
      const int gems = service->GemsOf(k + 1);
      const std::string next = Localization::Get("nextReward") + std::to_string(gems);
      const std::string progress =
          std::to_string(likes - static_cast<int64_t>(before)) + "/" + std::to_string(static_cast<int64_t>(required));
      SetText(pelbinEventNextRewardGemsText, next);
      SetText(pelbinEvent_NextGemRewardText, next);
      SetText(pelbinEventNextRewardInText, progress);
      SetText(pelbinEvent_TotalLikesCollectedMilestone, progress);
      SetText(pelbinEvent_GemsEarned, next);
      SetText(pelbinEventRoundInfoText, RoundText(k, true));
      // A milestone that asks for no likes counts as full, which also avoids dividing by zero.
      const float fill = required > 0 ? (static_cast<float>(likes) - before) / required : 1.0f;
      SetFill(pelbinEventLikesProgressBarImage, fill);
      // Remembered as the point from which UpdateUI1() lets the result screen's bar start filling.
      previousFillValue = fill;
    }
  }
  // Called even when nothing was drawn above; the check does its own tests for the service and its
  // data.
  CheckForPelbinEventEnd();
}

void PelbinEventUIHandler::CheckForPelbinEventEnd() {
  PelbinEventService* service = Service();
  // Without event data GetLikesRequired() returns 0, a sum that zero likes would already reach, so
  // the check stops here first.
  if (!service || !service->VariantData()) return;
  // Both are needed: likes that cover the sum of all milestones, and the mark that the last reward
  // was collected. Likes alone do not bring up the end popup.
  if (static_cast<float>(Global::PelbinEventLikesCollected()) >= GetLikesRequired(kMilestones - 1) &&
      Global::PelbinEventMilestone10Collected())
    service->ShowPelbinEventEndPopUp();
}

void PelbinEventUIHandler::UpdateUI1() {
  // Puts the result bar back to the last fill reached, so that the animation below shows only what
  // has been gained since.
  SetFill(pelbinEvent_LevelResultFillImg, previousFillValue);
  PelbinEventService* service = Service();
  if (!service) return;
  const int k = static_cast<int>(service->e_pelbinEvent_MilestoneRunning);
  const int64_t likes = Global::PelbinEventLikesCollected();
  // No milestone is running any more: the last one stays on display with both bars full, and no
  // fill animation is started.
  if (k == static_cast<int>(PelbinEventService::MilestoneRunning::None)) {
    const int last = kMilestones - 1;
    const float before = GetLikesRequired(last - 1);
    SetText(pelbinEvent_NextGemRewardText, RoundText(last, false));
    SetText(pelbinEventRoundInfoText, RoundText(last, false));
    SetText(pelbinEvent_TotalLikesCollectedMilestone,
            std::to_string(likes - static_cast<int64_t>(before)) + "/" +
                std::to_string(static_cast<int64_t>(GetLikesRequired(last) - before)));
    SetText(pelbinEvent_GemsEarned, Localization::Get("nextReward") + std::to_string(service->GemsOf(kMilestones)));
    SetFill(pelbinEvent_LevelResultFillImg, 1.0f);
    SetFill(pelbinEventLikesProgressBarImage, 1.0f);
    return;
  }
  if (k < 0 || k >= kMilestones) return;
  const float before = k == 0 ? 0.0f : GetLikesRequired(k - 1);
  const float required = GetLikesRequired(k) - before;
  const std::string progress =
      std::to_string(likes - static_cast<int64_t>(before)) + "/" + std::to_string(static_cast<int64_t>(required));
  SetText(pelbinEvent_NextGemRewardText, RoundText(k, false));
  SetText(pelbinEventNextRewardInText, progress);
  SetText(pelbinEvent_TotalLikesCollectedMilestone, progress);
  SetText(pelbinEvent_GemsEarned, Localization::Get("nextReward") + std::to_string(service->GemsOf(k + 1)));
  SetText(pelbinEventRoundInfoText, RoundText(k, false));
  const float fill = required > 0 ? (static_cast<float>(likes) - before) / required : 1.0f;
  SetFill(pelbinEventLikesProgressBarImage, fill);
  // Capped at 1, because likes can overshoot a milestone: 35 of 20 would give 1.75.
  // FillLikesCollected() compares its target with exactly 1 to decide on the reward, so the cap
  // must stay.
  newFillValue = std::min(fill, 1.0f);
  // A fill still running from an earlier call is stopped first, or two routines would push the
  // same bar towards different targets.
  StopCoroutine("FillLikesCollected");
  // An inactive object cannot run the routine; the result bar then stays where the remembered fill
  // put it.
  if (gameObject()->activeInHierarchy()) StartCoroutine("FillLikesCollected", FillLikesCollected(newFillValue));
}

engine::Routine PelbinEventUIHandler::FillLikesCollected(float target) {
  // Unscaled: the bar fills while the game stands still under the result.
  const float speed = std::max(engine::Time::unscaledDeltaTime(), 1.0f / 60.0f);
  // The step is fixed once, before the loop, and is at least a sixtieth per frame, so going from
  // empty to full takes about 60 frames at the most.
  bool finished = false;
  while (!finished) {
    float fill =
        engine::IsAlive(pelbinEvent_LevelResultFillImg.get()) ? pelbinEvent_LevelResultFillImg->fillAmount() : 0;
    fill += speed;
    SetFill(pelbinEvent_LevelResultFillImg, fill);
    // Done once the bar reaches or passes the target. A target below the present fill, as after a
    // move to a new milestone, ends the loop on its first pass: from 0.9 towards 0.2 there is one
    // step up, then the line after the loop sets 0.2.
    finished = target - fill <= 0;
    co_yield nullptr;
  }
  // The last step usually overshoots, so the exact target is set here and remembered as the next
  // start.
  SetFill(pelbinEvent_LevelResultFillImg, target);
  previousFillValue = target;
  // A full bar pays its milestone; the check moves the bar on to the next.
  if (target == 1.0f)
    if (PelbinEventService* service = Service()) service->CheckForReward();
}

// --- Level start and the no-burn booster ---

void PelbinEventUIHandler::PElbinLevelButtonEnable() {
  // Only the buttons' look is set here. The lock itself is in PlayTwoX_Button() and
  // PlayThreeX_Button(), which test the same stored value, so a change to the rule has to be made
  // in all three.
  const int completed = Global::PelbinEventLevelcompleted();
  for (int k = 0; k < 3; ++k) {
    engine::ui::Image* button = pelbinEventLevelStartModeButtons[static_cast<size_t>(k)].get();
    if (!engine::IsAlive(button)) continue;
    // 1x is always open, 2x once level 1 is cleared, 3x once level 2 is.
    const bool open = k == 0 || completed > k;
    button->set_sprite(open ? GreenButton : GrayButton);
    button->set_color(engine::Color::white());
  }
}

void PelbinEventUIHandler::StartPelbinEventOnBoarding() {
  // A lesson already waiting for its turn is enough; without this test repeated calls would start
  // several routines that each show the hello.
  if (onBoardingWaits_) return;
  if (!gameObject()->activeInHierarchy()) {
    // No frames to wait on: the hello shows at once.
    if (OnBoarding* tutorial = OnBoarding::instance()) {
      tutorial->pelbinEventIconObject = pelbinEventIcon.get();
      tutorial->DisplayInGameOnBoarding(InGameBoardingIDs::pelbinHelloChef);
    }
    return;
  }
  onBoardingWaits_ = true;
  StartCoroutine("PelbinOnBoarding", OnBoardingRoutine());
}

engine::Routine PelbinEventUIHandler::OnBoardingRoutine() {
  const std::function<bool()> busy = parts::IconLessonMustWait;
  // One frame passes before the first look, then the screen is checked every half second until
  // nothing is in the lesson's way.
  co_yield nullptr;
  while (busy()) co_yield engine::WaitForSeconds(0.5f);
  // Released before the early return below, so that both ways out leave a later call free to wait
  // again.
  onBoardingWaits_ = false;
  // The event opened in the meantime (its icon tapped) has taught it already.
  if (Global::PelbinEventBoardingDone()) co_return;
  if (OnBoarding* tutorial = OnBoarding::instance()) {
    tutorial->pelbinEventIconObject = pelbinEventIcon.get();
    tutorial->DisplayInGameOnBoarding(InGameBoardingIDs::pelbinHelloChef);
  }
}

void PelbinEventUIHandler::TapOnGOTOLevelSelectionButton() {
  PElbinLevelButtonEnable();
  // A negative total is lifted to 0 before the level is chosen; a total of 0 is simply stored
  // again.
  if (Global::PelbinEventLikesCollected() < 1) {
    Global::set_PelbinEventLikesCollected(0);
    engine::PlayerPrefs::Save();
  }
  // The booster's state is kept twice: SetBurningPowerUp() flips the service's flag, and
  // PelbinPriceOf() reads the global one. Both are cleared, so the popup opens with the booster
  // off and prices to match.
  if (PelbinEventService* service = Service()) service->pelbinEventNoBurnPowerUpOn = false;
  Global::isNoBurnBoosterOnForPelbin = false;
  Show(pelbinEventLevelStartPopUp, true);
  ResetLevelStartPopUpOnMapEnter();
  UpdateTicketCount();
  PlayTap();
  const bool noBurnLearnt = Global::PelbinEventNoBurnOnBoardingDone();
  // The image stays disabled until the no-burn lesson is done. That same answer then picks the
  // intro over the reminder, which needs the tutorial to hold its object as well.
  if (engine::IsAlive(pelbinIMGLevelSelection.get())) pelbinIMGLevelSelection->set_enabled(noBurnLearnt);
  if (OnBoarding* tutorial = OnBoarding::instance()) {
    if (!noBurnLearnt)
      tutorial->DisplayInGameOnBoarding(InGameBoardingIDs::pelbinNoBurnIntro);
    else if (tutorial->HasPelbinObj())
      tutorial->DisplayInGameOnBoarding(InGameBoardingIDs::PelbinReminder);
  }
}

// Puts the level start popup back to its unpaid state: prices without the no-burn extra, the
// booster's off panel showing, and `tapped` released. While `tapped` stays set, PlayMode() turns
// down another start.
void PelbinEventUIHandler::ResetLevelStartPopUpOnMapEnter() {
  tapped = false;
  contracts::PelbinEvent& event = contracts::Get<contracts::PelbinEvent>();
  SetText(pelbinEventLevelStartPopUp1XButtonTicketText, std::to_string(event.ticketsCostForPlaying(0)));
  SetText(pelbinEventLevelStartPopUp2XButtonTicketText, std::to_string(event.ticketsCostForPlaying(1)));
  SetText(pelbinEventLevelStartPopUp3XButtonTicketText, std::to_string(event.ticketsCostForPlaying(2)));
  Show(pelbinEventLevelStartPopUpNoBurnPowerUpOffPanel, true);
  if (PelbinEventService* service = Service()) service->pelbinEventNoBurnPowerUpOn = false;
}

void PelbinEventUIHandler::SetBurningPowerUp() {
  if (!Global::PelbinEventNoBurnOnBoardingDone())
    if (OnBoarding* tutorial = OnBoarding::instance()) tutorial->TappedOnPelbinEventNoBurnButtonForOnBoarding();
  // Once a level is paid for, the booster can no longer be switched, so the price taken and the
  // flag that describes it stay in step.
  if (tapped) return;
  PlayTap();
  PelbinEventService* service = Service();
  // Flips the service's flag, so calling this while the booster is on turns it off; HidePopUp()
  // relies on that. With no service the answer is on.
  const bool on = !(service && service->pelbinEventNoBurnPowerUpOn);
  if (service) service->pelbinEventNoBurnPowerUpOn = on;
  Global::isNoBurnBoosterOnForPelbin = on;
  contracts::PelbinEvent& event = contracts::Get<contracts::PelbinEvent>();
  // The same extra that PelbinPriceOf() adds, so the buttons show what will be charged: a cost of
  // 4 with an extra of 2 reads 6, and 4 again once switched off.
  const int extra = on ? std::max(0, Global::noBurnCostPelbinEvent) : 0;
  SetText(pelbinEventLevelStartPopUp1XButtonTicketText, std::to_string(event.ticketsCostForPlaying(0) + extra));
  SetText(pelbinEventLevelStartPopUp2XButtonTicketText, std::to_string(event.ticketsCostForPlaying(1) + extra));
  SetText(pelbinEventLevelStartPopUp3XButtonTicketText, std::to_string(event.ticketsCostForPlaying(2) + extra));
  Show(pelbinEventLevelStartPopUpNoBurnPowerUpOffPanel, !on);
}

void PelbinEventUIHandler::PlayTwoX_Button() {
  // The stored value is the highest level open, so 2 already allows the 2x level. PlayMode()
  // counts modes from zero, which is why this button passes 1.
  if (Global::PelbinEventLevelcompleted() < 2) {
    SetPopupForButton(Localization::Get("superchefpelbinfinish1"));
    return;
  }
  PlayMode(1);
}

void PelbinEventUIHandler::PlayThreeX_Button() {
  if (Global::PelbinEventLevelcompleted() < 3) {
    SetPopupForButton(Localization::Get("superchefpelbinfinish2"));
    return;
  }
  PlayMode(2);
}

void PelbinEventUIHandler::SetPopupForButton(const std::string& sinfo) {
  // The text changes even under a bubble already up, so a tap on the other locked level swaps the
  // hint without prolonging it.
  SetText(InfoTextForPelbin, sinfo);
  // A bubble already up keeps its timer.
  if (Shown(ButtonPopUp)) return;
  Show(ButtonPopUp, true);
  // ClosePopUp() hides a bubble but leaves its timer running. Without this stop an old timer would
  // close the new bubble too early.
  StopCoroutine("CloseBubbleLater");
  StartCoroutine("CloseBubbleLater", CloseBubbleLater());
}

engine::Routine PelbinEventUIHandler::CloseBubbleLater() {
  // Waits in real time, so the bubble also closes while the game's time scale is 0.
  co_yield engine::WaitForSecondsRealtime(kLockBubbleSeconds);
  ClosePopUp();
}

void PelbinEventUIHandler::ClosePopUp() { Show(ButtonPopUp, false); }

// Tests come before payment: the connection, then an earlier tap, then the tickets. Failing one
// leaves tickets and mode untouched, and a price that cannot be met opens the ticket panel
// instead.
void PelbinEventUIHandler::PlayMode(int k) {
  ClosePopUp();
  if (!MenuSystem::CheckInternetConnection()) {
    PlayTap();
    Show(pelbinEventNoInternetPopUp, true);
    return;
  }
  if (!Global::PelbinEventTicketPressDone())
    if (OnBoarding* tutorial = OnBoarding::instance()) tutorial->TappedOnPelbinEventevelToPlayButtonForOnBoarding();
  if (tapped) return;
  const int price = PelbinPriceOf(k);
  if (PelbinTickets() < price) {
    ShowTicketPanel();
    PlayTap();
    return;
  }
  SetPelbinTickets(PelbinTickets() - price);
  // Set right after the payment, so that a second tap before the screen changes does not pay
  // again.
  tapped = true;
  // Stored before the level starts, because PelbinMode() reads it back for the likes' multiplier,
  // the restart price and the analytics.
  if (PelbinEventService* service = Service()) service->set_modeType(k);
  // The level number counts from one: mode 0 is level 1. LevelsOpenAfterClearing() is later given
  // this number.
  Global::set_PelbinEventLevelNo(k + 1);
  PelbinEventStartLevel();
  CloudSave();
}

void PelbinEventUIHandler::PelbinEventStartLevel() {
  Global::isPelbinEventGameMode = true;
  Global::isGamePlayState = true;
  Global::cityID = PelbinEventService::kStreet;
  // A new run may sound its result and report it once more.
  audioPlayed = false;
  analyticsSent = false;
  Show(pelbinEventLevelStartPopUp, false);
  Show(pelbinEventMainPopup, false);
  // From the city map the street's screen has to be opened. From elsewhere the level is already
  // behind the result screen, so that screen is hidden and the level is retried.
  if (ScreenIs(StateID::CitySelectionState)) {
    contracts::Get<contracts::CityMapLive>().SetStatScreen(Global::cityID);
  } else {
    Show(pelbinEvent_ResultScreen, false);
    contracts::Get<contracts::LevelResult>().Retry();
  }
}

// --- Tickets ---

void PelbinEventUIHandler::TapOnTicketsBuyButton() {
  // The lesson moves on only when the step playing is the one about choosing a level; under
  // another lesson this tap must not count as its answer.
  if (!Global::PelbinEventTicketPressDone())
    if (OnBoarding* tutorial = OnBoarding::instance();
        tutorial && tutorial->onBoardingPlaying() &&
        tutorial->currentBoardingID() == InGameBoardingIDs::pelbinPickALevel2Begin)
      tutorial->TappedOnPelbinEventevelToPlayButtonForOnBoarding();
  // Opened from a running level, the panel stops the clock, mutes the effects and moves to the
  // event's screen state. HidePopUp() undoes these steps when the panel closes, so the two must
  // change together.
  if (ScreenIs(StateID::InGameState)) {
    engine::Time::set_timeScale(0.0f);
    MuteEffects(true);
    ShowWithParent(contracts::Get<contracts::CityMapLive>().menuHUD(), true);
    ChangeScreen(StateID::PelbinEventUIState, true);
  }
  ShowTicketPanel();
  PlayTap();
}

void PelbinEventUIHandler::ShowTicketPanel() {
  Show(pelbinEventTicketBuyingPopUp, true);
  // Remembers which packs were drawn at a store price. BuyTicketForPelbin() decides by this
  // record, so a store price that turns up later does not change how a pack already on display is
  // paid for.
  packsShownInStore_ = FillTicketPacks(ChefEventKind::Pelbin, pelbinEventTicketBuyingCosts,
                                       pelbinEventTicketBuyingTicketsCount, pelbinEventTicketBuyingGemPictures);
  UpdateTicketCount();
}

// Options count from one, so option 2 reads the second entry of the record. A number out of range
// is never used as an index and goes on to the gem purchase, which logs a pack it does not know.
void PelbinEventUIHandler::BuyTicketForPelbin(int option) {
  // Paid the way its price shows: a store price in the store, a gem price
  // with gems (the store does not sell the pack yet).
  if (option >= 1 && option <= kTicketPacks && packsShownInStore_[static_cast<size_t>(option - 1)]) {
    PlayTap();
    BuyTicketPackInStore(option);
    return;
  }
  BuyTicketPack(*this, ChefEventKind::Pelbin, option, "pelbin_tickets_", "Pelbin", "variant data");
}

// Adds no tickets itself: it only redraws the totals and plays the sound, so the pack has to be
// credited before this call.
void PelbinEventUIHandler::TicketPackGranted() {
  UpdateTicketCount();
  PlaySfx(SoundState::SFX_ITEM_PURCHASE_SUCCESS);
}

// --- The result ---

void PelbinEventUIHandler::ShowLevelResultScreen(bool isFailed) {
  vedazaPartyClickable = false;
  // Set by ShowLevelResultPopUp() when the extra life was refused. It outweighs `isFailed`: the
  // level counts as lost and its likes are not added.
  bool failed = ispelbinEventFailed;
  const int mode = PelbinMode();
  const int likes = Global::pelbinEventLikesCollectedInLevel;
  if (!failed) {
    // The mode counts from zero, so it multiplies by one more: 12 likes on the 3x level, mode 2,
    // add 36 to the event's total.
    Global::set_PelbinEventLikesCollected(Global::PelbinEventLikesCollected() + likes * (mode + 1));
    engine::PlayerPrefs::Save();
    // Follows the new total, since the progress and the bar's target are worked out from it.
    UpdateUI1();
    failed = isFailed;
  }
  Show(pelbinEvent_ResultScreen, true);
  if (SoundManager* sound = SoundManager::instance()) {
    sound->RemoveAllSFXFromList();
    sound->StopBBQBG();
  }
  ShowWithParent(contracts::Get<contracts::CityMapLive>().menuHUD(), true);
  SetText(pelbinEvent_BonusXText, std::to_string(mode + 1) + "x");
  SetText(pelbinEvent_CustomersServedText, std::to_string(Global::noOfCustomersServedInCurrentLevel));
  Show(pelbinWinIMG, !failed);
  Show(pelbinLoseIMG, failed);
  Show(pelbinEvent_LevelFailed, failed);
  Show(pelbinEvent_LevelCleared, !failed);
  if (failed) {
    // The flag keeps the sound to one play per run, even if the result screen is shown again.
    if (!audioPlayed) {
      PlaySfx(SoundState::SFX_GAMEOVER);
      audioPlayed = true;
    }
    SetText(pelbinEvent_LikesCollectedText, "0");
    SetText(pelbinEvent_BonusValueText, "0");
    SetText(pelbinEvent_TotalLikesCollectedText, "0");
    UpdateUI1();
  } else {
    // Stores the highest level open from now on, which the start popup's buttons read.
    Global::set_PelbinEventLevelcompleted(
        LevelsOpenAfterClearing(Global::PelbinEventLevelNo(), Global::PelbinEventLevelcompleted()));
    engine::PlayerPrefs::Save();
    if (!audioPlayed) {
      PlaySfx(SoundState::SFX_CROWD_CHEER);
      audioPlayed = true;
    }
    SetText(pelbinEvent_LikesCollectedText, std::to_string(likes));
    // The bonus is the part beyond the plain likes: 12 likes in mode 2 read 12, a bonus of 24 and
    // a total of 36, the same amount added above.
    SetText(pelbinEvent_BonusValueText, std::to_string(likes * mode));
    SetText(pelbinEvent_TotalLikesCollectedText, std::to_string(likes * (mode + 1)));
  }
  // Reported once per run. The figures are placed in Global before the event is sent, because the
  // call itself carries only the event's name.
  if (!analyticsSent) {
    int* attempts[] = {&Global::pelbinEvent_Analytics_OneXAttempts, &Global::pelbinEvent_Analytics_TwoXAttempts,
                       &Global::pelbinEvent_Analytics_ThreeXAttempts};
    // Safe as an index only because PelbinMode() never leaves 0 to 2.
    ++*attempts[mode];
    // Not the sum remembered from the payment but the price worked out again from the mode and the
    // no-burn flag as they stand now.
    Global::pelbinEvent_Analytics_TicketsSpentOnALevel = PelbinPriceOf(mode);
    Global::pelbinEvent_Analytics_NoBurnStatus =
        std::string(Global::isNoBurnBoosterOnForPelbin ? "NoBurn_True" : "NoBurn_False");
    Global::pelbinEvent_Analytics_DifficultyLevel = std::string(PelbinModeName(mode));
    Global::pelbinEvent_Analytics_LevelResultStatus =
        std::string(failed ? "pelbinEvent Level Failed" : "pelbinEvent Level Cleared");
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::pelbin_level_complete);
    analyticsSent = true;
  }
}

void PelbinEventUIHandler::PelbinEventLevelResultNextButton() {
  PlayTap();
  // Rewards are checked first, so the end check that follows sees the state they leave.
  if (PelbinEventService* service = Service()) service->CheckForReward();
  CheckForPelbinEventEnd();
  // The level choice opens again only while the likes do not exceed the sum of all milestones:
  // with a sum of 300, a total of 300 still opens it and 301 does not.
  if (static_cast<float>(Global::PelbinEventLikesCollected()) <= GetLikesRequired(kMilestones - 1))
    TapOnGOTOLevelSelectionButton();
}

void PelbinEventUIHandler::PelbinEventLevelResultHomeButton() {
  // Set ahead of the transition below, so that the flag is already in place when the change of
  // state begins.
  Global::loadCitySelectionStateFromIngame = true;
  Show(pelbinEvent_ResultScreen, false);
  Show(pelbinEventLevelStartPopUp, false);
  if (MenuSystem* host = MenuSystem::instance()) host->CloudStateTransition(0);
  PlayTap();
  // The level's own counts go back to zero, so the next level does not begin with this one's likes
  // or customers.
  Global::pelbinEventLikesCollectedInLevel = 0;
  LevelResultState::allowPelbinEventResultScreen = false;
  Global::noOfCustomersServedInCurrentLevel = 0;
}

void PelbinEventUIHandler::ShowNormalLevelTicketPopUp() {
  SetText(pelbinEvent_NormalLevelTicketPopUp_TicketCount,
          "x" + std::to_string(Global::pelbinTicketsEarnedPlayingNormalLevels));
  Show(pelbinEvent_NormalLevelTicketPopUp, true);
  CloudSave();
}

// --- The city map's parts ---

void PelbinEventUIHandler::ShowIcon(bool shown) { Show(pelbinEventIcon, shown); }

void PelbinEventUIHandler::ShowTimeRemaining(const std::string& text) {
  SetText(CityMapScreenPelbinEventTimerText, text);
  SetText(pelbinEventMainTimerText, text);
}

void PelbinEventUIHandler::ShowEndPopUp(int likes, int gems, bool recipeUnlocked) {
  SetText(pelbinEventEndPopUpLikeText, std::to_string(likes));
  SetText(pelbinEventEndPopUpGemText, std::to_string(gems));
  SetText(pelbinEventEndPopUpRecipeText,
          Localization::Get(recipeUnlocked ? "pelbinRecipeUnlocked" : "pelbinRecipeLocked"));
  Show(AnimationButton, recipeUnlocked);
  Show(pelbinEventEndPopUp, true);
}

// --- The level's HUD ---

void PelbinEventUIHandler::UpdateTimeInHUD(const std::string& timeVal) {
  SetText(inGame_LevelTimer, timeVal);
  // Compared as text, so the pastry is switched off only by exactly this form of the time. A
  // change to the clock's format has to be made here too.
  if (timeVal == "00:00") vedazaPartyClickable = false;
  // Likes and tickets have no refresh of their own on the HUD; they follow each update of the
  // clock.
  SetText(inGame_Likes, std::to_string(Global::pelbinEventLikesCollectedInLevel));
  SetText(inGame_Tickets, std::to_string(PelbinTickets()));
}

void PelbinEventUIHandler::UpdateLifeCountInHUD(int val) {
  // Takes back the mark of a refused extra life, so that the next result goes by the `isFailed` it
  // is given.
  ispelbinEventFailed = false;
  SetText(inGame_LifeCount, std::to_string(val));
  UpdateVedazaPastryCountInHUD();
}

void PelbinEventUIHandler::UpdateVedazaPastryCountInHUD() {
  ShowPastryCount(inGame_VedazaPastryCount, TP_CountObject, TP_PlusButton, Global::PelbinEventTastyPastryCount());
}

void PelbinEventUIHandler::ReadEventSettings() {
  PelbinEventService* service = Service();
  const PelbinEventClass* data = service ? service->VariantData() : nullptr;
  // Without event data the settings keep what they hold: the screen's own figures at first, or
  // those last read.
  if (!data) return;
  const SuperChefClass& n = data->Chosen(service->enum_PlayerPelbinEventVarient).numbers;
  TakeSetting(iExtraLifeTicketCost, n.ExtraLifeCost, kExtraLifeTicketCost, "Pelbin", "ExtraLifeCost");
  TakeSetting(iExtraLifeRefillValue, n.ExtraLifeBoosterDuration, kExtraLifeRefillValue, "Pelbin",
              "ExtraLifeBoosterDuration");
  TakeSetting(iVedazaPastryRefillTicketCost, n.TastyPastryCost, kVedazaPastryRefillTicketCost, "Pelbin",
              "TastyPastryCost");
  TakeSetting(TP_TimeForProgressBarStandStill, n.TastyPastryDuration, kTimeForProgressBarStandStill, "Pelbin",
              "TastyPastryDuration");
}

void PelbinEventUIHandler::ShowExtraLifePurchasePopUp() {
  OpenExtraLifeOffer(*this, pelbinEvent_ExtraLifePurchasePopUp, StateID::PelbinEventUIState,
                     Global::pelbinEventLikesCollectedInLevel, &PelbinTickets);
}

// Sells the extra life for tickets: more time, a pastry used at once, the lives, and then the
// level goes on. With too few tickets the panel opens over the offer, which stays up, so the
// player can try again after buying.
void PelbinEventUIHandler::RefillExtraLife() {
  ReadEventSettings();
  if (PelbinTickets() < iExtraLifeTicketCost) {
    TapOnTicketsBuyButton();
    return;
  }
  MoveLevelClock(static_cast<float>(iExtraLifeIncreaseInTimer));
  CloudSave();
  // The extra pastry lets the click below find at least one and spend it: a count of 0 goes to 1
  // and back to 0. The click does nothing while the pastry is not clickable, and then the added
  // one is kept.
  Global::set_PelbinEventTastyPastryCount(Global::PelbinEventTastyPastryCount() + 1);
  // The booster it gives goes on the spot.
  OnVedazaPastryButtonClick();
  SetPelbinTickets(PelbinTickets() - iExtraLifeTicketCost);
  if (PelbinEventService* service = Service()) service->RefillStrikeSystemAfterPurchase(iExtraLifeRefillValue);
  // True sends the screen back to the level; false would lead to the result instead.
  CloseExtraLifePurchasePopUp(true);
  SendBoosterAnalytics(iExtraLifeTicketCost, "Extra Life Booster");
}

void PelbinEventUIHandler::CloseExtraLifePurchasePopUp(bool isPurchaseSuccessful) {
  CloseExtraLifeOffer(*this, pelbinEvent_ExtraLifePurchasePopUp, isPurchaseSuccessful);
}

void PelbinEventUIHandler::ShowLevelResultPopUp() {
  ChangeScreen(StateID::PelbinEventUIState, true);
  PlayTap();
  engine::Time::set_timeScale(1.0f);
  // Must be set before the game shows its result, because ShowLevelResultScreen() reads it to
  // leave the level's likes out of the total.
  ispelbinEventFailed = true;
  if (GameManager* game = GameManager::instance()) game->ShowResultSreen(game->customersWentForShowResult);
}

void PelbinEventUIHandler::OnVedazaPastryButtonClick() {
  if (!vedazaPartyClickable) return;
  PlayVedazaPastryAnimation(false);
  // With none left the tap works as a switch for the refill popup: the first opens it, the next
  // closes it.
  if (Global::PelbinEventTastyPastryCount() < 1) {
    ShowVedazaPastryRefillPopUp(!Shown(pelbinEvent_VedazaPastryPurchasePopUp));
    PlayTap();
    return;
  }
  PlayPastryParticles();
  CloudSave();
  Global::set_PelbinEventTastyPastryCount(Global::PelbinEventTastyPastryCount() - 1);
  engine::PlayerPrefs::Save();
  // Read before the duration is used, so the effect lasts as long as the event's data says now.
  ReadEventSettings();
  iPrograssBarTimer = TP_TimeForProgressBarStandStill;
  // The customers stand their patience still on the shared flag; the
  // event's own flag says the booster is on.
  Global::isVedazaPastryEnabledForPelbin = true;
  Global::isVedazaPastryEnabled = true;
  UpdateVedazaPastryCountInHUD();
  MoveLevelClock(static_cast<float>(TP_ExtraTimeToAdd));
  PlayTap();
  // A pastry used during another's effect starts the wait afresh. Left running, the first routine
  // would end the second one's effect early.
  StopCoroutine("StandStill");
  StartCoroutine("StandStill", StandStill());
  RefillStandingCustomersPatience();
}

void PelbinEventUIHandler::PlayPastryParticles() {
  ChefParticleHandler* particles = particleHandler.get();
  if (!particles) return;
  // The event gets the particle handler before the trails set off, so it is there when they
  // arrive.
  if (PelbinEventService* service = Service()) service->pelbinEventparticlehandler = particleHandler;
  StartPastryTrails(*particles, pelbinEvent_VedazaPastryHUDButton.get());
}

engine::Routine PelbinEventUIHandler::StandStill() {
  co_yield engine::WaitForSeconds(static_cast<float>(iPrograssBarTimer));
  // Timer and both flags are cleared together, since OnVedazaPastryButtonClick() set them
  // together.
  iPrograssBarTimer = 0;
  Global::isVedazaPastryEnabledForPelbin = false;
  Global::isVedazaPastryEnabled = false;
}

void PelbinEventUIHandler::PlayVedazaPastryAnimation(bool isPlay) {
  PlayPastryAttention(pelbinEvent_VedazaPastryHUDButton, pelbinEvent_VedazaPastryPurchasePopUp, isPlay);
}

void PelbinEventUIHandler::ShowVedazaPastryRefillPopUp(bool isShow) {
  Show(pelbinEvent_VedazaPastryPurchasePopUp, isShow);
  // The settings are read before the price is written, and RefillVedazaPastry() reads them again
  // before it charges.
  if (isShow) ReadEventSettings();
  if (isShow) SetText(vedazaPastryRefillPriceText, std::to_string(iVedazaPastryRefillTicketCost));
}

void PelbinEventUIHandler::DisableVedazaPartyBuyPopUp() {
  if (Shown(pelbinEvent_VedazaPastryPurchasePopUp)) ShowVedazaPastryRefillPopUp(false);
}

void PelbinEventUIHandler::RefillVedazaPastry() {
  ReadEventSettings();
  if (PelbinTickets() < iVedazaPastryRefillTicketCost) {
    // The time is stopped by hand here. HidePopUp() sets it going again when the ticket panel
    // closes over the refill popup, which stays open in this case.
    engine::Time::set_timeScale(0.0f);
    TapOnTicketsBuyButton();
    return;
  }
  SetPelbinTickets(PelbinTickets() - iVedazaPastryRefillTicketCost);
  // One purchase gives three pastries: a count of 0 becomes 3, and the HUD changes from the plus
  // to the badge.
  Global::set_PelbinEventTastyPastryCount(Global::PelbinEventTastyPastryCount() + iVedazaPastryRefillCount);
  engine::PlayerPrefs::Save();
  UpdateVedazaPastryCountInHUD();
  ShowVedazaPastryRefillPopUp(false);
  PlayTap();
  SendBoosterAnalytics(iVedazaPastryRefillTicketCost, "Tasty Pastry Booster");
}

void PelbinEventUIHandler::EnableMinusLikesAnim() { Replay(inGame_minusLikes); }

// The event is sent by name alone, so these fields have to be filled beforehand; whoever reads
// them finds the latest booster's figures.
void PelbinEventUIHandler::SendBoosterAnalytics(int cost, const char* booster) {
  Global::pelbinEvent_Analytics_TicketsSpentOnBooster = cost;
  Global::pelbinEvent_Analytics_NoBurnStatus =
      std::string(Global::isNoBurnBoosterOnForPelbin ? "NoBurn_True" : "NoBurn_False");
  Global::pelbinEvent_Analytics_DifficultyLevel = std::string(PelbinModeName(PelbinMode()));
  Global::pelbinEvent_Analytics_BoosterName = std::string(booster);
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::pelbin_ingame_booster_used);
}

// --- Pause follow-ups ---

void PelbinEventUIHandler::SetLevelRestartPopUp() {
  Show(pelbinEvent_LevelRestartPopUp, true);
  UpdateTicketCount();
  const int mode = PelbinMode();
  const GoRef* buttons[] = {&pelbinEvent_LevelRestartPopUp_1xButton, &pelbinEvent_LevelRestartPopUp_2xButton,
                            &pelbinEvent_LevelRestartPopUp_3xButton};
  // A restart is offered only in the mode just played, so one of the three buttons shows and the
  // other two are hidden.
  for (int k = 0; k < 3; ++k) Show(*buttons[k], k == mode);
  engine::GameObject* shown = buttons[mode]->get();
  // The price text is looked for under the button's first child, inactive objects included; a
  // button without children is left as it is.
  if (engine::IsAlive(shown) && shown->transform()->childCount() > 0)
    if (auto* price = shown->transform()->GetChild(0)->gameObject()->GetComponentInChildren<engine::ui::Text>(true))
      price->set_text(std::to_string(PelbinPriceOf(mode)));
}

void PelbinEventUIHandler::LevelRestartWith(int k) {
  if (tapped) return;
  const int price = PelbinPriceOf(k);
  if (PelbinTickets() < price) {
    PlayTap();
    ShowTicketPanel();
    return;
  }
  // A restart is paid in full like a fresh start, at the price its button shows, and `tapped` then
  // blocks a second payment.
  SetPelbinTickets(PelbinTickets() - price);
  tapped = true;
  if (PelbinEventService* service = Service()) service->set_modeType(k);
  Show(pelbinEvent_LevelRestartPopUp, false);
  // The pause is lifted and its menu hidden before the retry, or the new run would begin under the
  // old pause screen.
  PauseMenuState::isGamePause = false;
  if (PauseMenuState* pause = engine::FindObjectOfType<PauseMenuState>(true)) {
    ShowWithParent(pause->pauseMenu.get(), false);
    pause->isMenuButtonClicked = true;
  }
  CloudSave();
  // The abandoned run's likes and customers are dropped before the retry, so they do not count
  // towards the new one.
  Global::pelbinEventLikesCollectedInLevel = 0;
  LevelResultState::allowPelbinEventResultScreen = false;
  MenuSystem::isBackDisabled = false;
  Global::noOfCustomersServedInCurrentLevel = 0;
  contracts::Get<contracts::LevelResult>().Retry();
  if (k == 0 && !SoundManager::instance()) engine::Log::Info("am not heree");
}

void PelbinEventUIHandler::SetGotoMainMenuPopUp() { Show(pelbinEvent_LevelQuitPopUp, true); }

// Leaves the level for the city map: time runs again, the level's HUDs are hidden and its counts
// cleared. The tickets paid at the start are not given back here.
void PelbinEventUIHandler::GoingToMainMenu() {
  if (PauseMenuState* pause = engine::FindObjectOfType<PauseMenuState>(true)) pause->isMenuButtonClicked = true;
  engine::Time::set_timeScale(1.0f);
  PauseMenuState::isGamePause = false;
  CloudSave();
  PlayTap();
  Show(pelbinEvent_LevelQuitPopUp, false);
  contracts::LevelScreen& level = contracts::Get<contracts::LevelScreen>();
  ShowWithParent(level.inGameHUD(), false);
  Global::pelbinEventLikesCollectedInLevel = 0;
  LevelResultState::allowPelbinEventResultScreen = false;
  Global::noOfCustomersServedInCurrentLevel = 0;
  ShowWithParent(level.superChefInGameHUD(), false);
  Global::loadCitySelectionStateFromIngame = true;
  Global::isGamePlayState = false;
  // Comes last, once the flags that tell where to go and that play is over have been set.
  if (MenuSystem* host = MenuSystem::instance()) host->CloudStateTransition(0);
}

// --- Popups by number ---

const H::GoRef* PelbinEventUIHandler::PopupObject(Popup popup) const {
  // Returns the address of the handler's own member, valid only as long as the handler lives, and
  // null for a value outside the list. The pastry refill popup has no entry, so IsPopUpShown() and
  // CloseAll() do not reach it.
  switch (popup) {
    case Popup::Main:
      return &pelbinEventMainPopup;
    case Popup::LevelStart:
      return &pelbinEventLevelStartPopUp;
    case Popup::TicketBuying:
      return &pelbinEventTicketBuyingPopUp;
    case Popup::End:
      return &pelbinEventEndPopUp;
    case Popup::Info:
      return &pelbinEventInfoPopUp;
    case Popup::ExtraLifePurchase:
      return &pelbinEvent_ExtraLifePurchasePopUp;
    case Popup::LevelQuit:
      return &pelbinEvent_LevelQuitPopUp;
    case Popup::LevelRestart:
      return &pelbinEvent_LevelRestartPopUp;
    case Popup::NormalLevelTicket:
      return &pelbinEvent_NormalLevelTicketPopUp;
    case Popup::NoInternet:
      return &pelbinEventNoInternetPopUp;
  }
  return nullptr;
}

bool PelbinEventUIHandler::IsPopUpShown(Popup popup) const {
  const GoRef* go = PopupObject(popup);
  return go && Shown(*go);
}

bool PelbinEventUIHandler::IsResultScreenShown() const { return Shown(pelbinEvent_ResultScreen); }

void PelbinEventUIHandler::ClosePopUpNumber(int number) {
  // Checked before the cast, so that only the numbers 0 to 9 are turned into a popup.
  if (number < 0 || number > 9) return;
  contracts::Get<contracts::PelbinEvent>().DisablePopUp(static_cast<Popup>(number));
}

void PelbinEventUIHandler::HidePopUp(Popup popup) {
  PlayTap();
  // The reverse of what TapOnTicketsBuyButton() did to a running level, apart from the screen
  // state, which each case below handles itself.
  auto backToLevel = [] {
    engine::Time::set_timeScale(1.0f);
    MuteEffects(false);
    ShowWithParent(contracts::Get<contracts::CityMapLive>().menuHUD(), false);
  };
  // The extra-life offer is left out because CloseExtraLifeOffer() hides it, together with its own
  // steps for time and screen.
  if (const GoRef* go = PopupObject(popup); go && popup != Popup::ExtraLifePurchase) Show(*go, false);
  switch (popup) {
    case Popup::Main:
      ClosePopUp();
      contracts::Get<contracts::CityMapLive>().SetCurrentCityMapScreen(true, false);
      return;
    case Popup::LevelStart:
      ClosePopUp();
      // The call is a switch, so it is made only while the booster is on, to turn it off.
      if (Global::isNoBurnBoosterOnForPelbin) SetBurningPowerUp();
      if (OnBoarding* tutorial = OnBoarding::instance()) tutorial->EndLevelStartLesson();
      return;
    case Popup::TicketBuying: {
      // What lies beneath still holds the level still, so neither the time nor the screen state is
      // touched.
      if (Shown(pelbinEvent_ExtraLifePurchasePopUp) || Shown(pelbinEvent_LevelRestartPopUp) ||
          Shown(pelbinEvent_ResultScreen))
        return;
      if (Shown(pelbinEvent_VedazaPastryPurchasePopUp)) engine::Time::set_timeScale(1.0f);
      PelbinEventUIState* state = PelbinEventUIState::instance();
      // Only a panel opened from the running level leads back into it.
      if (state && state->backID == StateID::InGameState) {
        backToLevel();
        ChangeScreen(StateID::InGameState, false);
      }
      return;
    }
    case Popup::End:
      Show(pelbinEventIcon, false);
      // The event is over, so closing its end popup away from the map also leaves the level for
      // the map.
      if (!ScreenIs(StateID::CitySelectionState)) PelbinEventLevelResultHomeButton();
      return;
    case Popup::ExtraLifePurchase:
      if (ScreenIs(StateID::InGameState) || ScreenIs(StateID::PelbinEventUIState)) backToLevel();
      // The pastry is blocked first, because closing the offer without a purchase goes straight on
      // to the lost level's result.
      vedazaPartyClickable = false;
      CloseExtraLifePurchasePopUp(false);
      return;
    default:
      return;
  }
}

void PelbinEventUIHandler::CloseAll() {
  // Hides the objects directly, without the follow-ups HidePopUp() has: no sound, no change of
  // time or screen state.
  for (int n = 0; n <= 9; ++n)
    if (const GoRef* go = PopupObject(static_cast<Popup>(n))) Show(*go, false);
  ClosePopUp();
}

// --- The recipe book ---

PelbinCookBook& PelbinEventUIHandler::CookBook() {
  // Built on first use from the recipes listed at that moment; changes to the list afterwards do
  // not reach the book. The page counts are brought to exactly kPelbinRecipes entries, and a
  // recipe missing from the list counts as one page.
  if (!cookBook_) {
    std::vector<int> pages;
    for (const RecipeDetails& recipe : Myrecipe) pages.push_back(static_cast<int>(recipe.recipePages.size()));
    pages.resize(kPelbinRecipes, 1);
    cookBook_.emplace(std::move(pages));
  }
  return *cookBook_;
}

bool PelbinEventUIHandler::IsCookbookShown() const { return Shown(goCookbookPopup); }

void PelbinEventUIHandler::ShowCookBook() {
  // The book stays closed while a lesson is playing, so it cannot cover what the lesson points to.
  if (OnBoarding* tutorial = OnBoarding::instance(); tutorial && tutorial->onBoardingPlaying()) return;
  ClosePopUp();
  PelbinEventService* service = Service();
  const int month = service ? service->CurrentMonth() : 0;
  CookBook().ShowCookBook(service ? service->LastUnlockedRecipe() : 0, month,
                          PelbinRecipeDigits(Global::PelbinEventRecipeUnlockNo()));
  Show(goCookbookPopup, true);
  // The book object holds only the position; this draws it. Each page or recipe change below
  // follows the same order, first the book, then the drawing.
  ShowRecipePage();
  PlayTap();
}

void PelbinEventUIHandler::OnDisableCookbook() {
  Show(goCookbookPopup, false);
  PlayTap();
}

void PelbinEventUIHandler::NextButtonEnable() {
  CookBook().NextButtonEnable();
  ShowRecipePage();
  PlayTap();
}

void PelbinEventUIHandler::PreviousButonEnable() {
  CookBook().PreviousButonEnable();
  ShowRecipePage();
  PlayTap();
}

void PelbinEventUIHandler::selectRecipe(int recipeNo) {
  CookBook().selectRecipe(recipeNo);
  ShowRecipePage();
  PlayTap();
}

void PelbinEventUIHandler::ShowRecipePage() {
  const PelbinCookBook& book = CookBook();
  const int recipe = book.RecipePage();
  SetText(ShowPageNumber, book.PageNumberText(Localization::Get("pelbinPageOf")));
  // A locked recipe shows the dates of its lock in place of its text, and the help text is hidden.
  if (book.mbItemLocked()) {
    SetText(Title, Localization::Get("superChefPelbinRecipeBookTitle"));
    std::string dates = Localization::Get("superChefPelbinRecipeBookUnlockprerequisite1");
    engine::DateTime start;
    if (engine::DateTime::TryParse(Global::PelbinEventStartDateFromServer(), start)) {
      // Swaps the first occurrence of a mark only, and leaves the text alone when the translation
      // does not contain it.
      auto replace = [&dates](const std::string& mark, const std::string& value) {
        if (const size_t at = dates.find(mark); at != std::string::npos) dates.replace(at, mark.size(), value);
      };
      replace("[startDate]", book.LockedFrom(start).ToString("d MMM"));
      replace("[endDate]", book.LockedUntil(start).ToString("d MMM"));
    }
    SetText(RecipeText, Localization::Get("superChefPelbinRecipeBookUnlockprerequisite") + " " + dates + " " +
                            Localization::Get("superChefPelbinRecipeBookUnlockprerequisite2"));
    Show(HelpText, false);
  } else if (recipe >= 0 && recipe < static_cast<int>(Myrecipe.size())) {
    const RecipeDetails& details = Myrecipe[static_cast<size_t>(recipe)];
    SetText(Title, Localization::Get(details.RecipeName));
    // A page the recipe does not have is shown as empty text instead of reading past the list.
    const int page = book.PageNo();
    SetText(RecipeText, page >= 0 && page < static_cast<int>(details.recipePages.size())
                            ? RecipePageText(Localization::Get(details.recipePages[static_cast<size_t>(page)]))
                            : std::string());
    Show(HelpText, true);
  }
  // The object with the chosen recipe's number is shown and the others hidden, so one at most is
  // marked at a time.
  for (int k = 0; k < kPelbinRecipes; ++k) Show(DisabledButton[static_cast<size_t>(k)], k == recipe);
  Show(PreviousButton, book.PreviousShown());
  Show(NextButton, book.NextShown());
}

// --- The back key ---

bool PelbinEventUIHandler::OnBackPelbinEvent() {
  // Popups are tried from the topmost down, and at most one step is closed per key press. True
  // means the key was used up; false leaves it to the caller, as here while the store is open.
  if (ScreenIs(StateID::StoreMenuState)) return false;
  auto close = [](Popup popup) {
    contracts::Get<contracts::PelbinEvent>().DisablePopUp(popup);
    return true;
  };
  const bool onMap = ScreenIs(StateID::CitySelectionState);
  // On the city map the recipe book and the no-internet popup are passed over here, so another
  // handler has to close them there.
  if (IsCookbookShown() && !onMap) {
    OnDisableCookbook();
    return true;
  }
  if (Shown(pelbinEventNoInternetPopUp) && !onMap) return close(Popup::NoInternet);
  contracts::Store& store = contracts::Get<contracts::Store>();
  // The mini store lies over the ticket panel, so it closes first and the panel waits for the next
  // press.
  if (Shown(pelbinEventTicketBuyingPopUp) && store.IsMiniStoreShown()) {
    store.DisableMiniStore(false);
    return true;
  }
  if (Shown(pelbinEventTicketBuyingPopUp)) return close(Popup::TicketBuying);
  if (Shown(pelbinEventEndPopUp)) return close(Popup::End);
  // The level start popup can stand over the result. It has to be tested first, or the key would
  // leave for the map from underneath it.
  if (Shown(pelbinEvent_ResultScreen) && Shown(pelbinEventLevelStartPopUp)) return close(Popup::LevelStart);
  if (Shown(pelbinEvent_ResultScreen)) {
    PelbinEventLevelResultHomeButton();
    return true;
  }
  if (Shown(pelbinEvent_ExtraLifePurchasePopUp)) return close(Popup::ExtraLifePurchase);
  if (Shown(pelbinEvent_LevelRestartPopUp)) return close(Popup::LevelRestart);
  if (Shown(pelbinEvent_LevelQuitPopUp)) return close(Popup::LevelQuit);
  return false;
}

}  // namespace events::chef::ui
