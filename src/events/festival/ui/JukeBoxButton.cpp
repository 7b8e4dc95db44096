/*
 * Runs the jukebox button inside a level: it shows the button when the unlock rule allows, starts
 * a jukebox on a tap and keeps the remaining count current. Enabling hides the button, passes the
 * run's length to FestivalBoosters and starts the Unlock routine, which may reveal the button, add
 * the first uses and start the lesson. Update then drives both the short effect and the booster's
 * own clock. The count is redrawn after a start, after a gift and when the purchase popup closes.
 */
#include "events/festival/ui/JukeBoxButton.h"

#include <string>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "engine/core/Time.h"
#include "events/festival/FestivalAnalytics.h"
#include "events/festival/FestivalBoosters.h"
#include "events/festival/FestivalLives.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalService.h"
#include "events/festival/ui/BoosterPurchaseView.h"
#include "events/festival/ui/FestivalView.h"
#include "events/festival/ui/RvfUiManager.h"
#include "state/global/Global.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

namespace {

using events::festival::FestivalBoosters;
using events::festival::FestivalProgress;

constexpr float kJukeBoxVfxSeconds = 1.0f;

void ShowPart(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

}  // namespace

void JukeBox::OnEnable() {
  BoosterPurchase::OnReturnBack().Add(engine::Delegate<>::Bind(this, &JukeBox::UpdateBoosterCount));
  ShowPart(buttonObj, false);
  ShowPart(jukeBoxVFX, false);
  vfxLeft_ = 0.0f;
  if (events::festival::FestivalService* festival = ServedFestival())
    festival->boosters().duration = jukeBoxPersistenTimer;
  StartCoroutine(Unlock(engine::Ref<JukeBox>(this)));
  UpdateBoosterCount();
}

void JukeBox::OnDisable() {
  BoosterPurchase::OnReturnBack().Remove(engine::Delegate<>::Bind(this, &JukeBox::UpdateBoosterCount));
}

void JukeBox::Update() {
  if (vfxLeft_ > 0.0f) {
    // At 0.25 seconds a frame the effect is hidden on the fourth frame. The outer test then stays
    // false, so the part is switched off once and not on each frame.
    vfxLeft_ -= engine::Time::deltaTime();
    if (vfxLeft_ <= 0.0f) ShowPart(jukeBoxVFX, false);
  }
  if (events::festival::FestivalService* festival = ServedFestival())
    festival->boosters().Step(engine::Time::deltaTime());
}

void JukeBox::UpdateBoosterCount() {
  if (engine::ui::Text* label = jukeBoxRemainingText.get())
    label->set_text(FestivalBoosters::CountLabel(FestivalProgress::JukeBoxRemainingUse()));
}

void JukeBox::EnableJukeBox() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  events::festival::FestivalService* festival = ServedFestival();
  if (!festival) return;
  // Only Started goes on to the effect and the report. A tap during a run ends here, so it neither
  // restarts the effect nor reports a second use.
  switch (festival->boosters().TapJukebox()) {
    case FestivalBoosters::Tapped::AlreadyRunning:
      return;
    case FestivalBoosters::Tapped::NoneHeld:
      RvfDependencies::RvfUiManager().OpenBoosterPurchasePopup(contracts::BoosterType::Jukebox);
      return;
    case FestivalBoosters::Tapped::Started:
      break;
  }
  ShowPart(jukeBoxVFX, true);
  vfxLeft_ = kJukeBoxVfxSeconds;
  UpdateBoosterCount();
  // Phases count from 0 inside the service and from 1 in the reports, so phase 0 is sent as 1.
  festival->Analytics().TrackBoosterSink(1, contracts::GetBoosterName(contracts::BoosterType::Jukebox),
                                         festival->PlayerTypeForAnalytics(), festival->CurrentSeletedPhase() + 1,
                                         events::festival::FestivalLevelProgress::TotalLevelsCompleted());
}

engine::Routine JukeBox::Unlock(engine::Ref<JukeBox> self) {
  events::festival::RvfUserData user = FestivalProgress::UserData();
  const FestivalBoosters::Unlock unlock = FestivalBoosters::DecideUnlock(
      Global::CaribbeanJukeBoxOnboardingDone(), user, contracts::Get<contracts::Festival>().currentLevelNumber(),
      FestivalProgress::JukeBoxRemainingUse());
  // Done ahead of the early return below, so the mark is stored even when the button stays hidden.
  if (unlock.markTutorialDone) Global::set_CaribbeanJukeBoxOnboardingDone(true);
  if (!unlock.showButton) co_return;
  ShowPart(buttonObj, true);
  if (unlock.give > 0) FestivalProgress::SetJukeBoxRemainingUse(FestivalProgress::JukeBoxRemainingUse() + unlock.give);
  UpdateBoosterCount();
  if (unlock.saveDistributed) {
    // Saves the record read at the top of the routine with this flag added. There is no yield
    // between the read and the save, so no frame passes in which it could go stale; a wait added
    // between them would change that.
    user.JukeBoxDistributed = true;
    FestivalProgress::SetUserData(user);
  }
  if (!unlock.startTutorial) co_return;
  co_yield engine::WaitForSeconds(kLessonDelaySeconds);
  // During the wait the button may have been destroyed or the lesson finished elsewhere, so both
  // are checked again before the tutorial is touched.
  if (!self || Global::CaribbeanJukeBoxOnboardingDone()) co_return;
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // Another lesson up now keeps the screen: this one comes on the next level.
  if (tutorial.onBoardingPlaying()) co_return;
  // The timer is disabled and the playing flag raised before the lesson is displayed; that same
  // flag is what makes this routine give way to another lesson.
  tutorial.set_disableTimer(true);
  tutorial.set_onBoardingPlaying(true);
  tutorial.DisplayInGameOnBoarding(InGameBoardingIDs::caribbeanJukeBox);
  tutorial.set_timeBeforeOnBoarding(engine::Time::time());
  if (events::festival::FestivalService* festival = ServedFestival())
    festival->Analytics().TrackFtueStart(contracts::AnalyticsEventName::rvf_ftue_booster);
}

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
